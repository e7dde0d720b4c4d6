/*
 * Derives a target heart-rate range from age and rates a measured pulse against the maximum rate
 * of 220 minus age. The maximum is kept as a member beside the age, so the constructor and the age
 * branch of Spin both have to set it after the age is settled. Text and the panel functions read
 * these members, and the panel's colour follows from its percentage. Save stores age and pulse,
 * from which the rest can be rebuilt.
 */
#include "core/calculators/HeartRateModel.h"

#include "core/calculators/SpinSteps.h"
#include "core/common/Numbers.h"
#include "core/common/Settings.h"

namespace zel {

namespace {

constexpr const char* kSection = "THR";
constexpr std::uint16_t kMinAge = 15;
constexpr std::uint16_t kMaxAge = 65;
constexpr std::uint16_t kMinPulse = 10;
constexpr std::uint16_t kMaxPulse = 34;

// The divisor 1 gives beats per minute and 6 gives beats in 10 seconds. At age 41 the maximum is
// 179: 179 x 0.65 = 116.35 shows as 116, and divided by 6 it is 19.39, shown as 19.
std::string Bound(std::int16_t maxRate, double share, int divisor) {
    long double v = ExtendedProduct(maxRate, share) / divisor;
    return FormatSigned(static_cast<std::int16_t>(TruncateToInteger(v)));
}

std::string Range(std::int16_t maxRate, int divisor) {
    return Bound(maxRate, 0.65, divisor) + " - " + Bound(maxRate, 0.85, divisor);
}

} // namespace

// The percentage arrives already truncated: pulse 22 at age 65 is 13200 / 155 = 85.16, passed as
// 85 and therefore still green.
FitnessClass FitnessClassOf(std::uint16_t percent) {
    if (percent < 65)
        return FitnessClass::kBelow;
    if (percent <= 85)
        return FitnessClass::kTarget;
    return FitnessClass::kAbove;
}

std::uint32_t FitnessColour(FitnessClass c) {
    switch (c) {
    case FitnessClass::kBelow:
        return 0x00FFFFu;
    case FitnessClass::kTarget:
        return 0x00FF00u;
    case FitnessClass::kAbove:
        return 0x0000FFu;
    }
    // Reached only for a value that is none of the enumerators.
    return 0;
}

const char* FitnessColourName(FitnessClass c) {
    switch (c) {
    case FitnessClass::kBelow:
        return "yellow";
    case FitnessClass::kTarget:
        return "green";
    case FitnessClass::kAbove:
        return "red";
    }
    return "";
}

CHeartRateModel::Stored CHeartRateModel::Read(const CSettingsStore& settings) {
    Stored s;
    s.age = settings.GetSettingInt(kSection, "Age", 40);
    s.pulse = settings.GetSettingInt(kSection, "Pulse", 22);
    return s;
}

// The maximum is computed from the limited age, which works because m_nAge is declared before
// m_nMaxRate and so is initialized first. It lies between 155 and 205.
CHeartRateModel::CHeartRateModel(const Stored& stored)
    : m_nAge(LimitStored(stored.age, kMinAge, kMaxAge)),
      m_nPulse(LimitStored(stored.pulse, kMinPulse, kMaxPulse)),
      m_nMaxRate(static_cast<std::int16_t>(220 - m_nAge)) {}

// The factor 600 is 6 ten-second spans times 100 for the percentage. Pulse 22 at age 40 gives
// 13200 / 180 = 73. The largest product, 34 x 600 = 20400, fits 16 bits.
std::uint16_t CHeartRateModel::PanelPercent() const {
    auto beats = static_cast<std::uint16_t>(m_nPulse * 600);
    auto maxRate = static_cast<std::uint16_t>(m_nMaxRate);
    return maxRate == 0 ? 0 : static_cast<std::uint16_t>(beats / maxRate);
}

std::string CHeartRateModel::Text(int id) const {
    switch (id) {
    case kAgeText:
        return FormatUnsigned(m_nAge);
    case kPerMinuteText:
        return Range(m_nMaxRate, 1);
    case kPer10SecondsText:
        return Range(m_nMaxRate, 6);
    case kPulseText:
        return FormatUnsigned(m_nPulse);
    case kExerciseText:
        return FormatUnsigned(static_cast<std::uint16_t>(m_nPulse * 6));
    default:
        return {};
    }
}

CDialogUpdate CHeartRateModel::Spin(int spinId, SpinDirection direction) {
    CDialogUpdate update;
    if (spinId == kAgeSpin) {
        if (SpinStep(m_nAge, direction, kMinAge, kMaxAge))
            update.Mark(kAgeText);
        // Has to follow the step, since the range and panel marked below are computed from this
        // maximum and would otherwise lag one year behind.
        m_nMaxRate = static_cast<std::int16_t>(220 - m_nAge);
        update.Mark(kPerMinuteText);
        update.Mark(kPer10SecondsText);
        update.Mark(kPanel);
    } else if (spinId == kPulseSpin) {
        if (!SpinStep(m_nPulse, direction, kMinPulse, kMaxPulse))
            return update;
        update.Mark(kPulseText);
        update.Mark(kExerciseText);
        update.Mark(kPanel);
    }
    return update;
}

void CHeartRateModel::Save(CSettingsStore& settings) const {
    settings.WriteSettingInt(kSection, "Age", m_nAge);
    settings.WriteSettingInt(kSection, "Pulse", m_nPulse);
}

} // namespace zel
