/*
 * Follows diary files through the days report: a model reads them into rows and texts, and a
 * report prints that model page by page. The fixture writes a small mixed range and reads it once,
 * so each of its tests starts from a filled model and may then choose another range or list of
 * files. A choice shows in the rows only after Read has succeeded. The printing test puts a
 * recording canvas in place of a printer and looks at which texts were drawn and how far down the
 * page they went.
 */
#include "core/diary/DaysChart.h"
#include "core/diary/DaysReport.h"
#include "core/diary/DaysReportModel.h"

#include "core/common/Text.h"
#include "support/DayFiles.h"
#include "support/DiaryGoals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace zel;
using zel::test::D;
using zel::test::DayFiles;
using zel::test::Goals;

constexpr int kEnergyColumn = 2; // kDaysColumnWeight + kEnergy

// Across a year end: a day with food, a missing day, a damaged one, a day of a built-in food.
class DaysReportTest : public ::testing::Test {
protected:
    // Declared before the model because members are built in this order and the model takes its
    // folder from here.
    DayFiles files;
    CDaysReportModel model{files.Path(), Goals(), D("2027-01-02")};
    void SetUp() override {
        files.Write("2026-12-30.qd", 1700, 40, 250, 60, 900);
        // The file exists but ends too early, which makes the day damaged and not missing. No file
        // is written for 1 January, the missing day.
        files.Dir().Write("2026-12-31.qd", "\x02");
        CDay day;
        day.Meal(kLunch).push_back({1, 100});
        SaveDietFile(files / "2027-01-02.qd", day);
        // The dates are given in reverse on purpose; the model still shows them from 30 December
        // to 2 January.
        model.ChooseDates(D("2027-01-02"), D("2026-12-30"));
        // A fatal failure in SetUp keeps the test body from running on an unread model.
        ASSERT_TRUE(model.Read());
    }
};

TEST_F(DaysReportTest, RowsShowMissingAndDamagedDaysAndTheAverageOfDaysWithFood) {
    EXPECT_EQ(model.RangeText(), "Wednesday 30 December 2026 to Saturday 2 January 2027, 4 days");
    // Four days and the average row below them.
    ASSERT_EQ(model.RowCount(), 5);
    EXPECT_EQ(model.Cell(0, kDaysColumnDay).text, "Wed 2026-12-30");
    EXPECT_EQ(model.Cell(0, kEnergyColumn).text, "1700");
    EXPECT_EQ(model.Cell(0, kEnergyColumn).goal, GoalClass::kBelow);
    // 1700 of a goal of 2000 is 85 percent.
    EXPECT_EQ(model.Cell(0, kDaysColumnEnergyPercent).text, "85%");
    EXPECT_EQ(model.Cell(0, kDaysColumnEnergyPercent + 3).goal, GoalClass::kWithin); // fat 60 g
    EXPECT_EQ(model.Cell(1, kDaysColumnWeight).text, "damaged");
    EXPECT_TRUE(model.Cell(1, kDaysColumnWeight).dim);
    EXPECT_EQ(model.Cell(2, kDaysColumnWeight).text, "missing");
    EXPECT_EQ(model.Cell(2, kDaysColumnEnergyPercent).text, "");
    EXPECT_TRUE(model.IsAverageRow(4));
    EXPECT_EQ(model.Cell(4, kDaysColumnDay).text, "Average of 2 days");
    const CDiarySummary& s = model.Summary();
    // The built-in food's energy comes from the program's own table, so the expected value is
    // worked out from the summary. The sum is divided by the two days with food, not by four, and
    // the integer division drops any fraction.
    EXPECT_EQ(model.Cell(4, kEnergyColumn).text, std::to_string((1700 + s.days[3].total[kEnergy]) / 2));
    EXPECT_NE(model.DamagedText().find("2026-12-31.qd"), std::string::npos);
    EXPECT_EQ(model.FoodDaysText(), "2 of 4 days with food");
    EXPECT_EQ(model.ExtremeCell(kEnergy, 0), "Energy");
    EXPECT_NE(model.ExtremeCell(kEnergy, 1).find(" Cal)"), std::string::npos);
}

TEST_F(DaysReportTest, FurtherNutrientsAverageTheDaysThatKnowThem) {
    // The personal food knows no further nutrient, the built-in one its own: one of two days.
    const std::vector<CMoreNutrientLine> lines = model.MoreNutrientLines();
    // Each further nutrient has its line, even when no day knows its amount.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(MORE_NUTRIENT_COUNT));
    const CMoreNutrientAverage& a = model.Summary().moreAverage[0];
    // Which branch runs depends on whether the built-in food has a value for the first further
    // nutrient. With one, the average rests on that single day and the note says so; without one,
    // the amount is shown as unknown and not as zero.
    if (a.days > 0) {
        EXPECT_EQ(a.days, 1u);
        EXPECT_EQ(lines[0].note, "1 of 2 days");
    } else {
        EXPECT_EQ(lines[0].amount, "unknown");
    }
}

TEST_F(DaysReportTest, StoppedReadingKeepsWhatWasShown) {
    model.ChooseRange(DiaryRangeKind::kLast30Days);
    std::size_t seen = 0;
    // Returning false from the callback stops the reading. It agrees after days 1 and 2 and
    // refuses at 3, so Read reports false before the other 27 days.
    EXPECT_FALSE(model.Read([&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, 30u);
        seen = done;
        return done < 3;
    }));
    EXPECT_EQ(seen, 3u);
    // Still the rows and range of the fixture's first reading: the stopped one must not replace
    // them, in part or in whole.
    EXPECT_EQ(model.RowCount(), 5);
    EXPECT_EQ(model.RangeText(), "Wednesday 30 December 2026 to Saturday 2 January 2027, 4 days");
}

TEST_F(DaysReportTest, FilesKeepTheirOrderAndNames) {
    // Chosen files appear in the order given, under their bare file names, and one that does not
    // exist keeps its row as missing.
    model.ChooseFiles({files / "2027-01-02.qd", files / "nowhere.qd"});
    ASSERT_TRUE(model.Read());
    EXPECT_EQ(model.RangeText(), "2 diet files");
    EXPECT_EQ(model.Cell(0, kDaysColumnDay).text, "2027-01-02.qd");
    EXPECT_EQ(model.Cell(1, kDaysColumnWeight).text, "missing");
    // Files have no date for the axis, so their position counted from 1 stands there: index 1
    // gives "2".
    EXPECT_EQ(model.AxisLabel(1), "2");
}

TEST(DaysChart, StepsAreOneTwoOrFiveTimesAPowerOfTen) {
    // The pairs fit the smallest such step of which four reach the value. For 8 that is 2; 9 needs
    // 5, since four twos stop at 8. For 2400, four times 500 is only 2000, so the step is 1000.
    // Zero still gives 1, which keeps the step usable as a divisor.
    const int cases[][2] = {{0, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 5}, {2400, 1000}, {2640, 1000}, {4001, 2000}};
    for (const auto& c : cases)
        EXPECT_EQ(DaysChartStep(c[0]), c[1]) << c[0];
}

// Fixed metrics: 10 units a line, 5 a character; records where each text and fill went.
class PageCanvas : public IReportCanvas {
public:
    explicit PageCanvas(int height) : m_page{850, height, 100, 100} {}
    CReportPage Page() const override { return m_page; }
    int DefaultCharHeight() const override { return 10; }
    void SelectFont(const CReportFont& font) override { m_font = font; }
    // A font height may be negative, so its size is what counts, and the floor of 1 keeps
    // measurements from becoming zero.
    int CharHeight() const override { return std::max(1, std::abs(m_font.height)); }
    int AverageCharWidth() const override { return std::max(1, std::abs(m_font.height) / 2); }
    int TextWidth(std::string_view text) const override {
        return static_cast<int>(text.size()) * AverageCharWidth();
    }
    // Wrapping is left out: a text of any length takes one line.
    int WrappedHeight(std::string_view, int) const override { return CharHeight(); }
    void DrawText(const CReportRect& box, std::string_view text, TextAlign, bool) override {
        Put(box.top, text);
    }
    void DrawTextAt(int, int y, std::string_view text) override { Put(y, text); }
    void FillBar(const CReportRect&) override {}
    void Rule(int, int, int y) override { lowest = std::max(lowest, y); }
    void FillRect(const CReportRect& r, std::uint32_t) override { lowest = std::max(lowest, r.bottom); }
    void Line(int, int y1, int, int y2, std::uint32_t, int) override { lowest = std::max({lowest, y1, y2}); }

    void Put(int top, std::string_view text) {
        texts.emplace_back(text);
        lowest = std::max(lowest, top);
    }
    // Counts whole drawn texts only, so "Day" does not match "Days Report".
    int Count(const std::string& text) const {
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }

    std::vector<std::string> texts;
    // The largest y reached on the page. Text enters with its top edge, filled areas with their
    // bottom edge.
    int lowest = 0;

private:
    CReportPage m_page;
    CReportFont m_font;
};

TEST(DaysReportPrintout, AMonthRunsOverPagesThatRepeatTheColumnTitlesAndStayInsideThePage) {
    DayFiles files;
    // Odd dates only, which gives 16 files and leaves the 15 even dates of March missing, the
    // number expected at the end. The zero in front keeps the names in the dated form, as in
    // 2027-03-01.qd.
    for (int d = 1; d <= 31; d += 2)
        files.Write(Concat({"2027-03-", d < 10 ? "0" : "", std::to_string(d), ".qd"}), 1800 + d * 10, 45, 280,
                    60);
    CDaysReportModel model(files.Path(), Goals(), D("2027-03-15"));
    model.ChooseRange(DiaryRangeKind::kThisMonth);
    ASSERT_TRUE(model.Read());
    CDaysReport report(model, CReportFont{"", 10}, /*withFoods=*/true);
    std::vector<PageCanvas> pages;
    // The limit of 40 pages ends the loop if the report never finishes; the check after it then
    // fails instead of the test hanging.
    while (!report.Finished() && pages.size() < 40) {
        pages.emplace_back(1100);
        report.PrintPage(pages.back());
    }
    ASSERT_TRUE(report.Finished());
    ASSERT_GE(pages.size(), 3u);
    int dayRows = 0;
    int dayTitles = 0;
    for (const PageCanvas& page : pages) {
        EXPECT_EQ(page.Count("Days Report"), 1);
        EXPECT_LE(page.lowest, 1100 - 50) << "below the bottom margin";
        dayRows += page.Count("Wed 2027-03-03");
        dayTitles += page.Count("Day");
    }
    // The day's row in the table and the servings table, its name among the extremes and the
    // foods' heading.
    EXPECT_GE(dayRows, 3);
    EXPECT_GE(dayTitles, 3);
    // The full range is printed once on the first page.
    EXPECT_EQ(pages.front().Count("Monday 1 March 2027 to Wednesday 31 March 2027, 31 days"), 1);
    int missing = 0;
    for (const PageCanvas& page : pages)
        missing += page.Count("missing");
    EXPECT_EQ(missing, 15) << "each missing day once, in the day table";
}

} // namespace
