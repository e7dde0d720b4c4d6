#pragma once
// Save Meal as Recipe: one meal of a day becomes one personal food whose serving is one of a number
// of portions of the meal. The line is the one the Add Recipe or Food dialog writes, checked by its
// validation, so the recipe is at once a food of every list and lookup.
#include "core/catalogue/FoodSources.h"
#include "core/common/NutrientVector.h"
#include "core/diet/Day.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zel {

class CPersonalFoodFile;

inline constexpr int RECIPE_PORTIONS_MAX = 999;
inline constexpr const char* RECIPE_DEFAULT_UNIT = "1 serving";

// What the user chose: name and unit as typed, the portions the meal makes, the group item of the
// Add Recipe or Food dialog (0 "Don't know" .. 6).
struct CMealRecipeRequest {
    std::string name;
    std::string unit = RECIPE_DEFAULT_UNIT;
    int portions = 1;
    int group = 0;
};

// The meal's totals as the diet window and the analysis sum them, each divided by portions and
// rounded to the nearest whole number, halves away from zero. portions must be at least 1.
std::array<std::int32_t, NUTRIENT_COUNT> RecipeServingValues(const CMeal& meal, int portions);

// Why the meal cannot be saved as this recipe (an empty meal, portions outside 1..999, a serving
// outside the values a personal food may hold, no name, then the Add dialog's own refusals), or
// empty when it can; the line it would write is then in `line` (with its line feed).
std::string CheckMealRecipe(const CMeal& meal, const CMealRecipeRequest& request, std::string& line);

struct CMealRecipeResult {
    std::string message;                 // why nothing was written; empty when the food was added
    std::optional<std::uint16_t> foodId; // the new food
    std::string warning;                 // the food was added, but its ingredients could not be recorded
};

// The meal's entries as the ingredients the sources table records: each food with its grams as the
// day stores them (0, one serving, as the food's serving weight), a food eaten twice summed; nullopt
// when they are more than FOOD_SOURCE_MAX_INGREDIENTS foods.
std::optional<std::vector<CFoodIngredient>> RecipeIngredients(const CMeal& meal);

// Checks, refuses a file at the attribute limit, and appends the recipe's line to file; then
// records its ingredients and portions in the sources table beside it (a failure there is the
// result's warning: the food stays).
CMealRecipeResult SaveMealAsRecipe(CPersonalFoodFile& file, const CMeal& meal,
                                   const CMealRecipeRequest& request);

} // namespace zel
