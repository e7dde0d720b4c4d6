/*
 * Gathers three facts about the machine and turns them into display texts. The parsers take plain
 * text, while ReadSystemInfo fetches the two proc files and asks the file system. A memory or disk
 * figure that cannot be obtained travels up as an empty optional to FormatAboutLines, which shows
 * string 18 in its place.
 */
#include "core/calculators/SystemInfo.h"

#include "core/common/AtomicFile.h"
#include "core/common/FileError.h"
#include "core/common/StringTable.h"
#include "core/common/Text.h"

#include <charconv>
#include <system_error>

namespace zel {

namespace {

// /proc/cpuinfo of a machine with hundreds of cores stays well below this.
constexpr std::size_t kMaxProcFile = 8u << 20;

// Hands f one line at a time, without its newline, until f returns true. A newline at the end of
// the text adds no empty last line.
template <typename F> void ForEachLine(std::string_view text, F&& f) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (f(text.substr(0, end)))
            return;
        if (end == std::string_view::npos)
            return;
        text.remove_prefix(end + 1);
    }
}

// The value of a "Key: value" line when the line has that key.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
    const std::size_t colon = line.find(':');
    // The whole name before the first colon must match, so a "SwapFree: 10 kB" line is no hit for
    // the key "Free".
    if (colon == std::string_view::npos || TrimBlanks(line.substr(0, colon)) != key)
        return std::nullopt;
    return TrimBlanks(line.substr(colon + 1));
}

std::optional<std::uint64_t> KbValue(std::string_view value) {
    std::uint64_t n = 0;
    // Conversion stops at the first non-digit: "16384 kB" gives 16384 and the unit is not looked
    // at. No digits, or a number beyond 64 bits, gives nothing.
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || ptr == value.data())
        return std::nullopt;
    return n;
}

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    try {
        const auto bytes = ReadFileBytes(path, kMaxProcFile);
        return std::string(bytes.begin(), bytes.end());
    } catch (const FileError&) {
        return std::nullopt;
    }
}

constexpr bool kBuiltWithHardwareFloat =
#if defined(__SOFTFP__) || defined(__riscv_float_abi_soft)
    false;
#else
    true;
#endif

} // namespace

std::optional<std::uint64_t> ParseAvailableMemoryKb(std::string_view meminfo) {
    std::optional<std::uint64_t> available;
    std::optional<std::uint64_t> free;
    ForEachLine(meminfo, [&](std::string_view line) {
        if (auto v = ValueOf(line, "MemAvailable"))
            available = KbValue(*v);
        else if (auto w = ValueOf(line, "MemFree"))
            free = KbValue(*w);
        // Stops once MemAvailable has a value; until then MemFree is held in reserve. With MemFree
        // 500 and MemAvailable 900 the result is 900.
        return available.has_value();
    });
    return available ? available : free;
}

bool ParseHasFpu(std::string_view cpuinfo) {
    std::optional<bool> found;
    ForEachLine(cpuinfo, [&](std::string_view line) {
        auto flags = ValueOf(line, "flags");
        if (!flags)
            flags = ValueOf(line, "Features");
        if (!flags)
            return false;
        // A line that lists none of the words means no unit; the build's default applies only when
        // no such line was found.
        found = false;
        std::string_view rest = *flags;
        while (!rest.empty()) {
            const std::size_t blank = rest.find(' ');
            const std::string_view word = rest.substr(0, blank);
            // "vfpv4" matches by its prefix, but "fp" and "fpu" must be whole words, so "fphp"
            // does not count.
            if (word == "fpu" || word == "fp" || word.substr(0, 3) == "vfp")
                found = true;
            if (blank == std::string_view::npos)
                break;
            rest.remove_prefix(blank + 1);
        }
        return true;
    });
    return found.value_or(kBuiltWithHardwareFloat);
}

std::optional<std::uint64_t> FreeDiskKb(const std::filesystem::path& directory) {
    std::error_code ec;
    const std::filesystem::space_info space = std::filesystem::space(directory, ec);
    // The library reports -1 for a figure it cannot determine, which would otherwise pass as an
    // enormous free space.
    if (ec || space.available == static_cast<std::uintmax_t>(-1))
        return std::nullopt;
    return static_cast<std::uint64_t>(space.available / 1024);
}

CSystemInfo ReadSystemInfo(const std::filesystem::path& procDir,
                           const std::filesystem::path& workingDirectory) {
    CSystemInfo info;
    if (auto meminfo = ReadText(procDir / "meminfo"))
        info.freeMemoryKb = ParseAvailableMemoryKb(*meminfo);
    const auto cpuinfo = ReadText(procDir / "cpuinfo");
    info.hasFpu = ParseHasFpu(cpuinfo ? std::string_view(*cpuinfo) : std::string_view());
    info.freeDiskKb = FreeDiskKb(workingDirectory);
    return info;
}

CAboutLines FormatAboutLines(const CSystemInfo& info) {
    // Texts 22 and 19 are "%lu KB Free"; the number goes where %lu stands.
    auto kbFree = [](unsigned id, std::uint64_t kb) {
        std::string text = LoadString(id);
        const std::size_t at = text.find("%lu");
        if (at == std::string::npos)
            return std::to_string(kb) + text;
        return text.replace(at, 3, std::to_string(kb));
    };
    CAboutLines lines;
    // Zero is a real figure and is formatted as one; string 18 stands for an absent figure.
    lines.memory = info.freeMemoryKb ? kbFree(22, *info.freeMemoryKb) : LoadString(18);
    lines.coprocessor = LoadString(info.hasFpu ? 21 : 20);
    lines.disk = info.freeDiskKb ? kbFree(19, *info.freeDiskKb) : LoadString(18);
    return lines;
}

} // namespace zel
