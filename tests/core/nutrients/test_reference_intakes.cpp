/*
 * Checks how a person's life stage and energy intake select reference values, and how an amount
 * eaten is judged against them. The stage comes from an age and a sex code, given directly or read
 * from the settings. The stage then picks a target and an upper limit, either of which may be
 * absent, and the classification and percentage work from that pair.
 */
#include "core/nutrients/ReferenceIntakes.h"

#include "core/common/Settings.h"
#include "core/nutrients/Nutrients.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace zel;

namespace {

int N(const char* key) {
    return *FindNutrient(key);
}

} // namespace

TEST(ReferenceIntakes, LifeStageFromAgeAndSexCode) {
    // Ages sit on both sides of a band edge: 70 is still kMan51, 71 is kMan71. Ages below the
    // youngest band use it, so 16 gives kMan19, and pregnancy at 60 uses the oldest pregnant band.
    // Codes 3 and 4 both give lactating stages, and the unlisted code 9 is treated as 0.
    struct Case {
        std::uint16_t age;
        std::int16_t sex;
        LifeStage stage;
    } cases[] = {
        {16, 0, kMan19},      {30, 0, kMan19},       {31, 0, kMan31},       {70, 0, kMan51},
        {71, 0, kMan71},      {45, 1, kWoman31},     {80, 1, kWoman71},     {25, 2, kPregnant19},
        {60, 2, kPregnant31}, {25, 3, kLactating19}, {40, 4, kLactating31}, {40, 9, kMan31},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LifeStageFor(c.age, c.sex), c.stage) << c.age << " " << c.sex;
}

TEST(ReferenceIntakes, ReadFromTheCaloricNeedSettings) {
    test::TempDir dir;
    CSettingsStore settings{dir / "ZEL.INI"};
    // With nothing stored there is no stage, rather than a default one.
    EXPECT_FALSE(ReadLifeStage(settings));
    settings.WriteSettingInt("Caloric Need", "Age", 33);
    // Age and sex live in different settings sections, and the stage needs both places read.
    settings.WriteSettingInt("Recommended Weight", "Sex", 3);
    EXPECT_EQ(ReadLifeStage(settings), kLactating31);
}

TEST(ReferenceIntakes, TargetsAndUpperLimits) {
    CReferenceIntake iron = GetReferenceIntake(N("iron_mg"), kWoman31, 2000);
    EXPECT_EQ(iron.target, 18);
    EXPECT_STREQ(iron.targetKind, "RDA");
    EXPECT_EQ(iron.upper, 45);

    CReferenceIntake sodium = GetReferenceIntake(N("sodium_mg"), kMan19, 2000);
    EXPECT_EQ(sodium.target, 1500);
    EXPECT_STREQ(sodium.targetKind, "AI");
    EXPECT_EQ(sodium.upper, 2300);

    // The daily value is a ceiling; the energy share (10 % at 9 kcal/g) limits it further.
    CReferenceIntake sat = GetReferenceIntake(N("saturated_g"), kMan19, 1800);
    // At 1800 kcal the energy share is 1800 * 0.10 / 9 = 20 g, which here equals the daily value.
    EXPECT_EQ(sat.target, 20);
    EXPECT_TRUE(sat.targetIsCeiling);
    EXPECT_DOUBLE_EQ(*sat.upper, 20);

    EXPECT_EQ(GetReferenceIntake(VITAMIN_A_RAE, kLactating19, 0).target, 1300);
    EXPECT_EQ(GetReferenceIntake(N("retinol_ug"), kMan19, 0).upper, 3000);
    EXPECT_FALSE(GetReferenceIntake(N("retinol_ug"), kMan19, 0).target);
    CReferenceIntake caffeine = GetReferenceIntake(N("caffeine_mg"), kPregnant31, 0);
    EXPECT_FALSE(caffeine.target);
    EXPECT_EQ(caffeine.upper, 200);
    EXPECT_FALSE(GetReferenceIntake(N("water_g"), kMan19, 0).target);
}

TEST(ReferenceIntakes, ClassesAndPercent) {
    CReferenceIntake sodium = GetReferenceIntake(N("sodium_mg"), kMan19, 2000);
    CReferenceIntake sat = GetReferenceIntake(N("saturated_g"), kMan19, 3000); // upper 33.3 g
    CReferenceIntake caffeine = GetReferenceIntake(N("caffeine_mg"), kMan19, 0);
    // Both limits belong to kWithin: 1500 and 2300 mg of sodium pass, 2301 does not. For a ceiling
    // target, 25 g lies above 20 but under the upper 33.3, giving kAbove. Without a target, as for
    // caffeine, only the upper limit decides.
    struct Case {
        double amount;
        const CReferenceIntake* ref;
        IntakeClass c;
    } cases[] = {
        {1000, &sodium, IntakeClass::kBelow},      {1500, &sodium, IntakeClass::kWithin},
        {2300, &sodium, IntakeClass::kWithin},     {2301, &sodium, IntakeClass::kOverLimit},
        {19, &sat, IntakeClass::kWithin},          {25, &sat, IntakeClass::kAbove},
        {40, &sat, IntakeClass::kOverLimit},       {100, &caffeine, IntakeClass::kWithin},
        {500, &caffeine, IntakeClass::kOverLimit},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyIntake(c.amount, *c.ref), c.c) << c.amount;
    EXPECT_DOUBLE_EQ(*PercentOfReference(750, sodium), 50);
    // With no target the percentage is taken of the upper limit, so 100 mg at 25 % means 400 mg.
    EXPECT_DOUBLE_EQ(*PercentOfReference(100, caffeine), 25);
    EXPECT_FALSE(PercentOfReference(5, CReferenceIntake{}));
    EXPECT_STREQ(IntakeClassName(IntakeClass::kOverLimit), "over limit");
}
