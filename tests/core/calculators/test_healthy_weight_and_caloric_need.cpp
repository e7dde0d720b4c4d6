/*
 * Checks the healthy weight and caloric need dialogs, from the bare formulas to the settings that
 * the rest of the program reads. Both models limit their stored inputs when they are built,
 * recompute their texts after an event and write only on Save or OK. Values that the dialog cannot
 * display, such as an unknown sex or age code, still survive a save as long as the user does not
 * touch them. The caloric need tests end by comparing ReadRequirements with the direct
 * calculation, which ties the dialog to the analysis.
 */
#include "core/analysis/Requirements.h"
#include "core/calculators/CaloricNeedModel.h"
#include "core/calculators/HealthyWeightModel.h"
#include "core/common/Settings.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

using HW = CHealthyWeightModel;
using CN = CCaloricNeedModel;

TEST(HealthyWeight, RangesOfTheWorkedExamples) {
    struct Case {
        int height;
        bool young, female;
        const char* line;
    };
    const Case cases[] = {
        {68, false, false, "148 - 180 lbs.    or    67 - 81 kg."},
        {68, true, false, "132 - 165 lbs.    or    59 - 74 kg."},
        {57, true, false, "90 - 112 lbs.    or    40 - 50 kg."},
        {80, false, true, "190 - 230 lbs.    or    86 - 104 kg."},
        // upperRaw 180, and 180 x 0.95 truncates to 170 in extended precision
        {68, false, true, "141 - 170 lbs.    or    63 - 77 kg."},
        {71, true, true, "138 - 170 lbs.    or    62 - 77 kg."},
        {72, false, true, "157 - 189 lbs.    or    71 - 85 kg."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HealthyWeightRangeText(
                      ComputeHealthyWeightRange(static_cast<std::uint16_t>(c.height), c.young, c.female)),
                  c.line)
            << c.height << " " << c.young << " " << c.female;
}

TEST(HealthyWeight, OpensFromTheSettingsWithTheHeightLimited) {
    HW m(HW::Stored{});
    EXPECT_EQ(m.Text(160), "5'8\"   or   172 cm.");
    EXPECT_EQ(m.Text(167), "148 - 180 lbs.    or    67 - 81 kg.");
    // Control 168 holds the 1996 line. It matches the young case of the table above even though
    // the default age group is the older one, because this line does not depend on the age group.
    EXPECT_EQ(m.Text(168), "132 - 165 lbs.    or    59 - 74 kg.");
    EXPECT_TRUE(m.IsChecked(162));
    EXPECT_TRUE(m.IsChecked(257));
    EXPECT_EQ(HW(HW::Stored{90, 0, 0}).Text(160), "6'8\"   or   203 cm.");
    EXPECT_EQ(HW(HW::Stored{0, 0, 0}).Text(160), "4'9\"   or   144 cm.");
    // As an unsigned 16-bit number -5 becomes 65531, so it meets the upper limit of 80 and not the
    // lower one of 57.
    EXPECT_EQ(HW(HW::Stored{-5, 0, 0}).Height(), 80) << "limits compare unsigned";
}

TEST(HealthyWeight, SpinsClicksAndSave) {
    HW top(HW::Stored{80, 0, 0});
    CDialogUpdate u = top.Spin(SpinDirection::kUp);
    EXPECT_EQ(u.controls, (std::vector<int>{167, 168})) << "at the limit the height is not rewritten";
    EXPECT_EQ(top.Height(), 80);
    EXPECT_EQ(top.Spin(SpinDirection::kDown).controls, (std::vector<int>{160, 167, 168}));
    EXPECT_EQ(top.Height(), 79);

    // An age code of 7 counts as young although a click would store 1. This separates a code that
    // was merely loaded from one that was chosen.
    HW m(HW::Stored{68, 7, 0});
    EXPECT_TRUE(m.IsYoung());
    std::string line1996 = m.Text(168);
    m.Click(257);
    EXPECT_EQ(m.Text(167), "148 - 180 lbs.    or    67 - 81 kg.");
    EXPECT_EQ(m.Text(168), line1996) << "the age group changes only the 1989 line";

    test::TempDir dir;
    CSettingsStore settings{dir / "ZEL.INI"};
    HW(HW::Stored{68, 7, 1}).Save(settings);
    EXPECT_EQ(settings.GetSettingInt("Recommended Weight", "Age", 0), 7)
        << "an untouched age is written back";
    EXPECT_EQ(ReadSexSetting(settings), 1);
    HW clicked(settings);
    // After a real click the code is normalised, so the 7 from the file becomes 1. Sex 0 means
    // male here, while the body mass dialog stores 1 for male, so the two Sex keys must not be
    // mixed.
    clicked.Click(256);
    clicked.Click(162);
    clicked.Save(settings);
    EXPECT_EQ(settings.GetSettingInt("Recommended Weight", "Age", 0), 1);
    EXPECT_EQ(ReadSexSetting(settings), 0);
    EXPECT_EQ(settings.GetSettingInt("Recommended Weight", "Height", 0), 68);
}

// Collects the four results in dialog order. The last two follow from the calories by cutting
// divisions: 2649 / 8 = 331 and 2649 / 30 = 88.
std::vector<std::string> Results(const CN& m) {
    return {m.Text(800), m.Text(301), m.Text(302), m.Text(303)};
}

TEST(CaloricNeedDialog, OpensWithDefaultsAndLimits) {
    test::TempDir dir;
    CSettingsStore settings{dir / "ZEL.INI"};
    CN m(settings);
    EXPECT_EQ(m.Text(168), "40");
    EXPECT_EQ(m.Text(167), "180");
    EXPECT_EQ(m.Text(256), "81");
    EXPECT_EQ(m.Text(146), "5");
    EXPECT_EQ(m.ComboSelection(), 0);
    EXPECT_EQ(Results(m), (std::vector<std::string>{"2649", "65", "331", "88"}));

    // Age, weight and activity are raised to their minimums of 20, 100 and 1. The unknown sex 7 is
    // kept, so the combo has no selection, yet the results are still computed.
    CN odd(CN::Stored{10, 50, 0, 7});
    EXPECT_EQ(odd.Age(), 20);
    EXPECT_EQ(odd.Weight(), 100);
    EXPECT_EQ(odd.Activity(), 1);
    EXPECT_EQ(odd.ComboSelection(), -1);
    EXPECT_EQ(Results(odd), (std::vector<std::string>{"1250", "36", "156", "41"}));
    EXPECT_EQ(CN(CN::Stored{40, 180, 11, 0}).Activity(), 10);
    // Zero is raised to 1, but -1 is a huge unsigned number and is lowered to 10.
    EXPECT_EQ(CN(CN::Stored{40, 180, -1, 0}).Activity(), 10);
}

TEST(CaloricNeedDialog, SpinsAndSexCodes) {
    CN m(CN::Stored{20, 100, 1, 0});
    EXPECT_TRUE(m.Spin(CN::kActivitySpin, SpinDirection::kDown).Empty());
    EXPECT_TRUE(m.Spin(CN::kAgeSpin, SpinDirection::kDown).Empty());
    EXPECT_TRUE(m.Spin(CN::kWeightSpin, SpinDirection::kDown).Empty());
    EXPECT_EQ(m.Spin(CN::kWeightSpin, SpinDirection::kUp).controls,
              (std::vector<int>{167, 256, 800, 301, 302, 303}));
    EXPECT_EQ(m.Spin(CN::kAgeSpin, SpinDirection::kUp).controls, (std::vector<int>{168, 800, 301, 302, 303}));
    EXPECT_EQ(m.Spin(CN::kActivitySpin, SpinDirection::kUp).controls,
              (std::vector<int>{146, 800, 301, 302, 303}));
    EXPECT_EQ(m.Text(146), "2");
    CN top(CN::Stored{65, 300, 10, 0});
    // Age 65 is the upper limit, so nothing is reported or recomputed.
    EXPECT_TRUE(top.Spin(CN::kAgeSpin, SpinDirection::kUp).Empty());
    EXPECT_EQ(Results(top), (std::vector<std::string>{"5600", "108", "700", "186"}));

    CN d(CN::Stored{});
    EXPECT_EQ(d.SelectSexCode(kSexPregnant).controls, (std::vector<int>{800, 301, 302, 303}));
    // Pregnancy adds 300 calories to the 2649 of the default person, and the two derived figures
    // follow: 2949 / 8 = 368 and 2949 / 30 = 98. Control 301 drops from 65 to 60, so it does not
    // follow the calories.
    EXPECT_EQ(Results(d), (std::vector<std::string>{"2949", "60", "368", "98"}));
    d.SelectSexCode(kSexLactatingSecond);
    EXPECT_EQ(Results(d), (std::vector<std::string>{"2649", "62", "331", "88"}));
}

TEST(CaloricNeedDialog, OkStoresTheInputsForTheAnalysis) {
    test::TempDir dir;
    CSettingsStore settings{dir / "ZEL.INI"};
    CAnalysisGoals goals;
    CN m(CN::Stored{40, 180, 5, 7});
    m.Spin(CN::kWeightSpin, SpinDirection::kUp);
    m.Ok(settings, goals);
    EXPECT_TRUE(goals.RequirementsChanged);
    EXPECT_EQ(settings.GetSettingInt("Caloric Need", "Weight", 0), 181);
    // The dialog has a single weight but stores it under both keys. The caloric expenditure dialog
    // opens with the ideal weight when it has none of its own.
    EXPECT_EQ(settings.GetSettingInt("Caloric Need", "Ideal Weight", 0), 181);
    EXPECT_EQ(settings.GetSettingInt("Caloric Need", "Sex", 0), 7);
    // Code 7 was written back unchanged, and the analysis treats it as male, just as the dialog
    // did.
    EXPECT_EQ(ReadRequirements(settings), ComputeCaloricNeed(40, 181, 5, kSexMale));
}

} // namespace
} // namespace zel
