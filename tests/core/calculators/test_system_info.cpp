/*
 * Checks the system figures for the about box in two stages: parsers take the text of meminfo and
 * cpuinfo, and ReadSystemInfo() gathers the results, together with free disk space, for
 * FormatAboutLines(). A figure that cannot be read stays an empty optional until formatting turns
 * it into "Unavailable".
 */
#include "core/calculators/SystemInfo.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(SystemInfo, AvailableMemoryPrefersMemAvailable) {
    struct Case {
        const char* meminfo;
        // Empty means no usable figure, which is different from zero kilobytes free.
        std::optional<std::uint64_t> kb;
    };
    const Case cases[] = {
        {"MemTotal:       16318452 kB\nMemFree:         1200000 kB\nMemAvailable:    9000123 kB\n", 9000123},
        {"MemTotal: 1000 kB\nMemFree:   2048 kB\n", 2048}, // old kernels lack MemAvailable
        {"MemAvailable: lots\n", std::nullopt},
        {"", std::nullopt},
        {"MemAvailable:99999999999999999999999 kB\n", std::nullopt}, // no wrap-around
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseAvailableMemoryKb(c.meminfo), c.kb) << c.meminfo;
}

// x86 lists its features under "flags" with the word fpu; ARM uses "Features", where fp or a vfp
// entry such as vfpv3 counts.
TEST(SystemInfo, FloatingPointUnitFromTheFlagsLine) {
    EXPECT_TRUE(ParseHasFpu("processor\t: 0\nflags\t\t: fpu vme de pse tsc\n"));
    EXPECT_FALSE(ParseHasFpu("processor\t: 0\nflags\t\t: vme de pse tsc\n"));
    EXPECT_TRUE(ParseHasFpu("Features\t: fp asimd evtstrm\n"));
    EXPECT_TRUE(ParseHasFpu("Features\t: half thumb vfpv3 neon\n"));
    EXPECT_FALSE(ParseHasFpu("Features\t: half thumb\n"));
    // Only the first processor's line counts; a later "fpu" does not overrule it.
    EXPECT_FALSE(ParseHasFpu("flags : vme\nflags : fpu\n"));
}

TEST(SystemInfo, ReadsFiguresAndFormatsTheAboutLines) {
    test::TempDir proc;
    proc.Write("meminfo", "MemFree: 100 kB\nMemAvailable: 2048 kB\n");
    proc.Write("cpuinfo", "flags : tsc\n");
    // The first path replaces the proc folder and the second is the place whose free disk space is
    // measured, so the temporary folder can serve as both.
    const CSystemInfo info = ReadSystemInfo(proc.Path(), proc.Path());
    ASSERT_TRUE(info.freeDiskKb.has_value());
    const CAboutLines lines = FormatAboutLines(info);
    EXPECT_EQ(lines.memory, "2048 KB Free");
    EXPECT_EQ(lines.coprocessor, "Not present");
    // Free disk space differs between machines and moments, so the text is compared with the
    // figure just read.
    EXPECT_EQ(lines.disk, std::to_string(*info.freeDiskKb) + " KB Free");
}

TEST(SystemInfo, MissingFiguresShowUnavailable) {
    test::TempDir proc; // no meminfo, no cpuinfo
    const CSystemInfo info = ReadSystemInfo(proc.Path(), proc / "no such folder");
    EXPECT_FALSE(info.freeMemoryKb.has_value());
    EXPECT_FALSE(info.freeDiskKb.has_value());
    const CAboutLines lines = FormatAboutLines(info);
    EXPECT_EQ(lines.memory, "Unavailable");
    EXPECT_EQ(lines.disk, "Unavailable");
    // With no cpuinfo to read, the answer comes from the build itself and not from a missing flag,
    // so this line expects a machine with hardware floating point.
    EXPECT_EQ(lines.coprocessor, "Present"); // this build has hardware floating point
}

TEST(SystemInfo, LargeDisksAreNotTruncatedTo32Bits) {
    CSystemInfo info;
    // This exceeds 4294967296, so a 32-bit value would wrap to 3705032704.
    info.freeDiskKb = 8'000'000'000ull; // 8 TB
    EXPECT_EQ(FormatAboutLines(info).disk, "8000000000 KB Free");
}

} // namespace
} // namespace zel
