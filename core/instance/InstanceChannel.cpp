#include "core/instance/InstanceChannel.h"

#include "core/instance/PrivateFolder.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zel {

namespace {

using Clock = std::chrono::steady_clock;

std::optional<sockaddr_un> SocketAddress(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

int RemainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

bool WaitFor(int fd, short events, Clock::time_point deadline) {
    pollfd entry{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&entry, 1, RemainingMs(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

SendOutcome Exchange(int fd, std::string_view message, Clock::time_point deadline) {
    while (!message.empty()) {
        if (!WaitFor(fd, POLLOUT, deadline))
            return SendOutcome::kNoAnswer;
        const ssize_t sent = ::send(fd, message.data(), message.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            return SendOutcome::kNoServer;
        }
        message.remove_prefix(static_cast<std::size_t>(sent));
    }
    std::string reply;
    while (reply.size() < INSTANCE_REPLY_BYTES) {
        if (!WaitFor(fd, POLLIN, deadline))
            return SendOutcome::kNoAnswer;
        char buffer[INSTANCE_REPLY_BYTES];
        const ssize_t got = ::recv(fd, buffer, INSTANCE_REPLY_BYTES - reply.size(), 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (got <= 0)
            return SendOutcome::kNoServer; // it ended (or dropped us) without an answer
        reply.append(buffer, static_cast<std::size_t>(got));
    }
    const std::optional<InstanceReply> answer = DecodeInstanceReply(reply);
    if (!answer)
        return SendOutcome::kNoServer;
    return *answer == InstanceReply::kTaken ? SendOutcome::kTaken : SendOutcome::kRefused;
}

enum class OwnAttempt { kOwned, kBusy, kFailed };

OwnAttempt TryOwn(const std::string& folder, CInstanceOwnership& ownership, std::string& problem) {
    const std::string lockPath = folder + "/" + INSTANCE_LOCK_NAME;
    CUniqueFd lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!lock.Valid()) {
        problem = lockPath + ": " + std::strerror(errno);
        return OwnAttempt::kFailed;
    }
    if (::flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK || errno == EINTR)
            return OwnAttempt::kBusy;
        problem = lockPath + ": " + std::strerror(errno);
        return OwnAttempt::kFailed;
    }
    const std::string socketPath = folder + "/" + INSTANCE_SOCKET_NAME;
    const std::optional<sockaddr_un> address = SocketAddress(socketPath);
    if (!address) {
        problem = socketPath + ": the path is too long for a socket";
        return OwnAttempt::kFailed;
    }
    // Whatever is left under the name belongs to a program that ended: the lock was free.
    ::unlink(socketPath.c_str());
    CUniqueFd listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!listener.Valid() ||
        ::bind(listener.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0 ||
        ::listen(listener.Get(), 16) != 0) {
        problem = socketPath + ": " + std::strerror(errno);
        return OwnAttempt::kFailed;
    }
    ownership.lock = std::move(lock);
    ownership.listener = std::move(listener);
    ownership.socketPath = socketPath;
    return OwnAttempt::kOwned;
}

} // namespace

CUniqueFd& CUniqueFd::operator=(CUniqueFd&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

CUniqueFd::~CUniqueFd() {
    if (m_fd >= 0)
        ::close(m_fd);
}

CInstanceOwnership& CInstanceOwnership::operator=(CInstanceOwnership&& other) noexcept {
    if (this != &other) {
        Release();
        lock = std::move(other.lock);
        listener = std::move(other.listener);
        socketPath = std::move(other.socketPath);
    }
    return *this;
}

void CInstanceOwnership::Release() {
    if (listener.Valid()) {
        listener = CUniqueFd();
        ::unlink(socketPath.c_str());
    }
    lock = CUniqueFd();
}

bool PeerIsUser(int fd, uid_t uid) {
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           size == sizeof(credentials) && credentials.uid == uid;
}

SendOutcome SendInstanceRequest(const std::string& socketPath, std::string_view message, uid_t uid,
                                int replyTimeoutMs) {
    const std::optional<sockaddr_un> address = SocketAddress(socketPath);
    if (!address)
        return SendOutcome::kNoServer;
    CUniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd.Valid())
        return SendOutcome::kNoServer;
    // A Unix socket connects at once or not at all (a full backlog counts as no answer yet).
    if (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0)
        return SendOutcome::kNoServer;
    if (!PeerIsUser(fd.Get(), uid))
        return SendOutcome::kStranger;
    return Exchange(fd.Get(), message, Clock::now() + std::chrono::milliseconds(replyTimeoutMs));
}

CInstanceClaim ClaimInstance(const std::string& folder, const CInstanceRequest& request, uid_t uid,
                             const CClaimTimings& timings) {
    CInstanceClaim claim;
    const std::optional<std::string> message = EncodeInstanceRequest(request);
    if (!message) {
        claim.problem = "the request cannot be handed over (a file name is too long or not absolute)";
        return claim;
    }
    const std::string socketPath = folder + "/" + INSTANCE_SOCKET_NAME;
    auto deadline = Clock::now() + std::chrono::milliseconds(timings.startingMs);
    for (;;) {
        switch (SendInstanceRequest(socketPath, *message, uid, timings.replyMs)) {
        case SendOutcome::kTaken:
            claim.outcome = ClaimOutcome::kHandedOver;
            return claim;
        case SendOutcome::kNoAnswer:
            claim.outcome = ClaimOutcome::kNoAnswer;
            claim.problem = "the running program does not answer on " + socketPath;
            return claim;
        case SendOutcome::kRefused:
            // It is closing, perhaps waiting for the user's answer to a question: wait for it.
            deadline = Clock::now() + std::chrono::milliseconds(timings.startingMs);
            break;
        case SendOutcome::kNoServer:
        case SendOutcome::kStranger:
            switch (TryOwn(folder, claim.ownership, claim.problem)) {
            case OwnAttempt::kOwned:
                claim.outcome = ClaimOutcome::kOwner;
                return claim;
            case OwnAttempt::kFailed:
                claim.outcome = ClaimOutcome::kAlone;
                return claim;
            case OwnAttempt::kBusy:
                // Starting up or writing its files at exit.
                if (Clock::now() >= deadline) {
                    claim.outcome = ClaimOutcome::kNoAnswer;
                    claim.problem = "the running program holds " + folder + "/" + INSTANCE_LOCK_NAME +
                                    " but does not answer";
                    return claim;
                }
                break;
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(timings.retryMs));
    }
}

CInstanceClaim ClaimUserInstance(const CInstanceRequest& request) {
    const uid_t uid = ::geteuid();
    std::vector<std::string> runtimeDirs;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
        runtimeDirs.emplace_back(runtime);
    runtimeDirs.push_back("/run/user/" + std::to_string(uid));
    const CInstanceFolder folder = FindInstanceFolder(runtimeDirs, "/tmp", uid);
    if (!folder.path) {
        CInstanceClaim claim;
        claim.problem = folder.problem;
        return claim;
    }
    return ClaimInstance(*folder.path, request, uid);
}

std::optional<CUniqueFd> AcceptInstanceClient(int listener, uid_t uid) {
    for (;;) {
        CUniqueFd fd(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!fd.Valid()) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return std::nullopt;
        }
        if (!PeerIsUser(fd.Get(), uid))
            return CUniqueFd();
        return fd;
    }
}

CInstanceConnection::Progress CInstanceConnection::ReadAvailable() {
    bool closed = false;
    for (;;) {
        char buffer[4096];
        const ssize_t got = ::recv(m_fd.Get(), buffer, sizeof(buffer), 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            break;
        if (got < 0)
            return Progress::kDrop;
        if (got == 0) {
            closed = true;
            break;
        }
        m_received.append(buffer, static_cast<std::size_t>(got));
        if (m_received.size() > MAX_INSTANCE_REQUEST_BYTES)
            return Progress::kDrop;
    }
    CDecodedRequest decoded = DecodeInstanceRequest(m_received);
    if (decoded.status == DecodeStatus::kComplete) {
        m_request = std::move(decoded.request);
        return Progress::kComplete;
    }
    return decoded.status == DecodeStatus::kInvalid || closed ? Progress::kDrop : Progress::kWaiting;
}

bool CInstanceConnection::Reply(InstanceReply reply) {
    const std::string bytes = EncodeInstanceReply(reply);
    // Five bytes into an empty socket buffer always fit at once.
    return ::send(m_fd.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

} // namespace zel
