/*
 * Turns a meal into a personal food and checks the result both on disk and through the food
 * lookup. CheckMealRecipe validates a request and builds the food's line, SaveMealAsRecipe appends
 * that line and records the ingredients in a table beside the file, and RecipeIngredients merges
 * the meal's entries for that record. The fixture's file is put in use for the lookup, since the
 * meals themselves contain foods 643 to 645 from it.
 */
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/view/MealRecipe.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zel::test {
namespace {

// Soup 643 and Cake 644 per serving; Tea 645 weighs 200 g and holds nothing.
constexpr std::string_view kFile = "\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\n"
                                   "\"Cake [1 slice]\", 80, 300, 4, 40, 12, 1\n"
                                   "\"Tea [1 cup]\", 200, 2, 0, 0, 0, NA \n";

// The order of the members matters: each is initialised from the one before, and destruction in
// reverse ends the scope before the file object it points to.
class MealRecipe : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path path = dir.Write("userfood.txt", kFile);
    CPersonalFoodFile file{path};
    ScopedPersonalFoodFile scope{&file};
};

// Milk (food 0, per 100 g 61.4 kcal, 3.29 g protein, 4.66 g carbohydrate, 3.34 g fat) at 200 g is
// 200, 122, 6, 9, 6 as the diet window sums an entry; amount 0 is one serving.
const CMeal kStew = {{0, 200}, {643, 0}, {644, 0}}; // 580, 672, 24, 87, 23

TEST_F(MealRecipe, TheLineHoldsTheMealsTotalsPerPortionRoundedHalvesUp) {
    struct Case {
        CMeal meal;
        int portions;
        std::string line;
    };
    const Case cases[] = {
        // The totals of the entries as shown, not of exact values (which would give 673, 25, 24).
        {kStew, 1, "\"Stew [1 serving]\", 580, 672, 24, 87, 23, 0\n"},
        // 290, 336, 12, 43.5 -> 44, 11.5 -> 12
        {kStew, 2, "\"Stew [1 serving]\", 290, 336, 12, 44, 12, 0\n"},
        // 380, 550, 18, 78, 17 over 4: 95, 137.5 -> 138, 4.5 -> 5, 19.5 -> 20, 4.25 -> 4
        {{{643, 0}, {644, 0}}, 4, "\"Stew [1 serving]\", 95, 138, 5, 20, 4, 0\n"},
        // over 3: 126.7 -> 127, 183.3 -> 183, 6, 26, 5.7 -> 6
        {{{643, 0}, {644, 0}}, 3, "\"Stew [1 serving]\", 127, 183, 6, 26, 6, 0\n"},
        // 600 g of soup is two servings
        {{{643, 600}}, 1, "\"Stew [1 serving]\", 600, 500, 28, 76, 10, 0\n"},
    };
    for (const Case& c : cases) {
        std::string line;
        // The request lists name, unit, portions and group. An empty return means success, and
        // only then is the line compared.
        EXPECT_EQ(CheckMealRecipe(c.meal, {"Stew", RECIPE_DEFAULT_UNIT, c.portions, 0}, line), "");
        EXPECT_EQ(line, c.line) << c.portions;
    }
}

TEST_F(MealRecipe, SaveAppendsTheLineAndTheRecipeIsAFoodAtOnce) {
    // Quotes and square brackets delimit the name and unit in a line, so each one in the name
    // becomes a space. That is where the double and triple spaces in the expected text come from.
    const CMealRecipeResult result = SaveMealAsRecipe(file, kStew, {"Mum's \"best\" [stew]", "1 bowl", 2, 3});
    ASSERT_EQ(result.message, "");
    // The file holds foods 643 to 645, so the appended line becomes 646.
    ASSERT_EQ(result.foodId, std::optional<std::uint16_t>(646));
    EXPECT_EQ(TempDir::Read(path),
              std::string(kFile) + "\"Mum's  best   stew  [1 bowl]\", 290, 336, 12, 44, 12, 3\n");
    EXPECT_EQ(GetFoodName(646), "646;Mum's  best   stew  [1 bowl]");
    EXPECT_EQ(GetFoodNutrients(646, 0), CNutrientVector(290, 336, 12, 44, 12));
    // The ingredients with their grams (one serving as the food's weight) and the portions.
    EXPECT_EQ(TempDir::Read(dir / "userfood-sources.tsv"),
              "# food\tkind\tndb or portions\tgrams or ingredients\tname [unit]\n"
              "646\trecipe\t2\t0:200,643:300,644:80\tMum's  best   stew  [1 bowl]\n");
}

TEST_F(MealRecipe, AFoodEatenTwiceIsOneIngredient) {
    using Items = std::vector<CFoodIngredient>;
    // Amount 0 is resolved before merging: 300 g for one bowl plus 150 g gives 450. The merged
    // food keeps the place of its first entry.
    EXPECT_EQ(RecipeIngredients({{643, 0}, {0, 10}, {643, 150}}), Items({{643, 450}, {0, 10}}));
    // Grams beyond what the table holds for one ingredient start another.
    EXPECT_EQ(RecipeIngredients({{0, 65000}, {0, 600}}), Items({{0, 65000}, {0, 600}}));
    CMeal many;
    // The ids must differ, because repeated foods would merge and never reach the limit. One
    // ingredient too many gives no list at all instead of a shortened one.
    for (std::uint16_t id = 0; id < FOOD_SOURCE_MAX_INGREDIENTS + 1; ++id)
        many.push_back({id, 1});
    EXPECT_FALSE(RecipeIngredients(many));
    many.pop_back();
    EXPECT_EQ(RecipeIngredients(many)->size(), FOOD_SOURCE_MAX_INGREDIENTS);
}

TEST_F(MealRecipe, RefusalsWriteNothing) {
    struct Case {
        CMeal meal;
        CMealRecipeRequest request;
        std::string message;
    };
    const Case cases[] = {
        {{}, {"Stew"}, "The meal has no foods; put the recipe's ingredients into the meal first."},
        {kStew, {"Stew", "1 serving", 0}, "The number of portions must be from 1 to 999."},
        {kStew, {"Stew", "1 serving", -3}, "The number of portions must be from 1 to 999."},
        {kStew, {"Stew", "1 serving", 1000}, "The number of portions must be from 1 to 999."},
        // 200 g of tea in 30 portions: 6.7 g each.
        {{{645, 0}},
         {"Tea", "1 sip", 30},
         "A portion would weigh 7 g; a personal food's serving may weigh from 10 to 9999 g. Choose fewer "
         "portions."},
        {{{643, 9000}, {643, 9000}},
         {"Vat", "1 vat", 1},
         "A portion would weigh 18000 g; a personal food's serving may weigh from 10 to 9999 g. Choose more "
         "portions."},
        {kStew, {" \t "}, "Please enter a name for the recipe."},
        {kStew, {std::string(81, 'n')}, "The name is longer than 80 characters."},
        {kStew, {"Stew", std::string(21, 'u')}, "The unit is longer than 20 characters."},
        {kStew,
         {"(deleted)", ""},
         "\"(deleted)\" with no unit marks a deleted food. Please choose another name or "
         "enter a unit."},
        {kStew, {"Stew", "1 serving", 1, 7}, "The group must be a number from 0 to 6."},
    };
    for (const Case& c : cases) {
        const CMealRecipeResult result = SaveMealAsRecipe(file, c.meal, c.request);
        EXPECT_EQ(result.message, c.message) << c.request.name;
        EXPECT_FALSE(result.foodId);
    }
    // One look after the loop is enough, since a line written by any of the refused requests would
    // still be there.
    EXPECT_EQ(TempDir::Read(path), kFile);
    // The limits are the longest accepted.
    EXPECT_EQ(SaveMealAsRecipe(file, kStew, {std::string(80, 'n'), std::string(20, 'u'), 999}).message,
              "A portion would weigh 1 g; a personal food's serving may weigh from 10 to 9999 g. Choose "
              "fewer portions.");
    // 580 g in 58 portions is exactly 10 g, the lightest serving accepted; with 999 portions the
    // count itself was valid and the weight was refused.
    EXPECT_EQ(SaveMealAsRecipe(file, kStew, {std::string(80, 'n'), std::string(20, 'u'), 58}).message, "");
}

TEST_F(MealRecipe, AFileAtTheAttributeLimitIsRefused) {
    std::string full;
    for (int k = 0; k < MAX_PERSONAL_FOODS_WITH_ATTRIBUTES; ++k)
        full += "\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\n";
    // The file is replaced after the fixture has opened it with three foods, so the refusal has to
    // come from what is on disk now.
    dir.Write("userfood.txt", full);
    const CMealRecipeResult result = SaveMealAsRecipe(file, kStew, {"Stew"});
    EXPECT_NE(result.message.find("already holds 4,000 foods"), std::string::npos) << result.message;
    // The refused save must leave the full file byte for byte as it was.
    EXPECT_EQ(TempDir::Read(path), full);
}

} // namespace
} // namespace zel::test
