/*
 * Runs foods usda add against a temporary data folder and checks the two text files it leaves
 * there. The tests start from a personal food file, add foods through Run and then compare whole
 * files, so a changed byte in an earlier line also fails. The second file records the source of an
 * added food under the number that the command prints.
 */
#include "CliRun.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zel::test {
namespace {

class CliUsdaAdd : public ::testing::Test {
protected:
    TempDir dir;
    // Needs dir to be declared first, since members are initialised in the order of their
    // declaration.
    std::filesystem::path foods = dir.Write("userfood.txt", "\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\n");
    CliResult Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", dir.Path().string(), "foods", "usda", "add"});
        return RunCli(args);
    }
};

// Lines recomputed by hand from the SR24 rows (see tests/core/catalogue for the arithmetic).
TEST_F(CliUsdaAdd, AppendsTheStoredLineAndItsSource) {
    CliResult r = Run({"15076"}); // measure 1 by default: "0.5 fillet=198.0"
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "644;Fish, salmon, Atlantic, wild, raw [0.5 fillet]\n");
    // Brackets and quotes delimit name and unit in the stored line, so those inside the given
    // texts turn into blanks, one for one.
    r = Run({"9003", "--grams", "150", "--name", "Apple [big]", "--unit", "one \"apple\"", "--group", "6"});
    EXPECT_EQ(r.out, "645;Apple  big  [one  apple ]\n");
    EXPECT_EQ(Run({"1001", "--measure", "4"}).out, "646;Butter, salted [1 stick]\n");
    EXPECT_EQ(TempDir::Read(foods),
              "\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\n"
              "\"Fish, salmon, Atlantic, wild, raw [0.5 fillet]\", 198, 281, 39, 0, 13, 3\n"
              "\"Apple  big  [one  apple ]\", 150, 78, 0, 21, 0, 6\n"
              // 717 x 1.13 = 810.21; 0.85 -> 0.9605; 0.06 -> 0.0678; 81.11 -> 91.6543
              "\"Butter, salted [1 stick]\", 113, 810, 1, 0, 92, 1\n");
    // The numbers 9003 and 1001 are padded to five digits here.
    EXPECT_EQ(TempDir::Read(dir / "userfood-sources.tsv"),
              "# food\tkind\tndb or portions\tgrams or ingredients\tname [unit]\n"
              "644\tusda\t15076\t198\tFish, salmon, Atlantic, wild, raw [0.5 fillet]\n"
              "645\tusda\t09003\t150\tApple  big  [one  apple ]\n"
              "646\tusda\t01001\t113\tButter, salted [1 stick]\n");
}

TEST_F(CliUsdaAdd, AFileAtTheAttributeLimitIsRefusedUnchanged) {
    std::string lines;
    for (int i = 0; i < 4000; ++i)
        lines += "\"F" + std::to_string(i) + " [1 g]\", 10, 1, 0, 0, 0, 0\n";
    dir.Write("userfood.txt", lines);
    // The refusal must leave both files alone: the foods stay as written and no sources file
    // appears.
    EXPECT_EQ(Run({"1001"}).exitCode, 2);
    EXPECT_EQ(TempDir::Read(foods), lines);
    EXPECT_FALSE(std::filesystem::exists(dir / "userfood-sources.tsv"));
}

} // namespace
} // namespace zel::test
