#pragma once
// The food pyramid check of a day: servings per group, the pyramid of bars, the groups outside
// their recommended range, and the small pyramid figure drawn after a menu is generated.
#include "core/common/NutrientVector.h"
#include "core/diet/Day.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// Colours as red-green-blue with red in the low byte.
constexpr std::uint32_t Rgb(unsigned r, unsigned g, unsigned b) {
    return r | (g << 8) | (b << 16);
}

struct CPyramidGroupInfo {
    unsigned nameId;       // string-table text of the group's name
    unsigned suggestionId; // string-table text of the recommended servings
    float low;             // recommended servings, single precision
    float high;
    std::uint32_t colour;
};

// The six groups in CServingVector order.
const std::array<CPyramidGroupInfo, PYRAMID_GROUP_COUNT>& PyramidGroups();

// Every 40 g of fat in the day counts as one more serving of fats and sweets.
CServingVector CorrectForFat(CServingVector servings, std::int32_t dayFatGrams);
// GetDayPyramidServings of the day with the fat correction.
CServingVector GetAnalysisServings(const CDay& day);
// The analysis runs only on a day whose total weight is not 0.
bool CanAnalyseDay(const CDay& day);

bool IsGroupOutOfRange(const CServingVector& servings, int group);
// The first group outside its range, or group 0 when all are inside.
int FirstOutOfRangeGroup(const CServingVector& servings);

// One bar of the pyramid in the analysis dialog. The panels fill from one side:
// kFillRightToLeft for the left halves, kFillLeftToRight for the right halves.
inline constexpr int kFillLeftToRight = 1;
inline constexpr int kFillRightToLeft = 2;
struct CPyramidPanel {
    int controlId;
    std::uint32_t floodColour;
    int floodType;
    int floodPercent; // 0 to 100
};
inline constexpr int PYRAMID_PANEL_COUNT = 8;
// In the order 1000, 1001, 1002, 1003, 1004, 1005, 1006, 1008.
std::array<CPyramidPanel, PYRAMID_PANEL_COUNT> PyramidPanels(const CServingVector& servings);

// "You eat" text of a group: the servings as FormatReal(x, 2, 0) writes them, then " servings".
std::string ServingsEatenText(const CServingVector& servings, int group);

// A filled bar of the pyramid figure, in device units: it covers x from left up to but not
// including right, in the food column's cell row `row` (1 to 4).
struct CPyramidFigureBar {
    int group;
    int row;
    int left;
    int right;
    std::uint32_t colour;
};
// The six bars for cells starting at cellLeft and cellWidth wide. Every bar is kept inside the
// cell; a bread bar that reaches the cell's right edge spans the whole cell less one unit.
std::array<CPyramidFigureBar, PYRAMID_GROUP_COUNT> PyramidFigureBars(const CServingVector& servings,
                                                                     int cellLeft, int cellWidth);

// The colour sample beside "Food group color:".
inline constexpr int kPyramidColourSampleId = 1009;
inline constexpr int kPyramidGroupListId = 1010;
inline constexpr int kPyramidSuggestionId = 1011;
inline constexpr int kPyramidYouEatId = 1012;

// The model behind the pyramid analysis dialog. It is built from the day when the dialog opens;
// nothing it shows is stored.
class CPyramidAnalysisModel {
public:
    explicit CPyramidAnalysisModel(const CDay& day);
    // From servings that already carry the fat correction.
    explicit CPyramidAnalysisModel(const CServingVector& servings);

    const CServingVector& Servings() const { return m_servings; }
    std::array<CPyramidPanel, PYRAMID_PANEL_COUNT> Panels() const { return PyramidPanels(m_servings); }
    bool IsOutOfRange(int group) const { return IsGroupOutOfRange(m_servings, group); }

    // Rows of list 1010: the six group names.
    static std::vector<std::string> GroupNames();
    int SelectedGroup() const { return m_selected; }
    // Selection change of list 1010. Returns the ids of the controls that show something new
    // (1009, 1011, 1012); a row outside 0 to 5 changes nothing.
    std::vector<int> SelectGroup(int group);

    std::uint32_t SampleColour() const;
    std::string SuggestionText() const; // control 1011
    std::string YouEatText() const;     // control 1012

private:
    CServingVector m_servings;
    int m_selected;
};

} // namespace zel
