#include "core/common/DataFolder.h"

#include "core/common/FileError.h"

#include <cstdlib>
#include <system_error>

namespace zel {

namespace {

std::filesystem::path XdgDataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    if (!home || *home != '/')
        throw FileError(FileErrorKind::CannotOpen, "~/.local/share", "HOME is not set to a folder");
    return std::filesystem::path(home) / ".local" / "share";
}

} // namespace

std::filesystem::path WorkingDataFolder() {
    std::error_code ec;
    std::filesystem::path cwd = std::filesystem::current_path(ec);
    if (ec)
        throw FileError(FileErrorKind::CannotOpen, ".", ec.message());
    return cwd;
}

std::filesystem::path XdgDataFolder() {
    const std::filesystem::path folder = XdgDataHome() / "velmora";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw FileError(ec == std::errc::permission_denied ? FileErrorKind::ReadOnly
                                                           : FileErrorKind::WriteFailed,
                        folder.string(), ec.message());
    if (!std::filesystem::is_directory(folder, ec))
        throw FileError(FileErrorKind::CannotOpen, folder.string(), "not a folder");
    return folder;
}

std::filesystem::path ExplicitDataFolder(const std::filesystem::path& folder) {
    if (folder.empty())
        throw FileError(FileErrorKind::CannotOpen, "\"\"", "no folder named");
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    if (ec)
        throw FileError(FileErrorKind::CannotOpen, folder.string(), ec.message());
    const auto status = std::filesystem::status(absolute, ec);
    if (!std::filesystem::exists(status))
        throw FileError(FileErrorKind::CannotOpen, folder.string(), "no such folder");
    if (!std::filesystem::is_directory(status))
        throw FileError(FileErrorKind::CannotOpen, folder.string(), "not a folder");
    return absolute.lexically_normal();
}

} // namespace zel
