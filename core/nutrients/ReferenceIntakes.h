#pragma once
// The adult reference intakes of the further nutrients for the user's age and life stage, and
// where an amount stands against them.
#include <cstdint>
#include <optional>

namespace zel {

class CSettingsStore;

// The columns of the reference table: man and woman at 19-30, 31-50, 51-70 and 71+ years, then
// pregnant and lactating at 19-30 and 31-50.
enum LifeStage : int {
    kMan19 = 0,
    kMan31 = 1,
    kMan51 = 2,
    kMan71 = 3,
    kWoman19 = 4,
    kWoman31 = 5,
    kWoman51 = 6,
    kWoman71 = 7,
    kPregnant19 = 8,
    kPregnant31 = 9,
    kLactating19 = 10,
    kLactating31 = 11
};
// The table is for adults: under 19 reads as 19-30, and pregnancy or lactation past 50 as
// 31-50. Sex codes as in the caloric need (any code other than 1 to 4 is a man).
LifeStage LifeStageFor(std::uint16_t age, std::int16_t sexCode);
// From "Age" of "Caloric Need" and the program-wide sex; no value while the age is 0.
std::optional<LifeStage> ReadLifeStage(const CSettingsStore& settings);

struct CReferenceIntake {
    // The amount to compare with: the RDA, else the AI, else the label daily value.
    std::optional<double> target;
    const char* targetKind = "";
    // True where the target is a daily value to stay below (saturated fat, cholesterol).
    bool targetIsCeiling = false;
    // The upper limit (UL, the sodium risk-reduction level, the caffeine limit, or the
    // saturated-fat energy ceiling for the day's energy).
    std::optional<double> upper;
    const char* upperKind = "";
};
// The reference of a further nutrient (index as in Nutrients.h). dayEnergyKcal turns the
// saturated-fat energy ceiling into grams at 9 kcal a gram.
CReferenceIntake GetReferenceIntake(int nutrient, LifeStage stage, double dayEnergyKcal);

// Below the target; at or above it (or below a ceiling); above a daily-value ceiling; past the
// upper limit (red).
enum class IntakeClass { kBelow, kWithin, kAbove, kOverLimit };
IntakeClass ClassifyIntake(double amount, const CReferenceIntake& reference);
// "below", "within", "above", "over limit".
const char* IntakeClassName(IntakeClass c);
// amount x 100 / target, or / upper where there is no target; no value without either.
std::optional<double> PercentOfReference(double amount, const CReferenceIntake& reference);

} // namespace zel
