#pragma once
// The model of the target-heart-rate dialog "Target Heart Rate": age 15 to 65 (text 168, spin
// 169), the target range per minute (1000) and per 10 seconds (229), the pulse counted in 10
// seconds, 10 to 34 (text 228, spin 225), the exercise heart rate per minute (227) and the fitness
// panel 226 (fill colour, then fill percent). The dialog shows Text(id) and the panel when it
// opens, passes spin events (by spin id) to the model, rewrites what each update names (226: set
// "FloodColor" to PanelColour() and then "FloodPercent" to PanelPercent()), and calls Save on OK.
#include "core/common/DialogUpdate.h"

#include <cstdint>
#include <string>

namespace zel {

class CSettingsStore;

enum class FitnessClass { kBelow, kTarget, kAbove };
// Yellow below 65 %, green from 65 % to 85 %, red from 86 %.
FitnessClass FitnessClassOf(std::uint16_t percent);
// Red-green-blue with red in the low byte.
std::uint32_t FitnessColour(FitnessClass c);
// "yellow", "green", "red".
const char* FitnessColourName(FitnessClass c);

class CHeartRateModel {
public:
    static constexpr int kAgeText = 168;
    static constexpr int kAgeSpin = 169;
    static constexpr int kPerMinuteText = 1000;
    static constexpr int kPer10SecondsText = 229;
    static constexpr int kPulseText = 228;
    static constexpr int kPulseSpin = 225;
    static constexpr int kExerciseText = 227;
    static constexpr int kPanel = 226;
    static constexpr int kSpinDelay = 80;

    // The values as the settings hold them ("Age", "Pulse" of "THR").
    struct Stored {
        std::int16_t age = 40;
        std::int16_t pulse = 22;
    };
    static Stored Read(const CSettingsStore& settings);

    // Opening: age limited to 15..65, pulse to 10..34 (unsigned comparisons).
    explicit CHeartRateModel(const Stored& stored);
    explicit CHeartRateModel(const CSettingsStore& settings) : CHeartRateModel(Read(settings)) {}

    std::uint16_t Age() const { return m_nAge; }
    std::uint16_t Pulse() const { return m_nPulse; }
    std::int16_t MaxRate() const { return m_nMaxRate; }
    // The exercise heart rate as a whole percentage of the maximum (may exceed 100).
    std::uint16_t PanelPercent() const;
    FitnessClass PanelClass() const { return FitnessClassOf(PanelPercent()); }
    std::uint32_t PanelColour() const { return FitnessColour(PanelClass()); }

    // Texts of 168, 1000, 229, 228, 227.
    std::string Text(int id) const;

    // Age: at a limit the age text stays, the range and panel are rewritten anyway. Pulse: at a
    // limit nothing is rewritten.
    CDialogUpdate Spin(int spinId, SpinDirection direction);
    // OK: "Age" then "Pulse".
    void Save(CSettingsStore& settings) const;

private:
    std::uint16_t m_nAge;
    std::uint16_t m_nPulse;
    std::int16_t m_nMaxRate;
};

} // namespace zel
