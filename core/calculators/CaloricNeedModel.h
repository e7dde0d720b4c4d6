#pragma once
// The model of the caloric-need dialog "CALORIC NEED and NUTRIENT REQUIREMENTS": age 20 to 65
// (text 168, spin 169), ideal weight 100 to 300 lbs (texts 167 and 256, spin 154), activity 1 to
// 10 (text 146, spin 155), the sex code in combo 1012, and the results energy 800, protein 301,
// carbohydrate 302 and fat 303. The dialog shows Text(id) of every text and ComboSelection()
// when it opens, passes spin events (by spin id) and combo selections to the model, rewrites the
// controls each update names, and calls Ok on OK.
#include "core/analysis/AnalysisGoals.h"
#include "core/common/DialogUpdate.h"
#include "core/common/NutrientVector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class CSettingsStore;

class CCaloricNeedModel {
public:
    static constexpr int kAgeText = 168;
    static constexpr int kAgeSpin = 169;
    static constexpr int kPoundsText = 167;
    static constexpr int kKilogramsText = 256;
    static constexpr int kWeightSpin = 154;
    static constexpr int kActivityText = 146;
    static constexpr int kActivitySpin = 155;
    static constexpr int kSexCombo = 1012;
    static constexpr int kEnergyText = 800;
    static constexpr int kProteinText = 301;
    static constexpr int kCarbohydrateText = 302;
    static constexpr int kFatText = 303;
    static constexpr int kWeightSpinDelay = 100;

    // The values as the settings hold them ("Age", "Weight", "Activity", "Sex" of "Caloric Need").
    struct Stored {
        std::int16_t age = 40;
        std::int16_t weight = 180;
        std::int16_t activity = 5;
        std::int16_t sexCode = 0;
    };
    static Stored Read(const CSettingsStore& settings);

    // Opening: age limited to 20..65, weight to 100..300, activity 0 becomes 1 and above 10 becomes
    // 10 (unsigned comparisons); the sex code is kept as read.
    explicit CCaloricNeedModel(const Stored& stored);
    explicit CCaloricNeedModel(const CSettingsStore& settings) : CCaloricNeedModel(Read(settings)) {}

    // The five combo items in code order.
    static std::vector<std::string> SexCodeNames();
    // The combo item of the sex code, -1 (no selection) outside 0 to 4.
    int ComboSelection() const;

    std::uint16_t Age() const { return m_nAge; }
    std::uint16_t Weight() const { return m_nWeight; }
    std::uint16_t Activity() const { return m_nActivity; }
    std::int16_t SexCode() const { return m_nSexCode; }
    CNutrientVector Results() const;

    // Texts of 168, 167, 256, 146, 800, 301, 302, 303.
    std::string Text(int id) const;

    // One step of spin 169, 155 or 154; at a limit nothing is rewritten.
    CDialogUpdate Spin(int spinId, SpinDirection direction);
    // A new selection in combo 1012; rewrites the results.
    CDialogUpdate SelectSexCode(int index);
    // OK: "Age", "Weight", "Ideal Weight", "Activity", "Sex", then RequirementsChanged.
    void Ok(CSettingsStore& settings, CAnalysisGoals& goals) const;

private:
    static void MarkResults(CDialogUpdate& update);

    std::uint16_t m_nWeight;
    std::uint16_t m_nAge;
    std::uint16_t m_nActivity;
    std::int16_t m_nSexCode;
};

} // namespace zel
