/*
 * Turns typed weights, popup commands and graph choices into history entries and into the texts
 * and graph data that the dialog redraws. Typed and quick-add weights both go through AddWeight(),
 * which parses, appends through the base class and then rebuilds the graph. The graph data, title
 * and entry count are derived from the selected user's history, so they must be refreshed whenever
 * that history or the selection changes. Each event returns the update that names the controls it
 * touched.
 */
#include "core/trackers/WeightTrackerModel.h"

#include "core/common/StringTable.h"
#include "core/common/Text.h"

#include <algorithm>
#include <array>

namespace zel {

using namespace weight_tracker;

namespace {

constexpr std::array<int, 3> kGraphTypes{6, 3, 8}; // Line, Bar, Area
constexpr int kBarGraph = 3;
constexpr unsigned IDS_INVALID_VALUE = 20222;

} // namespace

std::optional<std::uint16_t> ParseTypedWeight(std::string_view text) {
    // Held just past the highest weight: a long digit string must not wrap into range.
    const std::int64_t value = SaturatedLeadingNumber(text, kHighestWeight + 1L);
    // "70.5" reads as 70 and passes; "99999" is held at 32768, one past the top, and is refused.
    // The check also makes the cast below lossless.
    if (value < kLowestWeight || value > kHighestWeight)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

CWeightTrackerModel::CWeightTrackerModel(std::filesystem::path file)
    : CUserHistoryModel(std::move(file), {.valuesPerEntry = 1,
                                          .withUser = {kDeleteUser, kAddWeight, kPrintGraph},
                                          .withEntries = {kClearAll, kDeleteLastEntry, kPrintGraph},
                                          .entries = "weighings",
                                          .startsEmpty = "The weight tracker starts empty.",
                                          .notSaved = "The weights were not saved."}) {
    m_graph.graphType = kGraphTypes[0];
    // RefreshGraph() writes to set 0 through at(), which throws if the set does not exist.
    m_graph.sets.resize(1);
}

// -1 cannot be mistaken for a recorded weight, since typed weights start at 20.
int CWeightTrackerModel::LastWeight() const {
    const CUserWeightHistory* user = Current();
    return !user || user->m_values.empty() ? -1 : user->m_values.back();
}

void CWeightTrackerModel::ShowHistory(CDialogUpdate& update) {
    RefreshGraph(update);
    RefreshGrid(update);
}

// Puts the newest weight into the edit box, or empties it when there is none. AddWeight() calls
// ShowHistory() directly instead, which leaves the typed text alone.
void CWeightTrackerModel::HistoryChanged(CDialogUpdate& update) {
    const int last = LastWeight();
    SetWeightText(update, last == -1 ? std::string() : std::to_string(last));
    ShowHistory(update);
}

void CWeightTrackerModel::SetWeightText(CDialogUpdate& update, std::string text) {
    m_weightText = std::move(text);
    update.Mark(kWeightEdit);
}

// Rebuilds the plotted points, the entry count text and the title from the selected user's
// history; no user counts as zero entries.
void CWeightTrackerModel::RefreshGraph(CDialogUpdate& update) {
    const CUserWeightHistory* user = Current();
    std::size_t n = user ? user->m_values.size() : 0;
    m_graph.numPoints = static_cast<int>(n);
    std::vector<float>& data = m_graph.sets.at(0);
    data.clear();
    // An empty history still gets one zero value in the set, while numPoints stays 0.
    if (n == 0)
        data.push_back(0.0f);
    for (std::size_t i = 0; i < n; ++i)
        data.push_back(static_cast<float>(user->m_values[i]));
    m_entryText = std::to_string(n) + " entr" + (n == 1 ? "y" : "ies");
    // A trend needs two points, so one weighing or none gets the plain title; with 12 weighings it
    // ends in "over 12 weeks".
    if (!user)
        m_graph.title.clear();
    else if (n < 2)
        m_graph.title = user->DisplayName() + "'s weight graph";
    else
        m_graph.title = user->DisplayName() + "'s weight trend over " + std::to_string(n) + " weeks";
    m_graph.refreshed = true;
    update.Mark(kGraph);
    update.Mark(kEntryCount);
}

void CWeightTrackerModel::RefreshGrid(CDialogUpdate& update) {
    m_graph.gridStyle = m_graph.graphType == kBarGraph ? 0 : 1;
    update.Mark(kGraph);
}

CDialogUpdate CWeightTrackerModel::AddWeight(std::string_view typed) {
    CDialogUpdate update;
    if (CurrentUser() == -1)
        return update;
    // The text is kept before it is parsed, so a refused entry stays in the box for correction.
    if (m_weightText != typed)
        SetWeightText(update, std::string(typed));
    std::optional<std::uint16_t> weight = ParseTypedWeight(typed);
    if (!weight) {
        update.Refuse(LoadString(IDS_INVALID_VALUE), kWeightEdit, "Weight");
        return update;
    }
    const std::uint16_t entry[] = {*weight};
    // When the history is full, AppendEntry() has already put its message into the update and the
    // graph is still current.
    if (AppendEntry(entry, update))
        ShowHistory(update);
    return update;
}

CDialogUpdate CWeightTrackerModel::SelectGraphType(int row) {
    CDialogUpdate update;
    // A row outside the table, such as -1 for no selection, leaves the current graph type as it
    // is.
    if (row < 0 || row >= static_cast<int>(kGraphTypes.size()))
        return update;
    m_graphTypeRow = row;
    m_graph.graphType = kGraphTypes[static_cast<std::size_t>(row)];
    update.Mark(kGraphTypeList);
    RefreshGrid(update);
    return update;
}

CDialogUpdate CWeightTrackerModel::QuickAdd(std::vector<CQuickAddItem>& items) const {
    CDialogUpdate update;
    // Cleared before the checks, so a caller that gets a message also gets an empty item list.
    items.clear();
    if (CurrentUser() == -1) {
        update.message = "Please add a user.";
        update.focus = kNewUserEdit;
        return update;
    }
    const CUserWeightHistory& user = *Current();
    if (user.m_values.empty()) {
        update.message = "Please enter " + user.DisplayName() + "'s initial weight in edit box.";
        update.focus = kWeightEdit;
        update.selectAll = true;
        return update;
    }
    // The base is at least 3 so that the lowest item is not negative: a last weight of 70 offers
    // 67 to 73, a last weight of 1 offers 0 to 6.
    int b = std::max(LastWeight(), 3);
    for (int i = 0; i < kQuickAddCount; ++i)
        items.push_back({kQuickAddFirst + i, std::to_string(b + i - 3)});
    return update;
}

// Command 3003 repeats the last weight: with 70, 3000 gives 67 and 3006 gives 73. Without
// weighings the count starts at -1, so the result is at most 2 and AddWeight() refuses it.
CDialogUpdate CWeightTrackerModel::QuickAddCommand(int command) {
    if (command < kQuickAddFirst || command >= kQuickAddFirst + kQuickAddCount || CurrentUser() == -1)
        return {};
    // The value counts from the last weight itself, not from the popup's raised base.
    int value = LastWeight() + (command - (kQuickAddFirst + 3));
    CDialogUpdate update;
    SetWeightText(update, std::to_string(value));
    // The argument views m_weightText itself. AddWeight() finds the two equal and does not
    // reassign the string, so the view stays valid while it is parsed.
    CDialogUpdate added = AddWeight(m_weightText);
    for (int id : added.controls)
        update.Mark(id);
    update.message = added.message;
    return update;
}

} // namespace zel
