#pragma once
// The built-in food tables, constant data addressed by food id. The rows are generated at build
// time from data/foods.csv.
#include <cstdint>

namespace zel {

inline constexpr std::uint16_t BUILTIN_FOOD_COUNT = 643;
inline constexpr int FOOD_LIST_GROUP_COUNT = 30;

// Per food: serving grams; kcal per 100 g x 10; protein, carbohydrate, fat in g per 100 g x 100.
extern const std::uint16_t FoodNutrientTable[BUILTIN_FOOD_COUNT][5];
// Per food: grams per serving of pyramid groups 0..5 (0 = not in the group), then the portion
// weights for the menu generator's levels 0, 1 and 2.
extern const std::uint16_t FoodPyramidTable[BUILTIN_FOOD_COUNT][9];
// "id;Name [unit]".
extern const char* const FoodTextTable[BUILTIN_FOOD_COUNT];
// The USDA SR24 food number each row was taken from.
extern const std::uint32_t FoodNdbTable[BUILTIN_FOOD_COUNT];

// Divisor per nutrient column that, with the per-100 g basis, gives whole units.
inline constexpr std::int32_t NutrientScale[5] = {1, 10, 100, 100, 100};

struct CFoodListGroup {
    std::int16_t first;
    std::int16_t count;
};
extern const CFoodListGroup FoodListGroupTable[FOOD_LIST_GROUP_COUNT];

} // namespace zel
