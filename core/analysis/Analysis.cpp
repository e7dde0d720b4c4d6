#include "core/analysis/Analysis.h"

#include <algorithm>
#include <limits>

namespace zel {

namespace {

// a * b / c, multiplication first, truncating toward zero. Formed in 64 bits so that the huge
// totals a personal food can produce give the true quotient instead of a wrapped product; a
// quotient beyond 32 bits stays at the 32-bit limit.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    std::int64_t q = static_cast<std::int64_t>(a) * b / c;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(q, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::optional<std::int32_t> PercentOfGoal(const CAnalysisGoals& goals, std::int32_t total, int nutrient) {
    if (nutrient < kEnergy || nutrient > kFat)
        return std::nullopt;
    std::int32_t reference =
        goals.UsePersonalPreference ? goals.PreferenceTo[nutrient] : goals.RequirementVector[nutrient];
    if (reference == 0)
        return std::nullopt;
    return MulDiv(total, 100, reference);
}

GoalClass GoalColour(const CAnalysisGoals& goals, std::int32_t total, int nutrient) {
    if (nutrient < kEnergy || nutrient > kFat)
        return GoalClass::kWithin;
    // Ranges from a hand-edited file may be anything; 64 bits keep T + (T - F) / 2 exact.
    std::int64_t from = goals.PreferenceFrom[nutrient];
    std::int64_t to = goals.PreferenceTo[nutrient];
    std::int64_t t = total;
    if (t < from)
        return GoalClass::kBelow;
    if (t < to)
        return GoalClass::kWithin;
    if (t < to + (to - from) / 2)
        return GoalClass::kSomewhatAbove;
    return GoalClass::kWellAbove;
}

std::uint32_t GoalClassRgb(GoalClass c) {
    switch (c) {
    case GoalClass::kBelow:
        return 0x00FFFFu; // RGB(255, 255, 0)
    case GoalClass::kWithin:
        return 0x00FF00u; // RGB(0, 255, 0)
    case GoalClass::kSomewhatAbove:
        return 0xFF00FFu; // RGB(255, 0, 255)
    case GoalClass::kWellAbove:
        return 0x0000FFu; // RGB(255, 0, 0)
    }
    return 0;
}

const char* GoalClassName(GoalClass c) {
    switch (c) {
    case GoalClass::kBelow:
        return "yellow";
    case GoalClass::kWithin:
        return "green";
    case GoalClass::kSomewhatAbove:
        return "magenta";
    case GoalClass::kWellAbove:
        return "red";
    }
    return "";
}

std::uint16_t FatCaloriePercent(const CNutrientVector& v) {
    if (v[kFat] == 0)
        return 0;
    if (v[kProtein] == 0 && v[kCarbohydrate] == 0)
        return 100;
    if (v[kEnergy] == 0)
        return 99;
    std::int32_t q = MulDiv(v[kFat], 930, v[kEnergy]);
    return static_cast<std::uint16_t>(q >= 100 ? 99 : q);
}

std::uint16_t ProteinCaloriePercent(const CNutrientVector& v) {
    std::int32_t rest = 100 - static_cast<std::int32_t>(FatCaloriePercent(v));
    if (v[kProtein] == 0)
        return 0;
    if (v[kCarbohydrate] == 0)
        return static_cast<std::uint16_t>(rest);
    std::int64_t grams = static_cast<std::int64_t>(v[kCarbohydrate]) + v[kProtein];
    // Only negative values (a hostile personal food) can cancel out; they get no share.
    if (grams == 0)
        return 0;
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(v[kProtein]) * rest / grams);
}

std::uint16_t CarbohydrateCaloriePercent(const CNutrientVector& v) {
    if (v[kCarbohydrate] == 0)
        return 0;
    return static_cast<std::uint16_t>(100 - FatCaloriePercent(v) - ProteinCaloriePercent(v));
}

bool IsFatWarning(const CNutrientVector& v, std::uint16_t fatWarningPercent) {
    return FatCaloriePercent(v) >= fatWarningPercent;
}

} // namespace zel
