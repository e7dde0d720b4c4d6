/*
 * Adds up nutrients and pyramid servings from food entry to meal to day, asking the food lookup
 * for each entry by its id and amount. Totals start at zero, so an empty meal or day gives the
 * zero vector.
 */
#include "core/diet/Day.h"

#include "core/fooddb/FoodLookup.h"

namespace zel {

bool CDay::IsEmpty() const {
    // Only the presence of entries counts; an entry with an amount of 0 still makes the day
    // non-empty.
    for (const CMeal& m : m_meals)
        if (!m.empty())
            return false;
    return true;
}

void CDay::Clear() {
    for (CMeal& m : m_meals)
        m.clear();
}

CNutrientVector GetFoodNutrients(const CFood& entry) {
    // Picks the two-argument overload of the lookup, so this is no recursion.
    return GetFoodNutrients(entry.foodId, entry.amount);
}
double GetFoodServingCount(const CFood& entry) {
    return GetFoodServingCount(entry.foodId, entry.amount);
}
std::int32_t GetFoodEnergy(const CFood& entry) {
    return GetFoodEnergy(entry.foodId, entry.amount);
}

CNutrientVector GetMealNutrients(const CMeal& meal) {
    CNutrientVector total;
    for (const CFood& f : meal)
        total += GetFoodNutrients(f);
    return total;
}

CServingVector GetMealPyramidServings(const CMeal& meal) {
    CServingVector total;
    for (const CFood& f : meal)
        total += GetFoodPyramidServings(f.foodId, f.amount);
    return total;
}

void CopyMealEntries(const CMeal& source, CMeal& target) {
    CMeal copy = source; // source and target may be the same meal
    // Inserting a vector's own range into itself is not allowed, hence the copy; a meal [a, b]
    // copied onto itself becomes [a, b, a, b].
    target.insert(target.end(), copy.begin(), copy.end());
}

CNutrientVector GetDayNutrients(const CDay& day) {
    CNutrientVector total;
    for (int m = 0; m < MEAL_COUNT; ++m)
        total += GetMealNutrients(day.Meal(m));
    return total;
}

CServingVector GetDayPyramidServings(const CDay& day) {
    CServingVector total;
    for (int m = 0; m < MEAL_COUNT; ++m)
        total += GetMealPyramidServings(day.Meal(m));
    return total;
}

} // namespace zel
