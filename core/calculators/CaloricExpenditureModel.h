#pragma once
// The model of the caloric-expenditure dialog "Caloric Expenditure": the 130 activities in list
// 261, weight 100 to 300 lbs (texts 167 and 256, spin 154), duration 10 to 180 minutes (text 254,
// spin 155), the Calories expended (255) and the repetitions that take off one pound (147), and
// the "Set Favorite Activity" button 253. The dialog fills the list with ActivityName(0..129),
// selects Activity(), shows Text(id) when it opens, passes spin events (by spin id), list
// selection changes and double clicks and button 253 to the model, rewrites what each update names
// (261: select Activity()), and calls Ok on OK.
#include "core/analysis/AnalysisGoals.h"
#include "core/common/DialogUpdate.h"

#include <cstdint>
#include <string>

namespace zel {

class CSettingsStore;

// (rate x pounds x minutes) / 1100 in 32-bit integers.
std::int32_t WorkoutCalories(int activity, std::uint16_t pounds, std::uint16_t minutes);

class CCaloricExpenditureModel {
public:
    static constexpr int kActivityList = 261;
    static constexpr int kFavoriteButton = 253;
    static constexpr int kPoundsText = 167;
    static constexpr int kKilogramsText = 256;
    static constexpr int kWeightSpin = 154;
    static constexpr int kDurationText = 254;
    static constexpr int kDurationSpin = 155;
    static constexpr int kCaloriesText = 255;
    static constexpr int kRepetitionsText = 147;
    static constexpr int kSpinDelay = 50;

    // The values as the settings hold them ("Current Weight", "Duration", "Activity" of
    // "CalExp"); the weight defaults to "Ideal Weight" of "Caloric Need", else 200.
    struct Stored {
        std::int16_t weight = 200;
        std::int16_t duration = 45;
        std::int16_t activity = 0;
    };
    static Stored Read(const CSettingsStore& settings);

    // Opening: weight limited to 100..300, duration to 10..180, an activity beyond 129 (unsigned)
    // becomes 129.
    explicit CCaloricExpenditureModel(const Stored& stored);
    explicit CCaloricExpenditureModel(const CSettingsStore& settings)
        : CCaloricExpenditureModel(Read(settings)) {}

    std::uint16_t Weight() const { return m_nWeight; }
    std::uint16_t Minutes() const { return m_nMinutes; }
    // The selected activity; -1 (the list's no-selection value) or another value outside 0..129
    // means none.
    std::int16_t Activity() const { return m_nActivity; }
    // The workout's Calories, 0 without an activity.
    std::int32_t Calories() const;

    // Texts of 167, 256, 254, 255, 147.
    std::string Text(int id) const;

    // One step; at a limit nothing is rewritten.
    CDialogUpdate Spin(int spinId, SpinDirection direction);
    // A new selection of list 261 (-1: none).
    CDialogUpdate SelectActivity(int index);
    // A double click on list item `index`: it becomes the activity (limited to 129) and the
    // favourite, stored at once.
    CDialogUpdate DoubleClickActivity(int index, CSettingsStore& settings);
    // "Set Favorite Activity": the selected activity becomes the favourite, stored at once.
    void SetFavorite(CSettingsStore& settings) const;
    // OK: "Current Weight", "Duration", "Activity", then RequirementsChanged.
    void Ok(CSettingsStore& settings, CAnalysisGoals& goals) const;

private:
    std::uint16_t m_nWeight;
    std::uint16_t m_nMinutes;
    std::int16_t m_nActivity;
};

} // namespace zel
