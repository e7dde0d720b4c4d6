/*
 * Keeps age, ideal weight, activity level and sex code, and shows the daily energy, protein,
 * carbohydrate and fat that ComputeCaloricNeed derives from them. The constructor limits the first
 * three, and Spin holds them to the same ranges, so the computation gets them in range; the sex
 * code passes through unlimited. Each accepted change marks its own text and the four results,
 * which the caller then reads through Text. Settings are written only in Ok.
 */
#include "core/calculators/CaloricNeedModel.h"

#include "core/analysis/Requirements.h"
#include "core/calculators/SpinSteps.h"
#include "core/common/Numbers.h"
#include "core/common/Settings.h"

namespace zel {

namespace {

constexpr const char* kSection = "Caloric Need";

} // namespace

CCaloricNeedModel::Stored CCaloricNeedModel::Read(const CSettingsStore& settings) {
    Stored s;
    s.age = settings.GetSettingInt(kSection, "Age", 40);
    s.weight = settings.GetSettingInt(kSection, "Weight", 180);
    s.activity = settings.GetSettingInt(kSection, "Activity", 5);
    s.sexCode = settings.GetSettingInt(kSection, "Sex", 0);
    return s;
}

// The limits repeat those in Spin and must change together with them. Because the comparison is
// unsigned, a negative stored age such as -5 becomes 65, not 20.
CCaloricNeedModel::CCaloricNeedModel(const Stored& stored)
    : m_nWeight(LimitStored(stored.weight, 100, 300)), m_nAge(LimitStored(stored.age, 20, 65)),
      m_nActivity(LimitStored(stored.activity, 1, 10)), m_nSexCode(stored.sexCode) {}

std::vector<std::string> CCaloricNeedModel::SexCodeNames() {
    return {"Male", "Female", "Pregnant", "Lactating - 1st 6 months", "Lactating - 2nd 6 months"};
}

// Only the combo display falls back to -1; the member keeps the odd code, which Results still
// passes on and Ok writes back.
int CCaloricNeedModel::ComboSelection() const {
    return m_nSexCode >= kSexMale && m_nSexCode <= kSexLactatingSecond ? m_nSexCode : -1;
}

// Computed anew on each call from the current members, so there is no cached result to refresh
// after a change. Showing all four result texts runs the computation four times.
CNutrientVector CCaloricNeedModel::Results() const {
    return ComputeCaloricNeed(m_nAge, m_nWeight, m_nActivity, m_nSexCode);
}

std::string CCaloricNeedModel::Text(int id) const {
    switch (id) {
    case kAgeText:
        return FormatUnsigned(m_nAge);
    case kPoundsText:
        return FormatUnsigned(m_nWeight);
    case kKilogramsText:
        return FormatUnsigned(static_cast<std::uint16_t>(TruncateToInteger(PoundsToKilograms(m_nWeight))));
    case kActivityText:
        return FormatUnsigned(m_nActivity);
    case kEnergyText:
        // The cast cuts off any fraction rather than rounding, so 2345.9 would show as 2345; the
        // three results below are treated alike.
        return FormatUnsigned(static_cast<std::uint16_t>(Results()[kEnergy]));
    case kProteinText:
        return FormatUnsigned(static_cast<std::uint16_t>(Results()[kProtein]));
    case kCarbohydrateText:
        return FormatUnsigned(static_cast<std::uint16_t>(Results()[kCarbohydrate]));
    case kFatText:
        return FormatUnsigned(static_cast<std::uint16_t>(Results()[kFat]));
    default:
        return {};
    }
}

// Shared by Spin and SelectSexCode because each input can affect all four results. A result text
// added to Text needs a mark here as well, or it would keep its old value on screen.
void CCaloricNeedModel::MarkResults(CDialogUpdate& update) {
    update.Mark(kEnergyText);
    update.Mark(kProteinText);
    update.Mark(kCarbohydrateText);
    update.Mark(kFatText);
}

CDialogUpdate CCaloricNeedModel::Spin(int spinId, SpinDirection direction) {
    CDialogUpdate update;
    switch (spinId) {
    case kAgeSpin:
        if (!SpinStep(m_nAge, direction, 20, 65))
            return update;
        update.Mark(kAgeText);
        break;
    case kActivitySpin:
        if (!SpinStep(m_nActivity, direction, 1, 10))
            return update;
        update.Mark(kActivityText);
        break;
    case kWeightSpin:
        if (!SpinStep(m_nWeight, direction, 100, 300))
            return update;
        update.Mark(kPoundsText);
        update.Mark(kKilogramsText);
        break;
    default:
        return update;
    }
    MarkResults(update);
    return update;
}

// An index of -1 is kept as it is, and the results are marked even if the code is the same as
// before.
CDialogUpdate CCaloricNeedModel::SelectSexCode(int index) {
    m_nSexCode = static_cast<std::int16_t>(index);
    CDialogUpdate update;
    MarkResults(update);
    return update;
}

void CCaloricNeedModel::Ok(CSettingsStore& settings, CAnalysisGoals& goals) const {
    settings.WriteSettingInt(kSection, "Age", m_nAge);
    settings.WriteSettingInt(kSection, "Weight", m_nWeight);
    // The same weight goes under a second key because CCaloricExpenditureModel::Read takes "Ideal
    // Weight" as its default; this dialog itself reopens from "Weight".
    settings.WriteSettingInt(kSection, "Ideal Weight", m_nWeight);
    settings.WriteSettingInt(kSection, "Activity", m_nActivity);
    settings.WriteSettingInt(kSection, "Sex", m_nSexCode);
    goals.RequirementsChanged = true;
}

} // namespace zel
