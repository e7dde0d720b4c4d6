#pragma once
// The Days Report's logic: which days it covers (a named range, any two dates, or a set of diet
// files), reading them one by one, and every text and goal class its table, its extremes and its
// further nutrients show. The window and the printout only lay these out.
#include "core/analysis/Analysis.h"
#include "core/diary/DiarySummary.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zel {

// The columns of the day table: the day, the five nutrients, the percent of goal of energy,
// protein, carbohydrate and fat, then the six pyramid groups in table order.
enum DaysColumn : int {
    kDaysColumnDay = 0,
    kDaysColumnWeight = 1, // + nutrient index up to kFat
    kDaysColumnEnergyPercent = 6,
    kDaysColumnServings = 10, // + pyramid group
    DAYS_COLUMN_COUNT = 16,
};

struct CDaysCell {
    std::string text;
    // The analysis panel's class of a total against its goal; no value where no colour applies.
    std::optional<GoalClass> goal;
    bool dim = false; // a day without figures: missing, damaged or without food
};

struct CMoreNutrientLine {
    std::string label;
    std::string amount; // "21.4 g"; "unknown" where no day knows it
    std::string note;   // "6 of 7 days", "some foods unknown"
};

// Reading stops when this returns false; it is told how many of how many days are read.
using DaysProgress = std::function<bool(std::size_t done, std::size_t total)>;

class CDaysReportModel {
public:
    CDaysReportModel(std::filesystem::path diaryFolder, CAnalysisGoals goals, CDiaryDate today);

    void ChooseRange(DiaryRangeKind kind);
    // Both dates included, in either order.
    void ChooseDates(CDiaryDate first, CDiaryDate last);
    void ChooseFiles(std::vector<std::filesystem::path> files);

    // The chosen days, read or not yet.
    const std::vector<CDiarySource>& Sources() const { return m_sources; }
    // The range of the days read last; no value for diet files.
    const std::optional<CDiaryRange>& Range() const { return m_shownRange; }
    const std::filesystem::path& DiaryFolder() const { return m_folder; }
    CDiaryDate Today() const { return m_today; }

    // Reads every chosen day in order; false, keeping what was shown before, when progress
    // stopped it.
    bool Read(const DaysProgress& progress = {});
    const CDiarySummary& Summary() const { return m_summary; }

    // Of the days read last: "Monday 4 January 2027 to Sunday 10 January 2027, 7 days", or
    // "3 diet files".
    std::string RangeText() const;
    // One line per damaged day: its name and why it could not be read; empty when none.
    std::string DamagedText() const;
    // "5 of 7 days with food"
    std::string FoodDaysText() const;

    // The days, then the average over the days with food.
    int RowCount() const { return static_cast<int>(m_summary.days.size()) + 1; }
    bool IsAverageRow(int row) const { return row == static_cast<int>(m_summary.days.size()); }
    static std::string ColumnTitle(int column);
    static std::string ColumnUnit(int column);
    CDaysCell Cell(int row, int column) const;
    // The day's short name on the chart's axis: "01-04" for a dated day, else its position.
    std::string AxisLabel(std::size_t day) const;

    // One row per nutrient: its name, then highest, lowest, best and worst as "Mon 2027-01-04
    // (2150)"; "-" where there is none.
    static constexpr int kExtremeColumns = 5;
    static std::string ExtremeTitle(int column);
    // Compact where the room is narrow: the unit with the nutrient ("Energy (Cal)"), the days
    // without weekday or unit ("2027-01-04 (2150)").
    std::string ExtremeCell(int nutrient, int column, bool compact = false) const;

    // Every further nutrient, in the table's order.
    std::vector<CMoreNutrientLine> MoreNutrientLines() const;

    // Whether the goals give percentages, and whether a nutrient has a preferred range worth
    // drawing (one the user set, not the catch-all default).
    bool HasGoals() const;
    bool HasPreferredRange(int nutrient) const;

private:
    std::string DayName(std::size_t day) const;

    std::filesystem::path m_folder;
    CAnalysisGoals m_goals;
    CDiaryDate m_today;
    std::optional<CDiaryRange> m_range;
    std::vector<CDiarySource> m_sources;
    std::optional<CDiaryRange> m_shownRange;
    CDiarySummary m_summary;
};

} // namespace zel
