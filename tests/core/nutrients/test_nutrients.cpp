/*
 * Checks nutrient lookups from a single value up to ranked sources. A key is turned into a column
 * index, the index selects a value per 100 g, and that value is scaled to an entry, summed over a
 * meal and ranked over a day. An unknown value comes back as an empty optional and stays distinct
 * from a known zero along this path. Milk, food 0, supplies the numbers, and food 700 plays the
 * food without values.
 */
#include "core/nutrients/Nutrients.h"

#include <gtest/gtest.h>

#include <string>

using namespace zel;

namespace {

constexpr std::uint16_t kMilk = 0; // SR24 01077, 244 g a cup
constexpr std::uint16_t kPersonal = 700;

// The result is dereferenced untested, so the key must be one FindNutrient knows.
int N(const char* key) {
    return *FindNutrient(key);
}

} // namespace

TEST(MoreNutrients, LabelsFollowTheGeneratedColumns) {
    for (int n = 0; n < SR_NUTRIENT_COUNT; ++n)
        EXPECT_EQ(std::string(SrNutrientKeyTable[n]), GetNutrientInfo(n).key) << n;
    EXPECT_EQ(N("vitamin_a_rae_ug"), VITAMIN_A_RAE);
    EXPECT_FALSE(FindNutrient("energy_kcal"));
}

TEST(MoreNutrients, PerFoodValuesAreSr24AndUnknownStaysUnknown) {
    EXPECT_DOUBLE_EQ(*GetFoodNutrientPer100g(kMilk, N("sugars_g")), 5.05);
    EXPECT_DOUBLE_EQ(*GetFoodNutrientPer100g(kMilk, N("fiber_g")), 0.0); // known zero
    EXPECT_FALSE(GetFoodNutrientPer100g(kMilk, N("starch_g")));          // SR24 has none
    // 45 ug retinol + 7 ug beta-carotene / 12, no other carotenoids.
    EXPECT_DOUBLE_EQ(*GetFoodNutrientPer100g(kMilk, VITAMIN_A_RAE), 45 + 7.0 / 12);
    EXPECT_FALSE(GetFoodNutrientPer100g(kPersonal, N("sugars_g")));
    // The count is one past the last valid index and must read as unknown.
    EXPECT_FALSE(GetFoodNutrientPer100g(kMilk, MORE_NUTRIENT_COUNT));
}

TEST(MoreNutrients, EntryScalesToItsGramsAndZeroMeansOneServing) {
    EXPECT_DOUBLE_EQ(*GetEntryNutrient({kMilk, 244}, N("sugars_g")), 12.322);
    EXPECT_DOUBLE_EQ(*GetEntryNutrient({kMilk, 0}, N("sugars_g")), 12.322);
    EXPECT_DOUBLE_EQ(*GetEntryNutrient({kMilk, 50}, N("calcium_mg")), 56.5);
    EXPECT_FALSE(GetEntryNutrient({kPersonal, 100}, N("calcium_mg")));
}

TEST(MoreNutrients, TotalsCountKnownEntriesAndUndoExactly) {
    // The two milk entries make 277 g, hence 5.05 * 2.77 below; food 700 raises the entry count
    // but no known count.
    CMeal meal = {{kMilk, 244}, {kPersonal, 100}, {kMilk, 33}};
    CNutrientTotals t = GetMealNutrientTotals(meal);
    EXPECT_EQ(t.EntryCount(), 3);
    EXPECT_EQ(t.KnownCount(N("sugars_g")), 2);
    EXPECT_EQ(t.KnownCount(N("starch_g")), 0);
    EXPECT_DOUBLE_EQ(t.Amount(N("starch_g")), 0);
    EXPECT_DOUBLE_EQ(t.Amount(N("sugars_g")), 5.05 * 2.77);

    CNutrientTotals before = t;
    t.Add({kMilk, 17});
    t.Remove({kMilk, 17});
    // Compared with EXPECT_EQ, not a tolerance: adding and then removing an entry must leave no
    // rounding residue in any column.
    for (int n = 0; n < MORE_NUTRIENT_COUNT; ++n) {
        EXPECT_EQ(t.Amount(n), before.Amount(n)) << n;
        EXPECT_EQ(t.KnownCount(n), before.KnownCount(n)) << n;
    }
    t.Remove({kPersonal, 100});
    EXPECT_EQ(t.EntryCount(), 2);
}

TEST(MoreNutrients, TopSourcesLargestFirstWithShares) {
    CDay day;
    day.Meal(kBreakfast) = {{kMilk, 100}, {kPersonal, 100}};
    day.Meal(kDinner) = {{kMilk, 300}, {kMilk, 100}};
    auto sources = GetTopSources(day, N("calcium_mg"), 10);
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0].meal, kDinner);
    EXPECT_EQ(sources[0].index, 0);
    // 300 g of the day's 500 g of milk; food 700 yields no source.
    EXPECT_DOUBLE_EQ(sources[0].share, 0.6);
    EXPECT_EQ(sources[1].meal, kBreakfast); // equal amounts keep the day's order
    EXPECT_EQ(sources[2].meal, kDinner);
    EXPECT_DOUBLE_EQ(sources[2].share, 0.2);
    EXPECT_EQ(GetTopSources(day, N("calcium_mg"), 1).size(), 1u);
    EXPECT_TRUE(GetTopSources(day, N("starch_g"), 10).empty());
}
