/*
 * Turns nutrient vectors and stored settings into the texts and numbers of the fat warning dialog
 * and the graphs. The two model classes read their setting once when built, change only their own
 * copy while the dialog is open, and write it back in Ok, so closing without Ok leaves the
 * settings alone. Graph data is built afresh on each call from the current selection or the given
 * vector, with the energy shares taken from Analysis.
 */
#include "core/analysis/AnalysisGraphs.h"

#include "core/analysis/Analysis.h"
#include "core/common/Settings.h"
#include "core/common/StringTable.h"

namespace zel {

namespace {

// These section and key names identify values already stored; changing one makes the program fall
// back to its default.
constexpr const char* kOptions = "Options";
constexpr const char* kFatWarningPercent = "Fat Warning Percent";
constexpr const char* kGraphSection = "VelmoGraph";
constexpr const char* kNutrientKey = "Nutrient";
constexpr std::uint16_t kHighestLevel = 99;
constexpr int kPieChart = 2;
constexpr int kBarChart = 3;
constexpr int kEnergySharesStyle = 4;

constexpr unsigned IDS_CURRENT_DAY = 20001;
constexpr unsigned IDS_FOOD_ITEM = 20002;
constexpr unsigned IDS_NUTRIENTS_FROM = 20004;
constexpr unsigned IDS_CALORIES_SUFFIX = 20009;
constexpr unsigned IDS_MEAL_PERCENTAGE = 20017;

// Guards every value that becomes m_nutrient, which is used both as an index into a nutrient
// vector and as an offset to a string number.
bool IsNutrient(int n) {
    return n >= kWeight && n <= kFat;
}

} // namespace

CFatWarningModel::CFatWarningModel(const CSettingsStore& settings)
    : m_level(static_cast<std::uint16_t>(settings.GetSettingInt(kOptions, kFatWarningPercent, 30))) {
    // The level is unsigned, so a stored -1 has become 65535 by now and opens as 99 too.
    if (m_level >= 100)
        m_level = kHighestLevel;
}

std::string CFatWarningModel::LevelText() const {
    return std::to_string(m_level);
}

CDialogUpdate CFatWarningModel::Spin(SpinDirection direction) {
    CDialogUpdate update;
    if (direction == SpinDirection::kDown) {
        // Tested before the decrement, since an unsigned 0 would wrap to 65535. The empty update
        // tells the dialog to rewrite nothing.
        if (m_level == 0)
            return update;
        --m_level;
    } else {
        if (m_level >= kHighestLevel) {
            m_level = kHighestLevel;
            return update;
        }
        ++m_level;
    }
    update.Mark(kLevelText);
    return update;
}

// Writes the level to both places: the settings for the next run, and the goals so that the
// running program uses it at once.
void CFatWarningModel::Ok(CSettingsStore& settings, CAnalysisGoals& goals) const {
    settings.WriteSettingInt(kOptions, kFatWarningPercent, m_level);
    goals.FatWarningPercent = m_level;
}

// The totals are copied, so the graph keeps showing the day as it was when the model was built.
CMealGraphModel::CMealGraphModel(const CSettingsStore& settings,
                                 const std::array<CNutrientVector, 6>& mealTotals)
    : m_meals(mealTotals), m_nutrient(settings.GetSettingInt(kGraphSection, kNutrientKey, kEnergy)) {
    if (!IsNutrient(m_nutrient))
        m_nutrient = kEnergy;
}

std::vector<std::string> CMealGraphModel::NutrientNames() {
    std::vector<std::string> names;
    // Names are added in nutrient order, so a position in the list is the nutrient number that
    // Select expects.
    for (int n = kWeight; n <= kFat; ++n)
        names.push_back(LoadString(IDS_NUTRIENT_NAME + static_cast<unsigned>(n)));
    return names;
}

void CMealGraphModel::Select(int nutrient) {
    if (IsNutrient(nutrient))
        m_nutrient = nutrient;
}

CGraphData CMealGraphModel::Graph() const {
    CGraphData g;
    g.graphType = kPieChart;
    g.title =
        LoadString(IDS_NUTRIENT_NAME + static_cast<unsigned>(m_nutrient)) + LoadString(IDS_MEAL_PERCENTAGE);
    // Legend and value are added together, so the same index means the same meal in both lists.
    // The values are the plain totals, not percentages.
    for (unsigned meal = 0; meal < m_meals.size(); ++meal) {
        g.legends.push_back(LoadString(IDS_MEAL_NAME_BASE + meal));
        g.values.push_back(static_cast<float>(m_meals[meal][m_nutrient]));
    }
    return g;
}

void CMealGraphModel::Ok(CSettingsStore& settings) const {
    settings.WriteSettingInt(kGraphSection, kNutrientKey, m_nutrient);
}

std::string CurrentDaySource() {
    return LoadString(IDS_CURRENT_DAY);
}
std::string FoodItemSource() {
    return LoadString(IDS_FOOD_ITEM);
}

CEnergyShareGraphs EnergyShareGraphsFor(const CNutrientVector& v, const std::string& source) {
    CEnergyShareGraphs g;
    g.left.graphType = kPieChart;
    g.left.graphStyle = kEnergySharesStyle;
    g.left.title = std::to_string(v[kEnergy]) + LoadString(IDS_CALORIES_SUFFIX);
    // Carbohydrate gets what the other two leave, so rounding does not spoil the sum. For 2000
    // kcal with 50 g protein, 250 g carbohydrate and 70 g fat: fat 70 * 930 / 2000 = 32, protein
    // 50 * 68 / 300 = 11, carbohydrate 100 - 32 - 11 = 57.
    g.left.values = {static_cast<float>(ProteinCaloriePercent(v)),
                     static_cast<float>(CarbohydrateCaloriePercent(v)),
                     static_cast<float>(FatCaloriePercent(v))};
    g.right.graphType = kBarChart;
    g.right.title = LoadString(IDS_NUTRIENTS_FROM) + source;
    g.right.labels = {"Protein", "Carbo.", "Fat"};
    g.right.legends = g.right.labels;
    g.right.values = {static_cast<float>(v[kProtein]), static_cast<float>(v[kCarbohydrate]),
                      static_cast<float>(v[kFat])};
    return g;
}

} // namespace zel
