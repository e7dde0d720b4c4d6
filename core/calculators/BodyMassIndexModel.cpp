/*
 * Turns a weight, a height, a sex and a cause of death into a body mass index, a percentage of
 * average weight and a mortality ratio. Free functions do the arithmetic, while the model keeps
 * the inputs and a cached index. Spin, Click and SelectCause change an input, go through Recompute
 * to refresh that index, and return the controls the dialog must rewrite. The percentage and the
 * ratio are not stored but derived from the index on request. Changes reach the settings only
 * through Save.
 */
#include "core/calculators/BodyMassIndexModel.h"

#include "core/calculators/SpinSteps.h"
#include "core/common/Numbers.h"
#include "core/common/Settings.h"

#include <array>

namespace zel {

namespace {

constexpr const char* kSection = "BMI";
constexpr std::uint16_t kMinWeight = 50;
constexpr std::uint16_t kMaxWeight = 400;
constexpr std::uint16_t kWeightStep = 5;
constexpr std::uint16_t kMinHeight = 48;
constexpr std::uint16_t kMaxHeight = 85;

// Row sex + 2 x cause (sex 0 male, 1 female), column the weight band.
constexpr std::array<std::array<std::int16_t, BMI_BAND_COUNT>, 2 * BMI_CAUSE_COUNT> kMortality{{
    {125, 105, 100, 115, 127, 146, 187},
    {119, 96, 100, 117, 129, 146, 189},
    {88, 90, 100, 123, 132, 155, 195},
    {101, 89, 100, 123, 139, 154, 207},
    {133, 113, 100, 102, 109, 114, 133},
    {96, 92, 100, 110, 119, 123, 155},
    {88, 84, 100, 165, 256, 351, 519},
    {65, 61, 100, 192, 334, 378, 790},
    {139, 128, 100, 145, 188, 289, 399},
    {158, 92, 100, 166, 161, 219, 229},
    {121, 109, 100, 115, 117, 154, 227},
    {133, 98, 100, 109, 116, 140, 152},
}};

// The graph's palette colours of the three bars.
constexpr int kAverageColour = 1;
constexpr int kObeseColour = 8;
constexpr int kYouColour = 4;

} // namespace

// Lower bounds are inclusive: 109 is still band 2 and 110 is band 3. Band 2 is the reference, and
// its column in kMortality is 100 throughout.
int WeightBand(std::uint16_t p) {
    if (p < 80)
        return 0;
    if (p < 90)
        return 1;
    if (p < 110)
        return 2;
    if (p < 120)
        return 3;
    if (p < 130)
        return 4;
    if (p < 140)
        return 5;
    return 6;
}

// The range test guards the table, since the model keeps causes unchecked; 0 stands for no ratio.
// Female (1) with cause 3 gives row 1 + 2 x 3 = 7, where band 6 holds 790.
std::int16_t MortalityRatio(int cause, bool male, int band) {
    if (cause < 0 || cause >= BMI_CAUSE_COUNT || band < 0 || band >= BMI_BAND_COUNT)
        return 0;
    auto row = static_cast<std::size_t>((male ? 0 : 1) + 2 * cause);
    return kMortality[row][static_cast<std::size_t>(band)];
}

float AverageIndex(bool male) {
    return male ? 22.7f : 22.1f;
}
float ObeseIndex(bool male) {
    return male ? 26.1f : 25.2f;
}

// `inches` must not be 0, as its square is the divisor; the model's lower height limit of 48 sees
// to that.
float BodyMassIndex(std::uint16_t pounds, std::uint16_t inches) {
    long double kg = PoundsToKilograms(pounds);
    long double m = InchesToMeters(inches);
    return static_cast<float>(kg / (m * m));
}

std::uint16_t PercentOfAverageWeight(float bmi, bool male) {
    long double p = static_cast<long double>(bmi) * 100 / static_cast<long double>(AverageIndex(male));
    return static_cast<std::uint16_t>(TruncateToInteger(p));
}

// The fallback values repeat the initialisers of Stored; the two sets have to be changed together.
CBodyMassIndexModel::Stored CBodyMassIndexModel::Read(const CSettingsStore& settings) {
    Stored s;
    s.weight = settings.GetSettingInt(kSection, "Weight", 225);
    s.height = settings.GetSettingInt(kSection, "Height", 66);
    s.sex = settings.GetSettingInt(kSection, "Sex", 1);
    s.mortality = settings.GetSettingInt(kSection, "Mortality", 0);
    return s;
}

CBodyMassIndexModel::CBodyMassIndexModel(const Stored& stored)
    : m_nWeight(LimitStored(stored.weight, kMinWeight, kMaxWeight)),
      m_nHeight(LimitStored(stored.height, kMinHeight, kMaxHeight)), m_nCause(stored.mortality),
      m_nMale(stored.sex) {
    // Sets the index for the first time. The marks are dropped, since an opening dialog reads
    // every text anyway.
    Recompute({});
}

// The position in this list is the cause number, which also picks the row pair in kMortality, so
// the two orders must agree.
std::vector<std::string> CBodyMassIndexModel::CauseNames() {
    return {"Total deaths", "Coronary heart disease", "Cancer",
            "Diabetes",     "Digestive disease",      "Cerebral vascular disease"};
}

// Hides an unknown cause from the combo without altering it: m_nCause keeps the stored number, and
// Save writes it back.
int CBodyMassIndexModel::ComboSelection() const {
    return m_nCause >= 0 && m_nCause < BMI_CAUSE_COUNT ? m_nCause : -1;
}

std::uint16_t CBodyMassIndexModel::PercentOfAverage() const {
    return PercentOfAverageWeight(m_fBmi, IsMale());
}

// For a man with an index of 25.0 and cause 1, the percentage is 110, the band 3 and the row 2,
// which gives 123.
std::int16_t CBodyMassIndexModel::Mortality() const {
    return MortalityRatio(m_nCause, IsMale(), WeightBand(PercentOfAverage()));
}

std::string CBodyMassIndexModel::Text(int id) const {
    switch (id) {
    case kPoundsText:
        return FormatUnsigned(m_nWeight);
    case kKilogramsText:
        return FormatUnsigned(static_cast<std::uint16_t>(TruncateToInteger(PoundsToKilograms(m_nWeight))));
    case kHeightText:
        return FormatFeetInches(m_nHeight);
    case kCentimetresText:
        // Scaled to centimetres before the fraction is cut: 1.675 m gives 167, where cutting first
        // would give 100.
        return FormatUnsigned(static_cast<std::uint16_t>(
                   TruncateToInteger(100 * static_cast<long double>(InchesToMeters(m_nHeight))))) +
               " cm";
    case kIndexText:
        return FormatReal(m_fBmi, 0, 0);
    case kPercentText:
        return FormatUnsigned(PercentOfAverage());
    case kMortalityText:
        // The check keeps the 0 of an unknown cause from being shown as a ratio.
        return HasMortality() ? FormatUnsigned(static_cast<std::uint16_t>(Mortality())) : std::string();
    default:
        return {};
    }
}

bool CBodyMassIndexModel::IsChecked(int id) const {
    if (id == kMale)
        return IsMale();
    if (id == kFemale)
        return !IsMale();
    return false;
}

// Labels, values and colours belong together by position. Two of the three bars depend on the sex,
// so the graph changes with it even though the index does not.
CGraphData CBodyMassIndexModel::Graph() const {
    CGraphData g;
    g.graphType = 3;
    g.labels = {"Avg.", "Obese", "You"};
    g.values = {AverageIndex(IsMale()), ObeseIndex(IsMale()), m_fBmi};
    g.pointColours = {kAverageColour, kObeseColour, kYouColour};
    return g;
}

// Adds the marks of the results to those the caller has already set. Any change of weight or
// height has to end here, or m_fBmi goes stale.
CDialogUpdate CBodyMassIndexModel::Recompute(CDialogUpdate update) {
    m_fBmi = BodyMassIndex(m_nWeight, m_nHeight);
    update.Mark(kIndexText);
    update.Mark(kPercentText);
    update.Mark(kMortalityText);
    update.Mark(kGraph);
    return update;
}

CDialogUpdate CBodyMassIndexModel::Spin(int spinId, SpinDirection direction) {
    CDialogUpdate update;
    if (spinId == kHeightSpin) {
        // When SpinStep reports no change, the empty update goes back and nothing is recomputed.
        if (!SpinStep(m_nHeight, direction, kMinHeight, kMaxHeight))
            return update;
        update.Mark(kHeightText);
        update.Mark(kCentimetresText);
    } else if (spinId == kWeightSpin) {
        if (!SpinStep(m_nWeight, direction, kMinWeight, kMaxWeight, kWeightStep))
            return update;
        update.Mark(kPoundsText);
        update.Mark(kKilogramsText);
    } else {
        return update;
    }
    return Recompute(update);
}

CDialogUpdate CBodyMassIndexModel::Click(int id) {
    if (id == kMale)
        m_nMale = 1;
    else if (id == kFemale)
        m_nMale = 0;
    else
        return {};
    CDialogUpdate update;
    // Both radios are marked, because checking one unchecks the other.
    update.Mark(kMale);
    update.Mark(kFemale);
    return Recompute(update);
}

CDialogUpdate CBodyMassIndexModel::SelectCause(int index) {
    // The index is taken unchecked: -1 for no selection leaves the ratio text empty.
    m_nCause = static_cast<std::int16_t>(index);
    return Recompute({});
}

// The cause and the sex go back as held, so a value outside the expected range survives until the
// user picks another.
void CBodyMassIndexModel::Save(CSettingsStore& settings) const {
    settings.WriteSettingInt(kSection, "Weight", m_nWeight);
    settings.WriteSettingInt(kSection, "Height", m_nHeight);
    settings.WriteSettingInt(kSection, "Mortality", m_nCause);
    settings.WriteSettingInt(kSection, "Sex", m_nMale);
}

} // namespace zel
