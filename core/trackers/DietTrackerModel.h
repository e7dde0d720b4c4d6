#pragma once
// The diet tracker dialog without its widgets: users and their recorded days in dt.dat, each day
// four energy figures taken from a diet file, the three-series graph, the average shares of
// protein, carbohydrate and fat, the average daily energy and the enabling of the buttons.
//
// The dialog calls Initialise() once, then one method per event, and rewrites every control the
// returned CDialogUpdate names from the accessors below (a message box first, when there is one).
#include "core/common/DialogUpdate.h"
#include "core/common/NutrientVector.h"
#include "core/trackers/TrackerFiles.h"
#include "core/trackers/TrackerGraph.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

namespace diet_tracker {
inline constexpr int kGraph = 1000;
inline constexpr int kUserList = 1001;
inline constexpr int kAddDay = 1004;
inline constexpr int kDeleteLastDay = 1005;
inline constexpr int kClearAll = 1006;
inline constexpr int kDeleteUser = 1007;
inline constexpr int kAddUser = 1008;
inline constexpr int kNewUserEdit = 1010;
inline constexpr int kDayCount = 1011;
inline constexpr int kSave = 1012;
inline constexpr int kDietFileList = 1013;
inline constexpr int kGraphStyleList = 1014;
inline constexpr int kFatPanel = 1016;
inline constexpr int kCarbohydratePanel = 1017;
inline constexpr int kProteinPanel = 1018;
inline constexpr int kAverageEnergy = 1019;
} // namespace diet_tracker

// One recorded day: protein, carbohydrate, fat and total energy in whole kilocalories.
struct CDietDay {
    std::uint16_t protein = 0;
    std::uint16_t carbohydrate = 0;
    std::uint16_t fat = 0;
    std::uint16_t total = 0;
    bool operator==(const CDietDay&) const = default;
};

// The day a diet file's total records: 4.1 kcal per gram of protein and of carbohydrate and 9.3
// per gram of fat, each truncated to 16 bits, then reconciled with the file's energy so that the
// three parts do not exceed it where one part can take up the difference.
CDietDay DietDayFromTotals(const CNutrientVector& dayTotal);

// Averages of the complete days of a history and the three panel percentages.
struct CDietAverages {
    std::int32_t protein = 0;
    std::int32_t carbohydrate = 0;
    std::int32_t fat = 0;
    std::int32_t total = 0;
    int proteinPercent = 0;
    int carbohydratePercent = 0;
    int fatPercent = 0;
};
CDietAverages AverageDietDays(const std::vector<std::uint16_t>& values);

struct CDietPanel {
    int controlId;
    std::uint32_t foreColour; // red in the low byte
    int floodPercent;
};

class CDietTrackerModel {
public:
    // dt.dat and the diet files are looked up in folder; an empty folder means the current
    // directory under the bare names.
    explicit CDietTrackerModel(std::filesystem::path folder = {});

    // Lists the diet files, loads dt.dat and selects the first user. A damaged dt.dat leaves the
    // tracker empty and reports it in the update's message.
    CDialogUpdate Initialise();

    // ---- what the dialog shows
    const CDietTracker& Tracker() const { return m_tracker; }
    std::vector<std::string> UserNames() const; // rows of 1001
    int CurrentUser() const { return m_nCurUser; }
    const std::string& NewUserText() const { return m_newUserText; }          // 1010
    const std::vector<std::string>& DietFiles() const { return m_dietFiles; } // rows of 1013
    int SelectedDietFile() const { return m_selectedFile; }                   // -1 for none
    static std::vector<std::string> GraphStyleNames() {
        return {"Caloric percentage", "Calories from nutrient"};
    }
    int GraphStyleRow() const { return m_graphStyleRow; }
    const CTrackerGraph& Graph() const { return m_graph; }
    const std::string& DayCountText() const { return m_dayCountText; }     // 1011
    const std::string& AverageEnergyText() const { return m_averageText; } // 1019
    const CDietAverages& Averages() const { return m_averages; }
    // 1016 fat, 1017 carbohydrate, 1018 protein.
    std::array<CDietPanel, 3> Panels() const;
    bool IsEnabled(int controlId) const;

    // ---- events
    // "A&dd above file": records the day of the selected diet file for the current user.
    CDialogUpdate AddDay();
    CDialogUpdate DeleteLastDay();
    CDialogUpdate ClearAll();
    CDialogUpdate AddUser(std::string_view name);
    CDialogUpdate DeleteUser();
    CDialogUpdate SelectUser(int row);
    CDialogUpdate SelectDietFile(int row);
    CDialogUpdate SelectGraphStyle(int row);
    // "&Save" and "Save and E&xit": a failure leaves dt.dat as it was and reports it; the dialog
    // then stays open.
    CDialogUpdate Save();
    bool SaveSucceeded() const { return m_saved; }

private:
    std::filesystem::path PathOf(const std::string& name) const;
    CUserDietHistory* Current();
    void SetEnabled(CDialogUpdate& update, std::initializer_list<int> ids, bool enabled);
    void RefreshGraph(CDialogUpdate& update);
    void RefreshPanels(CDialogUpdate& update);
    void SelectionChanged(CDialogUpdate& update);

    std::filesystem::path m_folder;
    CDietTracker m_tracker;
    int m_nCurUser = -1;
    std::string m_newUserText;
    std::vector<std::string> m_dietFiles;
    int m_selectedFile = -1;
    int m_graphStyleRow = 0;
    CTrackerGraph m_graph;
    std::string m_dayCountText = "999 days";
    std::string m_averageText = "9999 Cal/day";
    CDietAverages m_averages;
    bool m_saved = false;
    // 1004, 1005, 1006, 1007
    bool m_addDayEnabled = true;
    bool m_deleteLastEnabled = true;
    bool m_clearAllEnabled = true;
    bool m_deleteUserEnabled = true;
};

} // namespace zel
