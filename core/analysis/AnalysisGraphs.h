#pragma once
// The fat warning level dialog "SET FAT WARNING LEVEL", the meal graph "VelmoGraph" and the
// energy-share graphs: the values and texts their controls show.
#include "core/analysis/AnalysisGoals.h"
#include "core/common/DialogUpdate.h"
#include "core/common/NutrientVector.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class CSettingsStore;

// Fat warning level 0 to 99 in text 174, stepped by spin button 175.
class CFatWarningModel {
public:
    static constexpr int kLevelText = 174;
    static constexpr int kSpin = 175;
    static constexpr int kSpinDelay = 50;

    // Reads "Fat Warning Percent" (default 30); 100 or more opens as 99.
    explicit CFatWarningModel(const CSettingsStore& settings);

    std::uint16_t Level() const { return m_level; }
    std::string LevelText() const;
    // One step; at 0 (down) or 99 (up) nothing changes and nothing is rewritten.
    CDialogUpdate Spin(SpinDirection direction);
    // Stores the level and gives it to the goals.
    void Ok(CSettingsStore& settings, CAnalysisGoals& goals) const;

private:
    std::uint16_t m_level;
};

// The graph control's data for one chart.
struct CGraphData {
    int graphType = 0;  // "GraphType": 2 pie, 3 bar
    int graphStyle = 0; // "GraphStyle", 0 when the dialog leaves it
    std::string title;
    std::vector<std::string> labels;  // "LabelText", in order
    std::vector<std::string> legends; // "LegendText", in order
    std::vector<float> values;        // "GraphData", in order
    std::vector<int> pointColours;    // "ColorData" palette index of each point, when set
};

// Meal graph: list 182 of the five nutrient names and graph 181, one nutrient across the six meals.
class CMealGraphModel {
public:
    static constexpr int kGraph = 181;
    static constexpr int kNutrientList = 182;
    static constexpr int kPrintButton = 222;

    // Reads "Nutrient" of "VelmoGraph" (default 1; outside 0 to 4 it becomes 1).
    CMealGraphModel(const CSettingsStore& settings, const std::array<CNutrientVector, 6>& mealTotals);

    // The five items of list 182 ("Weight" .. "Total Fat").
    static std::vector<std::string> NutrientNames();
    int Nutrient() const { return m_nutrient; }
    // A new selection of list 182; a selection outside 0 to 4 is ignored.
    void Select(int nutrient);
    // Pie chart (type 2): "<nutrient> Percentage from Each Meal", the meal names as legends and
    // the selected nutrient of each meal.
    CGraphData Graph() const;
    // Stores the selected nutrient.
    void Ok(CSettingsStore& settings) const;

private:
    std::array<CNutrientVector, 6> m_meals;
    int m_nutrient;
};

// The source text of the energy-share graphs: "current day", "food item" or a file name.
std::string CurrentDaySource();
std::string FoodItemSource();

// Energy-share graphs of a vector: the left pie (184) of the three energy shares, titled with the
// energy and " calories"; the right bar chart (183) of the grams, titled "Nutrients from " and the
// source.
struct CEnergyShareGraphs {
    static constexpr int kLeftGraph = 184;
    static constexpr int kRightGraph = 183;
    static constexpr int kRightFontUse = 2;    // "FontUse" of the right graph
    static constexpr int kRightFontSize = 200; // "FontSize" of the right graph
    CGraphData left;
    CGraphData right;
};
CEnergyShareGraphs EnergyShareGraphsFor(const CNutrientVector& v, const std::string& source);

} // namespace zel
