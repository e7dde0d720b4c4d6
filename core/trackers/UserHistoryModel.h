#pragma once
// What the weight and the diet tracker dialogs share without their widgets: the tracker file, its
// users and the selected one, the new-user box, adding, deleting and selecting users, deleting
// the last entry, clearing a user's history, loading and saving, and the enabling of the buttons
// that need a user or an entry. A tracker model derives from it, says in a CUserHistoryKind how
// its tracker differs, and shows the selected history its own way.
//
// The dialog calls Initialise() once, then one method per event, and rewrites every control the
// returned CDialogUpdate names from the accessors (a message box first, when there is one).
#include "core/common/DialogUpdate.h"
#include "core/trackers/TrackerFiles.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// The controls both tracker dialogs have, under the same ids.
namespace user_history {
inline constexpr int kGraph = 1000;
inline constexpr int kUserList = 1001;
inline constexpr int kAddEntry = 1004;
inline constexpr int kDeleteLastEntry = 1005;
inline constexpr int kClearAll = 1006;
inline constexpr int kDeleteUser = 1007;
inline constexpr int kAddUser = 1008;
inline constexpr int kNewUserEdit = 1010;
inline constexpr int kEntryCount = 1011;
inline constexpr int kSave = 1012;
} // namespace user_history

// How one tracker differs from the other, apart from how it shows a history.
struct CUserHistoryKind {
    std::size_t valuesPerEntry;   // the values one entry adds and "Delete Last &Entry" removes
    std::vector<int> withUser;    // buttons enabled while the tracker has a user
    std::vector<int> withEntries; // buttons enabled while the selected user has an entry
    std::string entries;          // what the entries are called: "No more days fit in dt.dat."
    std::string startsEmpty;      // said after the reason a damaged file was not read
    std::string notSaved;         // said after the reason a save failed
};

template <typename TrackerType> class CUserHistoryModel {
public:
    using History = typename TrackerType::HistoryType;

    virtual ~CUserHistoryModel() = default;

    // Loads the file and selects the first user. A damaged file leaves the tracker empty and
    // reports it in the update's message.
    CDialogUpdate Initialise();

    // ---- what the dialog shows
    const TrackerType& Tracker() const { return m_tracker; }
    std::vector<std::string> UserNames() const { return m_tracker.UserNames(); } // rows of 1001
    int CurrentUser() const { return m_nCurUser; }                   // the selected row of 1001, -1 for none
    const std::string& NewUserText() const { return m_newUserText; } // 1010
    bool IsEnabled(int controlId) const;

    // ---- events
    // "&Add": a new user named by the text of 1010, selected at once.
    CDialogUpdate AddUser(std::string_view name);
    // "De&lete Above User": removes the selected user without asking and selects the first.
    CDialogUpdate DeleteUser();
    CDialogUpdate SelectUser(int row);
    CDialogUpdate DeleteLastEntry();
    CDialogUpdate ClearAll();
    // "&Save", and the button that saves and closes: writes the file. A failure leaves the file
    // as it was, keeps the data in the dialog and reports the file in the message; the dialog then
    // stays open.
    CDialogUpdate Save();
    bool SaveSucceeded() const { return m_saved; }

protected:
    CUserHistoryModel(std::filesystem::path file, CUserHistoryKind kind);

    const std::filesystem::path& File() const { return m_file; }
    History* Current() { return m_nCurUser == -1 ? nullptr : &m_tracker.GetAt(m_nCurUser); }
    const History* Current() const { return m_nCurUser == -1 ? nullptr : &m_tracker.GetAt(m_nCurUser); }
    void SetEnabled(CDialogUpdate& update, std::span<const int> ids, bool enabled);
    void SetEnabled(CDialogUpdate& update, std::initializer_list<int> ids, bool enabled) {
        SetEnabled(update, std::span<const int>(ids.begin(), ids.size()), enabled);
    }
    // Appends one entry to the selected user's history; false, with the message, when the file
    // could not hold it (a history's value count is a word there).
    bool AppendEntry(std::span<const std::uint16_t> values, CDialogUpdate& update);

    // Called first by Initialise(), before the file is read.
    virtual void Prepare(CDialogUpdate& update);
    // Shows the selected user's history, or none: the graph and what goes with it.
    virtual void ShowHistory(CDialogUpdate& update) = 0;
    // After the selection or the entries changed by the user's hand; by default ShowHistory().
    virtual void HistoryChanged(CDialogUpdate& update);

private:
    void SelectionChanged(CDialogUpdate& update);

    std::filesystem::path m_file;
    CUserHistoryKind m_kind;
    TrackerType m_tracker;
    int m_nCurUser = -1;
    std::string m_newUserText;
    bool m_saved = false;
    std::map<int, bool> m_enabled; // every button starts enabled
};

extern template class CUserHistoryModel<CWeightTracker>;
extern template class CUserHistoryModel<CDietTracker>;

} // namespace zel
