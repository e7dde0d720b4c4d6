#pragma once
// One running program per user: a diet file handed to `zel` while it runs opens in the running
// instance. The instances talk over a local socket that only the same user can reach (it lives in
// the user's private runtime folder when there is one, and carries the user id in its name
// otherwise). A message is one absolute path in UTF-8 ending in a line feed.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class QLocalServer;
class QLocalSocket;

namespace zel {

inline constexpr int MAX_OPEN_REQUEST_BYTES = 4096;

// The server name for QLocalServer / QLocalSocket.
QString InstanceSocketName();

// The path a message carries, or nullopt for anything but exactly one absolute path with one line
// feed at its end, no other control characters, valid UTF-8 and at most MAX_OPEN_REQUEST_BYTES.
std::optional<QString> ParseOpenRequest(const QByteArray& message);
QByteArray FormatOpenRequest(const QString& absolutePath);

// Hands the file to a running instance; false when none answers (then this process runs itself).
bool SendToRunningInstance(const QString& absolutePath, const QString& socketName = InstanceSocketName());

class CInstanceServer : public QObject {
    Q_OBJECT

public:
    explicit CInstanceServer(QObject* parent = nullptr);
    ~CInstanceServer() override;

    // False when another live instance owns the name or the socket cannot be made; the program
    // then simply runs without receiving files.
    bool listen(const QString& socketName = InstanceSocketName());

signals:
    void openRequested(const QString& path);

private:
    void acceptConnections();
    void readRequest(QLocalSocket* socket);

    QLocalServer* m_server;
};

} // namespace zel
