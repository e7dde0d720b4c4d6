#pragma once
// The model of the body-mass-index dialog "Body Mass Index": weight 50 to 400 lbs in steps of 5
// (texts 167 and 256, spin 154), height 48 to 85 inches (texts 160 and 200, spin 161), sex radios
// 162 male / 163 female, cause of death combo 225, and the results: index 173, percent of average
// weight 226, mortality ratio 227 and the bar graph 138. The dialog shows Text(id), the checks and
// ComboSelection() when it opens, passes spin events (by spin id), radio clicks and combo
// selections to the model, rewrites what each update names (138: set the graph from Graph()), and
// calls Save on OK.
#include "core/analysis/AnalysisGraphs.h"
#include "core/common/DialogUpdate.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class CSettingsStore;

inline constexpr int BMI_CAUSE_COUNT = 6;
inline constexpr int BMI_BAND_COUNT = 7;
// Weight band 0 to 6 of a percentage of average weight.
int WeightBand(std::uint16_t percentOfAverage);
// Mortality ratio in percent for a cause 0 to 5, male or female, and a band 0 to 6.
std::int16_t MortalityRatio(int cause, bool male, int band);
// Average and obese index of a sex, single precision.
float AverageIndex(bool male);
float ObeseIndex(bool male);
// kg / m^2 in single precision, from PoundsToKilograms and InchesToMeters.
float BodyMassIndex(std::uint16_t pounds, std::uint16_t inches);
// trunc(bmi x 100 / average index of the sex), 16 bits.
std::uint16_t PercentOfAverageWeight(float bmi, bool male);

class CBodyMassIndexModel {
public:
    static constexpr int kPoundsText = 167;
    static constexpr int kKilogramsText = 256;
    static constexpr int kWeightSpin = 154;
    static constexpr int kHeightText = 160;
    static constexpr int kCentimetresText = 200;
    static constexpr int kHeightSpin = 161;
    static constexpr int kMale = 162;
    static constexpr int kFemale = 163;
    static constexpr int kIndexText = 173;
    static constexpr int kPercentText = 226;
    static constexpr int kCauseCombo = 225;
    static constexpr int kMortalityText = 227;
    static constexpr int kGraph = 138;
    static constexpr int kPrintButton = 222;
    static constexpr int kSpinDelay = 50;
    static constexpr std::uint32_t kSpinForeColor = 0xFF00FFu;

    // The values as the settings hold them ("Weight", "Height", "Mortality", "Sex" of "BMI").
    struct Stored {
        std::int16_t weight = 225;
        std::int16_t height = 66;
        std::int16_t mortality = 0;
        std::int16_t sex = 1; // nonzero = male
    };
    static Stored Read(const CSettingsStore& settings);

    // Opening: weight limited to 50..400 and height to 48..85 (unsigned comparisons); cause and
    // sex kept as read.
    explicit CBodyMassIndexModel(const Stored& stored);
    explicit CBodyMassIndexModel(const CSettingsStore& settings) : CBodyMassIndexModel(Read(settings)) {}

    static std::vector<std::string> CauseNames();
    // The combo item of the cause, -1 (no selection) outside 0 to 5.
    int ComboSelection() const;
    bool IsMale() const { return m_nMale != 0; }
    float Bmi() const { return m_fBmi; }
    std::uint16_t PercentOfAverage() const;
    // The ratio of the chosen cause; no value while the stored cause is none of the six (the
    // dialog then shows no ratio until the user picks one).
    bool HasMortality() const { return ComboSelection() >= 0; }
    std::int16_t Mortality() const;

    // Texts of 167, 256, 160, 200, 173, 226, 227.
    std::string Text(int id) const;
    bool IsChecked(int id) const;
    // Three bars "Avg.", "Obese", "You" in palette colours 1, 8, 4: the average and obese index of
    // the sex and the user's index.
    CGraphData Graph() const;

    // Weight steps 5 lbs, height 1 inch; at a limit nothing is rewritten.
    CDialogUpdate Spin(int spinId, SpinDirection direction);
    // 162 male, 163 female: recompute.
    CDialogUpdate Click(int id);
    CDialogUpdate SelectCause(int index);
    // OK: "Weight", "Height", "Mortality", "Sex".
    void Save(CSettingsStore& settings) const;

private:
    CDialogUpdate Recompute(CDialogUpdate update);

    std::uint16_t m_nWeight;
    std::uint16_t m_nHeight;
    float m_fBmi = 0;
    std::int16_t m_nCause;
    std::int16_t m_nMale;
};

} // namespace zel
