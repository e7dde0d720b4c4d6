/*
 * Moves an unreadable file out of the way under a second name and words the message about it; the
 * path returned by the move, empty on failure, decides what the message says.
 */
#include "core/common/DamagedFile.h"

#include "core/common/Text.h"

#include <system_error>

namespace zel {

std::filesystem::path DamagedCopyPath(const std::filesystem::path& path) {
    std::filesystem::path copy = path;
    // Appended to the whole name, so "a.txt" becomes "a.txt.damaged" and keeps its extension.
    copy += ".damaged";
    return copy;
}

std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return {};
    const std::filesystem::path copy = DamagedCopyPath(path);
    // On POSIX systems the rename replaces an earlier damaged copy, so only the latest is kept.
    std::filesystem::rename(path, copy, ec);
    return ec ? std::filesystem::path() : copy;
}

std::string DamagedFileMessage(const FileError& error, const std::filesystem::path& keptAs,
                               std::string_view goingOn) {
    std::string text = error.what();
    if (keptAs.empty())
        text += "\nThe file could not be set aside; the next save replaces it.";
    else
        text += Concat({"\nThe file is kept as ", keptAs.string(), "."});
    if (!goingOn.empty())
        text += Concat({"\n", goingOn});
    return text;
}

} // namespace zel
