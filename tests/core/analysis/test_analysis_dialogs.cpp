/*
 * Exercises the models behind the analysis dialogs without any window: tests type text, press
 * buttons through method calls, and look at the returned update, the settings file and the goals.
 * The models read their start values from a settings store in a temporary folder, and Ok writes
 * them back. Where caloric-need inputs are missing the intake model turns to the scripted prompt,
 * whose counter shows how often it asked. The graph tests check titles and values, not drawing.
 */
#include "core/analysis/AnalysisGraphs.h"
#include "core/analysis/IntakePreferenceModel.h"

#include "ScriptedAsk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

using Model = CIntakePreferenceModel;

class IntakePreference : public ::testing::Test {
protected:
    // With these three values stored the requirements can be worked out, so the model opens
    // without asking.
    void SetUp() override {
        settings.WriteSettingInt("Caloric Need", "Age", 40);
        settings.WriteSettingInt("Caloric Need", "Ideal Weight", 180);
        settings.WriteSettingInt("Caloric Need", "Activity", 5);
    }
    // Reads the edits line by line, "from" before "to", giving eight texts: positions 0 and 1 are
    // energy, 6 and 7 fat.
    std::vector<std::string> Texts(const Model& m) const {
        std::vector<std::string> t;
        for (int line = 1; line <= 4; ++line)
            t.insert(t.end(), {m.EditText(Model::kFromEdit + line), m.EditText(Model::kToEdit + line)});
        return t;
    }

    test::TempDir dir;
    CSettingsStore settings{dir / "ZEL.INI"};
    test::ScriptedAsk ask;
    CAnalysisGoals goals;
};

TEST_F(IntakePreference, OpensWithStoredValuesAndSuggestionsForTheRest) {
    settings.WriteSettingText("NIP", "F1", "1800");
    // 70000 - 65536 = 4464, the text expected for this edit.
    settings.WriteSettingText("NIP", "T3", "70000"); // kept to 16 bits, as the dialog holds it
    Model m(settings, ask);
    // The suggestions fit requirements of 2649, 65, 331 and 88 with fractions cut: the upper
    // energy end is 110 %, 2913.9, and protein runs from 90 % to 120 %, 58.5 to 78.
    EXPECT_EQ(Texts(m), (std::vector<std::string>{"1800", "2913", "58", "78", "331", "4464", "44", "88"}));
    EXPECT_EQ(ask.caloricNeedAsked, 0);
}

TEST_F(IntakePreference, UseRdaFillsOnlyItsLine) {
    Model m(settings, ask);
    m.SetEditText(1201, "abc");
    m.SetEditText(1302, "77");
    m.SetEditText(1202, "1");
    CDialogUpdate u = m.UseRda(2);
    EXPECT_EQ(u.controls, (std::vector<int>{1202, 1302}));
    EXPECT_EQ(m.EditText(1202), "58");
    EXPECT_EQ(m.EditText(1302), "78");
    EXPECT_EQ(m.EditText(1201), "abc") << "other lines keep what was typed";
}

TEST_F(IntakePreference, OkValidatesEveryEditAndStoresNothingOnFailure) {
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    // The last text is too large for 64 bits and must still be reported as out of range, not as
    // something other than a number.
    const Case cases[] = {
        {1203, "", Model::kNotAnInteger},
        {1304, "12x", Model::kNotAnInteger},
        {1201, "-1", "Please enter an integer between 0 and 9999."},
        {1301, "10000", "Please enter an integer between 0 and 9999."},
        {1302, "99999999999999999999", "Please enter an integer between 0 and 9999."},
    };
    for (const Case& c : cases) {
        // A fresh model for each case keeps an earlier bad text from being reported in place of
        // the new one.
        Model m(settings, ask);
        m.SetEditText(c.id, c.text);
        CDialogUpdate u;
        EXPECT_FALSE(m.Ok(goals, u)) << c.text;
        EXPECT_EQ(u.message, std::string(c.message) + "\n\nField: " + Model::FieldLabel(c.id)) << c.text;
        EXPECT_EQ(u.focus, c.id);
        EXPECT_TRUE(u.selectAll);
    }
    // The fallback comes back because the key was never written, so the failed attempts left the
    // settings alone.
    EXPECT_EQ(settings.GetSettingText("NIP", "F1", "none"), "none");
    EXPECT_FALSE(goals.RequirementsChanged);
    EXPECT_EQ(Model::FieldLabel(1201), "Energy from (Cal)");
    EXPECT_EQ(Model::FieldLabel(1304), "Total fat to (g)");
}

TEST_F(IntakePreference, OkStoresTheSmallerValueAsFrom) {
    Model m(settings, ask);
    // The ends are typed the wrong way round and swapped on storing. Blanks around a number and a
    // leading plus are accepted, and edits not touched are stored with their suggestions.
    m.SetEditText(1201, "2500");
    m.SetEditText(1301, " 2000 ");
    m.SetEditText(1204, "+0");
    CDialogUpdate u;
    ASSERT_TRUE(m.Ok(goals, u));
    EXPECT_EQ(settings.GetSettingText("NIP", "F1", ""), "2000");
    EXPECT_EQ(settings.GetSettingText("NIP", "T1", ""), "2500");
    EXPECT_EQ(settings.GetSettingText("NIP", "F4", ""), "0");
    // Line by line, "from" before "to".
    std::string text = test::TempDir::Read(settings.Path());
    EXPECT_NE(text.find("[NIP]\nF1=2000\nT1=2500\nF2=58\nT2=78\nF3=331\nT3=496\nF4=0\nT4=88\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(goals.PreferenceFrom, (CNutrientVector{0, 2000, 58, 331, 0}));
    EXPECT_EQ(goals.PreferenceTo, (CNutrientVector{0, 2500, 78, 496, 88}));
    EXPECT_TRUE(goals.RequirementsChanged);
}

TEST_F(IntakePreference, MissingInputsAreAskedForAndACancelSuggestsZero) {
    test::TempDir other;
    CSettingsStore empty{other / "ZEL.INI"};
    // The script is empty and so cancels. One cancel answers for all four lines, as the count of 1
    // shows.
    Model cancelled(empty, ask);
    EXPECT_EQ(ask.caloricNeedAsked, 1);
    EXPECT_EQ(Texts(cancelled), std::vector<std::string>(8, "0"));

    ask.caloricNeed = {test::ScriptedAsk::CaloricNeed(40, 180, 5)};
    // The cancel stored nothing, so this asks again, and now the script has an answer. 90 % of
    // 2649 is 2384.1, hence 2384, while the other lines stay at 0.
    cancelled.UseRda(1);
    EXPECT_EQ(ask.caloricNeedAsked, 2);
    EXPECT_EQ(cancelled.EditText(1201), "2384");
    EXPECT_EQ(cancelled.EditText(1202), "0");
}

TEST(FatWarningLevel, OpensWithinRangeAndStepsToTheLimits) {
    test::TempDir dir;
    CSettingsStore settings{dir / "ZEL.INI"};
    EXPECT_EQ(CFatWarningModel(settings).Level(), 30);
    // A stored value above 99 opens as 99, and a step beyond a limit returns an empty update.
    settings.WriteSettingInt("Options", "Fat Warning Percent", 150);
    CFatWarningModel m(settings);
    EXPECT_EQ(m.LevelText(), "99");
    EXPECT_TRUE(m.Spin(SpinDirection::kUp).Empty());
    EXPECT_EQ(m.Level(), 99);
    EXPECT_EQ(m.Spin(SpinDirection::kDown).controls, std::vector<int>{174});
    EXPECT_EQ(m.Level(), 98);

    settings.WriteSettingInt("Options", "Fat Warning Percent", 0);
    CFatWarningModel low(settings);
    EXPECT_TRUE(low.Spin(SpinDirection::kDown).Empty());
    EXPECT_EQ(low.Level(), 0);
    low.Spin(SpinDirection::kUp);
    CAnalysisGoals goals;
    low.Ok(settings, goals);
    EXPECT_EQ(goals.FatWarningPercent, 1);
    EXPECT_EQ(settings.GetSettingInt("Options", "Fat Warning Percent", 30), 1);
}

TEST(MealGraph, TitleAndValuesOfTheSelectedNutrient) {
    test::TempDir dir;
    CSettingsStore settings{dir / "ZEL.INI"};
    // 7 names no nutrient, so the model falls back to energy.
    settings.WriteSettingInt("VelmoGraph", "Nutrient", 7);
    std::array<CNutrientVector, 6> meals{};
    // The nutrients get different multiples of the meal number, so a graph of the wrong one shows
    // other values: fat in meal 5 is 15.
    for (int m = 0; m < 6; ++m)
        meals[static_cast<std::size_t>(m)] = {10 * m, 100 * m, m, 2 * m, 3 * m};
    CMealGraphModel g(settings, meals);
    EXPECT_EQ(g.Nutrient(), kEnergy);
    CGraphData d = g.Graph();
    EXPECT_EQ(d.graphType, 2);
    EXPECT_EQ(d.title, "Energy Percentage from Each Meal");
    EXPECT_EQ(d.values, (std::vector<float>{0, 100, 200, 300, 400, 500}));
    EXPECT_EQ(d.legends.front(), "BREAKFAST");
    EXPECT_EQ(d.legends.back(), "SNACK - Evening");

    g.Select(kFat);
    EXPECT_EQ(g.Graph().title, "Total Fat Percentage from Each Meal");
    EXPECT_EQ(g.Graph().values[5], 15.0f);
    g.Ok(settings);
    EXPECT_EQ(settings.GetSettingInt("VelmoGraph", "Nutrient", 1), kFat);
}

TEST(EnergyShareGraphs, TitlesAndValues) {
    CEnergyShareGraphs g = EnergyShareGraphsFor({0, 900, 20, 100, 40}, CurrentDaySource());
    EXPECT_EQ(g.left.title, "900 calories");
    EXPECT_EQ(g.left.values, (std::vector<float>{9, 50, 41}));
    EXPECT_EQ(g.right.title, "Nutrients from current day");
    EXPECT_EQ(g.right.values, (std::vector<float>{20, 100, 40}));
    EXPECT_EQ(g.right.labels, (std::vector<std::string>{"Protein", "Carbo.", "Fat"}));

    // No energy must give shares of 0, not a division by zero.
    CEnergyShareGraphs empty = EnergyShareGraphsFor({}, FoodItemSource());
    EXPECT_EQ(empty.left.title, "0 calories");
    EXPECT_EQ(empty.left.values, (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(empty.right.title, "Nutrients from food item");
}

} // namespace
} // namespace zel
