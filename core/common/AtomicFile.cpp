#include "core/common/AtomicFile.h"

#include "core/common/FileError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zel {

namespace {

[[noreturn]] void ThrowWriteError(const std::filesystem::path& path, int err) {
    FileErrorKind kind = FileErrorKind::WriteFailed;
    if (err == ENOSPC || err == EDQUOT)
        kind = FileErrorKind::DiskFull;
    else if (err == EACCES || err == EPERM || err == EROFS)
        kind = FileErrorKind::ReadOnly;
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

} // namespace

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

    std::filesystem::path dir = path.parent_path();
    std::string tmpl = (dir.empty() ? std::filesystem::path(".") : dir).string() + "/." +
                       path.filename().string() + ".XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0)
        ThrowWriteError(path, errno);

    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(name.data());
        ThrowWriteError(path, err);
    };
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, TargetMode(path)) != 0 || ::fsync(fd) != 0)
        fail(errno);
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(name.data());
        ThrowWriteError(path, err);
    }
    if (::rename(name.data(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(name.data());
        ThrowWriteError(path, err);
    }
    // Make the rename itself durable.
    int dfd = ::open((dir.empty() ? std::filesystem::path(".") : dir).c_str(), O_RDONLY | O_DIRECTORY);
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
