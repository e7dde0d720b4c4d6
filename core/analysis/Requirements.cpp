/*
 * Derives the daily requirements and preferred intake ranges from the settings and gathers them in
 * CAnalysisGoals. There are two routes to the same values: ReadGoals takes what is stored and
 * falls back to defaults, while InitialiseGoals and RefreshRequirements may show dialogs. The
 * asking loops read the settings again after each dialog, so the settings store is what carries
 * the answers back.
 */
#include "core/analysis/Requirements.h"

#include "core/common/AskUser.h"
#include "core/common/Numbers.h"
#include "core/common/Settings.h"
#include "core/common/Text.h"

#include <string>

namespace zel {

namespace {

constexpr const char* kCaloricNeed = "Caloric Need";
constexpr const char* kAge = "Age";
constexpr const char* kIdealWeight = "Ideal Weight";
constexpr const char* kActivity = "Activity";
constexpr const char* kRecommendedWeight = "Recommended Weight";
constexpr const char* kSex = "Sex";
constexpr const char* kPreferences = "NIP";
constexpr const char* kOptions = "Options";
constexpr const char* kFatWarningPercent = "Fat Warning Percent";
constexpr const char* kUsePersonal = "Use PDA";

std::int32_t Scaled(std::int32_t value, std::int32_t numerator, std::int32_t denominator) {
    // Multiplies unsigned because signed overflow is undefined. For 16-bit energies the product
    // fits: 65535 x 11 is 720885. The division truncates, so 2005 x 11 / 10 gives 2205.
    auto product =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(value) * static_cast<std::uint32_t>(numerator));
    return product / denominator;
}

bool PreferencesStored(const CSettingsStore& settings) {
    // "F1" stands for the whole set; another range key may be missing even when this is true.
    return !settings.GetSettingText(kPreferences, "F1", "").empty();
}

} // namespace

std::int16_t ReadSexSetting(const CSettingsStore& settings) {
    // Returned as stored, without limiting it to the SexCode values; ReadRequirements does that
    // itself.
    return settings.GetSettingInt(kRecommendedWeight, kSex, 0);
}

CNutrientVector ComputeCaloricNeed(std::uint16_t age, std::uint16_t weightLbs, std::uint16_t activity,
                                   std::int16_t sexCode) {
    // At activity 1 the factor is 12, at activity 4 about 14.667. The rounding to single precision
    // can decide which whole number the energy is truncated to, so a change of type can shift
    // results by one.
    auto perPound = static_cast<float>(static_cast<long double>(static_cast<int>(activity) - 1) * 8 / 9 + 12);
    // The age is made signed before the subtraction, so an age under 25 adds energy: at 20 it adds
    // 50. For 150 lb, age 25 and activity 1 the result is 1800.
    long double energyRaw =
        static_cast<long double>(weightLbs) * perPound - 10 * (static_cast<int>(age) - 25);
    auto energy = static_cast<std::uint16_t>(TruncateToInteger(energyRaw));
    // Comes before carbohydrate and fat are derived, so both rise with it: 1800 becomes 2100,
    // giving 262 and 70 instead of 225 and 60. The lactating codes change protein alone.
    if (sexCode == kSexPregnant)
        energy = static_cast<std::uint16_t>(energy + 300);
    std::uint16_t protein = 0;
    switch (sexCode) {
    case kSexPregnant:
        protein = 60;
        break;
    case kSexLactatingFirst:
        protein = 65;
        break;
    case kSexLactatingSecond:
        protein = 62;
        break;
    default:
        protein = static_cast<std::uint16_t>(
            TruncateToInteger(static_cast<long double>(PoundsToKilograms(weightLbs)) * 0.8));
    }
    // The leading 1 sets a computed vector apart from the zero vector that means no goals.
    return {1, energy, protein, energy / 8, energy / 30};
}

std::optional<CNutrientVector> ReadRequirements(const CSettingsStore& settings) {
    std::int16_t age = settings.GetSettingInt(kCaloricNeed, kAge, 0);
    std::int16_t weight = settings.GetSettingInt(kCaloricNeed, kIdealWeight, 0);
    // 0 doubles as "not entered" for these two inputs, whereas a missing activity is replaced by
    // the lowest level, 1.
    if (age == 0 || weight == 0)
        return std::nullopt;
    std::int16_t activity = settings.GetSettingInt(kCaloricNeed, kActivity, 0);
    if (activity == 0)
        activity = 1;
    // The program-wide sex is male or female only, so a stray stored value can never make the
    // analysis count a pregnancy.
    std::int16_t sex = ReadSexSetting(settings) == kSexFemale ? kSexFemale : kSexMale;
    return ComputeCaloricNeed(static_cast<std::uint16_t>(age), static_cast<std::uint16_t>(weight),
                              static_cast<std::uint16_t>(activity), sex);
}

std::optional<CNutrientVector> ComputeRequirements(CSettingsStore& settings, IAskUser& ask) {
    for (;;) {
        // Checked before asking, so stored inputs bring up no dialog. A dialog that is confirmed
        // but leaves age or weight at 0 is shown again.
        if (auto r = ReadRequirements(settings))
            return r;
        if (!ask.AskCaloricNeed(settings))
            return std::nullopt;
    }
}

// For r = [1, 1800, 54, 225, 60] the ranges are energy 1620 to 1980, protein 48 to 64,
// carbohydrate 225 to 337 and fat 30 to 60, with fractions dropped.
CPreferenceRanges SuggestedRanges(const CNutrientVector& r) {
    CPreferenceRanges s;
    s.from[kEnergy] = Scaled(r[kEnergy], 9, 10);
    s.to[kEnergy] = Scaled(r[kEnergy], 11, 10);
    s.from[kProtein] = Scaled(r[kProtein], 9, 10);
    s.to[kProtein] = Scaled(r[kProtein], 12, 10);
    s.from[kCarbohydrate] = r[kCarbohydrate];
    s.to[kCarbohydrate] = Scaled(r[kCarbohydrate], 15, 10);
    s.from[kFat] = r[kFat] / 2;
    s.to[kFat] = r[kFat];
    return s;
}

std::optional<CPreferenceRanges> ReadIntakePreferences(const CSettingsStore& settings) {
    if (!PreferencesStored(settings))
        return std::nullopt;
    CPreferenceRanges p;
    // The nutrient index forms the key, so the numbering of kEnergy to kFat is part of the stored
    // format. Each absent key gets its own default.
    for (int i = kEnergy; i <= kFat; ++i) {
        p.from[i] =
            LeadingNumber(settings.GetSettingText(kPreferences, Concat({"F", std::to_string(i)}), "1"));
        p.to[i] =
            LeadingNumber(settings.GetSettingText(kPreferences, Concat({"T", std::to_string(i)}), "9999"));
    }
    return p;
}

CPreferenceRanges DefaultPreferenceRanges() {
    return {{0, 1, 1, 1, 1}, {0, 9999, 9999, 9999, 9999}};
}

void LoadIntakePreferences(CSettingsStore& settings, CAnalysisGoals& goals, IAskUser& ask) {
    if (!PreferencesStored(settings)) {
        // Cancelling here leaves just this loop; the preference dialog below is still offered.
        while (settings.GetSettingInt(kCaloricNeed, kAge, 0) == 0)
            if (!ask.AskCaloricNeed(settings))
                break;
        while (!PreferencesStored(settings))
            if (!ask.AskIntakePreference(settings))
                break;
    }
    // Read again after the dialogs, so new answers count and a cancelled dialog yields the
    // defaults.
    CPreferenceRanges p = ReadIntakePreferences(settings).value_or(DefaultPreferenceRanges());
    goals.PreferenceFrom = p.from;
    goals.PreferenceTo = p.to;
}

std::uint16_t ReadFatWarningPercent(const CSettingsStore& settings) {
    return static_cast<std::uint16_t>(settings.GetSettingInt(kOptions, kFatWarningPercent, 30));
}

bool ReadUsePersonalPreference(const CSettingsStore& settings) {
    return settings.GetSettingInt(kOptions, kUsePersonal, 0) != 0;
}

void ToggleUsePersonalPreference(CSettingsStore& settings, CAnalysisGoals& goals) {
    // The stored value follows the flag in goals, not the one previously in the settings.
    goals.UsePersonalPreference = !goals.UsePersonalPreference;
    settings.WriteSettingInt(kOptions, kUsePersonal, goals.UsePersonalPreference ? 1 : 0);
}

CAnalysisGoals ReadGoals(const CSettingsStore& settings) {
    CAnalysisGoals goals;
    goals.FatWarningPercent = ReadFatWarningPercent(settings);
    goals.UsePersonalPreference = ReadUsePersonalPreference(settings);
    CPreferenceRanges p = ReadIntakePreferences(settings).value_or(DefaultPreferenceRanges());
    goals.PreferenceFrom = p.from;
    goals.PreferenceTo = p.to;
    goals.RequirementVector = ReadRequirements(settings).value_or(CNutrientVector{});
    return goals;
}

void InitialiseGoals(CSettingsStore& settings, CAnalysisGoals& goals, IAskUser& ask) {
    goals.FatWarningPercent = ReadFatWarningPercent(settings);
    goals.UsePersonalPreference = ReadUsePersonalPreference(settings);
    // Goes before ComputeRequirements because it may already ask for the caloric-need inputs; once
    // they are stored, the next line finds them and does not ask again.
    LoadIntakePreferences(settings, goals, ask);
    goals.RequirementVector = ComputeRequirements(settings, ask).value_or(CNutrientVector{});
}

bool RefreshRequirements(CSettingsStore& settings, CAnalysisGoals& goals, IAskUser& ask) {
    if (!goals.RequirementsChanged)
        return false;
    goals.RequirementVector = ComputeRequirements(settings, ask).value_or(CNutrientVector{});
    // Cleared even when the user cancelled and the vector became zero, so the dialog does not
    // return at each redraw.
    goals.RequirementsChanged = false;
    return true;
}

} // namespace zel
