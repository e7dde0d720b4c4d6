#pragma once
// The diet tracker dialog without its widgets: users and their recorded days in dt.dat, each day
// four energy figures taken from a diet file, the three-series graph, the average shares of
// protein, carbohydrate and fat, the average daily energy and the enabling of the buttons. What
// it shares with the weight tracker is CUserHistoryModel.
#include "core/common/NutrientVector.h"
#include "core/trackers/TrackerGraph.h"
#include "core/trackers/UserHistoryModel.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

namespace diet_tracker {
using namespace user_history;
inline constexpr int kAddDay = kAddEntry;
inline constexpr int kDayCount = kEntryCount;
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

class CDietTrackerModel : public CUserHistoryModel<CDietTracker> {
public:
    // dt.dat and the diet files are looked up in folder; an empty folder means the current
    // directory under the bare names.
    explicit CDietTrackerModel(std::filesystem::path folder = {});

    // ---- what the dialog shows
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

    // ---- events
    // "A&dd above file": records the day of the selected diet file for the current user.
    CDialogUpdate AddDay();
    CDialogUpdate SelectDietFile(int row);
    CDialogUpdate SelectGraphStyle(int row);

private:
    // Lists the diet files before dt.dat is read.
    void Prepare(CDialogUpdate& update) override;
    void ShowHistory(CDialogUpdate& update) override;
    std::filesystem::path PathOf(const std::string& name) const;
    void RefreshGraph(CDialogUpdate& update);
    void RefreshPanels(CDialogUpdate& update);

    std::filesystem::path m_folder;
    std::vector<std::string> m_dietFiles;
    int m_selectedFile = -1;
    int m_graphStyleRow = 0;
    CTrackerGraph m_graph;
    std::string m_dayCountText = "999 days";
    std::string m_averageText = "9999 Cal/day";
    CDietAverages m_averages;
};

} // namespace zel
