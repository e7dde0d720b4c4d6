/*
 * Checks the activity table, the dialog model that turns an activity, a weight and a duration into
 * calories, and the helpers that other parts use to express calories as minutes of exercise. The
 * dialog and the helpers meet only in the settings: OK stores the current weight, the favourite is
 * stored separately, and CaloricEquivalenceText needs both. Missing or odd settings are handled
 * differently on each side, since the dialog limits them to something it can show while the
 * helpers report -1 or a blank text.
 */
#include "core/calculators/Calculators.h"
#include "core/calculators/CaloricExpenditureModel.h"
#include "core/common/Settings.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

using CE = CCaloricExpenditureModel;

// A new fixture object is made for each test, so no settings carry over. The folder must be
// declared before the store, whose path is built from it.
class Expenditure : public ::testing::Test {
protected:
    test::TempDir dir;
    CSettingsStore settings{dir / "ZEL.INI"};
};

TEST(ActivityTable, NamesAndRates) {
    EXPECT_EQ(ActivityName(0), "Aerobic dance, intense");
    EXPECT_EQ(ActivityRate(0), 67);
    EXPECT_EQ(ActivityName(79), "Running,  6 min mile");
    EXPECT_EQ(ActivityRate(79), 126);
    EXPECT_EQ(ActivityRate(63), 8);
    EXPECT_EQ(ActivityName(129), "Writing, sitting");
    EXPECT_EQ(ActivityRate(129), 14);
    // Valid indexes run from 0 to 129. Outside them the lookups return an empty name and a rate of
    // 0 instead of failing, which also covers the -1 of an empty selection.
    EXPECT_EQ(ActivityName(130), "");
    EXPECT_EQ(ActivityRate(-1), 0);
    for (int i = 0; i < ACTIVITY_COUNT; ++i)
        EXPECT_FALSE(ActivityName(i).empty()) << i;
}

TEST_F(Expenditure, WorkoutsOfTheWorkedExamples) {
    struct Case {
        int activity, weight, minutes;
        const char *calories, *repetitions;
    };
    // The calories fit rate x weight x minutes / 1100, cut to a whole number: 67 x 200 x 45 / 1100
    // = 548. The repetitions are 3200 divided by the calories. One decimal is shown while it fits,
    // so 3200 / 548 gives 5.8, but 3200 / 321 = 9.97 would round to 10.0 and is cut to 9 instead.
    const Case cases[] = {
        {0, 200, 45, "548", "5.8 times."},    {0, 180, 45, "493", "6.5 times."},
        {63, 100, 10, "7", "457 times."},     {80, 100, 31, "321", "9 times."},
        {79, 300, 180, "6185", "0.5 times."},
    };
    for (const Case& c : cases) {
        CE m(CE::Stored{static_cast<std::int16_t>(c.weight), static_cast<std::int16_t>(c.minutes),
                        static_cast<std::int16_t>(c.activity)});
        EXPECT_EQ(m.Text(255), c.calories) << c.activity;
        EXPECT_EQ(m.Text(147), c.repetitions) << c.activity;
    }
    CE none(CE::Stored{});
    // No activity means a rate of 0 and no calories, so the repetitions have no divisor and show a
    // question mark.
    none.SelectActivity(-1);
    EXPECT_EQ(none.Text(255), "0");
    EXPECT_EQ(none.Text(147), "? times.");
}

TEST_F(Expenditure, OpensWithTheWeightOfTheCaloricNeedDialog) {
    CE fresh(settings);
    EXPECT_EQ(fresh.Text(167), "200");
    EXPECT_EQ(fresh.Text(256), "90");
    EXPECT_EQ(fresh.Text(254), "45");
    EXPECT_EQ(fresh.Activity(), 0);
    // The ideal weight is only a fallback for a dialog that has never stored its own weight. Once
    // the CalExp key exists below, that one wins and is limited to 300.
    settings.WriteSettingInt("Caloric Need", "Ideal Weight", 180);
    EXPECT_EQ(CE(settings).Text(255), "493");
    settings.WriteSettingInt("CalExp", "Current Weight", 999);
    settings.WriteSettingInt("CalExp", "Duration", 5);
    settings.WriteSettingInt("CalExp", "Activity", 500);
    CE odd(settings);
    EXPECT_EQ(odd.Weight(), 300);
    EXPECT_EQ(odd.Minutes(), 10);
    EXPECT_EQ(odd.Activity(), 129) << "Writing, sitting";
    // A negative index ends at the last activity, just like one that is too large, and not at the
    // first.
    settings.WriteSettingInt("CalExp", "Activity", -3);
    EXPECT_EQ(CE(settings).Activity(), 129);
}

TEST_F(Expenditure, SpinsStopAtTheLimits) {
    CE m(CE::Stored{300, 10, 0});
    EXPECT_TRUE(m.Spin(CE::kWeightSpin, SpinDirection::kUp).Empty());
    EXPECT_TRUE(m.Spin(CE::kDurationSpin, SpinDirection::kDown).Empty());
    EXPECT_EQ(m.Spin(CE::kWeightSpin, SpinDirection::kDown).controls, (std::vector<int>{167, 256, 255, 147}));
    EXPECT_EQ(m.Spin(CE::kDurationSpin, SpinDirection::kUp).controls, (std::vector<int>{254, 255, 147}));
    EXPECT_EQ(m.Text(167), "299");
    EXPECT_EQ(m.Text(254), "11");
}

TEST_F(Expenditure, FavouriteIsStoredAtOnceAndTheRestOnOk) {
    CE m(settings);
    m.SelectActivity(119);
    m.SetFavorite(settings);
    EXPECT_EQ(ReadFavoriteActivity(settings), 119);
    m.DoubleClickActivity(7, settings);
    EXPECT_EQ(ReadFavoriteActivity(settings), 7);
    EXPECT_EQ(ReadCurrentWeight(settings), -1) << "nothing else before OK";
    CAnalysisGoals goals;
    m.Ok(settings, goals);
    EXPECT_TRUE(goals.RequirementsChanged);
    EXPECT_EQ(ReadCurrentWeight(settings), 200);
    EXPECT_EQ(settings.GetSettingInt("CalExp", "Duration", 0), 45);
    // The double click must have selected the activity as well as made it the favourite, because
    // OK now writes 7 and not 119.
    EXPECT_EQ(settings.GetSettingInt("CalExp", "Activity", 0), 7);
}

TEST_F(Expenditure, CaloricEquivalenceLine) {
    // The checks run in a fixed order: without a stored weight the line stays blank, and the hint
    // to choose a favourite appears only once the weight and the calories are usable.
    EXPECT_EQ(CaloricEquivalenceText(settings, 250), "") << "no weight stored";
    settings.WriteSettingInt("CalExp", "Current Weight", 180);
    EXPECT_EQ(CaloricEquivalenceText(settings, -1), "");
    EXPECT_EQ(CaloricEquivalenceText(settings, 250),
              "Please select your favorite exercise from Caloric Expenditure Dialog.");
    // A stray favourite counts as none, whereas the dialog moves a stray activity to the last
    // entry.
    for (int stray : {130, -5}) {
        settings.WriteSettingInt("CalExp", "Favorite Activity", stray);
        EXPECT_EQ(ReadFavoriteActivity(settings), -1) << stray;
    }
    settings.WriteSettingInt("CalExp", "Favorite Activity", 119);
    EXPECT_EQ(CaloricEquivalenceText(settings, 250),
              "Caloric equivalence: 38 minutes of Walking, normal pace, asphalt road");
    settings.WriteSettingInt("CalExp", "Current Weight", 300);
    EXPECT_EQ(MinutesToBurn(settings, 1000, 3), 24);
    // A hand-edited weight of 0 or less must not divide by nothing.
    settings.WriteSettingInt("CalExp", "Current Weight", 0);
    EXPECT_EQ(MinutesToBurn(settings, 1000, 3), -1);
    EXPECT_EQ(CaloricEquivalenceText(settings, 250),
              "Caloric equivalence: NA  minutes of Walking, normal pace, asphalt road");
}

TEST(MaintenanceCalories, SinglePrecisionRateTruncated) {
    EXPECT_EQ(MaintenanceCalories(5, 180), 2520);
    EXPECT_EQ(MaintenanceCalories(1, 100), 1080);
    EXPECT_EQ(MaintenanceCalories(10, 400), 7200);
    // The rate for level 3 is 12.4 calories per pound, and 12.4 x 150 should be 1860. In single
    // precision the product falls just below that and is cut to 1859.
    EXPECT_EQ(MaintenanceCalories(3, 150), 1859);
}

} // namespace
} // namespace zel
