#pragma once
// Whole-file reads and atomic replacement. A write goes to a temporary file in the same folder, is
// flushed to disk and then renamed over the target, so a crash or a full disk never leaves a
// half-written file and never destroys the old one.
//
// The temporary of NAME is ".NAME.zel-tmp-<pid>-<random>". While a save runs, the writer holds a
// lock on it; a temporary beside NAME whose process is gone and which nobody holds locked is what a
// killed save left behind, and the next save of NAME removes it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// Replaces (or creates) path with exactly these bytes. Throws FileError (DiskFull, ReadOnly,
// FolderReadOnly or WriteFailed) and leaves any old file untouched on failure.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
void WriteFileAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// Reads a regular file whole, refusing anything larger than maxBytes. Throws FileError
// (CannotOpen, or BadFormat when the file is too large).
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

// The prefix every temporary of this target starts with (".NAME.zel-tmp-").
std::string TemporaryPrefix(const std::filesystem::path& path);

// Test seam: makes one step of every later atomic write fail the way a failing device does.
enum class WriteStep { Create, Write, Sync, Close, Rename };
struct CWriteFault {
    WriteStep step;
    int error; // what the step reports: ENOSPC, EIO, EACCES, ...
    // For Write: how many bytes reach the temporary before the write fails.
    std::size_t bytesBeforeFailure = 0;
    // Only writes to this file fail; empty: every write.
    std::filesystem::path target = {};
};
// Installs the fault (or, with nullopt, removes it).
void SetWriteFaultForTesting(std::optional<CWriteFault> fault);

} // namespace zel
