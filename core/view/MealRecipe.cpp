/*
 * Turns a meal into one personal food by summing its nutrients, dividing them by the portions and
 * writing the result as a food line. SaveMealAsRecipe runs the steps in a fixed order: check, file
 * limit, append, and only then the ingredients. Up to the append a problem goes into message and
 * foodId stays empty. After it the food exists, so a problem goes into warning and foodId stays
 * set. CheckMealRecipe touches no file, so it can also be called alone to learn whether a request
 * would be refused.
 */
#include "core/view/MealRecipe.h"

#include "core/catalogue/CatalogueAdd.h"
#include "core/catalogue/FoodSources.h"
#include "core/common/Text.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/view/AddFoodModel.h"

#include <algorithm>

namespace zel {

namespace {

// The verb and unit around a value in a refusal, as in "A portion would weigh 0 g". kValueWords
// must keep the order of the nutrient values and of ADD_FOOD_VALUE_RANGES, because CheckMealRecipe
// reads all three with one index.
struct ValueWords {
    const char* what;
    const char* unit;
};
// The ranges the Add Recipe or Food dialog accepts (ADD_FOOD_VALUE_RANGES), said of a portion.
constexpr std::array<ValueWords, NUTRIENT_COUNT> kValueWords = {{{"weigh", " g"},
                                                                 {"hold", " kcal"},
                                                                 {"hold", " g of protein"},
                                                                 {"hold", " g of carbohydrate"},
                                                                 {"hold", " g of fat"}}};

// Adds half a divisor before the integer division, with everything doubled to stay whole: 7 over 2
// is (14 + 2) / 4 = 4, and 10 over 3 is (20 + 3) / 6 = 3. The sign is taken off first because
// integer division cuts towards zero; -7 over 2 thus gives -4. portions must be positive.
std::int32_t RoundedQuotient(std::int64_t total, std::int64_t portions) {
    const std::int64_t magnitude = (2 * (total < 0 ? -total : total) + portions) / (2 * portions);
    return static_cast<std::int32_t>(total < 0 ? -magnitude : magnitude);
}

// True for an empty text as well, since all_of holds for an empty range.
bool IsBlankText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The grams of one ingredient the sources table holds.
constexpr std::int32_t kMaxIngredientGrams = 65535;

} // namespace

std::optional<std::vector<CFoodIngredient>> RecipeIngredients(const CMeal& meal) {
    std::vector<CFoodIngredient> ingredients;
    for (const CFood& entry : meal) {
        // A record with an ingredient of no grams would be read as no record at all.
        const std::int32_t grams =
            std::max<std::int32_t>(entry.amount ? entry.amount : GetFoodServingWeight(entry.foodId), 1);
        // Finds the first item of the food. With 40000 g there, another 30000 g would pass 65535
        // and becomes a second item; a later 10000 g still fits the first and makes it 50000.
        auto same = std::find_if(ingredients.begin(), ingredients.end(),
                                 [&](const CFoodIngredient& item) { return item.foodId == entry.foodId; });
        // A food eaten twice is one ingredient, while its grams fit the table's field.
        if (same != ingredients.end() && same->grams + grams <= kMaxIngredientGrams)
            same->grams += grams;
        else
            ingredients.push_back({entry.foodId, grams});
    }
    // Counts items after merging, so a food split over two items counts twice towards the limit.
    if (ingredients.size() > FOOD_SOURCE_MAX_INGREDIENTS)
        return std::nullopt;
    return ingredients;
}

std::array<std::int32_t, NUTRIENT_COUNT> RecipeServingValues(const CMeal& meal, int portions) {
    const CNutrientVector total = GetMealNutrients(meal);
    std::array<std::int32_t, NUTRIENT_COUNT> values{};
    // Portions below 1 count as 1, which keeps the divisor positive.
    for (int k = 0; k < NUTRIENT_COUNT; ++k)
        values[static_cast<std::size_t>(k)] = RoundedQuotient(total[k], std::max(portions, 1));
    return values;
}

// Sets line only when every check has passed; on a refusal the caller's text is left as it was.
std::string CheckMealRecipe(const CMeal& meal, const CMealRecipeRequest& request, std::string& line) {
    if (meal.empty())
        return "The meal has no foods; put the recipe's ingredients into the meal first.";
    if (request.portions < 1 || request.portions > RECIPE_PORTIONS_MAX)
        return Concat(
            {"The number of portions must be from 1 to ", std::to_string(RECIPE_PORTIONS_MAX), "."});
    const std::array<std::int32_t, NUTRIENT_COUNT> values = RecipeServingValues(meal, request.portions);
    // Stops at the first value out of range. Fewer portions make each one larger, so a value that
    // is too low asks for fewer and one that is too high for more.
    for (std::size_t k = 0; k < values.size(); ++k) {
        const CFoodValueRange& limit = ADD_FOOD_VALUE_RANGES[k];
        const ValueWords& words = kValueWords[k];
        if (values[k] >= limit.low && values[k] <= limit.high)
            continue;
        return Concat({"A portion would ", words.what, " ", std::to_string(values[k]), words.unit,
                       "; a personal food's serving may ", words.what, " from ", std::to_string(limit.low),
                       " to ", std::to_string(limit.high), words.unit, ". Choose ",
                       values[k] < limit.low ? "fewer" : "more", " portions."});
    }
    if (IsBlankText(request.name))
        return "Please enter a name for the recipe.";
    // Bytes, as the Add dialog counts them; said of the field, which its own message is not.
    if (request.name.size() > ADD_FOOD_NAME_MAX)
        return Concat({"The name is longer than ", std::to_string(ADD_FOOD_NAME_MAX), " characters."});
    if (request.unit.size() > ADD_FOOD_UNIT_MAX)
        return Concat({"The unit is longer than ", std::to_string(ADD_FOOD_UNIT_MAX), " characters."});
    CAddFoodFields fields;
    fields.name = request.name;
    fields.unit = request.unit;
    // The validator takes the dialog's fields, which are text, so the computed numbers are turned
    // back into text for it.
    for (std::size_t k = 0; k < values.size(); ++k)
        fields.values[k] = std::to_string(values[k]);
    if (request.group < 0 || request.group >= ADD_FOOD_GROUP_COUNT)
        return "The group must be a number from 0 to 6.";
    fields.group = request.group;
    CValidFood food;
    if (std::string message = ValidateFoodFields(fields, food); !message.empty())
        return message;
    line = std::move(food.line);
    return {};
}

CMealRecipeResult SaveMealAsRecipe(CPersonalFoodFile& file, const CMeal& meal,
                                   const CMealRecipeRequest& request) {
    CMealRecipeResult result;
    std::string line;
    if (result.message = CheckMealRecipe(meal, request, line); !result.message.empty())
        return result;
    // Asked before the append, while refusing still leaves the file unchanged.
    if (result.message = PersonalFoodLimitMessage(file); !result.message.empty())
        return result;
    result.foodId = AppendPersonalFood(file, line, result.message);
    if (!result.foodId)
        return result;

    // Comes after the append on purpose of order: too many ingredients cost only the record, not
    // the food.
    std::optional<std::vector<CFoodIngredient>> ingredients = RecipeIngredients(meal);
    if (!ingredients) {
        result.warning =
            Concat({"The recipe was added, but its ingredients were not recorded: the most a recipe "
                    "can list is ",
                    std::to_string(FOOD_SOURCE_MAX_INGREDIENTS), " foods."});
        return result;
    }
    CFoodSource source;
    source.foodId = *result.foodId;
    source.kind = FoodSourceKind::kRecipe;
    source.portions = request.portions;
    source.ingredients = std::move(*ingredients);
    if (std::string problem = RecordNewestFoodSource(file, source); !problem.empty())
        result.warning =
            Concat({"The recipe was added, but its ingredients could not be recorded: ", problem});
    return result;
}

} // namespace zel
