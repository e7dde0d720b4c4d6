#pragma once
// The model of the healthy-weight dialog "HEALTHY WEIGHT": height 57 to 80 inches on spin 161,
// sex radios 162/163, age-group radios 256/257, and the two healthy-weight ranges of 1989 (167)
// and 1996 (168). The dialog shows Text(id) of 160, 167 and 168 and the checks of IsChecked(id)
// when it opens, passes spin events to Spin and radio clicks to Click, rewrites the controls each
// returned update names, and calls Save on OK.
#include "core/common/DialogUpdate.h"

#include <cstdint>
#include <string>

namespace zel {

class CSettingsStore;

// One healthy-weight range in pounds and whole kilograms.
struct CHealthyWeightRange {
    std::uint16_t lower;
    std::uint16_t upper;
    std::uint16_t lowerKg;
    std::uint16_t upperKg;
};
CHealthyWeightRange ComputeHealthyWeightRange(std::uint16_t height, bool young, bool female);
// "L - U lbs.    or    LK - UK kg."
std::string HealthyWeightRangeText(const CHealthyWeightRange& range);

class CHealthyWeightModel {
public:
    static constexpr int kHeightText = 160;
    static constexpr int kHeightSpin = 161;
    static constexpr int kMale = 162;
    static constexpr int kFemale = 163;
    static constexpr int kYoung = 256;
    static constexpr int kOver34 = 257;
    static constexpr int kLine1989 = 167;
    static constexpr int kLine1996 = 168;
    static constexpr std::uint16_t kMinHeight = 57;
    static constexpr std::uint16_t kMaxHeight = 80;

    // The values as the settings hold them ("Height", "Age", "Sex" of "Recommended Weight").
    struct Stored {
        std::int16_t height = 68;
        std::int16_t age = 0;
        std::int16_t sex = 0;
    };
    static Stored Read(const CSettingsStore& settings);

    // Opening: the height is limited to 57 to 80; sex and age group keep the values read.
    explicit CHealthyWeightModel(const Stored& stored);
    explicit CHealthyWeightModel(const CSettingsStore& settings) : CHealthyWeightModel(Read(settings)) {}

    std::uint16_t Height() const { return m_nHeight; }
    bool IsFemale() const { return m_nSex == 1; }
    bool IsYoung() const { return m_nYoung != 0; }

    // Texts of 160 (height), 167 and 168 (ranges); empty for any other id.
    std::string Text(int id) const;
    // Checks of the radios 162, 163, 256, 257.
    bool IsChecked(int id) const;

    // One inch; at a limit the height display is left alone, the ranges are rewritten anyway.
    CDialogUpdate Spin(SpinDirection direction);
    // A radio click: 162 male, 163 female, 256 "19 - 34", 257 "over 34"; rewrites both ranges.
    CDialogUpdate Click(int id);
    // OK: "Height", "Age", "Sex".
    void Save(CSettingsStore& settings) const;

    // Spin button properties set at start.
    static constexpr int kSpinDelay = 150;
    static constexpr int kSpinOrientation = 1;
    static constexpr std::uint32_t kSpinForeColor = 0xFF00FFu; // red 255, green 0, blue 255
    static constexpr int kSpinBorderThickness = 1;
    static constexpr int kSpinTdThickness = 2;

private:
    std::uint16_t m_nHeight;
    std::int16_t m_nYoung;
    std::int16_t m_nSex;
};

} // namespace zel
