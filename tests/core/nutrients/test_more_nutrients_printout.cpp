/*
 * Checks the printed page of further nutrients, the setting that turns it on, and how it joins the
 * day's report. Printouts draw on a RecordingCanvas, which stores the drawing calls as a list of
 * Op instead of painting them. PrintAll gives a printout a fresh canvas per page until it is
 * finished, and the tests then search or compare the lists. Positions come from fixed font
 * metrics, so the results do not depend on installed fonts.
 */
#include "core/nutrients/MoreNutrientsPrintout.h"

#include "core/common/Settings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace zel;

namespace {

constexpr std::uint16_t kMilk = 0;
constexpr std::uint16_t kBeef = 54;
constexpr std::uint16_t kPersonal = 700;
// Letter paper, 8.5 by 11 inches, at 100 units to the inch.
constexpr CReportPage kLetter = {850, 1100, 100, 100};

// One drawing call. The comparison covers all fields, font and colour included, so two equal lists
// mean the same drawing in the same order.
struct Op {
    char kind; // 't' text, 'a' text at, 'b' bar, 'r' rule, 'f' coloured rectangle, 'l' line
    std::string text;
    CReportRect box;
    CReportFont font;
    std::uint32_t rgb = 0;
    bool operator==(const Op&) const = default;
};

// Fixed metrics: the character cell is the font's height, a character half as wide; text wraps
// by whole characters.
class RecordingCanvas : public IReportCanvas {
public:
    explicit RecordingCanvas(CReportPage page) : m_page(page) {}
    CReportPage Page() const override { return m_page; }
    int DefaultCharHeight() const override { return 10; }
    void SelectFont(const CReportFont& font) override { m_font = font; }
    int CharHeight() const override { return std::abs(m_font.height); }
    // At least 1, because WrappedHeight divides by it and a font height of 0 or 1 would give 0.
    int AverageCharWidth() const override { return std::max(1, std::abs(m_font.height) / 2); }
    int TextWidth(std::string_view text) const override {
        return static_cast<int>(text.size()) * AverageCharWidth();
    }
    int WrappedHeight(std::string_view text, int width) const override {
        const int perLine = std::max(1, width / AverageCharWidth());
        // Rounds up to whole lines: 25 characters at height 12 are 6 units wide each, a box of 60
        // holds 10, so 3 lines or 36 units. Empty text still takes one line.
        return std::max(1, (static_cast<int>(text.size()) + perLine - 1) / perLine) * CharHeight();
    }
    // Alignment and the flag are not recorded, so a change in them does not show in a comparison.
    void DrawText(const CReportRect& box, std::string_view text, TextAlign, bool) override {
        ops.push_back({'t', std::string(text), box, m_font});
    }
    // Text at a point has no box, so the point is stored as a box without extent.
    void DrawTextAt(int x, int y, std::string_view text) override {
        ops.push_back({'a', std::string(text), {x, y, x, y}, m_font});
    }
    void FillBar(const CReportRect& bar) override { ops.push_back({'b', "", bar, m_font}); }
    void Rule(int left, int right, int y) override { ops.push_back({'r', "", {left, y, right, y}, m_font}); }
    void FillRect(const CReportRect& rect, std::uint32_t rgb) override {
        ops.push_back({'f', "", rect, m_font, rgb});
    }
    void Line(int x1, int y1, int x2, int y2, std::uint32_t, int) override {
        ops.push_back({'l', "", {x1, y1, x2, y2}, m_font});
    }

    // Kept in drawing order; a test that finds one call reads its neighbours by position.
    std::vector<Op> ops;

private:
    CReportPage m_page;
    CReportFont m_font;
};

// Works for any type with Finished and PrintPage. The limit of 100 pages ends the loop for a
// printout that never finishes, so a caller who needs to know the difference asks Finished
// afterwards.
template <class Printout> std::vector<std::vector<Op>> PrintAll(Printout& printout, CReportPage page) {
    std::vector<std::vector<Op>> pages;
    while (!printout.Finished() && pages.size() < 100) {
        RecordingCanvas canvas(page);
        printout.PrintPage(canvas);
        pages.push_back(canvas.ops);
    }
    return pages;
}

// The whole text must match: a title with "(continued)" after it is not found by the title alone.
bool Has(const std::vector<Op>& ops, const std::string& text) {
    return std::any_of(ops.begin(), ops.end(), [&](const Op& op) { return op.text == text; });
}

CDay MakeDay() {
    CDay day;
    day.Meal(kBreakfast) = {{kMilk, 244}};
    day.Meal(kDinner) = {{kBeef, 85}, {kPersonal, 100}};
    return day;
}

CReportFont Font(int height) {
    return {"Arial", height, 400, false};
}

constexpr PrintColumns kAllColumns = {true, true, true, true, true};

} // namespace

TEST(MoreNutrientsPrintout, TheOptionIsOffUnlessSetToOne) {
    test::TempDir dir;
    CSettingsStore settings{dir / "ZEL.INI"};
    EXPECT_FALSE(PrintMoreNutrientsEnabled(settings));
    ASSERT_TRUE(SetPrintMoreNutrients(settings, true));
    EXPECT_EQ(settings.GetSettingText("Options", "Print more nutrients", ""), "1");
    EXPECT_TRUE(PrintMoreNutrientsEnabled(settings));
    // The text "11" shows that the value has to be exactly "1" and not merely begin with it.
    for (const char* text : {"0", "yes", "11", ""}) {
        settings.WriteSettingText("Options", "Print more nutrients", text);
        EXPECT_FALSE(PrintMoreNutrientsEnabled(settings)) << text;
    }
}

TEST(MoreNutrientsPrintout, WithoutItTheDayPrintsExactlyTheReport) {
    // Printing moves a printout forward through its pages, so the comparison needs two reports
    // built from the same values.
    CNutrientReport alone(MakeDay(), "/home/u/day.qd", 30, kAllColumns, Font(12));
    CDayPrintout day(CNutrientReport(MakeDay(), "/home/u/day.qd", 30, kAllColumns, Font(12)), std::nullopt);
    const auto expected = PrintAll(alone, kLetter);
    EXPECT_EQ(PrintAll(day, kLetter), expected);
    EXPECT_EQ(expected.size(), 1u);
}

TEST(MoreNutrientsPrintout, ThePageFollowsTheReportWithTheDaysTotals) {
    const CDay day = MakeDay();
    CDayPrintout printout(CNutrientReport(day, "", 30, kAllColumns, Font(12)),
                          CMoreNutrientsPrintout(day, kWoman31, Font(12)));
    const auto pages = PrintAll(printout, kLetter);
    // The report fills one page, and the nutrients start on a new one instead of using the space
    // left below it.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_FALSE(Has(pages[0], "MORE NUTRIENTS OF THE DAY"));
    const std::vector<Op>& page = pages[1];
    EXPECT_TRUE(Has(page, "MORE NUTRIENTS OF THE DAY"));
    EXPECT_TRUE(Has(page, "Day: 3 entries"));
    EXPECT_TRUE(Has(page, "Reference intakes for a woman of 31-50 years"));
    // Iron: 0.03 mg x 2.44 + 3.08 mg x 0.85 = 2.69 mg against 18 mg, known for the two built-in foods.
    auto iron = std::find_if(page.begin(), page.end(), [](const Op& op) { return op.text == "Iron"; });
    // Stops the test here if the label is missing, since the lines below read the calls around it.
    ASSERT_NE(iron, page.end());
    // The cells follow the label directly in the list, in column order. 2.69 of 18 mg is 14.95,
    // shown as 15 %.
    const std::vector<std::string> row = {"Iron",  "2.69",          "mg", "18 RDA, max 45 UL", "15 %",
                                          "below", "2 of 3 entries"};
    // Below the reference: a yellow bar 15 % of the percent column long, on the row's line.
    const Op& bar = iron[-1];
    // This is the call just before the label: the bar is drawn ahead of the row's text, which
    // therefore lies on top of it.
    EXPECT_EQ(bar.kind, 'f');
    EXPECT_EQ(bar.rgb, IntakeClassRgb(IntakeClass::kBelow));
    EXPECT_EQ(bar.box.top, iron->box.top);
    EXPECT_GT(bar.box.right, bar.box.left);
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(iron[static_cast<std::ptrdiff_t>(i)].text, row[i]);
        EXPECT_EQ(iron[static_cast<std::ptrdiff_t>(i)].box.top, iron->box.top) << row[i];
    }
}

TEST(MoreNutrientsPrintout, ShortPagesCarryOnAndPrintEveryNutrientOnce) {
    // An ordinary font, a large one, one without a height and one far taller than the page. The
    // last must still move on by at least a row per page, or printing would never end.
    for (int height : {12, 30, 0, 5000}) {
        CMoreNutrientsPrintout printout(MakeDay(), std::nullopt, Font(height));
        const auto pages = PrintAll(printout, {850, 500, 100, 100});
        // PrintAll also stops at its page limit, so the end has to be confirmed before the pages
        // are judged.
        ASSERT_TRUE(printout.Finished()) << height;
        EXPECT_GT(pages.size(), 1u) << height;
        EXPECT_TRUE(Has(pages[1], "MORE NUTRIENTS OF THE DAY (continued)")) << height;
        for (int n = 0; n < MORE_NUTRIENT_COUNT; ++n) {
            // Counted over all pages together, which catches a row lost at a page break as well as
            // one printed on both sides of it.
            int count = 0;
            for (const auto& page : pages)
                count += static_cast<int>(std::count_if(page.begin(), page.end(), [&](const Op& op) {
                    return op.text == GetNutrientInfo(n).label;
                }));
            EXPECT_EQ(count, 1) << height << " " << GetNutrientInfo(n).label;
        }
        // Nothing runs past the bottom margin but a lone row on its own page.
        for (const auto& page : pages)
            for (const Op& op : page) {
                if (op.kind == 't') {
                    // The margin is half an inch, so rows must start at 450 or above. Just the top
                    // is compared, as a row in the tallest font cannot fit the page.
                    EXPECT_LE(op.box.top, 500 - 50) << height << " " << op.text;
                }
            }
    }
}
