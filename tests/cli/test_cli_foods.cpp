/*
 * Checks the foods list command by rebuilding its whole expected output from the built-in food
 * tables and comparing it as one string, both as JSON and as plain text. A changed separator,
 * order or line end therefore fails the test.
 */
#include "CliRun.h"

#include "core/fooddb/FoodTables.h"

#include <gtest/gtest.h>

namespace zel::test {
namespace {

// Taking the array by reference keeps its length N, so one helper serves rows of different widths.
// A row of 1 and 2 gives [1,2].
template <std::size_t N> std::string JsonNumbers(const std::uint16_t (&row)[N]) {
    std::string out = "[";
    for (std::size_t i = 0; i < N; ++i)
        out += (i ? "," : "") + std::to_string(row[i]);
    return out + "]";
}

// The whole list is the compiled table itself, row by row, in id order.
TEST(CliFoods, ListJsonIsEveryTableRow) {
    std::string expected = "[";
    for (int id = 0; id < BUILTIN_FOOD_COUNT; ++id) {
        expected += (id ? "," : "") + std::string("{\"id\":") + std::to_string(id) + ",\"text\":\"" +
                    FoodTextTable[id] + "\",\"nutrients\":" + JsonNumbers(FoodNutrientTable[id]) +
                    ",\"pyramid\":" + JsonNumbers(FoodPyramidTable[id]) + "}";
    }
    expected += "]\n";
    CliResult r = RunCli({"foods", "list", "--json"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, expected);
}

TEST(CliFoods, ListWithoutJsonIsOneTextPerLine) {
    CliResult r = RunCli({"foods", "list"});
    EXPECT_EQ(r.exitCode, 0);
    std::string expected;
    for (int id = 0; id < BUILTIN_FOOD_COUNT; ++id)
        expected += std::string(FoodTextTable[id]) + "\n";
    EXPECT_EQ(r.out, expected);
    // A surplus word is refused with exit code 1 rather than ignored.
    EXPECT_EQ(RunCli({"foods", "list", "extra"}).exitCode, 1);
}

} // namespace
} // namespace zel::test
