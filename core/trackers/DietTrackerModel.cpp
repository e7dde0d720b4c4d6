/*
 * Turns the nutrient totals of a diet file into one day of four 16-bit energy figures, stores it
 * in the current user's history and derives the graph and the average panels from that history.
 * AddDay drives the path: ReadDayNutrients, DietDayFromTotals, AppendEntry of the base class, then
 * the two refreshes. The base class calls Prepare and ShowHistory when the dialog starts or the
 * history changes. The four values of a day keep the DietValue order throughout, since storing,
 * averaging and plotting all index by it.
 */
#include "core/trackers/DietTrackerModel.h"

#include "core/common/FileError.h"
#include "core/common/Numbers.h"
#include "core/diet/DietFile.h"
#include "core/diet/DietFileList.h"

namespace zel {

using namespace diet_tracker;

namespace {

constexpr int kAreaGraph = 8;
constexpr std::array<int, 2> kGraphStyles{2, 0}; // Caloric percentage, Calories from nutrient
constexpr std::uint32_t kBluePanel = 0x00FF0000;
constexpr std::uint32_t kRedPanel = 0x000000FF;

// Keeps the low 16 bits, so values outside the range wrap modulo 65536: 65540 becomes 4 and -1
// becomes 65535.
std::uint16_t Wrap16(std::int64_t v) {
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(v) & 0xFFFFu);
}

// The share of one average in per mille, shown as a whole percent that rounds up only from 0.7.
int PanelPercent(std::int32_t average, std::int32_t sum) {
    // The sum must not be zero, which the caller checks. Averages come from 16-bit values, so the
    // product with 1000 stays within 32 bits. For 2 of 3 this gives 666 and then 66; for 7 of 8 it
    // gives 875 and then 87; 177 of 1000 gives 18. The three shares need not add up to 100: equal
    // thirds show 33 each.
    std::int32_t perMille = average * 1000 / sum;
    return perMille / 10 + (perMille % 10 > 6 ? 1 : 0);
}

} // namespace

CDietDay DietDayFromTotals(const CNutrientVector& v) {
    CDietDay day;
    day.protein = Wrap16(TruncatedProduct(v[kProtein], 4.1));
    day.carbohydrate = Wrap16(TruncatedProduct(v[kCarbohydrate], 4.1));
    day.fat = Wrap16(TruncatedProduct(v[kFat], 9.3));
    day.total = Wrap16(v[kEnergy]);
    // These are references, so the corrections below change the returned day itself.
    std::uint16_t& p = day.protein;
    std::uint16_t& c = day.carbohydrate;
    std::uint16_t& f = day.fat;
    const std::uint16_t t = day.total;
    // Sums and differences are 16-bit, as the recorded values are.
    if (t < Wrap16(p + c + f)) {
        // A part that stands alone is cut to the total. Otherwise carbohydrate gives way, provided
        // fat and protein leave room for it: protein 82, carbohydrate 205 and fat 93 make 380
        // against a total of 370, so carbohydrate becomes 370 - 93 - 82 = 195. If fat and protein
        // together already reach the total, the parts stay as computed.
        if (p == 0 && c == 0)
            f = t;
        else if (f == 0 && c == 0)
            p = t;
        else if (Wrap16(f + p) < t)
            c = Wrap16(t - f - p);
    }
    return day;
}

CDietAverages AverageDietDays(const std::vector<std::uint16_t>& values) {
    CDietAverages a;
    // Integer division leaves out an incomplete group at the end: 10 values count as 2 days. With
    // no complete day the zeroed averages are returned before anything is divided by days.
    std::int32_t days = static_cast<std::int32_t>(values.size() / DIET_VALUES_PER_DAY);
    if (days == 0)
        return a;
    std::array<std::int32_t, DIET_VALUES_PER_DAY> sums{};
    for (std::size_t k = 0; k < static_cast<std::size_t>(days); ++k)
        for (std::size_t j = 0; j < DIET_VALUES_PER_DAY; ++j)
            sums[j] += values[k * DIET_VALUES_PER_DAY + j];
    a.protein = sums[kProteinEnergy] / days;
    a.carbohydrate = sums[kCarbohydrateEnergy] / days;
    a.fat = sums[kFatEnergy] / days;
    a.total = sums[kTotalEnergy] / days;
    // The shares are taken of the three averaged parts, not of the recorded total, which may be
    // larger. When either is zero the percentages stay 0, which also keeps PanelPercent from
    // dividing by zero.
    std::int32_t s = a.protein + a.carbohydrate + a.fat;
    if (a.total != 0 && s > 0) {
        a.fatPercent = PanelPercent(a.fat, s);
        a.carbohydratePercent = PanelPercent(a.carbohydrate, s);
        a.proteinPercent = PanelPercent(a.protein, s);
    }
    return a;
}

// The base class is initialised before m_folder, so folder is still intact when the file path is
// built from it and is moved from only afterwards.
CDietTrackerModel::CDietTrackerModel(std::filesystem::path folder)
    : CUserHistoryModel(folder.empty() ? std::filesystem::path(DIET_TRACKER_FILE)
                                       : folder / DIET_TRACKER_FILE,
                        {.valuesPerEntry = DIET_VALUES_PER_DAY,
                         .withUser = {kDeleteUser, kAddDay},
                         .withEntries = {kClearAll, kDeleteLastEntry},
                         .entries = "days",
                         .startsEmpty = "The diet tracker starts empty.",
                         .notSaved = "The diet days were not saved."}),
      m_folder(std::move(folder)) {
    // The series follow the order of the first three values of a day, which lets RefreshGraph use
    // the series number as the offset; colours and legends must keep the same order.
    m_graph.sets.resize(3);
    m_graph.colours = {2, 0, 12};
    m_graph.legends = {"Pro", "Car", "Fat"};
    m_graph.gridStyle = 1;
    m_graph.graphType = kAreaGraph;
    m_graph.graphStyle = kGraphStyles[0];
}

std::filesystem::path CDietTrackerModel::PathOf(const std::string& name) const {
    return m_folder.empty() ? std::filesystem::path(name) : m_folder / name;
}

void CDietTrackerModel::Prepare(CDialogUpdate& update) {
    m_dietFiles = ListDietFiles(m_folder.empty() ? std::filesystem::path(".") : m_folder);
    update.Mark(kDietFileList);
    if (m_dietFiles.empty())
        SetEnabled(update, {kAddDay}, false);
    else
        m_selectedFile = 0;
}

void CDietTrackerModel::ShowHistory(CDialogUpdate& update) {
    RefreshGraph(update);
    RefreshPanels(update);
}

// Reads m_averages, so the percentages are those of the last RefreshPanels.
std::array<CDietPanel, 3> CDietTrackerModel::Panels() const {
    return {{{kFatPanel, kBluePanel, m_averages.fatPercent},
             {kCarbohydratePanel, kRedPanel, m_averages.carbohydratePercent},
             {kProteinPanel, kBluePanel, m_averages.proteinPercent}}};
}

void CDietTrackerModel::RefreshGraph(CDialogUpdate& update) {
    const CUserDietHistory* user = Current();
    std::size_t n = user ? user->m_values.size() : 0;
    std::size_t days = n / DIET_VALUES_PER_DAY;
    m_graph.numPoints = static_cast<int>(days);
    for (std::size_t s = 0; s < 3; ++s) {
        std::vector<float>& set = m_graph.sets[s];
        set.clear();
        if (n == 0)
            set.push_back(0.0f);
        // Series s takes value s of each group of four; the fourth, the total energy, is not
        // plotted.
        for (std::size_t k = 0; k < days; ++k)
            set.push_back(
                static_cast<float>(static_cast<std::int16_t>(user->m_values[k * DIET_VALUES_PER_DAY + s])));
    }
    m_graph.refreshed = true;
    m_dayCountText = std::to_string(days) + " day" + (days == 1 ? "" : "s");
    update.Mark(kGraph);
    update.Mark(kDayCount);
}

void CDietTrackerModel::RefreshPanels(CDialogUpdate& update) {
    const CUserDietHistory* user = Current();
    m_averages = user ? AverageDietDays(user->m_values) : CDietAverages{};
    m_averageText = std::to_string(m_averages.total) + " kcal/day";
    update.Mark(kGraph);
    update.Mark(kFatPanel);
    update.Mark(kCarbohydratePanel);
    update.Mark(kProteinPanel);
    update.Mark(kAverageEnergy);
}

// Without a current user nothing happens. If the diet file cannot be read or the history is full,
// the method returns before any refresh, with the history unchanged. With no diet file selected,
// no day is added and the panels are merely recomputed.
CDialogUpdate CDietTrackerModel::AddDay() {
    CDialogUpdate update;
    if (CurrentUser() == -1)
        return update;
    if (m_selectedFile >= 0 && m_selectedFile < static_cast<int>(m_dietFiles.size())) {
        CNutrientVector total;
        try {
            total = ReadDayNutrients(PathOf(m_dietFiles[static_cast<std::size_t>(m_selectedFile)]));
        } catch (const FileError& e) {
            // A damaged diet file records nothing.
            update.message = std::string(e.what()) + "\nNo day was recorded.";
            return update;
        }
        const CDietDay day = DietDayFromTotals(total);
        const std::uint16_t entry[] = {day.protein, day.carbohydrate, day.fat, day.total};
        if (!AppendEntry(entry, update))
            return update;
        RefreshGraph(update);
    }
    RefreshPanels(update);
    return update;
}

// A row outside the list clears the selection to -1, whereas SelectGraphStyle ignores such a row
// and keeps the style it had.
CDialogUpdate CDietTrackerModel::SelectDietFile(int row) {
    CDialogUpdate update;
    m_selectedFile = row >= 0 && row < static_cast<int>(m_dietFiles.size()) ? row : -1;
    update.Mark(kDietFileList);
    return update;
}

CDialogUpdate CDietTrackerModel::SelectGraphStyle(int row) {
    CDialogUpdate update;
    if (row < 0 || row >= static_cast<int>(kGraphStyles.size()))
        return update;
    m_graphStyleRow = row;
    m_graph.graphStyle = kGraphStyles[static_cast<std::size_t>(row)];
    update.Mark(kGraphStyleList);
    update.Mark(kGraph);
    return update;
}

} // namespace zel
