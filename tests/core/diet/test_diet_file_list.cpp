/*
 * Checks the wildcard match on file names and the listing of a folder's diet files that goes with
 * it.
 */
#include "core/diet/DietFileList.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace zel;
using zel::test::TempDir;

TEST(DietFileList, PatternMatchingIgnoresCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A star also stands for nothing, a question mark for exactly one character. In "a.qd.qd" the
    // star must reach past the first ".qd" for the end to match.
    const Case cases[] = {
        {"monday.qd", "*.qd", true},   {"MONDAY.QD", "*.qd", true},    {".qd", "*.qd", true},
        {"monday.qdx", "*.qd", false}, {"monday.q", "*.qd", false},    {"a.qd.qd", "*.qd", true},
        {"day1.qd", "day?.qd", true},  {"day10.qd", "day?.qd", false}, {"", "*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST(DietFileList, OrdinaryDietFilesSortedByName) {
    TempDir dir;
    for (const char* name : {"b.qd", "A.qd", "c.QD", "notes.txt", "a.qd"})
        dir.Write(name, "");
    // The name fits the pattern, but a folder is not a diet file and must be left out.
    std::filesystem::create_directory(dir / "folder.qd");
    EXPECT_EQ(ListDietFiles(dir.Path()), (std::vector<std::string>{"A.qd", "a.qd", "b.qd", "c.QD"}));
    // A missing folder gives an empty list and no exception.
    EXPECT_TRUE(ListDietFiles(dir / "missing").empty());
}
