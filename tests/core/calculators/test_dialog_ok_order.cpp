// What each calculator dialog's OK writes, and in which order (on an empty settings file every
// key lands in the order it was written), and that nothing before OK writes: Cancel keeps all.
#include "core/analysis/AnalysisGoals.h"
#include "core/calculators/BodyMassIndexModel.h"
#include "core/calculators/CaloricExpenditureModel.h"
#include "core/calculators/CaloricNeedModel.h"
#include "core/calculators/HealthyWeightModel.h"
#include "core/calculators/HeartRateModel.h"
#include "core/calculators/WeightControlPlanner.h"
#include "core/common/Settings.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace zel {
namespace {

// Each dialog is opened on an empty store and confirmed at once, so the expected text also records
// its defaults. These belong to the dialog and not to the program: the opening weight is 180, 200
// or 225 pounds depending on the section.
TEST(CalculatorDialogs, OkWritesEveryInputInItsOrder) {
    struct Case {
        const char* dialog;
        // Gives the dialogs one call signature, although some finish with Save, two need the goals
        // as well, and the planner has a Done without arguments.
        std::function<void(CSettingsStore&, CAnalysisGoals&)> ok;
        const char* written;
        bool requirementsChanged;
    };
    const Case cases[] = {
        {"healthy weight", [](CSettingsStore& s, CAnalysisGoals&) { CHealthyWeightModel(s).Save(s); },
         "[Recommended Weight]\nHeight=68\nAge=0\nSex=0\n", false},
        {"caloric need", [](CSettingsStore& s, CAnalysisGoals& g) { CCaloricNeedModel(s).Ok(s, g); },
         "[Caloric Need]\nAge=40\nWeight=180\nIdeal Weight=180\nActivity=5\nSex=0\n", true},
        {"body mass index", [](CSettingsStore& s, CAnalysisGoals&) { CBodyMassIndexModel(s).Save(s); },
         "[BMI]\nWeight=225\nHeight=66\nMortality=0\nSex=1\n", false},
        {"heart rate", [](CSettingsStore& s, CAnalysisGoals&) { CHeartRateModel(s).Save(s); },
         "[THR]\nAge=40\nPulse=22\n", false},
        {"caloric expenditure",
         [](CSettingsStore& s, CAnalysisGoals& g) { CCaloricExpenditureModel(s).Ok(s, g); },
         "[CalExp]\nCurrent Weight=200\nDuration=45\nActivity=0\n", true},
        {"weight control planner",
         [](CSettingsStore& s, CAnalysisGoals&) {
             CWeightControlPlannerModel(s, s.Path().parent_path()).Done();
         },
         "[Weight Control Plan]\nCurrent Weight=180\nActivity Level=5\nDays=60\n", false},
    };
    for (const Case& c : cases) {
        // A new folder for each case is needed: sections left by an earlier dialog would spoil the
        // whole-file comparison, and keys already present would hide the order of writing.
        test::TempDir dir;
        CSettingsStore settings{dir / "ZEL.INI"};
        CAnalysisGoals goals;
        c.ok(settings, goals);
        EXPECT_EQ(test::TempDir::Read(settings.Path()), c.written) << c.dialog;
        // This relies on the flag being false in a new CAnalysisGoals, since the dialogs that only
        // Save never receive the goals.
        EXPECT_EQ(goals.RequirementsChanged, c.requirementsChanged) << c.dialog;
    }
}

// Moves the inputs of every model without confirming. The favourite activity is left out because
// SetFavorite and DoubleClickActivity store it at once.
TEST(CalculatorDialogs, EventsBeforeOkWriteNothing) {
    test::TempDir dir;
    CSettingsStore settings{dir / "ZEL.INI"};
    CHealthyWeightModel hw(settings);
    hw.Spin(SpinDirection::kUp);
    hw.Click(CHealthyWeightModel::kFemale);
    CCaloricNeedModel cn(settings);
    cn.Spin(CCaloricNeedModel::kAgeSpin, SpinDirection::kUp);
    cn.SelectSexCode(2);
    CBodyMassIndexModel bmi(settings);
    bmi.Spin(CBodyMassIndexModel::kWeightSpin, SpinDirection::kDown);
    bmi.SelectCause(3);
    CHeartRateModel thr(settings);
    thr.Spin(CHeartRateModel::kPulseSpin, SpinDirection::kUp);
    CCaloricExpenditureModel ce(settings);
    ce.Spin(CCaloricExpenditureModel::kDurationSpin, SpinDirection::kUp);
    ce.SelectActivity(5);
    CWeightControlPlannerModel planner(settings, dir.Path());
    planner.SpinDays(SpinDirection::kUp);
    // The first write creates the file, so its absence shows that neither the constructors, which
    // read the settings, nor the events wrote anything.
    EXPECT_FALSE(std::filesystem::exists(settings.Path()));
}

} // namespace
} // namespace zel
