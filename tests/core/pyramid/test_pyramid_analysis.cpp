/*
 * Checks the food pyramid analysis of a day and the two ways it is drawn. A day's food becomes
 * servings in six groups, with fat converted into extra servings of fats and sweets, and each
 * group is compared with its recommended range. The model opens on the first group outside its
 * range and supplies the texts and colour for the selected one. The same servings drive the
 * flooded panels and the bars of the figure, which have to stay within bounds even for infinite
 * servings.
 */
#include "core/pyramid/PyramidAnalysis.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zel;

namespace {

// Values fill the groups in index order from fats and sweets to bread; groups left out stay at
// zero.
CServingVector Servings(std::initializer_list<float> values) {
    CServingVector s;
    int i = 0;
    for (float v : values)
        s[i++] = v;
    return s;
}

std::array<int, PYRAMID_PANEL_COUNT> Percents(const CServingVector& s) {
    std::array<int, PYRAMID_PANEL_COUNT> out{};
    auto panels = PyramidPanels(s);
    for (std::size_t i = 0; i < panels.size(); ++i)
        out[i] = panels[i].floodPercent;
    return out;
}

} // namespace

TEST(PyramidAnalysis, TwoCupsOfMilkOpenOnTheFirstGroupBelowItsRange) {
    CDay day;
    // 488 g is two cups of 244 g, giving 2 milk servings.
    day.Meal(kBreakfast).push_back({0, 488});
    ASSERT_TRUE(CanAnalyseDay(day));
    CPyramidAnalysisModel model(day);
    const CServingVector& s = model.Servings();
    EXPECT_FLOAT_EQ(s[kMilkGroup], 2.0f);
    EXPECT_FLOAT_EQ(s[kFatsSweets], 0.4f); // 16 g of fat / 40
    for (int g : {kMeatGroup, kVegetableGroup, kFruitGroup, kBreadGroup})
        EXPECT_EQ(s[g], 0.0f);
    std::array<bool, PYRAMID_GROUP_COUNT> outside{};
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        outside[static_cast<std::size_t>(g)] = model.IsOutOfRange(g);
    // Milk at 2 sits on the lower end of its range and counts as inside, so meat, at zero, is the
    // first group outside and becomes the selection.
    EXPECT_EQ(outside, (std::array<bool, 6>{false, false, true, true, true, true}));
    EXPECT_EQ(model.SelectedGroup(), kMeatGroup);
    EXPECT_EQ(model.SuggestionText(), "2 - 3 servings");
    EXPECT_EQ(model.YouEatText(), "0 servings");
    EXPECT_EQ(model.SampleColour(), Rgb(255, 0, 0));
    // Fats fill 0.4 of 20 servings, or 2 %, in both of their panels; milk fills 2 of 10, or 20 %.
    EXPECT_EQ(Percents(s), (std::array<int, 8>{2, 2, 20, 0, 0, 0, 0, 0}));
}

TEST(PyramidAnalysis, AnEmptyDayCannotBeAnalysed) {
    EXPECT_FALSE(CanAnalyseDay(CDay{}));
}

TEST(PyramidAnalysis, FatAddsServingsOfFatsAndSweets) {
    CServingVector s = CorrectForFat(Servings({0.6f}), 80);
    // 80 g of fat at 40 g a serving adds 2 to the 0.6 already there, just past the upper end of
    // 2.5.
    EXPECT_FLOAT_EQ(s[kFatsSweets], 2.6f);
    EXPECT_TRUE(IsGroupOutOfRange(s, kFatsSweets));
    EXPECT_FALSE(IsGroupOutOfRange(CorrectForFat(Servings({0.5f}), 80), kFatsSweets)); // 2.5 is inside
}

TEST(PyramidAnalysis, RangesIncludeBothEnds) {
    CServingVector low = Servings({0.0f, 2.0f, 2.0f, 3.0f, 2.0f, 6.0f});
    CServingVector high = Servings({2.5f, 3.0f, 3.0f, 5.0f, 4.0f, 11.0f});
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g) {
        EXPECT_FALSE(IsGroupOutOfRange(low, g)) << g;
        EXPECT_FALSE(IsGroupOutOfRange(high, g)) << g;
    }
    CPyramidAnalysisModel model(high);
    // When no group is out of range the selection falls back to the first one.
    EXPECT_EQ(model.SelectedGroup(), 0);
    EXPECT_EQ(model.SuggestionText(), "Eat sparingly.");
    EXPECT_EQ(model.YouEatText(), "2.5 servings");
    CServingVector above = high;
    above[kBreadGroup] = 11.01f;
    EXPECT_EQ(FirstOutOfRangeGroup(above), kBreadGroup);
}

TEST(PyramidAnalysis, BarPercentages) {
    struct Case {
        CServingVector servings;
        std::array<int, 8> percents;
    };
    // Eight panels show six groups: the first and the last group fill two panels each, the others
    // one. Percentages are cut, not rounded: 2.345 servings of 10 give 23, and 0.19 of 20 gives 0.
    // The 1e30 case needs the cap at 100 applied before the conversion, as such a value does not
    // fit an int.
    const Case cases[] = {
        // servings x 100 is rounded to single precision first: 1.7f x 100 is 170, not 169.99...
        {Servings({0.0f, 1.7f}), {0, 0, 17, 0, 0, 0, 0, 0}},
        {Servings({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 3.4f}), {0, 0, 0, 0, 0, 0, 17, 17}},
        {Servings({0.19f, 0.99f, 2.345f, 3.0f, 9.99f, 1.0f}), {0, 0, 9, 23, 30, 99, 5, 5}},
        // Full bars: 20 servings of fats and sweets or bread, 10 of the middle groups.
        {Servings({20.0f, 10.0f, 12.0f, 10.0f, 10.0f, 25.0f}), {100, 100, 100, 100, 100, 100, 100, 100}},
        {Servings({1e30f, 1e30f, 0, 0, 0, 1e30f}), {100, 100, 100, 0, 0, 0, 100, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Percents(c.servings), c.percents);
    auto panels = PyramidPanels(CServingVector{});
    // The control ids are not consecutive: 1007 is skipped, so an id can't be computed from the
    // panel index.
    const int ids[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1008};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        EXPECT_EQ(panels[i].controlId, ids[i]);
        EXPECT_EQ(panels[i].floodType, i % 2 == 0 ? kFillRightToLeft : kFillLeftToRight);
    }
    EXPECT_EQ(panels[2].floodColour, Rgb(255, 255, 255));
    EXPECT_EQ(panels[7].floodColour, Rgb(0, 0, 255));
}

TEST(PyramidAnalysis, SelectingAGroupShowsItsSuggestionAndServings) {
    CPyramidAnalysisModel model(Servings({0.4f, 2.0f, 0.0f, 1.25f, 0.0f, 7.0f}));
    std::vector<int> changed = model.SelectGroup(kVegetableGroup);
    // The returned ids name the controls whose content changed with the selection.
    EXPECT_EQ(changed, (std::vector<int>{kPyramidColourSampleId, kPyramidSuggestionId, kPyramidYouEatId}));
    EXPECT_EQ(model.SuggestionText(), "3 - 5 servings");
    EXPECT_EQ(model.YouEatText(), "1.25 servings");
    EXPECT_EQ(model.SampleColour(), Rgb(0, 128, 0));
    // An index outside the six groups reports no changes and keeps the current selection.
    EXPECT_TRUE(model.SelectGroup(6).empty());
    EXPECT_TRUE(model.SelectGroup(-1).empty());
    EXPECT_EQ(model.SelectedGroup(), kVegetableGroup);
    EXPECT_EQ(CPyramidAnalysisModel::GroupNames().front(), "1 - Fats and Sweets");
    EXPECT_EQ(CPyramidAnalysisModel::GroupNames().back(), "6 - Bread, Cereal and Pasta");
}

TEST(PyramidFigure, BarsGrowFromTheCentreOfTheCell) {
    // Cells 160 wide from x = 20: c = 10 units per serving, centre x0 = 100.
    auto bars = PyramidFigureBars(Servings({1.0f, 2.0f, 3.0f, 4.0f, 2.55f, 6.0f}), 20, 160);
    auto extent = [&](int group) {
        return std::pair{bars[static_cast<std::size_t>(group)].left,
                         bars[static_cast<std::size_t>(group)].right};
    };
    // Fats and bread are centred on x0, half of their length to each side, while the paired groups
    // share a row and grow outwards from x0, milk and vegetable to the left, meat and fruit to the
    // right.
    EXPECT_EQ(extent(kFatsSweets), std::pair(95, 105));
    EXPECT_EQ(extent(kMilkGroup), std::pair(80, 100));
    EXPECT_EQ(extent(kMeatGroup), std::pair(100, 130));
    EXPECT_EQ(extent(kVegetableGroup), std::pair(60, 100));
    EXPECT_EQ(extent(kFruitGroup), std::pair(100, 125)); // trunc(25.5)
    EXPECT_EQ(extent(kBreadGroup), std::pair(70, 130));
    const int rows[] = {1, 2, 2, 3, 3, 4};
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        EXPECT_EQ(bars[static_cast<std::size_t>(g)].row, rows[g]);
}

TEST(PyramidFigure, BarsStayInsideTheCell) {
    // Bread reaching the right edge spans the whole cell less one unit.
    auto bars = PyramidFigureBars(Servings({0.0f, 12.0f, 0.0f, 0.0f, 0.0f, 16.0f}), 20, 160);
    EXPECT_EQ(bars[kBreadGroup].left, 20);
    // 16 servings of 10 units would span 20 to 180; the right edge is held one unit inside the
    // cell. Milk would need 120 units to the left but has 80, so it stops at 20.
    EXPECT_EQ(bars[kBreadGroup].right, 179);
    EXPECT_EQ(bars[kMilkGroup].left, 20);
    EXPECT_EQ(bars[kMilkGroup].right, 100);
    auto huge = PyramidFigureBars(Servings({1e30f, 1e30f, 1e30f, 1e30f, 1e30f, 15.9f}), 0, 160);
    for (const auto& bar : huge) {
        EXPECT_GE(bar.left, 0);
        EXPECT_LE(bar.right, 159);
    }
    EXPECT_EQ(huge[kBreadGroup].right, 159); // 80 + trunc(79.5) = 159 < 160: drawn as computed
    EXPECT_EQ(huge[kBreadGroup].left, 1);
    // Endless servings (a personal food that weighs nothing) in a cell narrower than 16 units.
    const float endless = std::numeric_limits<float>::infinity();
    // In whole units 10 / 16 is 0 per serving, and infinity times zero is not a number, so the
    // bars must collapse onto the centre at 5.
    for (const auto& bar :
         PyramidFigureBars(Servings({endless, endless, endless, endless, endless, endless}), 0, 10))
        EXPECT_EQ(std::pair(bar.left, bar.right), std::pair(5, 5)) << bar.group;
    // Infinity fills the panels and NaN leaves its panel empty; converting either one directly to
    // int would be undefined.
    EXPECT_EQ(Percents(Servings({endless, std::numeric_limits<float>::quiet_NaN()})),
              (std::array<int, 8>{100, 100, 0, 0, 0, 0, 0, 0}));
}
