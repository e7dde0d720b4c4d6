/*
 * Checks the models behind the body mass and heart rate dialogs through what a user would see:
 * texts fetched by control number, and the list of controls that a spin reports as changed. A
 * model is built from a Stored struct where arithmetic and limits matter, or from a CSettingsStore
 * where the round trip through Save matters. Out-of-range input is limited during construction, so
 * a test can read the corrected text right after building. The order inside a controls list is
 * compared too, so reordering the updates in a model breaks these tests.
 */
#include "core/calculators/BodyMassIndexModel.h"
#include "core/calculators/HeartRateModel.h"
#include "core/common/Settings.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

using BMI = CBodyMassIndexModel;
using THR = CHeartRateModel;

TEST(BodyMassIndex, WorkedExamples) {
    struct Case {
        int weight, height, cause, sex;
        const char *index, *percent, *mortality;
    };
    // The percentage compares the index with an average that depends on sex. For a woman of 225
    // lbs. and 66 inches, 36.32 / 22.1 gives 164, where 22.1 is the female average that the graph
    // test expects. The index shows four significant digits, hence 4.866 but 122.1.
    const Case cases[] = {
        {225, 66, 0, 1, "36.32", "159", "187"}, {225, 66, 0, 0, "36.32", "164", "189"},
        {150, 66, 3, 1, "24.21", "106", "100"}, {160, 68, 2, 0, "24.33", "110", "110"},
        {50, 85, 0, 1, "4.866", "21", "125"},   {400, 48, 3, 0, "122.1", "552", "790"},
        {225, 66, 0, 5, "36.32", "159", "187"}, // any nonzero sex is male
    };
    for (const Case& c : cases) {
        BMI m(BMI::Stored{static_cast<std::int16_t>(c.weight), static_cast<std::int16_t>(c.height),
                          static_cast<std::int16_t>(c.cause), static_cast<std::int16_t>(c.sex)});
        EXPECT_EQ(m.Text(173), c.index) << c.weight << " " << c.height;
        EXPECT_EQ(m.Text(226), c.percent) << c.weight << " " << c.height;
        EXPECT_EQ(m.Text(227), c.mortality) << c.weight << " " << c.height;
    }
    BMI d(BMI::Stored{});
    EXPECT_EQ(d.Text(167), "225");
    EXPECT_EQ(d.Text(256), "102");
    EXPECT_EQ(d.Text(160), "5'6\"");
    EXPECT_EQ(d.Text(200), "167 cm");
    // 50 inches are exactly 127 cm, but the converted value falls just short of that and is cut,
    // not rounded, to 126.
    EXPECT_EQ(BMI(BMI::Stored{100, 50, 0, 1}).Text(200), "126 cm");
    for (int cause = 0; cause < BMI_CAUSE_COUNT; ++cause)
        EXPECT_EQ(MortalityRatio(cause, true, 2), 100);
}

TEST(BodyMassIndex, LimitsSpinsAndTheGraph) {
    // Height 100 is limited to 85 inches, while 52 lbs. is in range and kept although the spin
    // step is 5. Spinning down therefore stops at 50 instead of reaching 47, and the next spin
    // down has nothing to change.
    BMI low(BMI::Stored{52, 100, 0, 1});
    EXPECT_EQ(low.Text(160), "7'1\"");
    EXPECT_EQ(low.Spin(BMI::kWeightSpin, SpinDirection::kDown).controls,
              (std::vector<int>{167, 256, 173, 226, 227, 138}));
    EXPECT_EQ(low.Text(167), "50");
    EXPECT_TRUE(low.Spin(BMI::kWeightSpin, SpinDirection::kDown).Empty());
    EXPECT_TRUE(low.Spin(BMI::kHeightSpin, SpinDirection::kUp).Empty());
    low.Spin(BMI::kWeightSpin, SpinDirection::kUp);
    EXPECT_EQ(low.Text(167), "55");
    EXPECT_EQ(BMI(BMI::Stored{398, 30, 0, 1}).Text(160), "4'0\"");
    BMI high(BMI::Stored{398, 48, 0, 1});
    high.Spin(BMI::kWeightSpin, SpinDirection::kUp);
    EXPECT_EQ(high.Text(167), "400");

    BMI d(BMI::Stored{});
    d.Click(BMI::kFemale);
    CGraphData g = d.Graph();
    EXPECT_EQ(g.labels, (std::vector<std::string>{"Avg.", "Obese", "You"}));
    EXPECT_EQ(g.pointColours, (std::vector<int>{1, 8, 4}));
    EXPECT_EQ(g.values[0], 22.1f);
    EXPECT_EQ(g.values[1], 25.2f);
    EXPECT_EQ(g.values[2], d.Bmi());
}

TEST(BodyMassIndex, CauseOutsideTheTableShowsNoRatio) {
    BMI m(BMI::Stored{225, 66, 9, 1});
    // Cause 9 has no entry in the table, so nothing is selected and the ratio stays blank until a
    // valid cause is chosen.
    EXPECT_EQ(m.ComboSelection(), -1);
    EXPECT_EQ(m.Text(227), "");
    m.SelectCause(3);
    EXPECT_EQ(m.Text(227), "519");

    test::TempDir dir;
    CSettingsStore settings{dir / "ZEL.INI"};
    BMI(BMI::Stored{225, 66, 9, 0}).Save(settings);
    BMI back(settings);
    // Save must not swap the unknown cause for a valid one, or the reopened dialog would show a
    // selection.
    EXPECT_EQ(back.ComboSelection(), -1);
    EXPECT_FALSE(back.IsMale());
}

TEST(HeartRate, WorkedExamples) {
    struct Case {
        int age, pulse;
        const char *perMinute, *per10, *exercise;
        int percent;
        FitnessClass cls;
    };
    // Age 40 gives a maximum of 220 - 40 = 180. The range is 65 to 85 percent of it, but the upper
    // end lands just under 153 and is cut to 152. Dividing by 6 gives the ten-second counts, 19
    // and 25. The pulse goes the other way: 22 x 6 = 132, which is 73 percent of 180.
    const Case cases[] = {
        {40, 22, "117 - 152", "19 - 25", "132", 73, FitnessClass::kTarget},
        {15, 10, "133 - 174", "22 - 29", "60", 29, FitnessClass::kBelow},
        {65, 34, "100 - 131", "16 - 21", "204", 131, FitnessClass::kAbove},
        {20, 22, "130 - 169", "21 - 28", "132", 66, FitnessClass::kTarget},
        {60, 22, "104 - 135", "17 - 22", "132", 82, FitnessClass::kTarget},
        {40, 18, "117 - 152", "19 - 25", "108", 60, FitnessClass::kBelow},
        {40, 26, "117 - 152", "19 - 25", "156", 86, FitnessClass::kAbove},
        {40, 25, "117 - 152", "19 - 25", "150", 83, FitnessClass::kTarget},
    };
    for (const Case& c : cases) {
        THR m(THR::Stored{static_cast<std::int16_t>(c.age), static_cast<std::int16_t>(c.pulse)});
        EXPECT_EQ(m.Text(1000), c.perMinute) << c.age;
        EXPECT_EQ(m.Text(229), c.per10) << c.age;
        EXPECT_EQ(m.Text(227), c.exercise) << c.age;
        EXPECT_EQ(m.PanelPercent(), c.percent) << c.age << " " << c.pulse;
        EXPECT_EQ(m.PanelClass(), c.cls) << c.age << " " << c.pulse;
    }
    EXPECT_EQ(FitnessColour(FitnessClass::kTarget), 0x00FF00u);
    EXPECT_STREQ(FitnessColourName(FitnessClass::kAbove), "red");
}

TEST(HeartRate, LimitsAndSpins) {
    THR m(THR::Stored{3, 50});
    EXPECT_EQ(m.Text(168), "15");
    EXPECT_EQ(m.Text(228), "34");
    CDialogUpdate u = m.Spin(THR::kAgeSpin, SpinDirection::kDown);
    EXPECT_EQ(u.controls, (std::vector<int>{1000, 229, 226})) << "the range is rewritten even at the limit";
    EXPECT_EQ(m.Text(1000), "133 - 174");
    // Unlike the age spin, the pulse spin reports no controls at its limit.
    EXPECT_TRUE(m.Spin(THR::kPulseSpin, SpinDirection::kUp).Empty());
    EXPECT_EQ(m.Spin(THR::kPulseSpin, SpinDirection::kDown).controls, (std::vector<int>{228, 227, 226}));
    EXPECT_EQ(m.Spin(THR::kAgeSpin, SpinDirection::kUp).controls, (std::vector<int>{168, 1000, 229, 226}));
    EXPECT_EQ(m.MaxRate(), 204);

    test::TempDir dir;
    CSettingsStore settings{dir / "ZEL.INI"};
    m.Save(settings);
    THR back(settings);
    EXPECT_EQ(back.Age(), 16);
    EXPECT_EQ(back.Pulse(), 33);
    // With no file to read, the model falls back to age 40, which has this range.
    EXPECT_EQ(THR(CSettingsStore{dir / "none.ini"}).Text(1000), "117 - 152");
}

} // namespace
} // namespace zel
