#pragma once
// The analysis arithmetic: percent of goal and its colour class, the shares of energy from
// protein, carbohydrate and fat, and the fat warning. All of it is 32-bit integer arithmetic,
// multiplication before division, truncated toward zero.
#include "core/analysis/AnalysisGoals.h"
#include "core/common/NutrientVector.h"

#include <cstdint>
#include <optional>

namespace zel {

// total x 100 / reference for nutrient 1 to 4, the reference being PreferenceTo when
// UsePersonalPreference is set, else RequirementVector. No value when the reference is 0.
std::optional<std::int32_t> PercentOfGoal(const CAnalysisGoals& goals, std::int32_t total, int nutrient);

// Where a total lies against the preferred range [F, T) of its nutrient (always the preferred
// range, whichever reference the percentage uses).
enum class GoalClass { kBelow, kWithin, kSomewhatAbove, kWellAbove };
GoalClass GoalColour(const CAnalysisGoals& goals, std::int32_t total, int nutrient);
// Yellow, green, magenta, red, as red-green-blue with red in the low byte.
std::uint32_t GoalClassRgb(GoalClass c);
// "yellow", "green", "magenta", "red".
const char* GoalClassName(GoalClass c);

// Shares of the vector's energy in whole percent. Fat counts 9.3 kcal a gram; protein and
// carbohydrate share the rest in proportion to their grams.
std::uint16_t FatCaloriePercent(const CNutrientVector& v);
std::uint16_t ProteinCaloriePercent(const CNutrientVector& v);
std::uint16_t CarbohydrateCaloriePercent(const CNutrientVector& v);

// The screen's fat warning: the fat share reaches the warning level.
bool IsFatWarning(const CNutrientVector& v, std::uint16_t fatWarningPercent);

} // namespace zel
