/*
 * Turns a choice of days into a list of sources, reads those sources into a summary, and words
 * everything the report shows from that summary. Two states are kept apart: the Choose methods
 * change only m_range and m_sources, while the text and cell methods work from m_summary and
 * m_shownRange, which Read replaces together. A new choice therefore shows nothing until Read has
 * run to its end. Rows are indices into m_summary.days, with one further row for the average.
 */
#include "core/diary/DaysReportModel.h"

#include "core/analysis/Requirements.h"
#include "core/common/Numbers.h"
#include "core/common/StringTable.h"
#include "core/common/Text.h"

#include <cstdio>
#include <utility>

namespace zel {

namespace {

using namespace std::chrono;

std::string LongDate(CDiaryDate date) {
    return Concat({DiaryWeekdayName(date), " ", std::to_string(static_cast<unsigned>(date.day())), " ",
                   DiaryMonthName(date), " ", std::to_string(static_cast<int>(date.year()))});
}

std::string Servings(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(value));
    return buf;
}

// Keeps about three significant figures by giving fewer decimals to larger values: 152.3 becomes
// "152", 21.43 becomes "21.4" and 1.5 becomes "1.50".
std::string Amount(double value) {
    char buf[48];
    if (value >= 100)
        std::snprintf(buf, sizeof buf, "%.0f", value);
    else if (value >= 10)
        std::snprintf(buf, sizeof buf, "%.1f", value);
    else
        std::snprintf(buf, sizeof buf, "%.2f", value);
    return buf;
}

// An empty day counts as having figures, so its totals are printed, though dimmed; missing and
// damaged days get a word in place of numbers.
bool HasFigures(const CDiaryDay& d) {
    return d.state == DiaryDayState::kFood || d.state == DiaryDayState::kEmpty;
}

} // namespace

// Only chooses this week and reads nothing: until the first Read the summary holds no days and the
// table consists of the average row alone. The goals go into the summary here so that they are
// present before that read.
CDaysReportModel::CDaysReportModel(std::filesystem::path diaryFolder, CAnalysisGoals goals, CDiaryDate today)
    : m_folder(std::move(diaryFolder)), m_goals(std::move(goals)), m_today(today) {
    m_summary.goals = m_goals;
    ChooseRange(DiaryRangeKind::kThisWeek);
}

void CDaysReportModel::ChooseRange(DiaryRangeKind kind) {
    const CDiaryRange range = DiaryRangeOf(kind, m_today);
    ChooseDates(range.from, range.to);
}

void CDaysReportModel::ChooseDates(CDiaryDate first, CDiaryDate last) {
    // The swap must come before both uses below, so that the stored range and the sources made
    // from it run forward in time.
    if (sys_days{last} < sys_days{first})
        std::swap(first, last);
    m_range = CDiaryRange{first, last};
    m_sources = DiarySources(m_folder, *m_range);
}

// Files carry no date, so their rows are named by file name and their axis labels by position.
// They keep the order given, and a file listed twice is read and counted twice.
void CDaysReportModel::ChooseFiles(std::vector<std::filesystem::path> files) {
    m_range.reset();
    m_sources.clear();
    for (std::filesystem::path& f : files)
        m_sources.push_back({std::move(f), std::nullopt});
}

// Days gather in a local vector, so stopping halfway leaves the old summary and range untouched.
// Progress is asked after each day, the last included: a false at 7 of 7 still discards the whole
// read. With no sources it is never called, and the summary is made from no days.
bool CDaysReportModel::Read(const DaysProgress& progress) {
    std::vector<CDiaryDay> days;
    days.reserve(m_sources.size());
    for (const CDiarySource& source : m_sources) {
        days.push_back(ReadDiaryDay(source));
        if (progress && !progress(days.size(), m_sources.size()))
            return false;
    }
    m_summary = SummariseReadDays(std::move(days), m_goals);
    // Set together with the summary, so that the heading's range belongs to the days in the table
    // even after another range is chosen.
    m_shownRange = m_range;
    return true;
}

std::string CDaysReportModel::RangeText() const {
    const std::size_t count = m_summary.days.size();
    if (m_shownRange)
        return Concat({LongDate(m_shownRange->from), " to ", LongDate(m_shownRange->to), ", ",
                       std::to_string(count), count == 1 ? " day" : " days"});
    return Concat({std::to_string(count), count == 1 ? " diet file" : " diet files"});
}

std::string CDaysReportModel::DamagedText() const {
    std::string text;
    for (const CDiaryDay& d : m_summary.days) {
        if (d.state != DiaryDayState::kDamaged)
            continue;
        // A file error names its file already.
        const std::string path = d.source.path.string();
        // The path is put in front only where the error text lacks it, so that no line names the
        // file twice.
        text += d.error.find(path) != std::string::npos ? Concat({d.error, "\n"})
                                                        : Concat({path, ": ", d.error, "\n"});
    }
    return text;
}

std::string CDaysReportModel::FoodDaysText() const {
    const std::size_t all = m_summary.days.size();
    return Concat({std::to_string(m_summary.foodDays), " of ", std::to_string(all),
                   all == 1 ? " day" : " days", " with food"});
}

std::string CDaysReportModel::DayName(std::size_t day) const {
    const CDiarySource& source = m_summary.days[day].source;
    if (source.date)
        return Concat({std::string_view(DiaryWeekdayName(*source.date)).substr(0, 3), " ",
                       FormatDiaryDate(*source.date)});
    return source.path.filename().string();
}

std::string CDaysReportModel::AxisLabel(std::size_t day) const {
    const CDiarySource& source = m_summary.days[day].source;
    // Dropping the first five characters takes the year and its hyphen off: "2027-01-04" becomes
    // "01-04". Undated days count from 1.
    if (source.date)
        return FormatDiaryDate(*source.date).substr(5);
    return std::to_string(day + 1);
}

// The tests run in ascending order, each relying on the earlier ones having returned, so the order
// of DaysColumn matters. Column 1 gives nutrient 0, column 6 gives kEnergy and column 15 gives the
// last group, "Bread". The column must lie between 0 and 15, as the last lookup is not checked.
std::string CDaysReportModel::ColumnTitle(int column) {
    if (column == kDaysColumnDay)
        return "Day";
    if (column < kDaysColumnEnergyPercent)
        return LoadString(IDS_NUTRIENT_NAME + static_cast<unsigned>(column - kDaysColumnWeight));
    if (column < kDaysColumnServings)
        return LoadString(IDS_NUTRIENT_LABEL +
                          static_cast<unsigned>(column - kDaysColumnEnergyPercent + kEnergy));
    static const char* const kGroups[PYRAMID_GROUP_COUNT] = {"Fats, sweets", "Milk",  "Meat",
                                                             "Vegetable",    "Fruit", "Bread"};
    return kGroups[column - kDaysColumnServings];
}

std::string CDaysReportModel::ColumnUnit(int column) {
    if (column == kDaysColumnDay)
        return "";
    if (column < kDaysColumnEnergyPercent)
        return LoadString(IDS_NUTRIENT_UNIT + static_cast<unsigned>(column - kDaysColumnWeight));
    if (column < kDaysColumnServings)
        return "% goal";
    return "servings";
}

// For the average row day is null, so every use of it must stay behind a test of average. The row
// must be below RowCount().
CDaysCell CDaysReportModel::Cell(int row, int column) const {
    const bool average = IsAverageRow(row);
    const CDiaryDay* day = average ? nullptr : &m_summary.days[static_cast<std::size_t>(row)];
    const bool figures = average ? m_summary.foodDays > 0 : HasFigures(*day);
    CDaysCell cell;
    cell.dim = !average && day->state != DiaryDayState::kFood;
    if (column == kDaysColumnDay) {
        if (average)
            cell.text = Concat({"Average of ", std::to_string(m_summary.foodDays),
                                m_summary.foodDays == 1 ? " day" : " days"});
        else
            cell.text = DayName(static_cast<std::size_t>(row));
        return cell;
    }
    if (!figures) {
        // The reason stands once, in the weight column; the row's other figure cells stay blank.
        if (column == kDaysColumnWeight)
            cell.text = average                                 ? "no day with food"
                        : day->state == DiaryDayState::kMissing ? "missing"
                                                                : "damaged";
        return cell;
    }
    const CNutrientVector& total = average ? m_summary.average : day->total;
    const CServingVector& servings = average ? m_summary.averageServings : day->servings;
    if (column < kDaysColumnEnergyPercent) {
        const int n = column - kDaysColumnWeight;
        cell.text = FormatLong(total[n]);
        // Weight never gets a goal class, and neither does an empty day, whose totals would
        // otherwise be coloured as if it had been a day of eating.
        if (n != kWeight && HasGoals() && (average || day->state == DiaryDayState::kFood))
            cell.goal = GoalColour(m_goals, total[n], n);
        return cell;
    }
    if (column < kDaysColumnServings) {
        const int n = column - kDaysColumnEnergyPercent + kEnergy;
        // Without a percentage the cell stays blank and uncoloured. Column 6 maps to kEnergy,
        // column 9 to the third nutrient after it.
        if (const auto p = PercentOfGoal(m_goals, total[n], n)) {
            cell.text = Concat({std::to_string(*p), "%"});
            if (average || day->state == DiaryDayState::kFood)
                cell.goal = GoalColour(m_goals, total[n], n);
        }
        return cell;
    }
    cell.text = Servings(servings[column - kDaysColumnServings]);
    return cell;
}

std::string CDaysReportModel::ExtremeTitle(int column) {
    static const char* const kTitles[kExtremeColumns] = {"Nutrient", "Highest", "Lowest",
                                                         "Best (nearest goal)", "Worst (farthest)"};
    return kTitles[column];
}

std::string CDaysReportModel::ExtremeCell(int nutrient, int column, bool compact) const {
    const std::string unit = LoadString(IDS_NUTRIENT_UNIT + static_cast<unsigned>(nutrient));
    if (column == 0) {
        const std::string name = LoadString(IDS_NUTRIENT_NAME + static_cast<unsigned>(nutrient));
        return compact ? Concat({name, " (", unit, ")"}) : name;
    }
    const CDiaryExtremes& e = m_summary.extremes[static_cast<std::size_t>(nutrient)];
    // The order must match the titles in ExtremeTitle, since column 1 takes the first pick and
    // column 4 the last. Each pick is an index into the summary's days.
    const std::optional<std::size_t> picks[4] = {e.highest, e.lowest, e.best, e.worst};
    const std::optional<std::size_t>& pick = picks[column - 1];
    if (!pick)
        return "-";
    const std::int32_t value = m_summary.days[*pick].total[nutrient];
    const std::optional<CDiaryDate>& date = m_summary.days[*pick].source.date;
    // An undated day falls back to its file name here too.
    if (compact)
        return Concat({date ? FormatDiaryDate(*date) : DayName(*pick), " (", FormatLong(value), ")"});
    return Concat({DayName(*pick), " (", FormatLong(value), " ", unit, ")"});
}

std::vector<CMoreNutrientLine> CDaysReportModel::MoreNutrientLines() const {
    std::vector<CMoreNutrientLine> lines;
    for (int n = 0; n < MORE_NUTRIENT_COUNT; ++n) {
        const CNutrientInfo& info = GetNutrientInfo(n);
        const CMoreNutrientAverage& a = m_summary.moreAverage[static_cast<std::size_t>(n)];
        CMoreNutrientLine line;
        line.label = info.label;
        if (a.days == 0) {
            line.amount = "unknown";
        } else {
            line.amount = Concat({Amount(a.amount), " ", info.unit});
            // Missing days take precedence over missing foods: a nutrient known on 6 of 7 food
            // days is noted as "6 of 7 days" even if some foods on those days are unknown too.
            if (a.days < m_summary.foodDays)
                line.note =
                    Concat({std::to_string(a.days), " of ", std::to_string(m_summary.foodDays), " days"});
            else if (!a.complete)
                line.note = "some foods unknown";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

bool CDaysReportModel::HasGoals() const {
    // Only whether a percentage comes back counts; the 100 is just a probe amount.
    return PercentOfGoal(m_goals, 100, kEnergy).has_value();
}

bool CDaysReportModel::HasPreferredRange(int nutrient) const {
    // Turns away weight and anything beyond fat before the arrays are indexed. After that, one
    // bound differing from its default is enough.
    if (nutrient < kEnergy || nutrient > kFat)
        return false;
    const CPreferenceRanges defaults = DefaultPreferenceRanges();
    return m_goals.PreferenceFrom[nutrient] != defaults.from[nutrient] ||
           m_goals.PreferenceTo[nutrient] != defaults.to[nutrient];
}

} // namespace zel
