/*
 * Checks the weight control planner, which adds up day files into a plan and projects the weight
 * after a number of days. The path is the same throughout: stored inputs are limited and give the
 * maintenance calories, the plan gives an average energy, and the difference between the two
 * drives direction, rates and target weight. Adding, removing and spinning return the controls to
 * redraw, and an empty update means that nothing changed. Inputs reach the settings only through
 * Done. A plan day is remembered with the nutrients it had when added, so later changes to its
 * file do not disturb the totals.
 */
#include "core/calculators/WeightControlPlanner.h"

#include "core/common/FileError.h"
#include "core/common/Settings.h"
#include "support/DayFiles.h"

#include <gtest/gtest.h>

using namespace zel;
using namespace zel::planner;
using zel::test::DayFiles;

namespace {

// Holds one folder for both the day files and the settings. The member order matters because the
// settings path is built from files. Store and the writing of day files must come before Open,
// since the model reads the inputs and lists the folder when it is built.
struct PlannerWorld {
    DayFiles files;
    CSettingsStore settings{files / "ZEL.INI"};

    void Store(int weight, int activity, int days) {
        settings.WriteSettingInt("Weight Control Plan", "Current Weight", weight);
        settings.WriteSettingInt("Weight Control Plan", "Activity Level", activity);
        settings.WriteSettingInt("Weight Control Plan", "Days", days);
    }
    CWeightControlPlannerModel Open() { return CWeightControlPlannerModel(settings, files.Path()); }
};

// Gathers the texts that depend on the plan, in a fixed order, so that one comparison shows which
// of them an action filled, changed or left alone.
std::vector<std::string> Projection(const CWeightControlPlannerModel& m) {
    std::vector<std::string> texts;
    for (int id : {kPlanDays, kAverageEnergy, kFatPercent, kDirection, kPerWeek, kPerMonth, kPerQuarter,
                   kTargetWeight})
        texts.push_back(m.Text(id));
    return texts;
}

} // namespace

TEST(WeightControlPlanner, OpensWithTheDefaultsAndAnEmptyPlan) {
    PlannerWorld w;
    CWeightControlPlannerModel m = w.Open();
    EXPECT_EQ(m.Text(kWeightText), "180");
    EXPECT_EQ(m.Text(kActivity), "5");
    EXPECT_EQ(m.Text(kDays), "60");
    EXPECT_EQ(m.Text(kMaintain), "2520");
    // Without a plan the number of days reads 0 and the other texts are blank, not zero, because
    // there is no average to project from.
    EXPECT_EQ(Projection(m), (std::vector<std::string>{"0", "", "", "", "", "", "", ""}));
    EXPECT_FALSE(m.IsPrintEnabled());
    EXPECT_TRUE(m.Plan().empty());
}

TEST(WeightControlPlanner, StoredInputsAreClampedAndGiveTheMaintenanceCalories) {
    struct Case {
        int weight, activity, days;
        std::uint16_t shownWeight, shownActivity, shownDays;
        const char* maintain;
    };
    // The limits are 100 to 400 pounds, activity 1 to 10 and 7 to 365 days. The maintenance text
    // uses the limited values: 50 pounds at activity 0 is computed as 100 pounds at activity 1,
    // which gives 1080.
    const Case cases[] = {
        {100, 1, 7, 100, 1, 7, "1080"},
        {400, 10, 365, 400, 10, 365, "7200"},
        {150, 3, 60, 150, 3, 60, "1859"},
        {50, 0, 5, 100, 1, 7, "1080"},
        {401, 11, 366, 400, 10, 365, "7200"},
        // The values are unsigned: a negative stored number is a large one.
        {-5, -1, -7, 400, 10, 365, "7200"},
    };
    for (const Case& c : cases) {
        PlannerWorld w;
        w.Store(c.weight, c.activity, c.days);
        CWeightControlPlannerModel m = w.Open();
        EXPECT_EQ(m.Weight(), c.shownWeight) << c.weight;
        EXPECT_EQ(m.Activity(), c.shownActivity) << c.activity;
        EXPECT_EQ(m.Days(), c.shownDays) << c.days;
        EXPECT_EQ(m.Text(kMaintain), c.maintain) << c.weight << " " << c.activity;
    }
}

TEST(WeightControlPlanner, ProjectionOfAOneDayPlan) {
    struct Case {
        std::int32_t energy;
        std::vector<std::string> projection;
    };
    // With 2000 calories the balance is 2520 - 2000 = 520. Per week that is 520 x 7 / 3200 = 1.14
    // pounds, shown as 1.1; a quarter of 90 days gives 14.6, where the decimal no longer fits and
    // is cut. Over the 60 default days 9.75 pounds are cut to 9, so the target is 171. A balance
    // of exactly 0 still reads LOSE.
    const Case cases[] = {
        {2000, {"1", "2000", "37", "LOSE", "1.1", "4.9", "14", "171"}},
        // A balance of -400: the loss of -7.5 pounds truncates to -7.
        {2920, {"1", "2920", "25", "GAIN", "0.9", "3.8", "11", "187"}},
        {2520, {"1", "2520", "29", "LOSE", ".0", ".0", ".0", "180"}},
    };
    for (const Case& c : cases) {
        PlannerWorld w;
        w.files.Write("day.qd", c.energy, 100, 250, 80);
        CWeightControlPlannerModel m = w.Open();
        // AddToPlan takes an index into this list, so the test stops here if the folder was not
        // listed as expected.
        ASSERT_EQ(m.DietFiles(), std::vector<std::string>{"day.qd"});
        CDialogUpdate u = m.AddToPlan(0);
        EXPECT_EQ(Projection(m), c.projection) << c.energy;
        EXPECT_TRUE(u.Has(kPlanList) && u.Has(kPrintPlan) && u.Has(kTargetWeight));
        EXPECT_TRUE(m.IsPrintEnabled());
    }
}

TEST(WeightControlPlanner, AddingAndRemovingPlanDays) {
    PlannerWorld w;
    w.files.Write("a.qd", 2000, 100, 250, 80);
    w.files.Write("b.qd", 3000, 100, 250, 80);
    CWeightControlPlannerModel m = w.Open();
    EXPECT_TRUE(m.AddToPlan(-1).Empty());
    m.AddToPlan(0);
    // The same file may be in the plan more than once, and each entry counts as a day of its own.
    m.AddToPlan(0);
    m.AddToPlan(1);
    EXPECT_EQ(m.Plan(), (std::vector<std::string>{"a.qd", "a.qd", "b.qd"}));
    EXPECT_EQ(m.Text(kPlanDays), "3");
    EXPECT_EQ(m.Text(kAverageEnergy), "2333"); // 7000 / 3
    EXPECT_EQ(m.Total()[kEnergy], 7000);
    CDialogUpdate removed = m.RemoveFromPlan(0);
    // Two days remain, so the print button keeps its state and is not reported. The first add does
    // report it, because that is when printing becomes possible.
    EXPECT_FALSE(removed.Has(kPrintPlan));
    EXPECT_EQ(m.Plan(), (std::vector<std::string>{"a.qd", "b.qd"}));
    EXPECT_EQ(m.Text(kAverageEnergy), "2500");
    // With two entries left, index 2 is just past the end and is ignored.
    EXPECT_TRUE(m.RemoveFromPlan(2).Empty());
    // The higher index goes first. Removing entry 0 first would move the other one down and leave
    // index 1 pointing at nothing.
    m.RemoveFromPlan(1);
    m.RemoveFromPlan(0);
    EXPECT_EQ(m.Total(), CNutrientVector{});
    EXPECT_FALSE(m.IsPrintEnabled());
    // The direction is not among the texts an empty plan clears.
    EXPECT_EQ(Projection(m), (std::vector<std::string>{"0", "", "", "LOSE", "", "", "", ""}));
}

TEST(WeightControlPlanner, RemovingTakesAwayWhatTheDayAdded) {
    // The file changes while it is in the plan; removing it must not leave a phantom total.
    PlannerWorld w;
    auto path = w.files.Write("a.qd", 2000, 100, 250, 80);
    CWeightControlPlannerModel m = w.Open();
    m.AddToPlan(0);
    std::filesystem::remove(path);
    // Reading the file again here would fail to open it and count as a day with nothing eaten, so
    // the 2000 calories would stay in the total.
    m.RemoveFromPlan(0);
    EXPECT_EQ(m.Total(), CNutrientVector{});
}

TEST(WeightControlPlanner, UnreadableAndDamagedPlanFiles) {
    PlannerWorld w;
    w.files.Dir().WriteBytes("junk.qd", {0x01, 0x00, 0xFF, 0xFF});
    CWeightControlPlannerModel m = w.Open();
    // The error must be raised before the plan is touched, so that neither the list nor the day
    // count includes a half-added file.
    EXPECT_THROW(m.AddToPlan(0), FileError);
    EXPECT_TRUE(m.Plan().empty()) << "a damaged file leaves the plan as it was";
    EXPECT_EQ(m.Text(kPlanDays), "0");
    // A file that cannot be opened is a day with nothing eaten.
    m.AddFileToPlan("missing.qd");
    EXPECT_EQ(m.Text(kAverageEnergy), "0");
    EXPECT_EQ(m.Text(kDirection), "LOSE");
    EXPECT_EQ(m.Text(kPerWeek), "5.5"); // 2520 x 7 / 3200 = 5.5125
}

TEST(WeightControlPlanner, ATargetBelowZeroIsNotAWeight) {
    PlannerWorld w;
    w.Store(400, 10, 365);
    CWeightControlPlannerModel m = w.Open();
    m.AddFileToPlan("nothing.qd"); // balance 7200: a loss of 821 pounds
    // 7200 x 365 / 3200 = 821.25, cut to 821, and 400 - 821 = -421. The model keeps the number,
    // and only the text replaces it.
    EXPECT_EQ(m.TargetWeight(), -421.0);
    EXPECT_EQ(m.Text(kTargetWeight), "NA ");
}

TEST(WeightControlPlanner, SpinButtons) {
    PlannerWorld w;
    w.files.Write("a.qd", 2000, 100, 250, 80);
    w.Store(400, 10, 365);
    CWeightControlPlannerModel m = w.Open();
    // The three spins share one signature, so each limit can be checked in the same way through
    // member pointers.
    for (auto spin : {&CWeightControlPlannerModel::SpinWeight, &CWeightControlPlannerModel::SpinActivity,
                      &CWeightControlPlannerModel::SpinDays})
        EXPECT_TRUE((m.*spin)(SpinDirection::kUp).Empty()) << "at the limit nothing changes";
    // A plan is needed from here on, because the spins below report projection texts only when
    // there is something to project.
    m.AddToPlan(0);

    CDialogUpdate days = m.SpinDays(SpinDirection::kDown);
    // The days affect neither the balance nor the rates per week, month and quarter, which are
    // based on fixed periods.
    EXPECT_EQ(days.controls, (std::vector<int>{kDays, kTargetWeight})) << "only the days and the target";
    EXPECT_EQ(m.Text(kDays), "364");

    CDialogUpdate weight = m.SpinWeight(SpinDirection::kDown);
    EXPECT_EQ(m.Text(kWeightText), "399");
    // Activity 10 means 18 calories per pound, so 399 x 18 = 7182. A new maintenance value shifts
    // the balance, and with it the whole projection.
    EXPECT_EQ(m.Text(kMaintain), "7182");
    EXPECT_TRUE(weight.Has(kMaintain) && weight.Has(kPerWeek) && weight.Has(kTargetWeight));

    CDialogUpdate activity = m.Spin(kActivitySpin, SpinDirection::kDown);
    EXPECT_EQ(m.Text(kActivity), "9");
    EXPECT_TRUE(activity.Has(kMaintain) && activity.Has(kDirection));
    EXPECT_TRUE(m.Spin(kActivity, SpinDirection::kDown).Empty()) << "146 is the text, not the spin button";

    PlannerWorld low;
    low.Store(100, 1, 7);
    CWeightControlPlannerModel l = low.Open();
    for (auto spin : {&CWeightControlPlannerModel::SpinWeight, &CWeightControlPlannerModel::SpinActivity,
                      &CWeightControlPlannerModel::SpinDays})
        EXPECT_TRUE((l.*spin)(SpinDirection::kDown).Empty());
    // Without a plan the days change nothing else: the target weight stays empty.
    EXPECT_EQ(l.SpinDays(SpinDirection::kUp).controls, std::vector<int>{kDays});
    EXPECT_EQ(l.Text(kTargetWeight), "");
}

TEST(WeightControlPlanner, GraphButtonNeedsAPlanSelection) {
    PlannerWorld w;
    w.files.Write("a.qd", 2000, 100, 250, 80);
    CWeightControlPlannerModel m = w.Open();
    std::string file = "x";
    EXPECT_EQ(m.ShowPlanDayGraph(-1, file).message, "Please select an item in your plan first.");
    // The output name is cleared even when nothing is selected, so a caller cannot go on with an
    // old file name.
    EXPECT_EQ(file, "");
    m.AddToPlan(0);
    EXPECT_TRUE(m.ShowPlanDayGraph(0, file).message.empty());
    // The plan lists bare names, but the graph gets the full path in the planner's folder.
    EXPECT_EQ(file, (w.files / "a.qd").string());
}

TEST(WeightControlPlanner, DoneStoresTheInputs) {
    PlannerWorld w;
    CWeightControlPlannerModel m = w.Open();
    m.SpinWeight(SpinDirection::kUp);
    m.SpinDays(SpinDirection::kDown);
    EXPECT_FALSE(std::filesystem::exists(w.files / "ZEL.INI")) << "nothing is stored before Done";
    // The test reads the settings back only if Done reports success.
    ASSERT_TRUE(m.Done());
    CPlannerInputs stored = ReadPlannerInputs(w.settings);
    EXPECT_EQ(stored.weight, 181);
    // The activity was never spun, but Done writes it along with the two changed inputs.
    EXPECT_EQ(stored.activity, 5);
    EXPECT_EQ(stored.days, 59);
}

TEST(WeightControlPlanner, Printout) {
    PlannerWorld w;
    w.files.Write("a.qd", 2000, 100, 250, 80);
    CWeightControlPlannerModel m = w.Open();
    m.AddToPlan(0);
    CPlanPrintout p = m.Printout();
    EXPECT_EQ(p.title, "Velmora - Weight Control Planner");
    ASSERT_EQ(p.rows.size(), 1u);
    EXPECT_EQ(p.rows[0].fileName, "a.qd");
    // The energy given first to Write is the second element here, so the order of the nutrient
    // vector differs from that of the arguments.
    EXPECT_EQ(p.rows[0].total, (CNutrientVector{100, 2000, 100, 250, 80}));
    ASSERT_EQ(p.status.size(), 5u);
    EXPECT_EQ(p.status[0].label + p.status[0].value, "Your current weight: 180 lbs.");
    EXPECT_EQ(p.status[1].label + p.status[1].value,
              "Your activity level [1 = sedentary to 10 = strenuous]: 5");
    EXPECT_EQ(p.status[2].value, "2520 calories a day.");
    EXPECT_EQ(p.status[3].value, "2000 calories a day.");
    EXPECT_EQ(p.status[4].label + p.status[4].value, "Average fat content of plan: 37%.");
    EXPECT_EQ(p.direction, "LOSE");
    EXPECT_EQ(p.change, (std::array<std::string, 3>{"1.1 lbs. per week.", "4.9 lbs. per month.",
                                                    "14 lbs. per quarter."}));
    // The sentence combines the target weight and the days of the dialog: 180 less the 9 whole
    // pounds lost in 60 days.
    EXPECT_EQ(p.conclusion, "In other words, you should weigh 171 lbs. in 60 days.");
}
