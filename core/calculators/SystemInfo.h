#pragma once
// The three machine facts of the About box, from Linux's own figures: the memory available to
// programs (/proc/meminfo), whether the processor has a floating-point unit (/proc/cpuinfo) and the
// space free to the user on the file system of the working directory.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

struct CSystemInfo {
    std::optional<std::uint64_t> freeMemoryKb; // absent when it cannot be read
    bool hasFpu = true;
    std::optional<std::uint64_t> freeDiskKb; // absent when the file system cannot be queried
};

// "MemAvailable" in kB, or "MemFree" from kernels that lack it; nothing without either.
std::optional<std::uint64_t> ParseAvailableMemoryKb(std::string_view meminfo);
// From the first "flags" (x86) or "Features" (ARM) line: "fpu", "fp" or "vfp…"; a text without
// such a line says nothing, and the processor the program was built for decides.
bool ParseHasFpu(std::string_view cpuinfo);
// Space available to unprivileged users on the file system holding `directory`, in whole kB.
std::optional<std::uint64_t> FreeDiskKb(const std::filesystem::path& directory);

// Reads all three; `procDir` is /proc outside tests.
CSystemInfo ReadSystemInfo(const std::filesystem::path& procDir,
                           const std::filesystem::path& workingDirectory);

// The About box lines: "2048 KB Free" or "Unavailable"; "Present" or "Not present".
struct CAboutLines {
    std::string memory;
    std::string coprocessor;
    std::string disk;
};
CAboutLines FormatAboutLines(const CSystemInfo& info);

} // namespace zel
