/*
 * Checks the conversion of file paths between raw bytes and UTF-16 text, and the making of
 * absolute and canonical paths. Linux file names may be any bytes, so the conversion has to be
 * reversible even where they are not valid UTF-8.
 */
#include "core/common/PathText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace zel;
using zel::test::TempDir;

TEST(PathText, EveryByteStringSurvivesTheWayToTextAndBack) {
    // A lenient decoder would accept the overlong and surrogate forms and write them back as
    // different bytes, which would name another file.
    const std::string names[] = {
        "/home/u/day.qd",
        "/tmp/\xff\xfe-latin.qd",
        "dir\xe9/x.qd",
        "Zo\xc3\xab \xf0\x9f\x8d\x8e.qd", // valid UTF-8, with a character beyond 16 bits
        "\xc0\xaf\xe0\x80\xaf",           // overlong forms
        "\xed\xa0\x80\xed\xb2\x80",       // surrogates written as UTF-8
        "\xf4\x90\x80\x80 \xe2\x82",      // past U+10FFFF; cut short
        std::string("\x80\x00\xbf", 3),
    };
    for (const std::string& name : names)
        EXPECT_EQ(PathTextToBytes(PathBytesToText(name)), name);
    EXPECT_EQ(PathBytesToText("Zo\xc3\xab"), u"Zo\u00eb");
    // A byte that cannot be decoded becomes 0xDC00 plus its value, so 0xFF becomes 0xDCFF.
    EXPECT_EQ(PathBytesToText("a\xff"), std::u16string(u"a") + char16_t(0xDCFF));
    // A lone surrogate that no byte stands for cannot name a byte.
    EXPECT_EQ(PathTextToBytes(std::u16string(1, char16_t(0xD800))), "\xef\xbf\xbd");
}

TEST(PathText, AbsolutePathsAreCleanedByTheirText) {
    TempDir dir;
    // The working folder belongs to the whole process, so it is saved here and restored at the
    // end. The path checks in between are EXPECTs, which let the test run on to the restore.
    const std::string cwd = std::filesystem::current_path().string();
    ASSERT_EQ(::chdir(dir.Path().c_str()), 0);
    const std::string here = dir.Path().string();
    EXPECT_EQ(AbsolutePath("a\xff.qd"), here + "/a\xff.qd");
    // Neither x nor y exists; the path is cleaned as text without asking the disk.
    EXPECT_EQ(AbsolutePath("./x/../y//z.qd"), here + "/y/z.qd");
    EXPECT_EQ(AbsolutePath("/e"), "/e");
    EXPECT_EQ(AbsolutePath("/../.."), "/");
    dir.Write("real.qd", "x");
    std::filesystem::create_symlink(dir / "real.qd", dir / "link.qd");
    // CanonicalPath() does ask the disk: it follows the link, and it has no result for a missing
    // file.
    EXPECT_EQ(CanonicalPath("link.qd"), std::filesystem::canonical(dir / "real.qd").string());
    EXPECT_FALSE(CanonicalPath("missing.qd"));
    ASSERT_EQ(::chdir(cwd.c_str()), 0);
}
