#include "core/trackers/WeightTrackerModel.h"

#include "core/common/DamagedFile.h"
#include "core/common/FileError.h"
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
    if (value < kLowestWeight || value > kHighestWeight)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

CWeightTrackerModel::CWeightTrackerModel(std::filesystem::path file) : m_file(std::move(file)) {
    m_graph.graphType = kGraphTypes[0];
    m_graph.sets.resize(1);
}

CDialogUpdate CWeightTrackerModel::Initialise() {
    CDialogUpdate update;
    m_nCurUser = -1;
    bool read = false;
    try {
        read = LoadTrackerFile(m_file, m_tracker);
    } catch (const FileError& e) {
        // Saving would replace the file whole: it is set aside first.
        m_tracker.RemoveAll();
        update.message =
            DamagedFileMessage(e, SetAsideDamagedFile(m_file), "The weight tracker starts empty.");
    }
    update.Mark(kUserList);
    if (read && m_tracker.GetSize() > 0) {
        m_nCurUser = 0;
        RefreshGraph(update);
        RefreshGrid(update);
    }
    return update;
}

std::vector<std::string> CWeightTrackerModel::UserNames() const {
    return m_tracker.UserNames();
}

bool CWeightTrackerModel::IsEnabled(int controlId) const {
    switch (controlId) {
    case kAddWeight:
        return m_addWeightEnabled;
    case kDeleteLastEntry:
        return m_deleteLastEnabled;
    case kClearAll:
        return m_clearAllEnabled;
    case kDeleteUser:
        return m_deleteUserEnabled;
    case kPrintGraph:
        return m_printEnabled;
    default:
        return true;
    }
}

int CWeightTrackerModel::LastWeight() const {
    if (m_nCurUser == -1)
        return -1;
    const auto& values = m_tracker.GetAt(m_nCurUser).m_values;
    return values.empty() ? -1 : values.back();
}

CUserWeightHistory* CWeightTrackerModel::Current() {
    return m_nCurUser == -1 ? nullptr : &m_tracker.GetAt(m_nCurUser);
}

void CWeightTrackerModel::SetEnabled(CDialogUpdate& update, std::initializer_list<int> ids, bool enabled) {
    for (int id : ids) {
        bool* flag = id == kAddWeight         ? &m_addWeightEnabled
                     : id == kDeleteLastEntry ? &m_deleteLastEnabled
                     : id == kClearAll        ? &m_clearAllEnabled
                     : id == kDeleteUser      ? &m_deleteUserEnabled
                                              : &m_printEnabled;
        if (*flag != enabled) {
            *flag = enabled;
            update.Mark(id);
        }
    }
}

void CWeightTrackerModel::SetWeightText(CDialogUpdate& update, std::string text) {
    m_weightText = std::move(text);
    update.Mark(kWeightEdit);
}

void CWeightTrackerModel::RefreshGraph(CDialogUpdate& update) {
    const CUserWeightHistory* user = m_nCurUser == -1 ? nullptr : &m_tracker.GetAt(m_nCurUser);
    std::size_t n = user ? user->m_values.size() : 0;
    m_graph.numPoints = static_cast<int>(n);
    std::vector<float>& data = m_graph.sets.at(0);
    data.clear();
    if (n == 0)
        data.push_back(0.0f);
    for (std::size_t i = 0; i < n; ++i)
        data.push_back(static_cast<float>(user->m_values[i]));
    m_entryText = std::to_string(n) + " entr" + (n == 1 ? "y" : "ies");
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

void CWeightTrackerModel::SelectionChanged(CDialogUpdate& update) {
    if (const CUserWeightHistory* user = Current()) {
        int last = LastWeight();
        SetWeightText(update, last == -1 ? std::string() : std::to_string(last));
        bool any = !user->m_values.empty();
        SetEnabled(update, {kClearAll, kDeleteLastEntry, kPrintGraph}, any);
    } else {
        SetWeightText(update, {});
    }
    RefreshGraph(update);
    RefreshGrid(update);
}

CDialogUpdate CWeightTrackerModel::AddWeight(std::string_view typed) {
    CDialogUpdate update;
    CUserWeightHistory* user = Current();
    if (!user)
        return update;
    if (m_weightText != typed)
        SetWeightText(update, std::string(typed));
    std::optional<std::uint16_t> weight = ParseTypedWeight(typed);
    if (!weight) {
        update.message = LoadString(IDS_INVALID_VALUE);
        return update;
    }
    if (user->m_values.size() >= 0xFFFF) {
        // The file stores the count as a word; one more weighing could never be saved.
        update.message = "No more weighings fit in " + m_file.string() + ".";
        return update;
    }
    user->m_values.push_back(*weight);
    if (user->m_values.size() == 1)
        SetEnabled(update, {kClearAll, kDeleteLastEntry, kPrintGraph}, true);
    RefreshGraph(update);
    RefreshGrid(update);
    return update;
}

CDialogUpdate CWeightTrackerModel::DeleteLastEntry() {
    CDialogUpdate update;
    CUserWeightHistory* user = Current();
    if (!user || user->m_values.empty())
        return update;
    user->m_values.pop_back();
    if (user->m_values.empty()) {
        SetWeightText(update, {});
        SetEnabled(update, {kClearAll, kDeleteLastEntry, kPrintGraph}, false);
    } else {
        SetWeightText(update, std::to_string(LastWeight()));
    }
    RefreshGraph(update);
    RefreshGrid(update);
    return update;
}

CDialogUpdate CWeightTrackerModel::ClearAll() {
    CDialogUpdate update;
    CUserWeightHistory* user = Current();
    if (!user)
        return update;
    user->m_values.clear();
    SetWeightText(update, {});
    SetEnabled(update, {kClearAll, kDeleteLastEntry, kPrintGraph}, false);
    RefreshGraph(update);
    RefreshGrid(update);
    return update;
}

CDialogUpdate CWeightTrackerModel::AddUser(std::string_view name) {
    CDialogUpdate update;
    m_newUserText = std::string(name);
    if (name.empty()) {
        update.message = "Please enter a name first.";
        update.focus = kNewUserEdit;
        return update;
    }
    if (m_tracker.GetSize() >= MAX_TRACKER_USERS) {
        update.message = "No more users fit in " + m_file.string() + ".";
        return update;
    }
    int row = m_tracker.AddUser(name);
    update.Mark(kUserList);
    if (m_tracker.GetSize() == 1)
        SetEnabled(update, {kDeleteUser, kAddWeight, kPrintGraph}, true);
    m_newUserText.clear();
    update.Mark(kNewUserEdit);
    m_nCurUser = row;
    SelectionChanged(update);
    return update;
}

CDialogUpdate CWeightTrackerModel::DeleteUser() {
    CDialogUpdate update;
    if (m_nCurUser == -1)
        return update;
    m_tracker.RemoveUser(m_nCurUser);
    update.Mark(kUserList);
    if (m_tracker.GetSize() > 0) {
        m_nCurUser = 0;
    } else {
        m_nCurUser = -1;
        SetEnabled(update, {kDeleteUser, kAddWeight, kPrintGraph, kClearAll, kDeleteLastEntry}, false);
    }
    SelectionChanged(update);
    return update;
}

CDialogUpdate CWeightTrackerModel::SelectUser(int row) {
    CDialogUpdate update;
    m_nCurUser = row >= 0 && row < m_tracker.GetSize() ? row : -1;
    update.Mark(kUserList);
    SelectionChanged(update);
    return update;
}

CDialogUpdate CWeightTrackerModel::SelectGraphType(int row) {
    CDialogUpdate update;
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
    items.clear();
    if (m_nCurUser == -1) {
        update.message = "Please add a user.";
        update.focus = kNewUserEdit;
        return update;
    }
    const CUserWeightHistory& user = m_tracker.GetAt(m_nCurUser);
    if (user.m_values.empty()) {
        update.message = "Please enter " + user.DisplayName() + "'s initial weight in edit box.";
        update.focus = kWeightEdit;
        update.selectAll = true;
        return update;
    }
    int b = std::max(LastWeight(), 3);
    for (int i = 0; i < kQuickAddCount; ++i)
        items.push_back({kQuickAddFirst + i, std::to_string(b + i - 3)});
    return update;
}

CDialogUpdate CWeightTrackerModel::QuickAddCommand(int command) {
    if (command < kQuickAddFirst || command >= kQuickAddFirst + kQuickAddCount || m_nCurUser == -1)
        return {};
    // The value counts from the last weight itself, not from the popup's raised base.
    int value = LastWeight() + (command - (kQuickAddFirst + 3));
    CDialogUpdate update;
    SetWeightText(update, std::to_string(value));
    CDialogUpdate added = AddWeight(m_weightText);
    for (int id : added.controls)
        update.Mark(id);
    update.message = added.message;
    return update;
}

CDialogUpdate CWeightTrackerModel::Save() {
    CDialogUpdate update;
    m_saved = false;
    try {
        SaveTrackerFile(m_file, m_tracker);
        m_saved = true;
    } catch (const FileError& e) {
        update.message = std::string(e.what()) + "\nThe weights were not saved.";
    }
    return update;
}

} // namespace zel
