#pragma once
// The running program's end of the single-instance channel (core/instance): a QSocketNotifier
// watches the listening socket, each connection of the user's own processes is read without
// blocking, and every whole request is answered at once, before it is handled, so a message box
// that handling shows never keeps the sender waiting.
#include "core/instance/InstanceMessage.h"

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace zel {

class CMainFrame;

// Does what a later start asked for (its files, a new day or nothing) and brings the frame forward.
void ApplyInstanceRequest(CMainFrame& frame, const CInstanceRequest& request);

class CInstanceServer : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const CInstanceRequest& request)>;

    // `listener` stays the caller's (it is closed with the lock, after the user's files are
    // written). `accepting` says whether requests are taken now; while it is false (the program
    // is closing) each is refused, and the sender waits to run by itself.
    CInstanceServer(int listener, std::function<bool()> accepting, Handler handler,
                    QObject* parent = nullptr);
    ~CInstanceServer() override;

private:
    void AcceptClients();
    void Answer(const CInstanceRequest& request);

    QSocketNotifier* m_notifier;
    std::function<bool()> m_accepting;
    Handler m_handler;
};

} // namespace zel
