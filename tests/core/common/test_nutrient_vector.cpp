/*
 * Checks the element-wise arithmetic on nutrient and serving totals, where a negative element adds
 * nothing, and the repeatable sequence of the random generator.
 */
#include "core/common/NutrientVector.h"
#include "core/common/Random.h"

#include <gtest/gtest.h>

using namespace zel;

// A negative element in the operand is skipped in both directions: 20 + (-5) stays 20, and 32 -
// (-2) stays 32. Otherwise a marker such as -1 would distort the totals.
TEST(NutrientVector, AddAndSubtractSkipNegativeElements) {
    CNutrientVector total(10, 20, 30, 40, 50);
    total += CNutrientVector(1, -5, 2, 0, -1);
    EXPECT_EQ(total, CNutrientVector(11, 20, 32, 40, 50));
    total -= CNutrientVector(-1, 5, -2, 40, 0);
    EXPECT_EQ(total, CNutrientVector(11, 15, 32, 0, 50));
}

TEST(NutrientVector, DivideTruncatesAndSetAllFills) {
    CNutrientVector v(7, -7, 100, 1, 0);
    EXPECT_EQ(v.Divide(2), CNutrientVector(3, -3, 50, 0, 0));
    // Dividing by zero returns the vector as it is, so an average over no days needs no check by
    // the caller.
    EXPECT_EQ(v.Divide(0), v);
    v.SetAll(-1);
    EXPECT_EQ(v, CNutrientVector(-1, -1, -1, -1, -1));
}

// The true sum is 2147484000, which is above the 32-bit maximum of 2147483647; wrapping would turn
// a large total negative.
TEST(NutrientVector, SumsSaturateInsteadOfWrapping) {
    CNutrientVector v(2147483000, 0, 0, 0, 0);
    v += CNutrientVector(1000, 0, 0, 0, 0);
    EXPECT_EQ(v[kWeight], 2147483647);
}

TEST(ServingVector, AddCountsNegativeAsZero) {
    CServingVector a, b;
    b[kMilkGroup] = 1.5f;
    b[kBreadGroup] = -2.0f;
    a += b;
    a += b;
    EXPECT_FLOAT_EQ(a[kMilkGroup], 3.0f);
    EXPECT_FLOAT_EQ(a[kBreadGroup], 0.0f);
    a.SetAll(2);
    EXPECT_FLOAT_EQ(a[kFatsSweets], 2.0f);
}

TEST(Random, MatchesTheClassicRuntimeSequence) {
    // The run-time library's generator seeded with 1 starts 41, 18467, 6334, 26500.
    CRandom r(1);
    EXPECT_EQ(r.Next(), 41);
    EXPECT_EQ(r.Next(), 18467);
    EXPECT_EQ(r.Next(), 6334);
    EXPECT_EQ(r.Next(), 26500);
    // Seeding again restarts the sequence from its first number, whatever was drawn before.
    r.Seed(1);
    EXPECT_EQ(r.Next(), 41);
}
