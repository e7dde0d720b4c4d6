#pragma once
// A file of ours that cannot be read is set aside before anything the program writes replaces
// it, so the user loses nothing they might still recover by hand.
#include "core/common/FileError.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zel {

// "<file>.damaged" beside the file.
std::filesystem::path DamagedCopyPath(const std::filesystem::path& path);

// Renames the file to DamagedCopyPath (replacing an older damaged copy). Returns the new path, or
// an empty path when nothing could be moved (then the message says so).
std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& path);

// What the user is told: what is wrong with the file, where it is kept now, and how the program
// goes on (`goingOn`, for example "Hidden foods and personal food groups start empty.").
std::string DamagedFileMessage(const FileError& error, const std::filesystem::path& keptAs,
                               std::string_view goingOn);

} // namespace zel
