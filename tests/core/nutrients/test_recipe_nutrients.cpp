#include "core/catalogue/CatalogueAdd.h"
#include "core/catalogue/FoodSources.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/nutrients/Nutrients.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Food 643 is an own food (no further nutrients), 644 butter from the catalogue (14 g), 645 a recipe
// of milk and butter in 2 portions, 646 a recipe that also holds the own food, 647 a recipe of
// the recipe 645.
class RecipeNutrients : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("userfood.txt", "\"Own soup [1 bowl]\", 300, 200, 5, 30, 6, 6\n");
        const CCatalogueFood& butter = *GetCatalogue().Find(1001);
        ASSERT_EQ(AddCatalogueFood(file, butter, *MakeCatalogueLine(butter, {1, 0})).foodId,
                  std::optional<std::uint16_t>(644));
        AddRecipe(645, 2, {{0, 244}, {644, 14}}, 129);
        AddRecipe(646, 1, {{0, 100}, {643, 300}}, 400);
        AddRecipe(647, 4, {{645, 258}}, 65);
    }
    void AddRecipe(std::uint16_t id, int portions, std::vector<CFoodIngredient> items, int grams) {
        const std::int32_t values[5] = {grams, 100, 1, 1, 1};
        file.AppendPersonalLine(FormatPersonalLine("Recipe " + std::to_string(id), "1 serving", values, 0));
        AppendFoodSource(file.Path(), {id, FoodSourceKind::kRecipe, 0, 0, portions, std::move(items),
                                       "Recipe " + std::to_string(id) + " [1 serving]"});
    }
    double Of(std::uint16_t id, std::uint16_t grams) const {
        return GetEntryNutrient({id, grams}, nutrient).value_or(-1);
    }

    test::TempDir dir;
    CPersonalFoodFile file{dir / "userfood.txt"};
    ScopedPersonalFoodFile scoped{&file};
    int nutrient = *FindNutrient("sodium_mg");
};

TEST_F(RecipeNutrients, AServingIsTheIngredientsSumOverThePortionsScaledToTheEntry) {
    for (int n : {*FindNutrient("sodium_mg"), *FindNutrient("calcium_mg"), static_cast<int>(VITAMIN_A_RAE)}) {
        nutrient = n;
        const double portion = (Of(0, 244) + Of(644, 14)) / 2;
        EXPECT_NEAR(Of(645, 0), portion, 1e-6) << n; // amount 0: one serving of 129 g
        EXPECT_NEAR(Of(645, 258), 2 * portion, 1e-6) << n;
        EXPECT_NEAR(*GetFoodNutrientPer100g(645, n), portion * 100 / 129, 1e-6) << n;
        // A recipe of the recipe: 258 g of it in 4 portions.
        EXPECT_NEAR(Of(647, 0), 2 * portion / 4, 1e-6) << n;
    }
    CDay day;
    day.Meal(0) = {{645, 0}, {0, 244}};
    const CNutrientTotals totals = GetDayNutrientTotals(day);
    EXPECT_EQ(totals.KnownCount(nutrient), 2);
    EXPECT_NEAR(totals.Amount(nutrient), Of(645, 0) + Of(0, 244), 1e-6);
}

TEST_F(RecipeNutrients, AnIngredientWithoutValuesLeavesTheRecipesUnknown) {
    EXPECT_FALSE(GetEntryNutrient({646, 0}, nutrient));
    CDay day;
    day.Meal(0) = {{646, 0}};
    EXPECT_EQ(GetDayNutrientTotals(day).KnownCount(nutrient), 0);
}

TEST_F(RecipeNutrients, ARecordThatWouldLoopOrWasVoidedGivesNoValues) {
    // A recipe whose ingredient is itself or a later food is no recipe of foods made before it.
    AddRecipe(648, 1, {{648, 100}}, 100);
    AddRecipe(649, 1, {{0, 100}, {650, 100}}, 100);
    AddRecipe(650, 1, {{649, 100}}, 100);
    for (std::uint16_t id : {648, 649, 650})
        EXPECT_FALSE(GetEntryNutrient({id, 0}, nutrient)) << id;
    // The food edited under another name: the record no longer speaks of it.
    const std::int32_t values[5] = {129, 100, 1, 1, 1};
    file.ReplacePersonalLine(645 - 643, FormatPersonalLine("Other", "1 serving", values, 0));
    EXPECT_FALSE(GetEntryNutrient({645, 0}, nutrient));
}

} // namespace
} // namespace zel
