/*
 * Holds the user list, the current selection and the enabled state of the controls for both
 * tracker dialogs, and turns dialog events into changes of the tracker. Initialise comes first and
 * loads the file; afterwards each event method edits the tracker in memory, and Save alone writes
 * it back. Event methods return a CDialogUpdate that marks the controls to redraw and may carry a
 * message. m_nCurUser is a row of the tracker or -1 for no user, and has to be put right before
 * the history is shown again.
 */
#include "core/trackers/UserHistoryModel.h"

#include "core/common/DamagedFile.h"
#include "core/common/FileError.h"

namespace zel {

using namespace user_history;

namespace {

// A history's value count is a word in the file.
constexpr std::size_t kMaxValues = 0xFFFF;

} // namespace

template <typename TrackerType>
CUserHistoryModel<TrackerType>::CUserHistoryModel(std::filesystem::path file, CUserHistoryKind kind)
    : m_file(std::move(file)), m_kind(std::move(kind)) {}

template <typename TrackerType> CDialogUpdate CUserHistoryModel<TrackerType>::Initialise() {
    CDialogUpdate update;
    // Prepare is virtual, so it is called here and not in the constructor, where a derived class's
    // override would not yet be reached.
    Prepare(update);
    m_nCurUser = -1;
    bool read = false;
    try {
        read = LoadTrackerFile(m_file, m_tracker);
    } catch (const FileError& e) {
        // Saving would replace the file whole: it is set aside first.
        m_tracker.RemoveAll();
        update.message = DamagedFileMessage(e, SetAsideDamagedFile(m_file), m_kind.startsEmpty);
    }
    update.Mark(kUserList);
    if (read && m_tracker.GetSize() > 0) {
        m_nCurUser = 0;
        ShowHistory(update);
    }
    return update;
}

// Controls that were never given a state have no entry in the map and count as enabled.
template <typename TrackerType> bool CUserHistoryModel<TrackerType>::IsEnabled(int controlId) const {
    auto it = m_enabled.find(controlId);
    return it == m_enabled.end() || it->second;
}

template <typename TrackerType>
void CUserHistoryModel<TrackerType>::SetEnabled(CDialogUpdate& update, std::span<const int> ids,
                                                bool enabled) {
    for (int id : ids) {
        // A new id starts as enabled, matching IsEnabled, so disabling it for the first time marks
        // it while enabling it marks nothing. Only real changes cause a redraw.
        auto [it, added] = m_enabled.try_emplace(id, true);
        if (it->second != enabled) {
            it->second = enabled;
            update.Mark(id);
        }
    }
}

template <typename TrackerType>
bool CUserHistoryModel<TrackerType>::AppendEntry(std::span<const std::uint16_t> values,
                                                 CDialogUpdate& update) {
    History* user = Current();
    if (!user)
        return false;
    // An entry is refused whole, before anything is inserted. With four values per day, 16383 days
    // take 65532 values; one more would make 65536, above the limit of 65535.
    if (user->m_values.size() + values.size() > kMaxValues) {
        update.message = "No more " + m_kind.entries + " fit in " + m_file.string() + ".";
        return false;
    }
    user->m_values.insert(user->m_values.end(), values.begin(), values.end());
    // Going from an empty history to its first entry is when the controls that need entries become
    // usable; later entries leave them as they are.
    if (user->m_values.size() == m_kind.valuesPerEntry)
        SetEnabled(update, m_kind.withEntries, true);
    return true;
}

template <typename TrackerType> void CUserHistoryModel<TrackerType>::Prepare(CDialogUpdate&) {}

template <typename TrackerType> void CUserHistoryModel<TrackerType>::HistoryChanged(CDialogUpdate& update) {
    ShowHistory(update);
}

// With no current user the controls that need entries keep their state, but HistoryChanged still
// runs so that the display can follow the lost selection.
template <typename TrackerType> void CUserHistoryModel<TrackerType>::SelectionChanged(CDialogUpdate& update) {
    if (const History* user = Current())
        SetEnabled(update, m_kind.withEntries, user->m_values.size() >= m_kind.valuesPerEntry);
    HistoryChanged(update);
}

// Refused text stays in m_newUserText and is cleared only after the user was added. Names are not
// compared, so entering one twice makes two users.
template <typename TrackerType> CDialogUpdate CUserHistoryModel<TrackerType>::AddUser(std::string_view name) {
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
    m_nCurUser = m_tracker.AddUser(name);
    update.Mark(kUserList);
    if (m_tracker.GetSize() == 1)
        SetEnabled(update, m_kind.withUser, true);
    m_newUserText.clear();
    update.Mark(kNewUserEdit);
    SelectionChanged(update);
    return update;
}

template <typename TrackerType> CDialogUpdate CUserHistoryModel<TrackerType>::DeleteUser() {
    CDialogUpdate update;
    if (m_nCurUser == -1)
        return update;
    m_tracker.RemoveUser(m_nCurUser);
    update.Mark(kUserList);
    // Removing a user shifts the later ones down, and the old index may now lie past the end. The
    // selection therefore moves to the first user, or to -1, before SelectionChanged reads it.
    if (m_tracker.GetSize() > 0) {
        m_nCurUser = 0;
    } else {
        m_nCurUser = -1;
        SetEnabled(update, m_kind.withUser, false);
        SetEnabled(update, m_kind.withEntries, false);
    }
    SelectionChanged(update);
    return update;
}

template <typename TrackerType> CDialogUpdate CUserHistoryModel<TrackerType>::SelectUser(int row) {
    CDialogUpdate update;
    m_nCurUser = row >= 0 && row < m_tracker.GetSize() ? row : -1;
    update.Mark(kUserList);
    SelectionChanged(update);
    return update;
}

template <typename TrackerType> CDialogUpdate CUserHistoryModel<TrackerType>::DeleteLastEntry() {
    CDialogUpdate update;
    History* user = Current();
    if (!user || user->m_values.size() < m_kind.valuesPerEntry)
        return update;
    // Removes one whole entry from the end. For a diet history, 8 values become 4 and the controls
    // stay enabled; 4 become 0 and they are disabled.
    user->m_values.resize(user->m_values.size() - m_kind.valuesPerEntry);
    if (user->m_values.size() < m_kind.valuesPerEntry)
        SetEnabled(update, m_kind.withEntries, false);
    HistoryChanged(update);
    return update;
}

template <typename TrackerType> CDialogUpdate CUserHistoryModel<TrackerType>::ClearAll() {
    CDialogUpdate update;
    History* user = Current();
    if (!user)
        return update;
    // The user stays in the list and selected; only the values go.
    user->m_values.clear();
    SetEnabled(update, m_kind.withEntries, false);
    HistoryChanged(update);
    return update;
}

template <typename TrackerType> CDialogUpdate CUserHistoryModel<TrackerType>::Save() {
    CDialogUpdate update;
    // Reset first, so that a failed save does not leave the flag set by an earlier successful one.
    m_saved = false;
    try {
        SaveTrackerFile(m_file, m_tracker);
        m_saved = true;
    } catch (const FileError& e) {
        update.message = std::string(e.what()) + "\n" + m_kind.notSaved;
    }
    return update;
}

// The member templates are defined in this source file, so both trackers are instantiated here for
// other sources to link against; a further tracker type would need its own line.
template class CUserHistoryModel<CWeightTracker>;
template class CUserHistoryModel<CDietTracker>;

} // namespace zel
