#pragma once
// What the diet-window tests share: the objects a window needs and a check of its totals.
#include "core/view/DietViewLogic.h"
#include "support/ViewWorld.h"

#include <gtest/gtest.h>

namespace zel::test {

// Fails the test unless every running total equals a fresh sum of the day.
inline void ExpectTotalsMatchDay(const CDietViewLogic& view) {
    for (int m = 0; m < MEAL_COUNT; ++m)
        ASSERT_EQ(view.MealTotal(m), GetMealNutrients(view.Day().Meal(m))) << "meal " << m;
    ASSERT_EQ(view.DayTotal(), GetDayNutrients(view.Day()));
}

inline CMeal Entries(std::initializer_list<CFood> foods) {
    return CMeal(foods);
}

} // namespace zel::test
