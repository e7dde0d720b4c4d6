/*
 * Turns a weight, a duration and an activity into Calories burned and holds those three values
 * while the dialog is open. Stored settings pass through Read and the limiting constructor into
 * the members; spins and list events then change a member and return the ids to redraw, for which
 * the caller fetches new strings from Text. Calories are worked out on each request, so no result
 * can go stale. The favourite is written at once, the other values only in Ok.
 */
#include "core/calculators/CaloricExpenditureModel.h"

#include "core/calculators/Calculators.h"
#include "core/calculators/SpinSteps.h"
#include "core/common/Numbers.h"
#include "core/common/Settings.h"

namespace zel {

namespace {

constexpr const char* kSection = "CalExp";
constexpr std::uint16_t kMinWeight = 100;
constexpr std::uint16_t kMaxWeight = 300;
constexpr std::uint16_t kMinMinutes = 10;
constexpr std::uint16_t kMaxMinutes = 180;
constexpr std::uint16_t kLastActivity = ACTIVITY_COUNT - 1;

// The cast turns -1 into 65535, so a single comparison rejects negative values as well as those
// above 129.
bool IsActivity(std::int16_t activity) {
    return static_cast<std::uint16_t>(activity) <= kLastActivity;
}

// Negative values also end at the last activity, not the first: a stored -1 opens as 129.
std::int16_t LimitActivity(std::int16_t activity) {
    return IsActivity(activity) ? activity : static_cast<std::int16_t>(kLastActivity);
}

} // namespace

// Multiplies before dividing so that the fraction is dropped only once. With the dialog's limits,
// 300 x 180 = 54000, even a rate of 32767 stays within 32 bits. An activity outside the table has
// rate 0 and gives 0.
std::int32_t WorkoutCalories(int activity, std::uint16_t pounds, std::uint16_t minutes) {
    std::int32_t product = static_cast<std::int32_t>(ActivityRate(activity)) * pounds * minutes;
    return product / 1100;
}

CCaloricExpenditureModel::Stored CCaloricExpenditureModel::Read(const CSettingsStore& settings) {
    Stored s;
    // The inner read supplies the default, so the ideal weight saved by CCaloricNeedModel::Ok
    // counts only until Ok here has stored a current weight.
    s.weight = settings.GetSettingInt(kSection, "Current Weight",
                                      settings.GetSettingInt("Caloric Need", "Ideal Weight", 200));
    s.duration = settings.GetSettingInt(kSection, "Duration", 45);
    s.activity = settings.GetSettingInt(kSection, "Activity", 0);
    return s;
}

CCaloricExpenditureModel::CCaloricExpenditureModel(const Stored& stored)
    : m_nWeight(LimitStored(stored.weight, kMinWeight, kMaxWeight)),
      m_nMinutes(LimitStored(stored.duration, kMinMinutes, kMaxMinutes)),
      m_nActivity(LimitActivity(stored.activity)) {}

std::int32_t CCaloricExpenditureModel::Calories() const {
    return IsActivity(m_nActivity) ? WorkoutCalories(m_nActivity, m_nWeight, m_nMinutes) : 0;
}

std::string CCaloricExpenditureModel::Text(int id) const {
    switch (id) {
    case kPoundsText:
        return FormatUnsigned(m_nWeight);
    case kKilogramsText:
        return FormatUnsigned(static_cast<std::uint16_t>(TruncateToInteger(PoundsToKilograms(m_nWeight))));
    case kDurationText:
        return FormatUnsigned(m_nMinutes);
    case kCaloriesText:
        return FormatLong(Calories());
    case kRepetitionsText: {
        std::int32_t calories = Calories();
        // Within the dialog's ranges an activity gives at least 7 Calories; a stray 0 shows "?".
        if (!IsActivity(m_nActivity) || calories <= 0)
            return "? times.";
        // The floating constant keeps the division from dropping the fraction: 500 Calories give
        // 6.4, where integers would give 6.
        return FormatTenths(3200.0 / calories) + " times.";
    }
    default:
        return {};
    }
}

// A step at a limit, or an unknown spin id, returns the empty update before the two result texts
// are marked.
CDialogUpdate CCaloricExpenditureModel::Spin(int spinId, SpinDirection direction) {
    CDialogUpdate update;
    if (spinId == kWeightSpin) {
        if (!SpinStep(m_nWeight, direction, kMinWeight, kMaxWeight))
            return update;
        update.Mark(kPoundsText);
        update.Mark(kKilogramsText);
    } else if (spinId == kDurationSpin) {
        if (!SpinStep(m_nMinutes, direction, kMinMinutes, kMaxMinutes))
            return update;
        update.Mark(kDurationText);
    } else {
        return update;
    }
    update.Mark(kCaloriesText);
    update.Mark(kRepetitionsText);
    return update;
}

// The index is kept unlimited, unlike in DoubleClickActivity, so that -1 survives as no selection;
// Calories then gives 0 and the repetitions show "? times."
CDialogUpdate CCaloricExpenditureModel::SelectActivity(int index) {
    m_nActivity = static_cast<std::int16_t>(index);
    CDialogUpdate update;
    update.Mark(kCaloriesText);
    update.Mark(kRepetitionsText);
    return update;
}

// The index must be limited before SetFavorite, which writes the member as it stands. The list is
// marked too, so that its selection follows an index that was changed to 129.
CDialogUpdate CCaloricExpenditureModel::DoubleClickActivity(int index, CSettingsStore& settings) {
    m_nActivity = LimitActivity(static_cast<std::int16_t>(index));
    SetFavorite(settings);
    CDialogUpdate update;
    update.Mark(kActivityList);
    update.Mark(kCaloriesText);
    update.Mark(kRepetitionsText);
    return update;
}

// Without a selection this stores -1, which ReadFavoriteActivity reports as no favourite.
void CCaloricExpenditureModel::SetFavorite(CSettingsStore& settings) const {
    settings.WriteSettingInt(kSection, "Favorite Activity", m_nActivity);
}

void CCaloricExpenditureModel::Ok(CSettingsStore& settings, CAnalysisGoals& goals) const {
    settings.WriteSettingInt(kSection, "Current Weight", m_nWeight);
    settings.WriteSettingInt(kSection, "Duration", m_nMinutes);
    settings.WriteSettingInt(kSection, "Activity", m_nActivity);
    goals.RequirementsChanged = true;
}

} // namespace zel
