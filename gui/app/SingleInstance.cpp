/*
 * Accepts connections from later starts of the program, reads each request without blocking the
 * event loop, replies, and passes the requests it takes on to a handler. Each valid connection
 * gets an InstanceClient, which owns the descriptor, reads when the socket wakes it and calls back
 * into the server once the request is whole. The handler runs later from the event loop, after the
 * reply has gone out. ApplyInstanceRequest turns a request into actions on the frame.
 */
#include "gui/app/SingleInstance.h"

#include "core/instance/InstanceChannel.h"
#include "gui/app/MainFrame.h"
#include "gui/common/FilePath.h"

#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

namespace zel {

namespace {

// A sender that connects and then stalls is dropped after this long.
constexpr int kRequestTimeoutMs = 2000;

// One connection until its request is whole; it deletes itself when done.
class InstanceClient : public QObject {
public:
    InstanceClient(CUniqueFd fd, std::function<void(InstanceClient&)> complete, QObject* parent)
        : QObject(parent), m_connection(std::move(fd)), m_complete(std::move(complete)),
          m_notifier(new QSocketNotifier(m_connection.Fd(), QSocketNotifier::Read, this)) {
        connect(m_notifier, &QSocketNotifier::activated, this, &InstanceClient::Read);
        QTimer::singleShot(kRequestTimeoutMs, this, &InstanceClient::Finish);
        // Bytes may already have arrived, so the first read does not wait for the notifier; the
        // whole exchange can finish inside this constructor.
        Read();
    }

    CInstanceConnection& Connection() { return m_connection; }

private:
    void Read() {
        // Finish only schedules the deletion, so a read that comes before it must not answer a
        // second time.
        if (m_done)
            return;
        switch (m_connection.ReadAvailable()) {
        case CInstanceConnection::Progress::kWaiting:
            return;
        case CInstanceConnection::Progress::kComplete:
            m_complete(*this);
            break;
        case CInstanceConnection::Progress::kDrop:
            break;
        }
        Finish();
    }

    // Deletion is deferred because this can run inside the constructor or the notifier's own
    // signal, where the object is still in use.
    void Finish() {
        m_done = true;
        m_notifier->setEnabled(false);
        deleteLater();
    }

    CInstanceConnection m_connection;
    std::function<void(InstanceClient&)> m_complete;
    QSocketNotifier* m_notifier;
    bool m_done = false;
};

} // namespace

void ApplyInstanceRequest(CMainFrame& frame, const CInstanceRequest& request) {
    switch (request.kind) {
    case InstanceRequestKind::kOpenFiles:
        for (const std::string& file : request.files)
            frame.OpenDocumentFile(PathFromBytes(file));
        break;
    case InstanceRequestKind::kNewWindow:
        frame.NewDocument();
        break;
    case InstanceRequestKind::kBringForward:
        break;
    }
    if (frame.isMinimized())
        frame.showMaximized();
    frame.raise();
    frame.activateWindow();
}

CInstanceServer::CInstanceServer(int listener, std::function<bool()> accepting, Handler handler,
                                 QObject* parent)
    : QObject(parent), m_notifier(new QSocketNotifier(listener, QSocketNotifier::Read, this)),
      m_accepting(std::move(accepting)), m_handler(std::move(handler)) {
    connect(m_notifier, &QSocketNotifier::activated, this, &CInstanceServer::AcceptClients);
}

CInstanceServer::~CInstanceServer() = default;

void CInstanceServer::AcceptClients() {
    const uid_t uid = ::geteuid();
    // One wake-up can stand for several waiting connections, so the loop runs until no descriptor
    // comes back.
    while (std::optional<CUniqueFd> fd = AcceptInstanceClient(static_cast<int>(m_notifier->socket()), uid)) {
        // Another user's process was hung up on unheard.
        if (!fd->Valid())
            continue;
        new InstanceClient(
            std::move(*fd),
            [this](InstanceClient& client) {
                // Asked once the request is whole, not at connection time, so a program that began
                // closing in between still refuses.
                const bool taken = m_accepting();
                client.Connection().Reply(taken ? InstanceReply::kTaken : InstanceReply::kRefused);
                if (taken)
                    Answer(client.Connection().Request());
            },
            this);
    }
}

void CInstanceServer::Answer(const CInstanceRequest& request) {
    // The lambda holds its own copy of the request, since the client it came from is soon deleted.
    // With `this` as context, a call still pending when the server is destroyed is dropped.
    QTimer::singleShot(0, this, [this, request] { m_handler(request); });
}

} // namespace zel
