#pragma once
// The program-wide objects a diet window needs, fresh for each test.
#include "core/analysis/AnalysisGoals.h"
#include "core/common/Settings.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/view/DietViewLogic.h"
#include "core/view/MealClipboard.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zel::test {

struct ViewWorld {
    TempDir dir;
    CSettingsStore settings{dir / "ZEL.INI"};
    CFoodAttributeDatabase attributes;
    CMealClipboard clipboard;
    CMouseOptions mouseOptions;
    CAnalysisGoals goals;
    CViewServices Services() { return {clipboard, attributes, settings, mouseOptions, goals}; }
};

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
