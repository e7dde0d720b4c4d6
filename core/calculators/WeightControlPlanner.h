#pragma once
// The weight control planner dialog without its widgets. The user states weight and activity and
// builds a plan of saved diet files, one file a day; the model averages the plan's energy and fat
// share and projects the weight change per week, month and quarter and after a number of days.
//
// The dialog builds the model when it opens, then calls one method per event and rewrites every
// control the returned CDialogUpdate names: texts from Text(id), list 142 from Plan(), the
// enabling of "&Print Plan" from IsPrintEnabled(). Done() stores the inputs.
#include "core/common/DialogUpdate.h"
#include "core/common/NutrientVector.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zel {

class CSettingsStore;

namespace planner {
inline constexpr int kDietFileList = 129;
inline constexpr int kRemoveFromPlan = 130;
inline constexpr int kAddToPlan = 131;
inline constexpr int kDaysSpin = 134;
inline constexpr int kPrintPlan = 136;
inline constexpr int kPlanList = 142;
inline constexpr int kWeightText = 145;
inline constexpr int kActivity = 146;
inline constexpr int kMaintain = 147;
inline constexpr int kPerWeek = 148;
inline constexpr int kPerMonth = 149;
inline constexpr int kPerQuarter = 150;
inline constexpr int kTargetWeight = 151;
inline constexpr int kDays = 152;
inline constexpr int kWeightSpin = 154;
inline constexpr int kActivitySpin = 155;
inline constexpr int kAverageEnergy = 156;
inline constexpr int kFatPercent = 157;
inline constexpr int kPlanDays = 158;
inline constexpr int kDirection = 159;
inline constexpr int kGraphButton = 218;
} // namespace planner

// The planner's inputs as they are stored, before clamping.
struct CPlannerInputs {
    std::int16_t weight = 180;
    std::int16_t activity = 5;
    std::int16_t days = 60;
};
// "Current Weight", "Activity Level" and "Days" of section "Weight Control Plan", defaults 180,
// 5 and 60. These keys are the planner's own.
CPlannerInputs ReadPlannerInputs(const CSettingsStore& settings);

// Everything the one-page plan printout writes, in its order; the layout is the printer's.
struct CPlanPrintout {
    struct Row {
        std::string fileName;
        CNutrientVector total; // read again from the file; FormatLong writes each value
    };
    struct Line {
        std::string label;
        std::string value;
    };
    std::string title;
    std::vector<Row> rows;
    // "Your current weight: " ... "Average fat content of plan: ".
    std::vector<Line> status;
    std::string willText;              // "With this plan, on average, you will"
    std::string direction;             // "GAIN" or "LOSE", beside the monthly line
    std::array<std::string, 3> change; // per week, per month, per quarter, each with its unit text
    std::string conclusion;            // "In other words, you should weigh ... days."
};

class CWeightControlPlannerModel {
public:
    // Reads the inputs from the settings and lists the diet files of folder (empty: the current
    // directory, under their bare names).
    explicit CWeightControlPlannerModel(CSettingsStore& settings, std::filesystem::path folder = {});
    // The same from given inputs, clamped as stored values are; Done() writes them to settings.
    CWeightControlPlannerModel(CSettingsStore& settings, const CPlannerInputs& inputs,
                               std::filesystem::path folder = {});

    // ---- values
    std::uint16_t Weight() const { return m_nWeight; }
    std::uint16_t Activity() const { return m_nActivity; }
    std::uint16_t Days() const { return m_nDays; }
    std::int16_t Maintain() const { return m_nMaintain; }
    std::int16_t DailyBalance() const { return m_nDailyBalance; }
    bool Gain() const { return m_bGain; }
    std::uint16_t PlanDays() const { return m_nPlanDays; }
    const CNutrientVector& Total() const { return m_vTotal; }
    const CNutrientVector& LastDay() const { return m_vLastDay; }
    const CNutrientVector& Average() const { return m_vAverage; }
    std::uint16_t FatPercent() const { return m_nFatPercent; }
    double PerWeek() const { return m_dPerWeek; }
    double PerMonth() const { return m_dPerMonth; }
    double PerQuarter() const { return m_dPerQuarter; }
    double TargetWeight() const { return m_dTargetWeight; }

    // ---- what the dialog shows
    const std::vector<std::string>& DietFiles() const { return m_dietFiles; } // rows of 129, sorted
    const std::vector<std::string>& Plan() const { return m_plan; }           // rows of 142
    // The text of a static: 145, 146, 147, 148 to 152, 156 to 159; empty for any other id.
    std::string Text(int controlId) const;
    bool IsPrintEnabled() const { return m_bPrintEnabled; }

    // ---- events
    // "&Add to Plan" or a double click in 129: row -1 (no selection) does nothing. A damaged
    // file throws FileError naming it and leaves the plan as it was; a file that cannot be
    // opened counts as a day with nothing eaten.
    CDialogUpdate AddToPlan(int dietFileRow);
    // The same for any diet file name, listed or not.
    CDialogUpdate AddFileToPlan(const std::string& fileName);
    // "&Remove from Plan": row -1 does nothing.
    CDialogUpdate RemoveFromPlan(int planRow);
    // A spin event of 154, 155 or 134; any other id changes nothing.
    CDialogUpdate Spin(int spinId, SpinDirection direction);
    CDialogUpdate SpinWeight(SpinDirection direction);
    CDialogUpdate SpinActivity(SpinDirection direction);
    CDialogUpdate SpinDays(SpinDirection direction);
    // Button 218: with a plan row selected, fileName is the diet file to show in the graph window;
    // otherwise the update asks for a selection.
    CDialogUpdate ShowPlanDayGraph(int planRow, std::string& fileName) const;
    // "&Done": writes weight, activity and days. False when the settings could not be written.
    bool Done();
    // "&Print Plan": what the printout writes; the plan files are read again. Throws FileError for
    // a plan file that has become damaged.
    CPlanPrintout Printout() const;

private:
    void Start(const CPlannerInputs& inputs);
    std::filesystem::path PathOf(const std::string& name) const;
    void UpdateMaintain(CDialogUpdate& update);
    void Recount(CDialogUpdate& update);
    void UpdateProjection(CDialogUpdate& update);
    void UpdateTargetWeight(CDialogUpdate& update);
    void ClearProjection(CDialogUpdate& update);
    void SetText(CDialogUpdate& update, int controlId, std::string text);

    CSettingsStore& m_settings;
    std::filesystem::path m_folder;
    std::vector<std::string> m_dietFiles;
    std::vector<std::string> m_plan;
    // The day total each plan entry added, so that removing it takes away exactly that.
    std::vector<CNutrientVector> m_planTotals;

    std::uint16_t m_nWeight = 180;
    std::uint16_t m_nActivity = 5;
    std::uint16_t m_nDays = 60;
    std::int16_t m_nMaintain = 0;
    std::int16_t m_nDailyBalance = 0;
    bool m_bGain = false;
    std::uint16_t m_nPlanDays = 0;
    CNutrientVector m_vTotal;
    CNutrientVector m_vLastDay;
    CNutrientVector m_vAverage;
    std::uint16_t m_nFatPercent = 0;
    double m_dPerWeek = 0;
    double m_dPerMonth = 0;
    double m_dPerQuarter = 0;
    double m_dTargetWeight = 0;
    bool m_bPrintEnabled = false;
    // Texts of the statics by id.
    std::map<int, std::string> m_texts;
};

} // namespace zel
