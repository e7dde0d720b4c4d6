/*
 * Pins down the arithmetic that turns nutrient totals into percentages, range classes, calorie
 * shares and a fat warning. The inputs are plain vectors in the order weight, energy, protein,
 * carbohydrate, fat, and no files are read. The goals hold both requirements and a preferred
 * range, and a flag picks which of them the percentages use.
 */
#include "core/analysis/Analysis.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

CAnalysisGoals DefaultGoals() {
    CAnalysisGoals g;
    g.RequirementVector = {1, 2649, 65, 331, 88};
    g.PreferenceFrom = {0, 1, 1, 1, 1};
    g.PreferenceTo = {0, 9999, 9999, 9999, 9999};
    return g;
}

TEST(PercentOfGoal, AgainstTheRequirementsOrThePreferredUpperEnds) {
    CAnalysisGoals g = DefaultGoals();
    EXPECT_EQ(PercentOfGoal(g, 2649, kEnergy), 100);
    // Results are cut, not rounded: 662200 / 2649 is 249.98 and gives 249.
    EXPECT_EQ(PercentOfGoal(g, 6622, kEnergy), 249) << "not limited above";
    EXPECT_EQ(PercentOfGoal(g, 0, kFat), 0);
    g.UsePersonalPreference = true;
    EXPECT_EQ(PercentOfGoal(g, 2649, kEnergy), 26);
    g.PreferenceTo[kProtein] = 0;
    EXPECT_FALSE(PercentOfGoal(g, 50, kProtein)) << "a reference of 0 shows nothing";
    g.UsePersonalPreference = false;
    g.RequirementVector = {};
    EXPECT_FALSE(PercentOfGoal(g, 2649, kEnergy)) << "no goals, no percentages";
    g = DefaultGoals();
    // 30000000 x 100 is beyond a 32-bit int, so the product has to be formed in a wider type
    // before dividing.
    EXPECT_EQ(PercentOfGoal(g, 30000000, kEnergy), 1132502) << "no wrapped product";
    EXPECT_EQ(PercentOfGoal(g, 2147483647, kProtein), 2147483647) << "saturates";
}

TEST(GoalColour, ClassesAgainstThePreferredRange) {
    CAnalysisGoals g = DefaultGoals();
    g.PreferenceFrom[kEnergy] = 1800;
    g.PreferenceTo[kEnergy] = 2200;
    struct Case {
        int total;
        GoalClass cls;
    };
    // The lower end belongs to the range and the upper end does not: 1800 is within, 2200 already
    // above.
    const Case cases[] = {{1799, GoalClass::kBelow},         {1800, GoalClass::kWithin},
                          {2199, GoalClass::kWithin},        {2200, GoalClass::kSomewhatAbove},
                          {2399, GoalClass::kSomewhatAbove}, {2400, GoalClass::kWellAbove}};
    for (const Case& c : cases)
        EXPECT_EQ(GoalColour(g, c.total, kEnergy), c.cls) << c.total;
    // The class follows the preferred range also while percentages use the requirements.
    EXPECT_EQ(GoalColour(g, 2649, kEnergy), GoalClass::kWellAbove);
    EXPECT_EQ(GoalColour(g, 5000, kProtein), GoalClass::kWithin);
    EXPECT_STREQ(GoalClassName(GoalClass::kSomewhatAbove), "magenta");
    EXPECT_EQ(GoalClassRgb(GoalClass::kBelow), 0x00FFFFu);
}

TEST(EnergyShares, WorkedExamplesAndTheZeroCases) {
    struct Case {
        CNutrientVector v;
        int protein, carbohydrate, fat;
    };
    // The rows agree with fat taken first at 9.3 calories a gram: 40 g are 372 of 900, or 41. The
    // remaining 59 is split by grams, 59 x 20 / 120 = 9 for protein, and carbohydrate takes what
    // is left, 50, which keeps the sum at 100 despite the cut fractions.
    const Case cases[] = {
        {{0, 900, 20, 100, 40}, 9, 50, 41},
        {{0, 90, 0, 0, 10}, 0, 0, 100}, // fat only
        {{0, 0, 5, 5, 10}, 0, 1, 99},   // fat without energy (a personal food)
        {{0, 0, 0, 0, 0}, 0, 0, 0},
        {{0, 15, 0, 1, 0}, 0, 100, 0},   // 25 g of milk: all carbohydrate
        {{0, 100, 10, 0, 20}, 1, 0, 99}, // fat share capped at 99
        {{0, 100, 5, -5, 1}, 0, 91, 9},  // grams that cancel out divide by nothing
        // Personal foods can reach totals whose 32-bit products overflow; the shares stay true.
        {{0, 30000000, 2000000, 2000000, 3000000}, 3, 4, 93},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProteinCaloriePercent(c.v), c.protein) << c.v[kEnergy];
        EXPECT_EQ(CarbohydrateCaloriePercent(c.v), c.carbohydrate) << c.v[kEnergy];
        EXPECT_EQ(FatCaloriePercent(c.v), c.fat) << c.v[kEnergy];
    }
}

TEST(FatWarning, ShowsFromTheLevelOn) {
    CNutrientVector v{0, 900, 20, 100, 40}; // 41 %
    EXPECT_TRUE(IsFatWarning(v, 41));
    EXPECT_TRUE(IsFatWarning(v, 30));
    EXPECT_FALSE(IsFatWarning(v, 42));
    // An empty vector has a fat share of 0, which does not reach 1 but does reach 0, as the level
    // itself counts.
    EXPECT_FALSE(IsFatWarning({}, 1));
    EXPECT_TRUE(IsFatWarning({}, 0));
}

} // namespace
} // namespace zel
