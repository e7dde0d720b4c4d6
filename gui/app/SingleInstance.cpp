#include "gui/app/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <unistd.h>

namespace zel {

namespace {

constexpr int kConnectTimeoutMs = 500;
constexpr int kWriteTimeoutMs = 1000;
// A sender that connects and then stalls is dropped after this long.
constexpr int kRequestTimeoutMs = 2000;

} // namespace

QString InstanceSocketName() {
    const QString uid = QString::number(static_cast<qulonglong>(::getuid()));
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        QFileInfo dir(QString::fromLocal8Bit(runtime));
        // Only a folder of our own is private; otherwise fall back to the named socket.
        if (dir.isDir() && dir.ownerId() == ::getuid())
            return QDir(dir.absoluteFilePath()).filePath(QStringLiteral("velmora-zel-") + uid);
    }
    return QStringLiteral("velmora-zel-") + uid;
}

std::optional<QString> ParseOpenRequest(const QByteArray& message) {
    if (message.size() < 3 || message.size() > MAX_OPEN_REQUEST_BYTES || !message.endsWith('\n'))
        return std::nullopt;
    const QByteArray body = message.left(message.size() - 1);
    for (char ch : body)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
            return std::nullopt;
    const QString path = QString::fromUtf8(body);
    if (path.toUtf8() != body || !path.startsWith(QLatin1Char('/')))
        return std::nullopt;
    return path;
}

QByteArray FormatOpenRequest(const QString& absolutePath) {
    return absolutePath.toUtf8() + '\n';
}

bool SendToRunningInstance(const QString& absolutePath, const QString& socketName) {
    const QByteArray message = FormatOpenRequest(absolutePath);
    if (!ParseOpenRequest(message))
        return false;
    QLocalSocket socket;
    socket.connectToServer(socketName);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(message);
    const bool sent = socket.waitForBytesWritten(kWriteTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kWriteTimeoutMs);
    return sent;
}

CInstanceServer::CInstanceServer(QObject* parent) : QObject(parent), m_server(new QLocalServer(this)) {
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &CInstanceServer::acceptConnections);
}

CInstanceServer::~CInstanceServer() = default;

bool CInstanceServer::listen(const QString& socketName) {
    // A private socket is made aside and renamed into place, which would take the name from a
    // program that still runs; so look first whether one answers.
    QLocalSocket probe;
    probe.connectToServer(socketName);
    if (probe.waitForConnected(kConnectTimeoutMs)) {
        probe.abort();
        return false;
    }
    if (m_server->listen(socketName))
        return true;
    if (m_server->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // Nobody answered, so the socket file is a leftover of a program that ended.
    QLocalServer::removeServer(socketName);
    return m_server->listen(socketName);
}

void CInstanceServer::acceptConnections() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        QTimer::singleShot(kRequestTimeoutMs, socket, [socket] { socket->abort(); });
        readRequest(socket);
    }
}

void CInstanceServer::readRequest(QLocalSocket* socket) {
    if (socket->property("handled").toBool()) {
        socket->readAll();
        return;
    }
    QByteArray buffer = socket->property("request").toByteArray();
    buffer += socket->read(MAX_OPEN_REQUEST_BYTES + 1 - buffer.size());
    const qsizetype end = buffer.indexOf('\n');
    if (end < 0) {
        if (buffer.size() > MAX_OPEN_REQUEST_BYTES)
            socket->abort();
        else
            socket->setProperty("request", buffer);
        return;
    }
    // One path per connection: whatever follows the first line is ignored.
    socket->setProperty("handled", true);
    socket->setProperty("request", QByteArray());
    const auto path = ParseOpenRequest(buffer.left(end + 1));
    socket->disconnectFromServer();
    if (path)
        emit openRequested(*path);
}

} // namespace zel
