/*
 * Checks how a span of diary files becomes one summary: a row for each source, averages over the
 * days with food, and the extreme days of each nutrient. The path is the same throughout: sources
 * are listed, either from a date range or by hand, and SummariseDays reads them against the goals.
 * The fixture's six dates cover food, empty, missing and damaged days, and the tests refer to them
 * by their index from 0 to 5.
 */
#include "core/diary/DiarySummary.h"

#include "support/DayFiles.h"
#include "support/DiaryGoals.h"

#include <gtest/gtest.h>

namespace {

using namespace zel;
using zel::test::D;
using zel::test::DayFiles;
using zel::test::Goals;

// Three days across a leap day and a month end, one missing and one damaged.
class DiarySummaryTest : public ::testing::Test {
protected:
    DayFiles files;
    void SetUp() override {
        // The weight is the last number here but the first in CNutrientVector, so the second file,
        // written below, is expected as (1200, 2500, 70, 320, 95).
        files.Write("2024-02-28.qd", 1800, 40, 250, 60, 900);
        files.Write("2024-02-29.qd", 2500, 70, 320, 95, 1200);
        files.Dir().Write("2024-03-01.qd", "\x02"); // damaged: ends inside the first meal
        files.Write("2024-03-03.qd", 2001, 51, 301, 71, 1000);
        // A readable file without any food: the day is empty, which is a state apart from missing.
        SaveDietFile(files / "2024-03-04.qd", CDay{});
    }
    CDiarySummary Summary(const CAnalysisGoals& goals = Goals()) {
        return SummariseDays(DiarySources(files.Path(), {D("2024-02-28"), D("2024-03-04")}), goals);
    }
};

TEST_F(DiarySummaryTest, OneRowPerDateWithMissingAndDamagedDaysNamed) {
    CDiarySummary s = Summary();
    ASSERT_EQ(s.days.size(), 6u);
    const DiaryDayState states[] = {DiaryDayState::kFood,    DiaryDayState::kFood, DiaryDayState::kDamaged,
                                    DiaryDayState::kMissing, DiaryDayState::kFood, DiaryDayState::kEmpty};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(s.days[i].state, states[i]) << s.days[i].name;
    EXPECT_EQ(s.days[1].name, "2024-02-29");
    EXPECT_EQ(s.days[1].total, CNutrientVector(1200, 2500, 70, 320, 95));
    EXPECT_EQ(s.days[3].name, "2024-03-02");
    // The missing day keeps its row, with all totals at zero.
    EXPECT_EQ(s.days[3].total, CNutrientVector{});
    EXPECT_NE(s.days[2].error.find("2024-03-01.qd"), std::string::npos) << s.days[2].error;
    EXPECT_TRUE(s.HasDamagedDays());
}

TEST_F(DiarySummaryTest, AveragesOnlyTheDaysWithFood) {
    CDiarySummary s = Summary();
    // Truncation shows best in the third average: (40 + 70 + 51) / 3 is 53.67 and has to give 53,
    // where rounding would give 54.
    EXPECT_EQ(s.foodDays, 3u);
    // (1800 + 2500 + 2001) / 3 = 2100.33, truncated; the missing, empty and damaged days count
    // for nothing rather than as zeros.
    EXPECT_EQ(s.average, CNutrientVector(1033, 2100, 53, 290, 75));
    // Indexes 0, 1 and 4 are the days with food. Servings are averaged as fractions, unlike the
    // whole-number nutrients.
    CServingVector sum = s.days[0].servings;
    sum += s.days[1].servings;
    sum += s.days[4].servings;
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        EXPECT_FLOAT_EQ(s.averageServings[g], sum[g] / 3) << g;
}

TEST_F(DiarySummaryTest, BestIsNearestTheGoalAndHighestLowestAreTheTotals) {
    CDiarySummary s = Summary();
    // The extremes hold indexes into the days, not amounts, so 1 means 2024-02-29.
    const CDiaryExtremes& energy = s.extremes[kEnergy];
    EXPECT_EQ(energy.highest, 1u);
    EXPECT_EQ(energy.lowest, 0u);
    EXPECT_EQ(energy.best, 4u);  // 2001 of 2000
    // Worst is the greatest distance from the goal, above or below: 2500 of 2000 is 25 points off,
    // 1800 only 10.
    EXPECT_EQ(energy.worst, 1u); // 125 %
    EXPECT_EQ(s.extremes[kFat].worst, 1u);
    EXPECT_EQ(s.extremes[kWeight].highest, 1u);
    EXPECT_FALSE(s.extremes[kWeight].best); // the weight has no goal

    // Without goals nothing can be best, yet highest and lowest need only the totals and remain.
    CDiarySummary none = Summary(CAnalysisGoals{});
    EXPECT_FALSE(none.extremes[kEnergy].best);
    EXPECT_EQ(none.extremes[kEnergy].highest, 1u);
}

TEST(DiarySummary, NoDayWithFoodLeavesNoAveragesOrExtremes) {
    DayFiles files;
    CDiarySummary s = SummariseDays(DiarySources(files.Path(), {D("2024-12-31"), D("2025-01-01")}), Goals());
    ASSERT_EQ(s.days.size(), 2u);
    EXPECT_EQ(s.days[1].name, "2025-01-01");
    EXPECT_EQ(s.foodDays, 0u);
    EXPECT_EQ(s.average, CNutrientVector{});
    // Empty, because an index of 0 would point to a real day.
    EXPECT_FALSE(s.extremes[kEnergy].highest);
    EXPECT_FALSE(s.extremes[kEnergy].best);
    EXPECT_FALSE(s.HasDamagedDays());
}

TEST(DiarySummary, FilesOutsideTheDiaryAreNamedByTheirPath) {
    DayFiles files;
    auto a = files.Write("monday.qd", 1000, 10, 100, 20);
    // A source without a date takes its path as the name. The missing second file does not pull
    // the average down: it stays 1000, not 500.
    CDiarySummary s = SummariseDays({{a, std::nullopt}, {files / "gone.qd", std::nullopt}}, CAnalysisGoals{});
    EXPECT_EQ(s.days[0].name, a.string());
    EXPECT_EQ(s.days[0].state, DiaryDayState::kFood);
    EXPECT_EQ(s.days[1].state, DiaryDayState::kMissing);
    EXPECT_EQ(s.average[kEnergy], 1000);
}

} // namespace
