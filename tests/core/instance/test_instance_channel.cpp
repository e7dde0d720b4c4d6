// The channel between two starts of the desktop program, with real sockets; the cases with another
// local user fork a child that becomes `nobody`.
#include "core/instance/InstanceChannel.h"
#include "core/instance/PrivateFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zel;
using zel::test::TempDir;

namespace {

// Generous for a loaded machine: only the cases that expect silence wait this out.
const CClaimTimings kQuick{3000, 3000, 10};
const CClaimTimings kImpatient{200, 200, 10};

// A private folder of the test's own.
struct Folder {
    Folder() { ::chmod(dir.Path().c_str(), 0700); }
    std::string Path() const { return dir.Path().string(); }
    std::string Socket() const { return Path() + "/" + INSTANCE_SOCKET_NAME; }
    TempDir dir;
};

bool Readable(int fd, int timeoutMs) {
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, timeoutMs) == 1;
}

// Answers one connection on the listener the way the running program does.
std::optional<CInstanceRequest> ServeOne(int listener, InstanceReply reply) {
    if (!Readable(listener, 5000))
        return std::nullopt;
    std::optional<CUniqueFd> fd = AcceptInstanceClient(listener, ::geteuid());
    if (!fd || !fd->Valid())
        return std::nullopt;
    CInstanceConnection connection(std::move(*fd));
    for (;;) {
        if (!Readable(connection.Fd(), 5000))
            return std::nullopt;
        switch (connection.ReadAvailable()) {
        case CInstanceConnection::Progress::kWaiting:
            continue;
        case CInstanceConnection::Progress::kDrop:
            return std::nullopt;
        case CInstanceConnection::Progress::kComplete:
            connection.Reply(reply);
            return connection.Request();
        }
    }
}

// Runs `body` in a child process as the user nobody; its return value is the child's exit status.
// Null when that cannot be done here.
std::optional<pid_t> AsNobody(const std::function<int()>& body) {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody)
        return std::nullopt;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(100);
        ::_exit(body());
    }
    return pid;
}

int ExitStatus(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#define SKIP_WITHOUT_NOBODY(child)                                                                           \
    if (!(child))                                                                                            \
    GTEST_SKIP() << "needs root and the user nobody to play another local user"

} // namespace

TEST(InstanceChannel, TheFirstStartOwnsAndTheNextHandsItsRequestOver) {
    Folder folder;
    CInstanceClaim owner =
        ClaimInstance(folder.Path(), {InstanceRequestKind::kNewWindow, {}}, ::geteuid(), kQuick);
    ASSERT_EQ(owner.outcome, ClaimOutcome::kOwner) << owner.problem;

    const CInstanceRequest request{InstanceRequestKind::kOpenFiles, {"/tmp/\xff\xfe-latin.qd", "/tmp/b.qd"}};
    auto served =
        std::async(std::launch::async, ServeOne, owner.ownership.listener.Get(), InstanceReply::kTaken);
    EXPECT_EQ(ClaimInstance(folder.Path(), request, ::geteuid(), kQuick).outcome, ClaimOutcome::kHandedOver);
    EXPECT_EQ(served.get(), request);

    // At the end the name goes with the program; the lock file stays for the next.
    owner = CInstanceClaim();
    EXPECT_FALSE(std::filesystem::exists(folder.Socket()));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/" + INSTANCE_LOCK_NAME));
}

TEST(InstanceChannel, AClosingProgramRefusesAndTheSenderTakesItsPlaceOnceItHasEnded) {
    Folder folder;
    CInstanceClaim owner =
        ClaimInstance(folder.Path(), {InstanceRequestKind::kNewWindow, {}}, ::geteuid(), kQuick);
    ASSERT_EQ(owner.outcome, ClaimOutcome::kOwner);
    auto closing = std::async(std::launch::async, [&owner] {
        const auto request = ServeOne(owner.ownership.listener.Get(), InstanceReply::kRefused);
        // It writes its files and ends, letting go of the lock last.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        owner.ownership.listener = CUniqueFd();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        owner.ownership.lock = CUniqueFd();
        return request.has_value();
    });
    const CInstanceClaim next =
        ClaimInstance(folder.Path(), {InstanceRequestKind::kOpenFiles, {"/a.qd"}}, ::geteuid(), kQuick);
    EXPECT_TRUE(closing.get());
    EXPECT_EQ(next.outcome, ClaimOutcome::kOwner) << next.problem;
}

TEST(InstanceChannel, LeftoversAndSilence) {
    Folder folder;
    // A socket file of a program that was killed: nobody listens, the lock is free.
    {
        CUniqueFd dead(::socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, folder.Socket().c_str());
        ASSERT_EQ(::bind(dead.Get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    }
    CInstanceClaim owner =
        ClaimInstance(folder.Path(), {InstanceRequestKind::kBringForward, {}}, ::geteuid(), kQuick);
    EXPECT_EQ(owner.outcome, ClaimOutcome::kOwner) << owner.problem;

    // A program that owns the lock and listens but never answers.
    EXPECT_EQ(
        ClaimInstance(folder.Path(), {InstanceRequestKind::kNewWindow, {}}, ::geteuid(), kImpatient).outcome,
        ClaimOutcome::kNoAnswer);
    // One that owns the lock and never begins to listen.
    owner.ownership.listener = CUniqueFd();
    EXPECT_EQ(
        ClaimInstance(folder.Path(), {InstanceRequestKind::kNewWindow, {}}, ::geteuid(), kImpatient).outcome,
        ClaimOutcome::kNoAnswer);
}

TEST(InstanceChannel, AStrangerIsDroppedUnheard) {
    Folder folder;
    CInstanceClaim owner =
        ClaimInstance(folder.Path(), {InstanceRequestKind::kNewWindow, {}}, ::geteuid(), kQuick);
    ASSERT_EQ(owner.outcome, ClaimOutcome::kOwner);
    // Open the way to the socket, as a careless folder would, so that only the credentials stand.
    ::chmod(folder.Path().c_str(), 0755);
    ::chmod(folder.Socket().c_str(), 0777);
    const std::string socket = folder.Socket();
    const auto stranger = AsNobody([&socket] {
        CUniqueFd fd(::socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, socket.c_str());
        if (::connect(fd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            return 101;
        const std::string message = *EncodeInstanceRequest({InstanceRequestKind::kOpenFiles, {"/tmp/x.qd"}});
        (void)!::send(fd.Get(), message.data(), message.size(), MSG_NOSIGNAL);
        // 0 when the program hung up without a word.
        char reply[8];
        return Readable(fd.Get(), 5000) && ::read(fd.Get(), reply, sizeof(reply)) <= 0 ? 0 : 1;
    });
    SKIP_WITHOUT_NOBODY(stranger);
    ASSERT_TRUE(Readable(owner.ownership.listener.Get(), 5000));
    std::optional<CUniqueFd> accepted = AcceptInstanceClient(owner.ownership.listener.Get(), ::geteuid());
    ASSERT_TRUE(accepted);
    EXPECT_FALSE(accepted->Valid());
    EXPECT_EQ(ExitStatus(*stranger), 0);
}

TEST(InstanceChannel, ASquatterHearsNothingAndLosesTheName) {
    Folder folder;
    // A folder the squatter may write in (which the real one never is).
    ::chmod(folder.Path().c_str(), 0777);
    const std::string socket = folder.Socket();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const auto squatter = AsNobody([&socket, &ready] {
        CUniqueFd listener(::socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, socket.c_str());
        if (::bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::chmod(socket.c_str(), 0777) != 0 || ::listen(listener.Get(), 4) != 0)
            return 101;
        (void)!::write(ready[1], "r", 1);
        if (!Readable(listener.Get(), 5000))
            return 102;
        CUniqueFd victim(::accept(listener.Get(), nullptr, nullptr));
        // The exit status is the number of bytes the victim gave away.
        char buffer[256];
        ssize_t total = 0;
        while (Readable(victim.Get(), 3000)) {
            const ssize_t got = ::read(victim.Get(), buffer, sizeof(buffer));
            if (got <= 0)
                break;
            total += got;
        }
        return static_cast<int>(std::min<ssize_t>(total, 99));
    });
    SKIP_WITHOUT_NOBODY(squatter);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    const std::string message = *EncodeInstanceRequest({InstanceRequestKind::kOpenFiles, {"/secret/day.qd"}});
    EXPECT_EQ(SendInstanceRequest(socket, message, ::geteuid(), 2000), SendOutcome::kStranger);
    EXPECT_EQ(ExitStatus(*squatter), 0);
    // The lock is free, so the rightful program takes the name back.
    EXPECT_EQ(
        ClaimInstance(folder.Path(), {InstanceRequestKind::kNewWindow, {}}, ::geteuid(), kQuick).outcome,
        ClaimOutcome::kOwner);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(CInstanceFolder, OnlyAPrivateFolderOfTheUsersOwnServes) {
    TempDir base;
    const uid_t uid = ::geteuid();
    const std::string fallback = base.Path().string() + "/velmora-zel-" + std::to_string(uid);

    // No runtime folder: the fallback is made private and then used again.
    CInstanceFolder found = FindInstanceFolder({}, base.Path().string(), uid);
    ASSERT_EQ(found.path, fallback) << found.problem;
    struct stat info {};
    ASSERT_EQ(::lstat(fallback.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(FindInstanceFolder({""}, base.Path().string(), uid).path, fallback);

    // A private runtime folder is used as it is; one open to others is not: then the session's
    // folder, then the fallback.
    TempDir runtime;
    ::chmod(runtime.Path().c_str(), 0700);
    EXPECT_EQ(FindInstanceFolder({runtime.Path().string()}, base.Path().string(), uid).path,
              runtime.Path().string());
    ::chmod(runtime.Path().c_str(), 0755);
    TempDir session;
    ::chmod(session.Path().c_str(), 0700);
    EXPECT_EQ(
        FindInstanceFolder({runtime.Path().string(), session.Path().string()}, base.Path().string(), uid)
            .path,
        session.Path().string());
    EXPECT_EQ(FindInstanceFolder({runtime.Path().string()}, base.Path().string(), uid).path, fallback);

    // A fallback that is open to others, or a link even to a private folder, is refused.
    ::chmod(fallback.c_str(), 0750);
    EXPECT_FALSE(FindInstanceFolder({}, base.Path().string(), uid).path);
    EXPECT_EQ(CheckPrivateFolder(fallback, uid), FolderCheck::kOpenToOthers);
    ::rmdir(fallback.c_str());
    // The user's own socket left under that name by an earlier version makes way for the folder.
    {
        CUniqueFd old(::socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, fallback.c_str());
        ASSERT_EQ(::bind(old.Get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    }
    EXPECT_EQ(FindInstanceFolder({}, base.Path().string(), uid).path, fallback);
    ::rmdir(fallback.c_str());
    ::chmod(runtime.Path().c_str(), 0700);
    ASSERT_EQ(::symlink(runtime.Path().c_str(), fallback.c_str()), 0);
    const CInstanceFolder linked = FindInstanceFolder({}, base.Path().string(), uid);
    EXPECT_FALSE(linked.path);
    EXPECT_NE(linked.problem.find("link"), std::string::npos) << linked.problem;
}

TEST(CInstanceFolder, AFolderASquatterMadeFirstIsRefused) {
    TempDir base;
    ::chmod(base.Path().c_str(), 01777);
    const uid_t uid = ::geteuid();
    const std::string fallback = base.Path().string() + "/velmora-zel-" + std::to_string(uid);
    const auto squatter = AsNobody([&fallback] { return ::mkdir(fallback.c_str(), 0700) == 0 ? 0 : 1; });
    SKIP_WITHOUT_NOBODY(squatter);
    ASSERT_EQ(ExitStatus(*squatter), 0);
    const CInstanceFolder found = FindInstanceFolder({}, base.Path().string(), uid);
    EXPECT_FALSE(found.path);
    EXPECT_EQ(found.problem, fallback + " belongs to another user");
}
