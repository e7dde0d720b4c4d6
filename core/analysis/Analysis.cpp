#include "core/analysis/Analysis.h"


namespace zel {

namespace {

// Products and quotients as the 32-bit machine forms them: products wrap, and the one quotient
// that does not fit (the lowest value by -1) wraps as well instead of trapping.
std::int32_t Mul32(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
std::int32_t Div32(std::int32_t a, std::int32_t b) {
    if (b == -1)
        return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a));
    return a / b;
}

} // namespace

std::optional<std::int32_t> PercentOfGoal(const CAnalysisGoals& goals, std::int32_t total, int nutrient) {
    if (nutrient < kEnergy || nutrient > kFat)
        return std::nullopt;
    std::int32_t reference = goals.UsePersonalPreference ? goals.PreferenceTo[nutrient] : goals.RequirementVector[nutrient];
    if (reference == 0)
        return std::nullopt;
    return Div32(Mul32(total, 100), reference);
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
    case GoalClass::kBelow: return 0x00FFFFu;         // RGB(255, 255, 0)
    case GoalClass::kWithin: return 0x00FF00u;        // RGB(0, 255, 0)
    case GoalClass::kSomewhatAbove: return 0xFF00FFu; // RGB(255, 0, 255)
    case GoalClass::kWellAbove: return 0x0000FFu;     // RGB(255, 0, 0)
    }
    return 0;
}

const char* GoalClassName(GoalClass c) {
    switch (c) {
    case GoalClass::kBelow: return "yellow";
    case GoalClass::kWithin: return "green";
    case GoalClass::kSomewhatAbove: return "magenta";
    case GoalClass::kWellAbove: return "red";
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
    std::int32_t q = Div32(Mul32(v[kFat], 930), v[kEnergy]);
    return static_cast<std::uint16_t>(q >= 100 ? 99 : q);
}

std::uint16_t ProteinCaloriePercent(const CNutrientVector& v) {
    std::int32_t rest = 100 - static_cast<std::int32_t>(FatCaloriePercent(v));
    if (v[kProtein] == 0)
        return 0;
    if (v[kCarbohydrate] == 0)
        return static_cast<std::uint16_t>(rest);
    std::int32_t grams = static_cast<std::int32_t>(static_cast<std::uint32_t>(v[kCarbohydrate]) +
                                                   static_cast<std::uint32_t>(v[kProtein]));
    // Only negative values (a hostile personal food) can cancel out; they get no share.
    if (grams == 0)
        return 0;
    return static_cast<std::uint16_t>(Div32(Mul32(v[kProtein], rest), grams));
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
