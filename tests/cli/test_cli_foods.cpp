/*
 * Runs the foods commands of zel-cli and checks exact output, exit status and the files left
 * behind. The list tests compare against the built-in tables, while the change tests start each
 * time from a fresh folder with three personal foods, which answer to the ids 643, 644 and 645.
 * Edits, deletions and recipes are checked on the whole text of userfood.txt, so a change to a
 * neighbouring line shows up too. The last test follows a recipe on into analyze, which has to
 * find the nutrients of its ingredients.
 */
#include "CliRun.h"

#include "core/catalogue/FoodSources.h"
#include "core/diet/DietFile.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/FoodTables.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zel::test {
namespace {

// The array size is deduced from the table row, so one function serves both tables. A comma goes
// before every number but the first: 1, 2, 3 gives [1,2,3].
template <std::size_t N> std::string JsonNumbers(const std::uint16_t (&row)[N]) {
    std::string out = "[";
    for (std::size_t i = 0; i < N; ++i)
        out += (i ? "," : "") + std::to_string(row[i]);
    return out + "]";
}

// The whole list is the compiled table itself, row by row, in id order.
TEST(CliFoods, ListJsonIsEveryTableRow) {
    // The text is put together by hand so that key order, spacing and the final newline are
    // compared as well. Food texts go in unescaped, which works only while no table text needs
    // JSON escaping.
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
    // A surplus argument is a usage error, status 1; a food that is not found gives 2 in the tests
    // below.
    EXPECT_EQ(RunCli({"foods", "list", "extra"}).exitCode, 1);
}

class CliFoodsChange : public ::testing::Test {
protected:
    TempDir dir;
    // Declared after `dir` because its initialiser writes into that folder. The lines differ on
    // purpose in their endings and in the blank after NA: a command must leave those of untouched
    // lines alone.
    std::filesystem::path foods = dir.Write("userfood.txt", "\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\r\n"
                                                            "\"Cake [1 slice]\", 80, 300, 4, 40, 12, 1\n"
                                                            "\"Tea [1 cup]\", 200, 2, 0, 0, 0, NA \n");
    CliResult Run(std::vector<std::string> args) {
        // The global option has to come before the command word, so {"delete", "644"} runs as
        // --data-dir DIR foods delete 644.
        args.insert(args.begin(), {"--data-dir", dir.Path().string(), "foods"});
        return RunCli(args);
    }
};

TEST_F(CliFoodsChange, EditRewritesTheGivenFieldsInPlace) {
    // Weight and unit are not given and stay: 80 and [1 slice] survive while the energy goes from
    // 300 to 320 and the group from 1 to 2.
    CliResult r = Run({"edit", "644", "--name", "Cheesecake", "--energy", "320", "--group", "2"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "644;Cheesecake [1 slice]\n");
    EXPECT_EQ(TempDir::Read(foods), "\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\r\n"
                                    "\"Cheesecake [1 slice]\", 80, 320, 4, 40, 12, 2\n"
                                    "\"Tea [1 cup]\", 200, 2, 0, 0, 0, NA \n");
    // The mark of a deleted food is no name to give.
    EXPECT_EQ(Run({"edit", "645", "--name", "(deleted)", "--unit", ""}).exitCode, 1);
    // Only the name together with an empty unit equals the text that delete writes, "(deleted)
    // []". With a unit the same name is accepted.
    EXPECT_EQ(Run({"edit", "645", "--name", "(deleted)", "--unit", "1 box"}).exitCode, 0);
}

TEST_F(CliFoodsChange, EditKeepsTheSourceUnlessDropSourceIsGiven) {
    // Gives soup a catalogue source and cake a recipe source; tea has none, which the last step
    // relies on.
    AppendFoodSource(foods, {643, FoodSourceKind::kCatalogue, 1001, 300, 0, {}, "Soup [1 bowl]"});
    AppendFoodSource(foods, {644, FoodSourceKind::kRecipe, 0, 0, 2, {{643, 150}}, "Cake [1 slice]"});
    const std::filesystem::path sources = FoodSourcesPath(foods);
    const std::string before = TempDir::Read(sources);
    EXPECT_EQ(Run({"edit", "643", "--name", "Pea soup", "--weight", "250"}).out, "643;Pea soup [1 bowl]\n");
    EXPECT_EQ(Run({"edit", "644", "--unit", "1 piece", "--drop-source"}).exitCode, 0);
    // Edits append to the source table and leave its earlier lines in place. The new weight 250 is
    // carried into the soup's row, and the number 1001 is written with five digits. Dropping a
    // source appends a row of kind none.
    const std::string after = before + "643\tusda\t01001\t250\tPea soup [1 bowl]\n"
                                       "644\tnone\t\t\tCake [1 piece]\n";
    EXPECT_EQ(TempDir::Read(sources), after);
    // A food without a source takes the flag and the table is left alone.
    EXPECT_EQ(Run({"edit", "645", "--energy", "3", "--drop-source"}).exitCode, 0);
    EXPECT_EQ(TempDir::Read(sources), after);
}

TEST_F(CliFoodsChange, DeleteMarksTheLineAndClearsOnlyItsListBits) {
    CFoodAttributeDatabase attributes;
    // Food 644 gets two list bits and one other bit, 0x0400. After the delete only 0x0400 may
    // remain, and the group bit of 645 must be unchanged.
    attributes.TestAttribute(644, static_cast<std::uint16_t>(ATTR_HIDDEN | PersonalGroupBit(2) | 0x0400),
                             kAttrSet);
    attributes.TestAttribute(645, PersonalGroupBit(5), kAttrSet);
    attributes.Save(dir / "fad.dat");

    CliResult r = Run({"delete", "644"});
    EXPECT_EQ(r.exitCode, 0);
    // The line is overwritten, not removed, so the tea after it can still be reached as 645.
    EXPECT_EQ(TempDir::Read(foods), "\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\r\n"
                                    "\"(deleted) []\", 0, 0, 0, 0, 0, NA \n"
                                    "\"Tea [1 cup]\", 200, 2, 0, 0, 0, NA \n");
    attributes.Load(dir / "fad.dat");
    EXPECT_EQ(attributes.Word(644), 0x0400);
    EXPECT_EQ(attributes.Word(645), PersonalGroupBit(5));
    // Deleted once, it is gone: neither edit nor delete finds it.
    EXPECT_EQ(Run({"delete", "644"}).exitCode, 2);
    EXPECT_EQ(Run({"edit", "644", "--energy", "1"}).exitCode, 2);
    // Without fad.dat nothing creates one.
    std::filesystem::remove(dir / "fad.dat");
    EXPECT_EQ(Run({"delete", "645"}).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "fad.dat"));
}

// A meal of soup and cake over 4 portions: 380, 550, 18, 78, 17 -> 95, 137.5, 4.5, 19.5, 4.25.
TEST_F(CliFoodsChange, RecipeAppendsTheMealPerPortionAndPrintsTheNewId) {
    CDay day;
    // An amount of 0 stands for the food's own portion weight: soup counts 300 g, and with 80 g of
    // cake the meal weighs 380 g.
    day.Meal(kLunch) = {{643, 0}, {644, 80}};
    SaveDietFile(dir / "day.qd", day);
    CliResult r = Run({"recipe", (dir / "day.qd").string(), "--meal", "3", "--portions", "4", "--name",
                       "Soup [and] cake", "--group", "3"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "646;Soup  and  cake [1 serving]\n");
    // Stored values are whole numbers with halves rounded up: 137.5 becomes 138 and 4.5 becomes 5,
    // while 4.25 becomes 4. The brackets in the name turn into spaces, since brackets enclose the
    // unit.
    EXPECT_EQ(TempDir::Read(foods), "\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\r\n"
                                    "\"Cake [1 slice]\", 80, 300, 4, 40, 12, 1\n"
                                    "\"Tea [1 cup]\", 200, 2, 0, 0, 0, NA \n"
                                    "\"Soup  and  cake [1 serving]\", 95, 138, 5, 20, 4, 3\n");
    // The next one gets the next id; a refused one writes nothing.
    EXPECT_EQ(Run({"recipe", (dir / "day.qd").string(), "--meal", "3", "--portions", "1", "--name", "Lunch",
                   "--unit", "1 tray"})
                  .out,
              "647;Lunch [1 tray]\n");
    const std::string before = TempDir::Read(foods);
    // Meal 5 of this day is empty, so there is nothing to make a recipe from.
    EXPECT_EQ(
        Run({"recipe", (dir / "day.qd").string(), "--meal", "5", "--portions", "1", "--name", "X"}).exitCode,
        2);
    EXPECT_EQ(TempDir::Read(foods), before);
}

// analyze --json of a recipe's portions: 4 servings of a recipe in 4 portions hold what its
// ingredients hold (built-in milk and wine; the serving weights round, so to a few parts in 1000).
TEST_F(CliFoodsChange, AnalyzeShowsARecipesFurtherNutrientsFromItsIngredients) {
    CDay day;
    day.Meal(kDinner) = {{0, 0}, {642, 300}};
    SaveDietFile(dir / "day.qd", day);
    ASSERT_EQ(
        Run({"recipe", (dir / "day.qd").string(), "--meal", "5", "--portions", "4", "--name", "Punch"}).out,
        "646;Punch [1 serving]\n");
    CDay eaten;
    // Four entries of one serving each add up to the whole recipe, so both days should hold the
    // same potassium.
    eaten.Meal(kDinner) = {{646, 0}, {646, 0}, {646, 0}, {646, 0}};
    SaveDietFile(dir / "eaten.qd", eaten);
    const auto potassium = [this](const char* file) {
        const CliResult r =
            RunCli({"--data-dir", dir.Path().string(), "analyze", (dir / file).string(), "--json"});
        const auto json = nlohmann::json::parse(r.out);
        const auto& value = json["meals"][kDinner]["more_nutrients"]["potassium_mg"];
        // The amount is comparable only if every entry has a known value; otherwise the sum would
        // leave some foods out.
        EXPECT_EQ(value["known"], value["entries"]) << file;
        return value["amount"].get<double>();
    };
    const double ingredients = potassium("day.qd");
    // Without this check two zero amounts would pass the comparison below.
    EXPECT_GT(ingredients, 0);
    EXPECT_NEAR(potassium("eaten.qd"), ingredients, ingredients * 0.005);
}

} // namespace
} // namespace zel::test
