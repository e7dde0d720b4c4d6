#pragma once
// The dates and the goals the diary tests read their days against.
#include "core/analysis/AnalysisGoals.h"
#include "core/common/NutrientVector.h"
#include "core/diary/DiaryDates.h"

namespace zel::test {

// A date written as "YYYY-MM-DD"; the tests give only valid ones.
inline CDiaryDate D(const char* text) {
    return *ParseDiaryDate(text);
}

// 2,000 kcal required, 1,800 to 2,200 preferred, with protein, carbohydrate and fat likewise.
inline CAnalysisGoals Goals() {
    CAnalysisGoals g;
    g.RequirementVector = CNutrientVector(1, 2000, 50, 300, 70);
    g.PreferenceFrom = CNutrientVector(0, 1800, 40, 250, 50);
    g.PreferenceTo = CNutrientVector(0, 2200, 60, 350, 80);
    return g;
}

} // namespace zel::test
