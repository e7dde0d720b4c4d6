/*
 * Compares a day's food with the food pyramid and turns the result into bar sizes, colours and
 * texts. GetAnalysisServings comes first and adds the day's fat to the servings per group; the
 * range test, the dialog panels and the small figure work on such a vector. A group number indexes
 * both that vector and the PyramidGroups table. CPyramidAnalysisModel keeps one vector and the
 * selected group, and its texts and sample colour follow the selection.
 */
#include "core/pyramid/PyramidAnalysis.h"

#include "core/common/Numbers.h"
#include "core/common/StringTable.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

constexpr std::uint32_t kBlack = Rgb(0, 0, 0);
constexpr std::uint32_t kWhite = Rgb(255, 255, 255);
constexpr std::uint32_t kRed = Rgb(255, 0, 0);
constexpr std::uint32_t kGreen = Rgb(0, 128, 0);
constexpr std::uint32_t kYellow = Rgb(255, 255, 0);
constexpr std::uint32_t kBlue = Rgb(0, 0, 255);

// A whole percentage of a bar: the quotient truncated, never more than a full bar.
int BarPercent(float servingsTimes100, int divisor) {
    double quotient = std::trunc(static_cast<double>(servingsTimes100) / divisor);
    // The cap comes before the cast, as a huge or endless quotient would not fit an int. A
    // quotient that is no number fails the > 0 test and gives 0.
    return quotient > 0 ? static_cast<int>(std::min(quotient, 100.0)) : 0;
}

// trunc(c * servings / divisor) for the figure, limited to the cell width so that no servings
// count, however large, can overflow a coordinate. A personal food that weighs nothing gives
// endless servings; in a cell too narrow for a unit (c = 0) that product is no number: no bar.
int FigureExtent(int c, float servings, int divisor, int cellWidth) {
    double extent = std::trunc(static_cast<double>(c) * static_cast<double>(servings) / divisor);
    return extent > 0 ? static_cast<int>(std::min(extent, static_cast<double>(std::max(cellWidth, 0)))) : 0;
}

} // namespace

const std::array<CPyramidGroupInfo, PYRAMID_GROUP_COUNT>& PyramidGroups() {
    // A row's position is its group number. Moving a row would give a group the range, colour and
    // texts of another.
    static const std::array<CPyramidGroupInfo, PYRAMID_GROUP_COUNT> groups{{
        {900, 906, 0.0f, 2.5f, kBlack},
        {901, 907, 2.0f, 3.0f, kWhite},
        {902, 908, 2.0f, 3.0f, kRed},
        {903, 909, 3.0f, 5.0f, kGreen},
        {904, 910, 2.0f, 4.0f, kYellow},
        {905, 911, 6.0f, 11.0f, kBlue},
    }};
    return groups;
}

// Works on a copy, so the caller's vector keeps its uncorrected servings. Part servings count: 60
// g of fat adds 1.5. Use it once per vector, or the fat is counted again.
CServingVector CorrectForFat(CServingVector servings, std::int32_t dayFatGrams) {
    long double fat = static_cast<long double>(dayFatGrams) / 40.0L;
    servings[kFatsSweets] = static_cast<float>(static_cast<long double>(servings[kFatsSweets]) + fat);
    return servings;
}

CServingVector GetAnalysisServings(const CDay& day) {
    return CorrectForFat(GetDayPyramidServings(day), GetDayNutrients(day)[kFat]);
}

bool CanAnalyseDay(const CDay& day) {
    return GetDayNutrients(day)[kWeight] != 0;
}

// Both limits belong to the range: 3 milk servings are inside, 3.5 are not. The group is used as
// an index unchecked and must be 0 to 5.
bool IsGroupOutOfRange(const CServingVector& servings, int group) {
    const CPyramidGroupInfo& g = PyramidGroups()[static_cast<std::size_t>(group)];
    return servings[group] < g.low || servings[group] > g.high;
}

// A result of 0 can mean that group 0 is out of range or that no group is; IsGroupOutOfRange tells
// the two apart.
int FirstOutOfRangeGroup(const CServingVector& servings) {
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        if (IsGroupOutOfRange(servings, g))
            return g;
    return 0;
}

std::array<CPyramidPanel, PYRAMID_PANEL_COUNT> PyramidPanels(const CServingVector& servings) {
    // servings x 100 is rounded to single precision before it is divided.
    auto times100 = [&](int group) { return servings[group] * 100.0f; };
    // Truncating before or after dividing by 20 gives the same whole number for servings that
    // are never negative.
    int fats = BarPercent(times100(kFatsSweets), 20);
    // Bread, like fats, has two half panels that share one percentage. With the divisor 20 a
    // serving is 5 per cent and 20 servings fill the bar; the groups with a single panel gain 10
    // per cent a serving and are full at 10.
    int bread = BarPercent(times100(kBreadGroup), 20);
    return {{
        {1000, kBlack, kFillRightToLeft, fats},
        {1001, kBlack, kFillLeftToRight, fats},
        {1002, kWhite, kFillRightToLeft, BarPercent(times100(kMilkGroup), 10)},
        {1003, kRed, kFillLeftToRight, BarPercent(times100(kMeatGroup), 10)},
        {1004, kGreen, kFillRightToLeft, BarPercent(times100(kVegetableGroup), 10)},
        {1005, kYellow, kFillLeftToRight, BarPercent(times100(kFruitGroup), 10)},
        {1006, kBlue, kFillRightToLeft, bread},
        {1008, kBlue, kFillLeftToRight, bread},
    }};
}

std::string ServingsEatenText(const CServingVector& servings, int group) {
    return FormatReal(servings[group], 2, 0) + " servings";
}

std::array<CPyramidFigureBar, PYRAMID_GROUP_COUNT> PyramidFigureBars(const CServingVector& servings,
                                                                     int cellLeft, int cellWidth) {
    const auto& groups = PyramidGroups();
    // One serving is a sixteenth of the cell wide. For a cell at 100 with width 160, c is 10 and
    // x0 is 180, so 2 milk servings cover 160 to 180. A cell narrower than 16 units gives c = 0
    // and empty bars.
    int c = cellWidth / 16;
    int x0 = cellLeft + cellWidth / 2;
    int cellRight = cellLeft + cellWidth;
    auto clip = [&](CPyramidFigureBar bar) {
        bar.left = std::max(bar.left, cellLeft);
        bar.right = std::min(bar.right, cellRight - 1);
        // Comes last so that the bar cannot end before it starts, even in a cell of width 0, where
        // cellRight - 1 lies before cellLeft.
        bar.right = std::max(bar.right, bar.left);
        return bar;
    };
    auto centred = [&](int group, int row) {
        // The divisor 2 puts half the servings on each side, rounded down: 2.5 servings with c =
        // 10 give 12 units left and 12 right.
        int half = FigureExtent(c, servings[group], 2, cellWidth);
        return CPyramidFigureBar{group, row, x0 - half, x0 + half,
                                 groups[static_cast<std::size_t>(group)].colour};
    };
    auto leftOf = [&](int group, int row) {
        int w = FigureExtent(c, servings[group], 1, cellWidth);
        return CPyramidFigureBar{group, row, x0 - w, x0, groups[static_cast<std::size_t>(group)].colour};
    };
    auto rightOf = [&](int group, int row) {
        int w = FigureExtent(c, servings[group], 1, cellWidth);
        return CPyramidFigureBar{group, row, x0, x0 + w, groups[static_cast<std::size_t>(group)].colour};
    };
    CPyramidFigureBar bread = centred(kBreadGroup, 4);
    // In a cell from 100 to 260, 16 bread servings reach 260 and the bar becomes 100 to 259.
    if (bread.right >= cellRight) {
        bread.left = cellLeft;
        bread.right = cellRight - 1;
    }
    return {{
        clip(centred(kFatsSweets, 1)),
        clip(leftOf(kMilkGroup, 2)),
        clip(rightOf(kMeatGroup, 2)),
        clip(leftOf(kVegetableGroup, 3)),
        clip(rightOf(kFruitGroup, 3)),
        clip(bread),
    }};
}

CPyramidAnalysisModel::CPyramidAnalysisModel(const CDay& day)
    : CPyramidAnalysisModel(GetAnalysisServings(day)) {}

CPyramidAnalysisModel::CPyramidAnalysisModel(const CServingVector& servings)
    : m_servings(servings), m_selected(FirstOutOfRangeGroup(servings)) {}

// The names come in group order, so a list row can be passed to SelectGroup as it is.
std::vector<std::string> CPyramidAnalysisModel::GroupNames() {
    std::vector<std::string> names;
    for (const auto& g : PyramidGroups())
        names.push_back(LoadString(g.nameId));
    return names;
}

std::vector<int> CPyramidAnalysisModel::SelectGroup(int group) {
    if (group < 0 || group >= PYRAMID_GROUP_COUNT)
        return {};
    // Reached only for 0 to 5, and the constructor starts from FirstOutOfRangeGroup, which stays
    // in that range too. The colour and text methods rely on this when they index with m_selected
    // unchecked.
    m_selected = group;
    return {kPyramidColourSampleId, kPyramidSuggestionId, kPyramidYouEatId};
}

std::uint32_t CPyramidAnalysisModel::SampleColour() const {
    return PyramidGroups()[static_cast<std::size_t>(m_selected)].colour;
}

std::string CPyramidAnalysisModel::SuggestionText() const {
    return LoadString(PyramidGroups()[static_cast<std::size_t>(m_selected)].suggestionId);
}

std::string CPyramidAnalysisModel::YouEatText() const {
    return ServingsEatenText(m_servings, m_selected);
}

} // namespace zel
