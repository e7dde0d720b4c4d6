/*
 * Computes a healthy-weight range from height, age group and sex, and formats it for two display
 * lines. ComputeHealthyWeightRange does the arithmetic without any state; the model supplies its
 * inputs, limiting the height in the constructor and in Spin, while Click sets the two radio
 * groups. Both handlers return the controls to redraw, and Text then recomputes the ranges. Save
 * alone writes the settings.
 */
#include "core/calculators/HealthyWeightModel.h"

#include "core/analysis/Requirements.h"
#include "core/calculators/SpinSteps.h"
#include "core/common/Numbers.h"
#include "core/common/Settings.h"

namespace zel {

namespace {

constexpr const char* kSection = "Recommended Weight";

// Each product is cut to a whole number before the next step uses it, so merging the factors into
// one multiplication could shift a bound by a pound.
std::uint16_t Trunc16(std::int64_t value, double constant) {
    return static_cast<std::uint16_t>(TruncatedProduct(value, constant));
}

std::uint16_t WholeKilograms(std::uint16_t pounds) {
    return static_cast<std::uint16_t>(TruncateToInteger(PoundsToKilograms(pounds)));
}

} // namespace

// A young man of 68 inches: d = 11, 11 x 3.722 gives 40, so the raw lower bound is 86 + 40 = 126
// and the raw upper 126 x 1.31 = 165. For him the lower bound rises to 126 x 1.05 = 132, giving
// 132 - 165; a woman keeps 126 and her upper bound drops to 165 x 0.95 = 156.
CHealthyWeightRange ComputeHealthyWeightRange(std::uint16_t height, bool young, bool female) {
    const unsigned base = young ? 86 : 96;
    const double slope = young ? 3.722 : 4.111;
    const double factor = young ? 1.31 : 1.28;
    // The height must be at least 57: 56 would wrap to 65535 here and make the bounds meaningless.
    // The model's limits ensure this for its own calls.
    const unsigned d = static_cast<std::uint16_t>(height - CHealthyWeightModel::kMinHeight);
    auto lowerRaw = static_cast<std::uint16_t>(base + Trunc16(d, slope));
    std::uint16_t upperRaw = Trunc16(lowerRaw, factor);
    CHealthyWeightRange r{};
    // The upper bound always comes from the unadjusted lower bound.
    r.lower = female ? lowerRaw : Trunc16(lowerRaw, 1.05);
    r.upper = female ? Trunc16(upperRaw, 0.95) : upperRaw;
    r.lowerKg = WholeKilograms(r.lower);
    r.upperKg = WholeKilograms(r.upper);
    return r;
}

std::string HealthyWeightRangeText(const CHealthyWeightRange& r) {
    return FormatUnsigned(r.lower) + " - " + FormatUnsigned(r.upper) + " lbs.    or    " +
           FormatUnsigned(r.lowerKg) + " - " + FormatUnsigned(r.upperKg) + " kg.";
}

CHealthyWeightModel::Stored CHealthyWeightModel::Read(const CSettingsStore& settings) {
    Stored s;
    s.height = settings.GetSettingInt(kSection, "Height", 68);
    s.sex = ReadSexSetting(settings);
    s.age = settings.GetSettingInt(kSection, "Age", 0);
    return s;
}

// The stored "Age" is a flag, not years: any nonzero value selects the young group.
CHealthyWeightModel::CHealthyWeightModel(const Stored& stored)
    : m_nHeight(LimitStored(stored.height, kMinHeight, kMaxHeight)), m_nYoung(stored.age),
      m_nSex(stored.sex) {}

std::string CHealthyWeightModel::Text(int id) const {
    switch (id) {
    case kHeightText:
        return FormatFeetInches(m_nHeight) + "   or   " +
               FormatUnsigned(static_cast<std::uint16_t>(TruncatedProduct(m_nHeight, 2.54))) + " cm.";
    case kLine1989:
        return HealthyWeightRangeText(ComputeHealthyWeightRange(m_nHeight, IsYoung(), IsFemale()));
    case kLine1996:
        // The age group is fixed to young here, so this line equals the 1989 line whenever the
        // young radio is checked.
        return HealthyWeightRangeText(ComputeHealthyWeightRange(m_nHeight, true, IsFemale()));
    default:
        return {};
    }
}

// Each pair is answered from one test and its negation, so exactly one radio of a pair is checked
// even for an odd stored value; a sex of 2 counts as male.
bool CHealthyWeightModel::IsChecked(int id) const {
    switch (id) {
    case kMale:
        return !IsFemale();
    case kFemale:
        return IsFemale();
    case kYoung:
        return IsYoung();
    case kOver34:
        return !IsYoung();
    default:
        return false;
    }
}

CDialogUpdate CHealthyWeightModel::Spin(SpinDirection direction) {
    CDialogUpdate update;
    if (SpinStep(m_nHeight, direction, kMinHeight, kMaxHeight))
        update.Mark(kHeightText);
    update.Mark(kLine1989);
    update.Mark(kLine1996);
    return update;
}

CDialogUpdate CHealthyWeightModel::Click(int id) {
    CDialogUpdate update;
    switch (id) {
    case kYoung:
        m_nYoung = 1;
        break;
    case kOver34:
        m_nYoung = 0;
        break;
    case kMale:
        m_nSex = 0;
        break;
    case kFemale:
        m_nSex = 1;
        break;
    default:
        return update;
    }
    update.Mark(kLine1989);
    update.Mark(kLine1996);
    return update;
}

// A flag that was read as, say, 5 is written back as 5 unless a click has replaced it with 0 or 1.
void CHealthyWeightModel::Save(CSettingsStore& settings) const {
    settings.WriteSettingInt(kSection, "Height", m_nHeight);
    settings.WriteSettingInt(kSection, "Age", m_nYoung);
    settings.WriteSettingInt(kSection, "Sex", m_nSex);
}

} // namespace zel
