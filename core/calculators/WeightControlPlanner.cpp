/*
 * Keeps the planner's inputs, its list of diet files and the figures derived from them. An event
 * method changes one input or one plan entry, then recomputes what depends on it in a fixed order:
 * maintenance calories or plan average first, then the daily balance, then the rates and the
 * target weight. SetText stores each new text and marks its control in the CDialogUpdate that goes
 * back to the dialog. The plan's names, day totals, running total and day count describe the same
 * entries and have to change together.
 */
#include "core/calculators/WeightControlPlanner.h"

#include "core/analysis/Analysis.h"
#include "core/calculators/Calculators.h"
#include "core/calculators/SpinSteps.h"
#include "core/common/Numbers.h"
#include "core/common/Settings.h"
#include "core/common/StringTable.h"
#include "core/diet/DietFile.h"
#include "core/diet/DietFileList.h"

#include <cstdlib>

namespace zel {

using namespace planner;

namespace {

// The settings section and key names come from the string table by these ids. ReadPlannerInputs
// and Done must use the same ones, or stored values would not be found again.
constexpr unsigned IDS_PLAN_SECTION = 20064;
constexpr unsigned IDS_CURRENT_WEIGHT = 20041;
constexpr unsigned IDS_ACTIVITY_LEVEL = 20042;
constexpr unsigned IDS_DAYS = 20043;

// Start and the spin methods share these limits, so a stored value and a spun one obey the same
// range.
constexpr std::uint16_t kMinWeight = 100, kMaxWeight = 400;
constexpr std::uint16_t kMinActivity = 1, kMaxActivity = 10;
constexpr std::uint16_t kMinDays = 7, kMaxDays = 365;
// Calories that count as one pound of body weight.
constexpr int kCaloriesPerPound = 3200;

// A loss beyond the current weight projects no weight at all.
std::string TargetWeightText(double target) {
    return target < 0 ? "NA " : FormatTenths(target);
}

} // namespace

CPlannerInputs ReadPlannerInputs(const CSettingsStore& settings) {
    std::string section = LoadString(IDS_PLAN_SECTION);
    CPlannerInputs in;
    in.weight = settings.GetSettingInt(section, LoadString(IDS_CURRENT_WEIGHT), 180);
    in.activity = settings.GetSettingInt(section, LoadString(IDS_ACTIVITY_LEVEL), 5);
    in.days = settings.GetSettingInt(section, LoadString(IDS_DAYS), 60);
    return in;
}

// The store is kept by reference for Done, so it must outlive the model. The folder is set before
// Start runs, because Start lists its files.
CWeightControlPlannerModel::CWeightControlPlannerModel(CSettingsStore& settings, std::filesystem::path folder)
    : m_settings(settings), m_folder(std::move(folder)) {
    Start(ReadPlannerInputs(settings));
}

CWeightControlPlannerModel::CWeightControlPlannerModel(CSettingsStore& settings, const CPlannerInputs& inputs,
                                                       std::filesystem::path folder)
    : m_settings(settings), m_folder(std::move(folder)) {
    Start(inputs);
}

void CWeightControlPlannerModel::Start(const CPlannerInputs& inputs) {
    // SetText needs an update to mark, but at construction there is no event to answer, so the
    // marks are dropped and the stored texts remain.
    CDialogUpdate ignored;
    // Listing needs a real directory, so an empty folder becomes "." here, while PathOf leaves the
    // names bare.
    m_dietFiles = ListDietFiles(m_folder.empty() ? std::filesystem::path(".") : m_folder);
    m_nDailyBalance = 0;
    m_nMaintain = 0;
    m_nWeight = LimitStored(inputs.weight, kMinWeight, kMaxWeight);
    SetText(ignored, kWeightText, FormatUnsigned(m_nWeight));
    m_nActivity = LimitStored(inputs.activity, kMinActivity, kMaxActivity);
    SetText(ignored, kActivity, FormatUnsigned(m_nActivity));
    // Needs both weight and activity, so it follows their limiting.
    UpdateMaintain(ignored);
    m_nDays = LimitStored(inputs.days, kMinDays, kMaxDays);
    SetText(ignored, kDays, FormatUnsigned(m_nDays));
    // ClearProjection does not touch the direction, so it gets its empty starting text here.
    m_texts[kDirection] = "";
    ClearProjection(ignored);
    m_vTotal.SetAll(0);
    m_vLastDay.SetAll(0);
    m_nPlanDays = 0;
    m_bPrintEnabled = false;
}

std::filesystem::path CWeightControlPlannerModel::PathOf(const std::string& name) const {
    return m_folder.empty() ? std::filesystem::path(name) : m_folder / name;
}

std::string CWeightControlPlannerModel::Text(int controlId) const {
    auto it = m_texts.find(controlId);
    return it == m_texts.end() ? std::string() : it->second;
}

// Storing and marking belong together: a text changed without its mark would not be rewritten by
// the dialog.
void CWeightControlPlannerModel::SetText(CDialogUpdate& update, int controlId, std::string text) {
    m_texts[controlId] = std::move(text);
    update.Mark(controlId);
}

// Has to run before UpdateProjection, which subtracts the plan's average from m_nMaintain.
void CWeightControlPlannerModel::UpdateMaintain(CDialogUpdate& update) {
    m_nMaintain = MaintenanceCalories(m_nActivity, m_nWeight);
    SetText(update, kMaintain, FormatUnsigned(static_cast<std::uint16_t>(m_nMaintain)));
}

void CWeightControlPlannerModel::ClearProjection(CDialogUpdate& update) {
    SetText(update, kPlanDays, "0");
    for (int id : {kAverageEnergy, kFatPercent, kPerWeek, kPerMonth, kPerQuarter, kTargetWeight})
        SetText(update, id, "");
}

void CWeightControlPlannerModel::Recount(CDialogUpdate& update) {
    SetText(update, kPlanDays, FormatUnsigned(m_nPlanDays));
    // An empty plan has no average, and returning here keeps the division below from getting a
    // zero divisor.
    if (m_nPlanDays == 0)
        return;
    m_vAverage = m_vTotal.Divide(m_nPlanDays);
    m_nFatPercent = FatCaloriePercent(m_vAverage);
    SetText(update, kAverageEnergy, FormatLong(m_vAverage[kEnergy]));
    SetText(update, kFatPercent, FormatUnsigned(m_nFatPercent));
}

void CWeightControlPlannerModel::UpdateTargetWeight(CDialogUpdate& update) {
    // Whole pounds, since the integer division drops the fraction: a balance of 500 over 60 days
    // is 30000 / 3200 = 9, so 180 lbs. becomes 171. A balance of -500 gives -9 and 189. The
    // product is taken in 32 bits because 30000 already comes close to the 16-bit limit.
    std::int32_t loss = static_cast<std::int32_t>(m_nDailyBalance) * m_nDays / kCaloriesPerPound;
    m_dTargetWeight = static_cast<double>(static_cast<std::int32_t>(m_nWeight) - loss);
    SetText(update, kTargetWeight, TargetWeightText(m_dTargetWeight));
}

void CWeightControlPlannerModel::UpdateProjection(CDialogUpdate& update) {
    if (m_nPlanDays == 0) {
        ClearProjection(update);
        return;
    }
    // Calories needed minus calories eaten: 2700 needed and 2200 eaten leave 500, a loss. A
    // negative balance is a gain, and an exact zero reads "LOSE" with rates of zero.
    m_nDailyBalance = static_cast<std::int16_t>(
        static_cast<std::uint16_t>(static_cast<std::int32_t>(m_nMaintain) - m_vAverage[kEnergy]));
    m_bGain = m_nDailyBalance < 0;
    SetText(update, kDirection, m_bGain ? "GAIN" : "LOSE");
    // The magnitude of -32768 is taken in 32 bits so that it stays positive.
    long double b = std::abs(static_cast<std::int32_t>(m_nDailyBalance));
    // The rates keep their fractions, unlike the target weight, and carry no sign because the
    // direction text tells it. A balance of 500 gives 500 * 7 / 3200 = 1.09375 a week and 4.6875
    // over 30 days.
    m_dPerWeek = static_cast<double>(b * 7 / kCaloriesPerPound);
    m_dPerMonth = static_cast<double>(b * 30 / kCaloriesPerPound);
    m_dPerQuarter = static_cast<double>(b * 90 / kCaloriesPerPound);
    SetText(update, kPerWeek, FormatTenths(m_dPerWeek));
    SetText(update, kPerMonth, FormatTenths(m_dPerMonth));
    SetText(update, kPerQuarter, FormatTenths(m_dPerQuarter));
    UpdateTargetWeight(update);
}

CDialogUpdate CWeightControlPlannerModel::AddToPlan(int dietFileRow) {
    if (dietFileRow < 0 || dietFileRow >= static_cast<int>(m_dietFiles.size()))
        return {};
    return AddFileToPlan(m_dietFiles[static_cast<std::size_t>(dietFileRow)]);
}

CDialogUpdate CWeightControlPlannerModel::AddFileToPlan(const std::string& fileName) {
    // Read before anything changes, so that a damaged file leaves the plan as it was.
    CNutrientVector day = ReadDayNutrients(PathOf(fileName));
    CDialogUpdate update;
    // The same file may be added repeatedly; each time counts as one more day with its own row and
    // total.
    m_plan.push_back(fileName);
    m_planTotals.push_back(day);
    update.Mark(kPlanList);
    m_vLastDay = day;
    m_vTotal += m_vLastDay;
    ++m_nPlanDays;
    // Recount comes first because the projection reads the average it computes.
    Recount(update);
    UpdateProjection(update);
    // The button changes state only when the first entry arrives, so later additions do not mark
    // it.
    if (m_plan.size() == 1) {
        m_bPrintEnabled = true;
        update.Mark(kPrintPlan);
    }
    return update;
}

CDialogUpdate CWeightControlPlannerModel::RemoveFromPlan(int planRow) {
    if (planRow < 0 || planRow >= static_cast<int>(m_plan.size()))
        return {};
    CDialogUpdate update;
    auto row = static_cast<std::size_t>(planRow);
    // Copied before the erase below destroys it. Using the stored total rather than reading the
    // file again keeps m_vTotal exact even if the file has changed since it was added.
    m_vLastDay = m_planTotals[row];
    // Both lists lose the same row, so that an index goes on meaning the same entry in each.
    m_plan.erase(m_plan.begin() + planRow);
    m_planTotals.erase(m_planTotals.begin() + planRow);
    update.Mark(kPlanList);
    m_vTotal -= m_vLastDay;
    --m_nPlanDays;
    Recount(update);
    UpdateProjection(update);
    if (m_plan.empty()) {
        m_bPrintEnabled = false;
        update.Mark(kPrintPlan);
    }
    return update;
}

CDialogUpdate CWeightControlPlannerModel::Spin(int spinId, SpinDirection direction) {
    switch (spinId) {
    case kWeightSpin:
        return SpinWeight(direction);
    case kActivitySpin:
        return SpinActivity(direction);
    case kDaysSpin:
        return SpinDays(direction);
    default:
        return {};
    }
}

CDialogUpdate CWeightControlPlannerModel::SpinWeight(SpinDirection direction) {
    CDialogUpdate update;
    // When SpinStep reports no step, the empty update goes back and no control is rewritten.
    if (!SpinStep(m_nWeight, direction, kMinWeight, kMaxWeight))
        return update;
    SetText(update, kWeightText, FormatUnsigned(m_nWeight));
    UpdateMaintain(update);
    UpdateProjection(update);
    return update;
}

CDialogUpdate CWeightControlPlannerModel::SpinActivity(SpinDirection direction) {
    CDialogUpdate update;
    if (!SpinStep(m_nActivity, direction, kMinActivity, kMaxActivity))
        return update;
    SetText(update, kActivity, FormatUnsigned(m_nActivity));
    UpdateMaintain(update);
    UpdateProjection(update);
    return update;
}

// The number of days affects neither the maintenance calories nor the rates, so of the projection
// only the target weight is worked out again.
CDialogUpdate CWeightControlPlannerModel::SpinDays(SpinDirection direction) {
    CDialogUpdate update;
    if (!SpinStep(m_nDays, direction, kMinDays, kMaxDays))
        return update;
    SetText(update, kDays, FormatUnsigned(m_nDays));
    // Without a plan there is nothing to project; the target weight stays empty.
    if (m_nPlanDays != 0)
        UpdateTargetWeight(update);
    return update;
}

CDialogUpdate CWeightControlPlannerModel::ShowPlanDayGraph(int planRow, std::string& fileName) const {
    CDialogUpdate update;
    // Cleared first, so a caller never finds an old name beside the message below.
    fileName.clear();
    if (planRow < 0 || planRow >= static_cast<int>(m_plan.size())) {
        update.message = "Please select an item in your plan first.";
        return update;
    }
    fileName = PathOf(m_plan[static_cast<std::size_t>(planRow)]).string();
    return update;
}

bool CWeightControlPlannerModel::Done() {
    std::string section = LoadString(IDS_PLAN_SECTION);
    bool ok = m_settings.WriteSettingInt(section, LoadString(IDS_CURRENT_WEIGHT), m_nWeight);
    // The call stands before "&& ok" so that it runs even after an earlier write failed; the other
    // way round, one failure would skip the remaining values.
    ok = m_settings.WriteSettingInt(section, LoadString(IDS_ACTIVITY_LEVEL), m_nActivity) && ok;
    ok = m_settings.WriteSettingInt(section, LoadString(IDS_DAYS), m_nDays) && ok;
    return ok;
}

// Expects a plan with at least one entry, the state in which IsPrintEnabled is true; the average
// and rates are taken as last computed.
CPlanPrintout CWeightControlPlannerModel::Printout() const {
    CPlanPrintout p;
    p.title = "Velmora - Weight Control Planner";
    // The rows are read from disk now, while the averages below rest on the totals kept when the
    // files were added.
    for (const std::string& name : m_plan)
        p.rows.push_back({name, ReadDayNutrients(PathOf(name))});
    p.status = {
        {"Your current weight: ", FormatUnsigned(m_nWeight) + " lbs."},
        {"Your activity level [1 = sedentary to 10 = strenuous]: ", FormatUnsigned(m_nActivity)},
        {"Calories needed to maintain weight: ",
         FormatUnsigned(static_cast<std::uint16_t>(m_nMaintain)) + " calories a day."},
        {"Average caloric intake from plan: ", FormatLong(m_vAverage[kEnergy]) + " calories a day."},
        {"Average fat content of plan: ", FormatUnsigned(m_nFatPercent) + "%."},
    };
    p.willText = "With this plan, on average, you will";
    p.direction = m_bGain ? "GAIN" : "LOSE";
    p.change = {FormatTenths(m_dPerWeek) + " lbs. per week.", FormatTenths(m_dPerMonth) + " lbs. per month.",
                FormatTenths(m_dPerQuarter) + " lbs. per quarter."};
    p.conclusion = "In other words, you should weigh " + TargetWeightText(m_dTargetWeight) + " lbs. in " +
                   FormatUnsigned(m_nDays) + " days.";
    return p;
}

} // namespace zel
