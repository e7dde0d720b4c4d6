/*
 * Checks how daily nutrient requirements and intake preferences are computed, stored and reloaded.
 * Plain tests call the arithmetic directly, while fixture tests reach it through a settings store
 * and scripted answers to the dialogs. Data goes from stored inputs, or from a prompt that
 * supplies them, into a CNutrientVector and then into CAnalysisGoals. Answers are saved, so the
 * order of calls inside a test matters: a later call finds what an earlier one stored and must not
 * prompt again.
 */
#include "core/analysis/Requirements.h"

#include "ScriptedAsk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// GoogleTest builds a new fixture for each test, so the store begins empty. dir has to stay
// declared before settings, whose path is built from it.
class Requirements : public ::testing::Test {
protected:
    test::TempDir dir;
    CSettingsStore settings{dir / "ZEL.INI"};
    test::ScriptedAsk ask;
    CAnalysisGoals goals;
};

TEST(CaloricNeed, WorkedExamples) {
    struct Case {
        int age, weight, activity, sex;
        CNutrientVector expected;
    };
    // The rows fit energy = weight x (12 + 8/9 x (activity - 1)) + 10 x (25 - age), cut to a whole
    // number: 150 x 13.78 gives 2066 at age 25, and 10 more at 24. Pregnancy adds 300. The last
    // two figures are energy / 8 and energy / 30, also cut: 2649 gives 331 and 88.
    const Case cases[] = {
        // 180 x 15 5/9 in single precision falls just short of 2800.
        {40, 180, 5, kSexMale, {1, 2649, 65, 331, 88}},
        {40, 180, 5, kSexFemale, {1, 2649, 65, 331, 88}},
        {40, 180, 5, kSexPregnant, {1, 2949, 60, 368, 98}},
        {40, 180, 5, kSexLactatingFirst, {1, 2649, 65, 331, 88}},
        {40, 180, 5, kSexLactatingSecond, {1, 2649, 62, 331, 88}},
        {40, 180, 5, 7, {1, 2649, 65, 331, 88}},
        {20, 100, 1, kSexMale, {1, 1250, 36, 156, 41}},
        {65, 300, 10, kSexMale, {1, 5600, 108, 700, 186}},
        {25, 150, 3, kSexMale, {1, 2066, 54, 258, 68}},
        {24, 150, 3, kSexMale, {1, 2076, 54, 259, 69}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputeCaloricNeed(static_cast<std::uint16_t>(c.age), static_cast<std::uint16_t>(c.weight),
                                     static_cast<std::uint16_t>(c.activity),
                                     static_cast<std::int16_t>(c.sex)),
                  c.expected)
            << c.age << " " << c.weight << " " << c.activity << " " << c.sex;
}

TEST_F(Requirements, ReadFromTheStoredInputsWithTheProgramWideSex) {
    EXPECT_FALSE(ReadRequirements(settings));
    settings.WriteSettingInt("Caloric Need", "Age", 40);
    EXPECT_FALSE(ReadRequirements(settings)) << "no ideal weight yet";
    settings.WriteSettingInt("Caloric Need", "Ideal Weight", 180);
    settings.WriteSettingInt("Caloric Need", "Activity", 0); // counts as 1
    EXPECT_EQ(ReadRequirements(settings), (CNutrientVector{1, 2010, 65, 251, 67}));
    settings.WriteSettingInt("Caloric Need", "Activity", 5);
    // The caloric-need dialog's own sex code never reaches the analysis, nor does a stray
    // program-wide value.
    settings.WriteSettingInt("Caloric Need", "Sex", kSexPregnant);
    // Pregnancy would give 2949 and 60 in place of 2649 and 65, so the next check shows that
    // neither stored code was used.
    settings.WriteSettingInt("Recommended Weight", "Sex", kSexPregnant);
    EXPECT_EQ(ReadRequirements(settings), (CNutrientVector{1, 2649, 65, 331, 88}));
}

TEST_F(Requirements, AsksUntilTheInputsExistAndStopsWhenTheUserCancels) {
    ask.caloricNeed = {test::ScriptedAsk::CaloricNeed(40, 180, 5)};
    EXPECT_EQ(ComputeRequirements(settings, ask), (CNutrientVector{1, 2649, 65, 331, 88}));
    EXPECT_EQ(ask.caloricNeedAsked, 1);
    EXPECT_EQ(ComputeRequirements(settings, ask), (CNutrientVector{1, 2649, 65, 331, 88}));
    EXPECT_EQ(ask.caloricNeedAsked, 1) << "stored inputs need no prompt";

    // settings already holds the inputs, so the cancel needs a store of its own. The counter
    // carries on from 1; reaching just 2 means that one cancel ends the asking.
    test::TempDir other;
    CSettingsStore empty{other / "ZEL.INI"};
    ask.caloricNeed = {test::ScriptedAsk::Cancel()};
    EXPECT_FALSE(ComputeRequirements(empty, ask));
    EXPECT_EQ(ask.caloricNeedAsked, 2);
}

TEST(SuggestedRanges, FromTheDefaultRequirements) {
    // Bounds are shares of each requirement, cut to whole numbers: 2649 x 0.9 = 2384.1 and x 1.1 =
    // 2913.9, 331 x 1.5 = 496.5, 88 x 0.5 = 44.
    CPreferenceRanges s = SuggestedRanges({1, 2649, 65, 331, 88});
    EXPECT_EQ(s.from, (CNutrientVector{0, 2384, 58, 331, 44}));
    EXPECT_EQ(s.to, (CNutrientVector{0, 2913, 78, 496, 88}));
}

TEST_F(Requirements, StoredPreferencesParseAsLeadingNumbers) {
    EXPECT_FALSE(ReadIntakePreferences(settings));
    settings.WriteSettingText("NIP", "F1", "1800");
    settings.WriteSettingText("NIP", "T1", "2200 kcal");
    settings.WriteSettingText("NIP", "F2", "lots");
    // The digit in a key is the index in the vector. F2 has no leading number and reads as 0,
    // whereas missing keys fall back to 1 below and 9999 above.
    auto p = ReadIntakePreferences(settings);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->from, (CNutrientVector{0, 1800, 0, 1, 1}));
    EXPECT_EQ(p->to, (CNutrientVector{0, 2200, 9999, 9999, 9999}));
}

TEST_F(Requirements, FirstUseAsksForTheInputsThenThePreferences) {
    ask.caloricNeed = {test::ScriptedAsk::CaloricNeed(30, 150, 2)};
    ask.preferences = {test::ScriptedAsk::Preferences(10, 20)};
    LoadIntakePreferences(settings, goals, ask);
    EXPECT_EQ(ask.caloricNeedAsked, 1);
    EXPECT_EQ(ask.preferencesAsked, 1);
    EXPECT_EQ(goals.PreferenceFrom, (CNutrientVector{0, 10, 10, 10, 10}));
    EXPECT_EQ(goals.PreferenceTo, (CNutrientVector{0, 20, 20, 20, 20}));

    LoadIntakePreferences(settings, goals, ask);
    EXPECT_EQ(ask.preferencesAsked, 1) << "stored preferences need no prompt";
}

TEST_F(Requirements, UserWhoCancelsEverythingGetsNoGoalsAndTheDefaultRanges) {
    InitialiseGoals(settings, goals, ask); // the script cancels every prompt
    EXPECT_EQ(ask.caloricNeedAsked, 2);    // before the preferences, and for the goals
    EXPECT_EQ(ask.preferencesAsked, 1);
    EXPECT_EQ(goals.RequirementVector, CNutrientVector{});
    EXPECT_EQ(goals.PreferenceFrom, DefaultPreferenceRanges().from);
    EXPECT_EQ(goals.PreferenceTo, DefaultPreferenceRanges().to);
    EXPECT_EQ(goals.FatWarningPercent, 30);
    EXPECT_FALSE(goals.UsePersonalPreference);
}

TEST_F(Requirements, InitialisingReadsTheOptionsAndRefreshingFollowsTheFlag) {
    settings.WriteSettingInt("Options", "Fat Warning Percent", 150);
    settings.WriteSettingInt("Options", "Use PDA", 1);
    // One stored key is enough for the preferences to count as present.
    settings.WriteSettingText("NIP", "F1", "2000");
    ask.caloricNeed = {test::ScriptedAsk::CaloricNeed(40, 180, 5)};
    InitialiseGoals(settings, goals, ask);
    EXPECT_EQ(goals.FatWarningPercent, 150) << "the view takes the level as stored";
    EXPECT_TRUE(goals.UsePersonalPreference);
    EXPECT_EQ(goals.PreferenceFrom[kEnergy], 2000);
    EXPECT_EQ(goals.RequirementVector, (CNutrientVector{1, 2649, 65, 331, 88}));

    EXPECT_FALSE(RefreshRequirements(settings, goals, ask));
    settings.WriteSettingInt("Caloric Need", "Ideal Weight", 100);
    // Refreshing follows this flag, so code that changes a stored input has to set it. The new
    // energy is 100 x 15.56 - 150 = 1405.
    goals.RequirementsChanged = true;
    EXPECT_TRUE(RefreshRequirements(settings, goals, ask));
    EXPECT_FALSE(goals.RequirementsChanged);
    EXPECT_EQ(goals.RequirementVector[kEnergy], 1405);

    ToggleUsePersonalPreference(settings, goals);
    EXPECT_FALSE(goals.UsePersonalPreference);
    EXPECT_FALSE(ReadUsePersonalPreference(settings));
}

} // namespace
} // namespace zel
