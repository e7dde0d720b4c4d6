#pragma once
// The weight tracker dialog without its widgets: users and their weekly weighings in wt.dat, the
// weight graph, the entry count, quick add and the enabling of the buttons. What it shares with the
// diet tracker is CUserHistoryModel.
#include "core/trackers/TrackerGraph.h"
#include "core/trackers/UserHistoryModel.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

namespace weight_tracker {
using namespace user_history;
inline constexpr int kGraphTypeList = 1002;
inline constexpr int kWeightEdit = 1003;
inline constexpr int kAddWeight = kAddEntry;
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

class CWeightTrackerModel : public CUserHistoryModel<CWeightTracker> {
public:
    explicit CWeightTrackerModel(std::filesystem::path file = WEIGHT_TRACKER_FILE);

    // ---- what the dialog shows
    const std::string& WeightText() const { return m_weightText; }    // 1003
    const std::string& EntryCountText() const { return m_entryText; } // 1011
    const CTrackerGraph& Graph() const { return m_graph; }
    int GraphTypeRow() const { return m_graphTypeRow; } // selected row of 1002
    static std::vector<std::string> GraphTypeNames() { return {"Line", "Bar", "Area"}; }
    // The newest weighing of the current user, -1 when there is none.
    int LastWeight() const;

    // ---- events
    // "A&dd": records the typed weight of the current user; the text stays as typed.
    CDialogUpdate AddWeight(std::string_view typed);
    CDialogUpdate SelectGraphType(int row);
    // "&Print Graph": true when the dialog should print the graph as shown (in colour).
    bool Print() const { return CurrentUser() != -1; }
    // A click on the dialog's background. With a user that has weighings the popup items come
    // back in `items`; otherwise the update carries the message and the focus.
    CDialogUpdate QuickAdd(std::vector<CQuickAddItem>& items) const;
    // A chosen popup item: writes the value into 1003 and records it as "A&dd" does.
    CDialogUpdate QuickAddCommand(int command);

private:
    void ShowHistory(CDialogUpdate& update) override;
    // The last weight goes into 1003 as well.
    void HistoryChanged(CDialogUpdate& update) override;
    void SetWeightText(CDialogUpdate& update, std::string text);
    void RefreshGraph(CDialogUpdate& update);
    void RefreshGrid(CDialogUpdate& update);

    std::string m_weightText;
    std::string m_entryText;
    CTrackerGraph m_graph;
    int m_graphTypeRow = 0;
};

} // namespace zel
