#include "core/common/AtomicFile.h"

#include "core/common/FileError.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zel {

namespace {

std::optional<CWriteFault> g_fault;

// The errno a faulty step of this write reports, or 0 when the step runs normally.
int InjectedError(const std::filesystem::path& path, WriteStep step) {
    if (!g_fault || g_fault->step != step)
        return 0;
    return g_fault->target.empty() || g_fault->target == path ? g_fault->error : 0;
}

[[noreturn]] void ThrowWriteError(const std::filesystem::path& path, int err,
                                  FileErrorKind refused = FileErrorKind::ReadOnly) {
    FileErrorKind kind = FileErrorKind::WriteFailed;
    if (err == ENOSPC || err == EDQUOT)
        kind = FileErrorKind::DiskFull;
    else if (err == EROFS)
        kind = FileErrorKind::ReadOnly; // the whole file system, not only the folder
    else if (err == EACCES || err == EPERM)
        kind = refused;
    throw FileError(kind, path.string(),
                    std::string(DescribeFileErrorKind(kind)) + " (" + std::strerror(err) + ")");
}

// Keeps an existing file's permission bits; new files get the usual 0666 less the umask.
mode_t TargetMode(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path dir = path.parent_path();
    return dir.empty() ? std::filesystem::path(".") : dir;
}

// "<pid>-XXXXXX" after the prefix: the pid of the process that made the temporary.
std::optional<pid_t> OwnerPid(std::string_view rest) {
    pid_t pid = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (ec != std::errc() || pid <= 0 || end == rest.data())
        return std::nullopt;
    std::string_view tail(end, static_cast<std::size_t>(rest.data() + rest.size() - end));
    if (tail.size() != 7 || tail.front() != '-')
        return std::nullopt;
    return pid;
}

bool ProcessAlive(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Removes the temporaries a killed save of this target left: ours by name and owner, of a
// process that no longer runs, and not locked by a save in progress (on this or another machine).
void RemoveStaleTemporaries(const std::filesystem::path& dir, const std::string& prefix) {
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0)
        return;
    DIR* listing = ::fdopendir(dfd);
    if (!listing) {
        ::close(dfd);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        std::string_view name(entry->d_name);
        if (!name.starts_with(prefix))
            continue;
        std::optional<pid_t> pid = OwnerPid(name.substr(prefix.size()));
        if (!pid || *pid == ::getpid() || ProcessAlive(*pid))
            continue;
        int fd = ::openat(dfd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dfd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(listing);
}

// Writes all bytes, or fails with the errno of the write that did not go through.
int WriteAll(const std::filesystem::path& path, int fd, std::string_view bytes) {
    std::size_t limit = bytes.size();
    int injected = InjectedError(path, WriteStep::Write);
    if (injected)
        limit = std::min(limit, g_fault->bytesBeforeFailure);
    const char* p = bytes.data();
    std::size_t left = limit;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return injected;
}

} // namespace

std::string TemporaryPrefix(const std::filesystem::path& path) {
    // Long names are cut so the temporary's name stays within the 255 bytes a name may have.
    std::string name = path.filename().string().substr(0, 200);
    return "." + name + ".zel-tmp-";
}

void SetWriteFaultForTesting(std::optional<CWriteFault> fault) {
    g_fault = fault;
}

void WriteFileAtomic(const std::filesystem::path& linkOrPath, std::string_view bytes) {
    // A symbolic link (a settings file kept elsewhere, say) stays a link: the file it names is
    // replaced, in that file's own folder.
    std::filesystem::path path = linkOrPath;
    std::error_code linkError;
    if (std::filesystem::is_symlink(linkOrPath, linkError)) {
        std::filesystem::path resolved = std::filesystem::weakly_canonical(linkOrPath, linkError);
        if (!linkError)
            path = resolved;
    }
    // A target that exists but may not be written stays as it is, as a read-only file should.
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
        ThrowWriteError(path, EACCES);

    const std::filesystem::path dir = FolderOf(path);
    const std::string prefix = TemporaryPrefix(path);
    // Before the new temporary, so a full disk gets back what a killed save took.
    RemoveStaleTemporaries(dir, prefix);

    std::string tmpl = (dir / prefix).string() + std::to_string(::getpid()) + "-XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    // The file itself may be written (checked above), so a refusal here is the folder's.
    if (int injected = InjectedError(path, WriteStep::Create))
        ThrowWriteError(path, injected, FileErrorKind::FolderReadOnly);
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        ThrowWriteError(path, errno, FileErrorKind::FolderReadOnly);
    // Marks the temporary as a save in progress for any other process tidying this folder.
    ::flock(fd, LOCK_EX);

    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(name.data());
        ThrowWriteError(path, err);
    };
    if (int err = WriteAll(path, fd, bytes))
        fail(err);
    if (::fchmod(fd, TargetMode(path)) != 0)
        fail(errno);
    if (int injected = InjectedError(path, WriteStep::Sync))
        fail(injected);
    if (::fsync(fd) != 0)
        fail(errno);
    int closeError = ::close(fd) != 0 ? errno : InjectedError(path, WriteStep::Close);
    if (closeError) {
        ::unlink(name.data());
        ThrowWriteError(path, closeError);
    }
    int renameError = InjectedError(path, WriteStep::Rename);
    if (!renameError && ::rename(name.data(), path.c_str()) != 0)
        renameError = errno;
    if (renameError) {
        ::unlink(name.data());
        ThrowWriteError(path, renameError);
    }
    // Make the rename itself durable.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

void WriteFileAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer; it is refused below instead.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw FileError(FileErrorKind::CannotOpen, path.string(),
                        std::string("cannot open the file (") + std::strerror(errno) + ")");
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileError(FileErrorKind::CannotOpen, path.string(), "not a regular file");
    }
    std::vector<std::uint8_t> data;
    std::uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int err = errno;
            ::close(fd);
            throw FileError(FileErrorKind::CannotOpen, path.string(),
                            std::string("cannot read the file (") + std::strerror(err) + ")");
        }
        if (n == 0)
            break;
        if (data.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            throw FileError(FileErrorKind::BadFormat, path.string(), "the file is too large");
        }
        data.insert(data.end(), buffer, buffer + n);
    }
    ::close(fd);
    return data;
}

} // namespace zel
