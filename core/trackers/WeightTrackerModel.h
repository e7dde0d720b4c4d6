#pragma once
// The weight tracker dialog without its widgets: users and their weekly weighings in wt.dat, the
// weight graph, the entry count, quick add and the enabling of the buttons.
//
// The dialog calls Initialise() once, then one method per event, and rewrites every control the
// returned CDialogUpdate names from the accessors below (a message box first, when there is one).
#include "core/common/DialogUpdate.h"
#include "core/trackers/TrackerFiles.h"
#include "core/trackers/TrackerGraph.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

namespace weight_tracker {
inline constexpr int kGraph = 1000;
inline constexpr int kUserList = 1001;
inline constexpr int kGraphTypeList = 1002;
inline constexpr int kWeightEdit = 1003;
inline constexpr int kAddWeight = 1004;
inline constexpr int kDeleteLastEntry = 1005;
inline constexpr int kClearAll = 1006;
inline constexpr int kDeleteUser = 1007;
inline constexpr int kAddUser = 1008;
inline constexpr int kNewUserEdit = 1010;
inline constexpr int kEntryCount = 1011;
inline constexpr int kSave = 1012;
inline constexpr int kPrintGraph = 136;
// Quick-add popup commands: 3000 + i for the seven items.
inline constexpr int kQuickAddFirst = 3000;
inline constexpr int kQuickAddCount = 7;
} // namespace weight_tracker

// Weights are typed as whole numbers; below 20 or beyond the signed 16-bit range is refused.
inline constexpr int kLowestWeight = 20;
inline constexpr int kHighestWeight = 32767;
// The typed text as the weight box reads it: leading blanks, an optional sign, then decimal
// digits up to the first other character; no digits give 0. Nullopt when the number is below 20
// or above 32767.
std::optional<std::uint16_t> ParseTypedWeight(std::string_view text);

struct CQuickAddItem {
    int command; // 3000 to 3006
    std::string text;
};

class CWeightTrackerModel {
public:
    explicit CWeightTrackerModel(std::filesystem::path file = WEIGHT_TRACKER_FILE);

    // Loads the file and selects the first user. A damaged file leaves the tracker empty and
    // reports it in the update's message.
    CDialogUpdate Initialise();

    // ---- what the dialog shows
    const CWeightTracker& Tracker() const { return m_tracker; }
    std::vector<std::string> UserNames() const;                       // rows of 1001, in tracker order
    int CurrentUser() const { return m_nCurUser; }                    // the selected row of 1001, -1 for none
    const std::string& WeightText() const { return m_weightText; }    // 1003
    const std::string& NewUserText() const { return m_newUserText; }  // 1010
    const std::string& EntryCountText() const { return m_entryText; } // 1011
    const CTrackerGraph& Graph() const { return m_graph; }
    int GraphTypeRow() const { return m_graphTypeRow; } // selected row of 1002
    static std::vector<std::string> GraphTypeNames() { return {"Line", "Bar", "Area"}; }
    bool IsEnabled(int controlId) const;
    // The newest weighing of the current user, -1 when there is none.
    int LastWeight() const;

    // ---- events
    // "A&dd": records the typed weight of the current user; the text stays as typed.
    CDialogUpdate AddWeight(std::string_view typed);
    CDialogUpdate DeleteLastEntry();
    CDialogUpdate ClearAll();
    // "&Add": a new user named by the text of 1010.
    CDialogUpdate AddUser(std::string_view name);
    // "De&lete Above User": removes the selected user without asking.
    CDialogUpdate DeleteUser();
    CDialogUpdate SelectUser(int row);
    CDialogUpdate SelectGraphType(int row);
    // "&Print Graph": true when the dialog should print the graph as shown (in colour).
    bool Print() const { return m_nCurUser != -1; }
    // A click on the dialog's background. With a user that has weighings the popup items come
    // back in `items`; otherwise the update carries the message and the focus.
    CDialogUpdate QuickAdd(std::vector<CQuickAddItem>& items) const;
    // A chosen popup item: writes the value into 1003 and records it as "A&dd" does.
    CDialogUpdate QuickAddCommand(int command);
    // "&Save" and "&OK": writes the file. A failure leaves the file as it was, keeps the data in
    // the dialog and reports the file in the message; OK then keeps the dialog open.
    CDialogUpdate Save();
    bool SaveSucceeded() const { return m_saved; }

private:
    CUserWeightHistory* Current();
    void SetEnabled(CDialogUpdate& update, std::initializer_list<int> ids, bool enabled);
    void SetWeightText(CDialogUpdate& update, std::string text);
    void RefreshGraph(CDialogUpdate& update);
    void RefreshGrid(CDialogUpdate& update);
    void SelectionChanged(CDialogUpdate& update);

    std::filesystem::path m_file;
    CWeightTracker m_tracker;
    int m_nCurUser = -1;
    std::string m_weightText;
    std::string m_newUserText;
    std::string m_entryText;
    CTrackerGraph m_graph;
    int m_graphTypeRow = 0;
    bool m_saved = false;
    // 1004, 1005, 1006, 1007, 136
    bool m_addWeightEnabled = true;
    bool m_deleteLastEnabled = true;
    bool m_clearAllEnabled = true;
    bool m_deleteUserEnabled = true;
    bool m_printEnabled = true;
};

} // namespace zel
