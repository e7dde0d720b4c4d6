#pragma once
// The goal values: the caloric need and nutrient requirements from age, weight, activity and sex,
// the user's preferred intake ranges, and the settings they come from.
#include "core/analysis/AnalysisGoals.h"
#include "core/common/NutrientVector.h"

#include <cstdint>
#include <optional>

namespace zel {

class CSettingsStore;
class IAskUser;

// Sex codes of the caloric-need computation; any other value counts as male.
enum SexCode : std::int16_t {
    kSexMale = 0,
    kSexFemale = 1,
    kSexPregnant = 2,
    kSexLactatingFirst = 3,
    kSexLactatingSecond = 4
};

// The program-wide sex: "Sex" of "Recommended Weight", default 0; 1 means female.
std::int16_t ReadSexSetting(const CSettingsStore& settings);

// [1, energy, protein, minimum carbohydrate, maximum fat] for an adult: energy is
// trunc(weight x f - 10 x (age - 25)) with f = (activity - 1) x 8 / 9 + 12 in single precision,
// plus 300 when pregnant; protein is 60, 65 or 62 for codes 2, 3, 4, else trunc(kg x 0.8);
// carbohydrate energy / 8 and fat energy / 30. Energy and protein are unsigned 16-bit.
CNutrientVector ComputeCaloricNeed(std::uint16_t age, std::uint16_t weightLbs, std::uint16_t activity,
                                   std::int16_t sexCode);

// The requirement vector from the stored "Age", "Ideal Weight" and "Activity" of "Caloric Need"
// and the program-wide sex, or no value while "Age" or "Ideal Weight" is 0. Never asks.
std::optional<CNutrientVector> ReadRequirements(const CSettingsStore& settings);
// As ReadRequirements, but while the inputs are missing the caloric-need dialog is shown; it
// ends when the inputs exist or the user cancels (then there are no goals: no value).
std::optional<CNutrientVector> ComputeRequirements(CSettingsStore& settings, IAskUser& ask);

// A range per nutrient 1 to 4; element 0 of both vectors is 0.
struct CPreferenceRanges {
    CNutrientVector from;
    CNutrientVector to;
    bool operator==(const CPreferenceRanges&) const = default;
};
// The ranges the intake-preference dialog suggests for a requirement vector r: energy 90 % to
// 110 %, protein 90 % to 120 %, carbohydrate 100 % to 150 %, fat 50 % to 100 %.
CPreferenceRanges SuggestedRanges(const CNutrientVector& r);
// The stored preferred ranges ("F1".."F4", "T1".."T4" of "NIP", defaults 1 and 9999), or no value
// when "F1" is empty (none stored yet). Never asks.
std::optional<CPreferenceRanges> ReadIntakePreferences(const CSettingsStore& settings);
// The analysis default when nothing is stored: 1 to 9999 for every nutrient.
CPreferenceRanges DefaultPreferenceRanges();
// Fills the goals' preferred ranges. When none are stored it first asks for the caloric-need
// inputs (while "Age" is 0) and then for the preferences; a user who cancels gets the defaults.
void LoadIntakePreferences(CSettingsStore& settings, CAnalysisGoals& goals, IAskUser& ask);

// "Fat Warning Percent" of "Options", default 30, as the diet view reads it (not limited).
std::uint16_t ReadFatWarningPercent(const CSettingsStore& settings);
// "Use PDA" of "Options", default 0.
bool ReadUsePersonalPreference(const CSettingsStore& settings);
// Toggles UsePersonalPreference and stores it as "Use PDA".
void ToggleUsePersonalPreference(CSettingsStore& settings, CAnalysisGoals& goals);

// All goal values as stored, never asking: no goals (a zero RequirementVector) while the
// caloric-need inputs are missing, the default ranges while no preferences are stored. This is
// what the command line analyses with; RequirementsChanged stays clear.
CAnalysisGoals ReadGoals(const CSettingsStore& settings);

// What a diet view does when it is set up, in this order: reads FatWarningPercent and
// UsePersonalPreference, loads the preferences (asking as above), computes the requirements
// (asking as above; no goals when the user cancels).
void InitialiseGoals(CSettingsStore& settings, CAnalysisGoals& goals, IAskUser& ask);
// Before the goal column is drawn: when RequirementsChanged is set, recomputes RequirementVector
// (asking as ComputeRequirements does) and clears the flag. True when it recomputed.
bool RefreshRequirements(CSettingsStore& settings, CAnalysisGoals& goals, IAskUser& ask);

} // namespace zel
