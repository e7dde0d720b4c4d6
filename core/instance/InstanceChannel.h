#pragma once
// The single-instance channel on a plain Unix socket. The program that owns the user's files holds
// an exclusive lock beside the socket for its whole life (until its files are written at exit);
// every other start hands its request over and ends, or waits until that program has ended and
// then takes its place. Both ends check the other's credentials, so they talk only to a process
// of the same user.
#include "core/instance/InstanceMessage.h"

#include <optional>
#include <string>
#include <utility>

#include <sys/types.h>

namespace zel {

// Owns one file descriptor and closes it.
class CUniqueFd {
public:
    CUniqueFd() = default;
    explicit CUniqueFd(int fd) : m_fd(fd) {}
    CUniqueFd(CUniqueFd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    CUniqueFd& operator=(CUniqueFd&& other) noexcept;
    CUniqueFd(const CUniqueFd&) = delete;
    CUniqueFd& operator=(const CUniqueFd&) = delete;
    ~CUniqueFd();

    int Get() const { return m_fd; }
    bool Valid() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

inline constexpr const char* INSTANCE_SOCKET_NAME = "velmora-zel.socket";
inline constexpr const char* INSTANCE_LOCK_NAME = "velmora-zel.lock";

// True when the process at the other end of the connected Unix socket runs as `uid`.
bool PeerIsUser(int fd, uid_t uid);

enum class SendOutcome {
    kTaken,    // the running program took the request
    kRefused,  // it is closing
    kNoServer, // nobody listens, or the listener ended without answering
    kStranger, // another user's process listens there: nothing was sent
    kNoAnswer, // it did not answer in time
};
SendOutcome SendInstanceRequest(const std::string& socketPath, std::string_view message, uid_t uid,
                                int replyTimeoutMs);

// What the owning program holds: the lock and the listening socket (non-blocking). At the end the
// socket's name goes first and the lock last, so no later start ever finds a dead name to wait on.
struct CInstanceOwnership {
    CInstanceOwnership() = default;
    CInstanceOwnership(CInstanceOwnership&&) = default;
    CInstanceOwnership& operator=(CInstanceOwnership&& other) noexcept;
    ~CInstanceOwnership() { Release(); }

    CUniqueFd lock;
    CUniqueFd listener;
    std::string socketPath;

private:
    void Release();
};

enum class ClaimOutcome {
    kHandedOver, // the running program took the request: this process ends
    kOwner,      // this process is the instance now
    kAlone,      // no safe channel: run without single-instance (problem says why)
    kNoAnswer,   // a running program holds the lock but does not answer (problem says so)
};
struct CInstanceClaim {
    ClaimOutcome outcome = ClaimOutcome::kAlone;
    CInstanceOwnership ownership; // for kOwner
    std::string problem;
};

struct CClaimTimings {
    int replyMs = 10000;    // for the running program to answer
    int startingMs = 10000; // for a program that holds the lock to begin listening
    int retryMs = 50;
};

// Hands `request` to the program that owns `folder`, or becomes it.
CInstanceClaim ClaimInstance(const std::string& folder, const CInstanceRequest& request, uid_t uid,
                             const CClaimTimings& timings = {});
// The same in the user's instance folder (see FindInstanceFolder).
CInstanceClaim ClaimUserInstance(const CInstanceRequest& request);

// The next waiting connection of a user's own process (non-blocking). An invalid fd when the one
// waiting was another user's and has been dropped; nullopt when none waits.
std::optional<CUniqueFd> AcceptInstanceClient(int listener, uid_t uid);

// One accepted connection: reads until it holds one whole request, then answers it.
class CInstanceConnection {
public:
    explicit CInstanceConnection(CUniqueFd fd) : m_fd(std::move(fd)) {}

    enum class Progress { kWaiting, kComplete, kDrop };
    // Reads whatever has arrived; kDrop for a closed, failing or malformed connection.
    Progress ReadAvailable();
    const CInstanceRequest& Request() const { return m_request; }
    // Sends the reply (never blocking long, never raising SIGPIPE); false when it could not go.
    bool Reply(InstanceReply reply);
    int Fd() const { return m_fd.Get(); }

private:
    CUniqueFd m_fd;
    std::string m_received;
    CInstanceRequest m_request;
};

} // namespace zel
