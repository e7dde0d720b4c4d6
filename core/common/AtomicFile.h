#pragma once
// Whole-file reads and atomic replacement. A write goes to a temporary file in the same folder, is
// flushed to disk and then renamed over the target, so a crash or a full disk never leaves a
// half-written file and never destroys the old one.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// Replaces (or creates) path with exactly these bytes. Throws FileError (DiskFull, ReadOnly or
// WriteFailed) and leaves any old file untouched on failure.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
void WriteFileAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// Reads a regular file whole, refusing anything larger than maxBytes. Throws FileError
// (CannotOpen, or BadFormat when the file is too large).
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace zel
