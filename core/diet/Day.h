#pragma once
// One day of eating: six meals, each an ordered list of food entries.
#include "core/common/NutrientVector.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zel {

// One food entry: a food id and the grams eaten (0 stands for one serving in the lookups).
struct CFood {
    std::uint16_t foodId = 0;
    std::uint16_t amount = 100;
    bool operator==(const CFood&) const = default;
};

// A meal owns its entries by value; copying a meal copies the entries.
using CMeal = std::vector<CFood>;

inline constexpr int MEAL_COUNT = 6;
enum MealIndex : int {
    kBreakfast = 0,
    kMorningSnack = 1,
    kLunch = 2,
    kAfternoonSnack = 3,
    kDinner = 4,
    kEveningSnack = 5
};

// The six-meal day shared by the open document and the read-only loader.
class CDay {
public:
    CMeal& Meal(int index) { return m_meals[static_cast<std::size_t>(index)]; }
    const CMeal& Meal(int index) const { return m_meals[static_cast<std::size_t>(index)]; }
    bool IsEmpty() const;
    void Clear();
    bool operator==(const CDay&) const = default;

private:
    std::array<CMeal, MEAL_COUNT> m_meals;
};

CNutrientVector GetFoodNutrients(const CFood& entry);
double GetFoodServingCount(const CFood& entry);
std::int32_t GetFoodEnergy(const CFood& entry);

CNutrientVector GetMealNutrients(const CMeal& meal);
CServingVector GetMealPyramidServings(const CMeal& meal);
// Appends a copy of every entry of source to target, in order.
void CopyMealEntries(const CMeal& source, CMeal& target);
CNutrientVector GetDayNutrients(const CDay& day);
CServingVector GetDayPyramidServings(const CDay& day);

} // namespace zel
