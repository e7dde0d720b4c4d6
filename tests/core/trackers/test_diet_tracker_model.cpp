/*
 * These tests check how a day's nutrient totals become energy values, and how the tracker model
 * keeps its texts, buttons, panels and graph in step with the days on record. Most build a scratch
 * folder of day files, open a model on it, call Initialise and then act through a user and a
 * selected day file. Each day sits in the user's flat m_values as four 16-bit numbers: protein,
 * carbohydrate, fat and total energy. Changes stay in memory until Save writes dt.dat.
 */
#include "core/trackers/DietTrackerModel.h"

#include "support/DayFiles.h"

#include <gtest/gtest.h>

using namespace zel;
using namespace zel::diet_tracker;
using zel::test::DayFiles;
using zel::test::TempDir;

namespace {

// The panels run fat, carbohydrate, protein, which is not the stored order of protein,
// carbohydrate, fat, so expected arrays must follow the panels.
std::array<int, 3> PanelPercents(const CDietTrackerModel& m) {
    auto p = m.Panels();
    return {p[0].floodPercent, p[1].floodPercent, p[2].floodPercent};
}

// EXPECT_EQ is used because gtest's ASSERT macros need a function that returns void. A mismatch is
// therefore reported while the test goes on with the state of kClearAll.
bool DayButtonsEnabled(const CDietTrackerModel& m) {
    EXPECT_EQ(m.IsEnabled(kClearAll), m.IsEnabled(kDeleteLastEntry)) << "the day buttons switch together";
    return m.IsEnabled(kClearAll);
}

// Call this only while a user is selected: CurrentUser() is -1 once the last user is deleted.
std::vector<std::uint16_t> Values(const CDietTrackerModel& m) {
    return m.Tracker().GetAt(m.CurrentUser()).m_values;
}

} // namespace

TEST(DietDayFromTotals, EnergyPartsAndTheReconcileRule) {
    struct Case {
        CNutrientVector total; // weight, energy, protein, carbohydrate, fat
        CDietDay day;          // protein, carbohydrate, fat, total energy
    };
    // Each part is grams times 4.1 or 9.3, cut to a whole number. In the first row 409 + 1024 +
    // 744 = 2177 exceeds 2000, so carbohydrate becomes 2000 - 409 - 744 = 847. In the last row the
    // wrap takes 65536 off: 65599 gives 63 and 70000 gives 4464.
    const Case cases[] = {
        // 100 x 4.1 lies just below 410; 2177 > 2000 and F + P < 2000, so C takes the rest.
        {{1, 2000, 100, 250, 80}, {409, 847, 744, 2000}},
        // 4.1 as a double lies below 4.1 and 9.3 above 9.3: 10 x 4.1 gives 40 even where double
        // arithmetic rounds the product up to 41; 10 x 9.3 gives 93.
        {{1, 2000, 10, 10, 10}, {40, 40, 93, 2000}},
        // Only fat, more than the total: F = T. Only protein: P = T.
        {{1, 100, 0, 0, 20}, {0, 0, 100, 100}},
        {{1, 100, 50, 0, 0}, {100, 0, 0, 100}},
        // F + P reach the total: all four stay as they are.
        {{1, 2000, 300, 10, 100}, {1229, 40, 930, 2000}},
        // Protein and fat without carbohydrate above the total: nothing to give the rest to.
        {{1, 500, 50, 0, 50}, {204, 0, 465, 500}},
        // Parts within the total stay.
        {{1, 3000, 100, 250, 80}, {409, 1024, 744, 3000}},
        // 16-bit values: 16000 x 4.1 = 65599.99.. wraps to 63, an energy of 70000 to 4464.
        {{1, 70000, 16000, 0, 0}, {63, 0, 0, 4464}},
    };
    // Energy and protein are printed because together they tell the rows apart when one fails.
    for (const Case& c : cases)
        EXPECT_EQ(DietDayFromTotals(c.total), c.day) << c.total[kEnergy] << " " << c.total[kProtein];
}

TEST(AverageDietDays, PercentagesRoundUpFromSevenTenths) {
    CDietAverages one = AverageDietDays({400, 1000, 600, 2000});
    EXPECT_EQ(one.total, 2000);
    EXPECT_EQ(one.fatPercent, 30);
    EXPECT_EQ(one.carbohydratePercent, 50);
    EXPECT_EQ(one.proteinPercent, 20);

    // Two days in one flat list. Carbohydrate and fat sit at fixed offsets within each group of
    // four. The protein share is 336 of 1000, or 33.6 per cent, just below the point where
    // rounding goes up.
    CDietAverages r = AverageDietDays({336, 664, 0, 1000, 337, 663, 0, 1000});
    EXPECT_EQ(r.protein, 336); // (336 + 337) / 2
    EXPECT_EQ(r.proteinPercent, 33);
    // One more unit of protein crosses the limit: 33.7 becomes 34, while 66.3 stays 66.
    CDietAverages up = AverageDietDays({337, 663, 0, 1000});
    EXPECT_EQ(up.proteinPercent, 34); // 33.7 per cent
    EXPECT_EQ(up.carbohydratePercent, 66);

    // An incomplete group at the end is not a day; an average total of 0 shows no shares.
    EXPECT_EQ(AverageDietDays({400, 1000, 600, 2000, 9, 9}).total, 2000);
    // Shares are parts of the average total, so a total of 0 would otherwise mean dividing by
    // zero.
    CDietAverages zero = AverageDietDays({100, 100, 100, 0});
    EXPECT_EQ(zero.fatPercent + zero.carbohydratePercent + zero.proteinPercent, 0);
    EXPECT_EQ(AverageDietDays({}).total, 0);
}

TEST(DietTrackerModel, OpeningWithoutFilesThenAddingAUser) {
    DayFiles files;
    CDietTrackerModel model(files.Path());
    model.Initialise();
    EXPECT_TRUE(model.DietFiles().empty());
    EXPECT_EQ(model.SelectedDietFile(), -1);
    EXPECT_FALSE(model.IsEnabled(kAddDay));
    // Until a user is shown, the texts hold these opening values. Adding Ann replaces them with
    // real counts, and even the unit changes from Cal to kcal.
    EXPECT_EQ(model.DayCountText(), "999 days");
    EXPECT_EQ(model.AverageEnergyText(), "9999 Cal/day");
    EXPECT_TRUE(model.AddDay().Empty()) << "no user";

    model.AddUser("Ann");
    EXPECT_TRUE(model.IsEnabled(kAddDay));
    EXPECT_EQ(model.DayCountText(), "0 days");
    EXPECT_EQ(model.AverageEnergyText(), "0 kcal/day");
    EXPECT_FALSE(DayButtonsEnabled(model));
    // Ann exists but no day file is selected, so the press still returns an update, yet records no
    // day.
    CDialogUpdate pressed = model.AddDay();
    EXPECT_TRUE(pressed.Has(kFatPanel) && pressed.Has(kAverageEnergy));
    EXPECT_FALSE(pressed.Has(kDayCount)) << "without a file only the panels refresh";
    EXPECT_TRUE(Values(model).empty());
}

TEST(DietTrackerModel, RecordingAndDeletingADay) {
    DayFiles files;
    files.Write("monday.qd", 2000, 100, 250, 80);
    files.Write("Apple.QD", 1000, 10, 10, 10);
    files.Write("notes.txt", 1, 1, 1, 1);
    CDietTrackerModel model(files.Path());
    model.Initialise();
    // The extension matches in either case, notes.txt is left out and the list is sorted. The
    // indices passed to SelectDietFile refer to this order.
    EXPECT_EQ(model.DietFiles(), (std::vector<std::string>{"Apple.QD", "monday.qd"}));
    EXPECT_EQ(model.SelectedDietFile(), 0);
    model.AddUser("Ann");
    model.SelectDietFile(1);

    CDialogUpdate added = model.AddDay();
    // The same totals as the first row of the conversion test, now read from a file, so
    // carbohydrate again takes the remainder of 847.
    EXPECT_EQ(Values(model), (std::vector<std::uint16_t>{409, 847, 744, 2000}));
    EXPECT_TRUE(added.Has(kClearAll) && added.Has(kGraph));
    EXPECT_TRUE(DayButtonsEnabled(model));
    EXPECT_EQ(model.DayCountText(), "1 day");
    EXPECT_EQ(model.AverageEnergyText(), "2000 kcal/day");
    // The shares are cut separately and need not reach 100: here they add up to 99.
    EXPECT_EQ(PanelPercents(model), (std::array<int, 3>{37, 42, 20})); // 372, 423.5, 204.5 per mille
    EXPECT_EQ(model.Graph().numPoints, 1);
    // One series per nutrient in stored order. The total energy is not drawn.
    EXPECT_EQ(model.Graph().sets, (std::vector<std::vector<float>>{{409.0f}, {847.0f}, {744.0f}}));

    model.AddDay();
    EXPECT_EQ(model.DayCountText(), "2 days");
    // One deletion takes off a whole day of four values, so the buttons stay enabled until the
    // second call removes the last day.
    model.DeleteLastEntry();
    EXPECT_TRUE(DayButtonsEnabled(model));
    model.DeleteLastEntry();
    EXPECT_FALSE(DayButtonsEnabled(model));
    EXPECT_EQ(model.DayCountText(), "0 days");
    EXPECT_EQ(model.AverageEnergyText(), "0 kcal/day");
    EXPECT_EQ(PanelPercents(model), (std::array<int, 3>{0, 0, 0}));
    // With no days left each series holds a single zero rather than being empty.
    EXPECT_EQ(model.Graph().sets, (std::vector<std::vector<float>>{{0.0f}, {0.0f}, {0.0f}}));
    EXPECT_TRUE(model.DeleteLastEntry().Empty());
}

TEST(DietTrackerModel, UnreadableAndDamagedDayFiles) {
    DayFiles files;
    files.Write("gone.qd", 2000, 100, 250, 80);
    files.Dir().WriteBytes("junk.qd", {0x01, 0x00, 0xFF, 0xFF});
    CDietTrackerModel model(files.Path());
    model.Initialise();
    model.AddUser("Ann");
    // Removed only after Initialise has listed it, so the name can still be selected at index 0.
    // Removing it earlier would keep it off the list.
    std::filesystem::remove(files / "gone.qd");
    model.SelectDietFile(0);
    EXPECT_TRUE(model.AddDay().message.empty());
    // A missing file gives no message and still counts as a day, with four zeros.
    EXPECT_EQ(Values(model), (std::vector<std::uint16_t>{0, 0, 0, 0})) << "a file that cannot be opened";

    model.SelectDietFile(1);
    CDialogUpdate damaged = model.AddDay();
    EXPECT_NE(damaged.message.find("junk.qd"), std::string::npos) << damaged.message;
    // The four values are the zeros from the missing file; the damaged one added none.
    EXPECT_EQ(Values(model).size(), 4u) << "a damaged file records nothing";
}

TEST(DietTrackerModel, UsersAndTheirDays) {
    DayFiles files;
    CDietTracker stored;
    // The second day's 40000 is above the signed 16-bit limit of 32767. The average reads it
    // unsigned, (2000 + 40000) / 2 = 21000, while the graph draws 40000 - 65536 = -25536.
    stored.GetAt(stored.AddUser("Ann")).m_values = {400, 1000, 600, 2000, 40000, 0, 0, 40000};
    stored.AddUser("Bob");
    SaveTrackerFile(files / "dt.dat", stored);
    CDietTrackerModel model(files.Path());
    model.Initialise();
    EXPECT_EQ(model.UserNames(), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(model.CurrentUser(), 0);
    EXPECT_EQ(model.DayCountText(), "2 days");
    EXPECT_EQ(model.AverageEnergyText(), "21000 kcal/day");
    EXPECT_EQ(model.Graph().sets[0], (std::vector<float>{400.0f, -25536.0f}))
        << "values drawn as signed 16 bits";

    model.SelectUser(1);
    EXPECT_EQ(model.DayCountText(), "0 days");
    EXPECT_FALSE(DayButtonsEnabled(model));
    model.SelectUser(-1);
    EXPECT_EQ(model.DayCountText(), "0 days") << "without a selection no one's days stay on show";
    EXPECT_EQ(model.AverageEnergyText(), "0 kcal/day");
    model.SelectUser(0);
    EXPECT_TRUE(DayButtonsEnabled(model));
    model.ClearAll();
    EXPECT_TRUE(Values(model).empty());
    EXPECT_FALSE(DayButtonsEnabled(model));

    // With Ann gone, Bob moves down to index 0 and becomes the current user.
    model.DeleteUser();
    EXPECT_EQ(model.UserNames(), std::vector<std::string>{"Bob"});
    EXPECT_EQ(model.CurrentUser(), 0);
    model.DeleteUser();
    EXPECT_EQ(model.CurrentUser(), -1);
    for (int id : {kAddDay, kDeleteLastEntry, kClearAll, kDeleteUser})
        EXPECT_FALSE(model.IsEnabled(id)) << id;
    // The texts go to zero, not back to the opening values of 999 days and 9999 Cal/day.
    EXPECT_EQ(model.DayCountText(), "0 days") << "nothing of the deleted user stays on show";
    EXPECT_EQ(model.AverageEnergyText(), "0 kcal/day");

    EXPECT_EQ(model.AddUser("").message, "Please enter a name first.");
    model.AddUser("Cy");
    EXPECT_TRUE(model.IsEnabled(kAddDay));
    EXPECT_TRUE(model.IsEnabled(kDeleteUser));
}

TEST(DietTrackerModel, GraphStyles) {
    DayFiles files;
    CDietTrackerModel model(files.Path());
    model.Initialise();
    // The reference is taken once and read again after each SelectGraphStyle, so the test relies
    // on the model changing its graph in place.
    const CTrackerGraph& g = model.Graph();
    EXPECT_EQ(g.graphType, 8);
    EXPECT_EQ(g.graphStyle, 2);
    EXPECT_EQ(g.colours, (std::vector<int>{2, 0, 12}));
    EXPECT_EQ(g.legends, (std::vector<std::string>{"Pro", "Car", "Fat"}));
    // Row 1 selects style 0 and row 0 selects style 2, the opening one. Row 2 does not exist and
    // gives an empty update.
    model.SelectGraphStyle(1);
    EXPECT_EQ(g.graphStyle, 0);
    model.SelectGraphStyle(0);
    EXPECT_EQ(g.graphStyle, 2);
    EXPECT_TRUE(model.SelectGraphStyle(2).Empty());
}

TEST(DietTrackerModel, SavingAndItsFailures) {
    DayFiles files;
    files.Write("day.qd", 2000, 100, 250, 80);
    {
        CDietTrackerModel model(files.Path());
        model.Initialise();
        model.AddUser("Ann");
        model.AddDay();
        EXPECT_FALSE(std::filesystem::exists(files / "dt.dat")) << "only saving writes";
        ASSERT_TRUE(model.Save().message.empty());
        // Reading the file into a fresh tracker shows that what was saved equals what the model
        // holds.
        CDietTracker reloaded;
        ASSERT_TRUE(LoadTrackerFile(files / "dt.dat", reloaded));
        EXPECT_EQ(reloaded, model.Tracker());
    }
    // A damaged dt.dat opens empty and names the file.
    files.Dir().WriteBytes("dt.dat", {0x02, 0x00});
    CDietTrackerModel damaged(files.Path());
    CDialogUpdate opened = damaged.Initialise();
    EXPECT_NE(opened.message.find("dt.dat"), std::string::npos) << opened.message;
    EXPECT_TRUE(damaged.UserNames().empty());

    // A save that cannot replace the file reports it and keeps everything.
    std::filesystem::remove(files / "dt.dat");
    // A folder that bears the file's name cannot be replaced by a file, which makes the save fail.
    std::filesystem::create_directory(files / "dt.dat");
    damaged.AddUser("Ann");
    CDialogUpdate failed = damaged.Save();
    EXPECT_FALSE(damaged.SaveSucceeded());
    EXPECT_NE(failed.message.find("dt.dat"), std::string::npos) << failed.message;
    EXPECT_EQ(damaged.UserNames(), std::vector<std::string>{"Ann"});
}
