// The printed analysis on a canvas with fixed metrics: a character is half as wide as the font is
// high and a line is as high as the font, so every position on the page can be worked out.
#include "core/analysis/Analysis.h"
#include "core/analysis/Report.h"
#include "core/common/Numbers.h"
#include "core/common/Settings.h"
#include "core/fooddb/FoodLookup.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace zel {
namespace {

// Catalogue numbers of the two foods used throughout; the marker tests need butter's share of
// calories from fat to be above that of skim milk.
constexpr std::uint16_t kSkimMilk = 4;
constexpr std::uint16_t kButter = 578;

// One recorded drawing call, with the font that was selected when it was made. Calls stay in
// drawing order, so the tests can step from a text to the values next to it.
struct Op {
    enum Kind { kText, kTextAt, kBar, kRule } kind;
    std::string text;
    CReportRect box; // the text box, the bar, or the rule's left, y, right
    TextAlign align = TextAlign::kLeft;
    bool wrap = false;
    CReportFont font;
};

// Stands in for a printer: it answers the report's questions about sizes by plain arithmetic and
// records what is drawn. PrintAll makes one for each page, so ops holds the calls of a single
// page.
class TestCanvas : public IReportCanvas {
public:
    explicit TestCanvas(CReportPage page) : m_page(page) {}

    CReportPage Page() const override { return m_page; }
    int DefaultCharHeight() const override { return 10; }
    void SelectFont(const CReportFont& font) override { m_font = font; }
    // Heights may be negative, as in the printer font settings, so the sign is dropped before
    // measuring.
    int CharHeight() const override { return std::abs(m_font.height); }
    // Whole-number division: font 12 gives 6 and the title's font 15 gives 7.
    int AverageCharWidth() const override { return std::abs(m_font.height) / 2; }
    int TextWidth(std::string_view text) const override {
        return static_cast<int>(text.size()) * AverageCharWidth();
    }
    // Uses the font selected last, so SelectFont has to come before measuring. An empty text still
    // counts as one line.
    int WrappedHeight(std::string_view text, int width) const override {
        return static_cast<int>(Lines(text, width).size()) * CharHeight();
    }
    void DrawText(const CReportRect& box, std::string_view text, TextAlign align, bool wrap) override {
        ops.push_back({Op::kText, std::string(text), box, align, wrap, m_font});
    }
    void DrawTextAt(int x, int y, std::string_view text) override {
        // A point is stored as a box without extent, so the tests read its position from left and
        // top.
        ops.push_back({Op::kTextAt, std::string(text), {x, y, x, y}, TextAlign::kLeft, false, m_font});
    }
    void FillBar(const CReportRect& bar) override { ops.push_back({Op::kBar, "", bar, {}, false, m_font}); }
    void Rule(int left, int right, int y) override {
        ops.push_back({Op::kRule, "", {left, y, right, y}, {}, false, m_font});
    }
    // The interface requires these two; they record nothing, so a call would not show in ops.
    void FillRect(const CReportRect&, std::uint32_t) override {}
    void Line(int, int, int, int, std::uint32_t, int) override {}

    // Greedy word wrap; a word longer than a line is cut where the line ends.
    std::vector<std::string> Lines(std::string_view text, int width) const {
        // A line takes at least one character. With 0 the loop that cuts long words would erase
        // nothing and never end; a negative width is raised to 0 first because it would turn into
        // a huge unsigned number. The selected font must be at least 2 high, or the division is by
        // 0.
        const std::size_t perLine =
            std::max<std::size_t>(1, static_cast<std::size_t>(std::max(width, 0) / AverageCharWidth()));
        std::vector<std::string> lines;
        std::string line;
        std::size_t i = 0;
        while (i < text.size()) {
            std::size_t end = text.find(' ', i);
            std::string word(
                text.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
            i = end == std::string_view::npos ? text.size() : end + 1;
            while (word.size() > perLine) {
                // What has been gathered goes out first, so that the pieces of the long word
                // follow it in order.
                if (!line.empty())
                    lines.push_back(line), line.clear();
                lines.push_back(word.substr(0, perLine));
                word.erase(0, perLine);
            }
            if (line.empty())
                line = word;
            else if (line.size() + 1 + word.size() <= perLine)
                line += " " + word;
            else
                lines.push_back(line), line = word;
        }
        // An empty text yields one empty line, which keeps WrappedHeight at one line or more.
        if (!line.empty() || lines.empty())
            lines.push_back(line);
        return lines;
    }

    std::vector<Op> ops;

private:
    CReportPage m_page;
    CReportFont m_font;
};

CReportFont Font(int height) {
    return {"Arial", height, 400, false};
}
constexpr PrintColumns kAllColumns = {true, true, true, true, true};

// Every page of the printout, at most `limit` pages.
std::vector<std::vector<Op>> PrintAll(CNutrientReport& report, CReportPage page, int limit = 50) {
    // The report keeps its place between calls, so each PrintPage draws the next page. The limit
    // ends the loop if the report never finishes, and the test can then fail on its counts instead
    // of hanging.
    std::vector<std::vector<Op>> pages;
    while (!report.Finished() && static_cast<int>(pages.size()) < limit) {
        TestCanvas canvas(page);
        report.PrintPage(canvas);
        pages.push_back(canvas.ops);
    }
    return pages;
}

// Returns the first call whose whole text matches, or null. The pointer leads into ops and is
// valid while that vector lives; tests subtract ops.data() from it to get an index and reach the
// calls that follow.
const Op* Find(const std::vector<Op>& ops, const std::string& text) {
    auto it = std::find_if(ops.begin(), ops.end(), [&](const Op& op) { return op.text == text; });
    return it == ops.end() ? nullptr : &*it;
}

std::vector<std::string> Texts(const std::vector<Op>& ops) {
    std::vector<std::string> texts;
    for (const Op& op : ops)
        if (op.kind == Op::kText || op.kind == Op::kTextAt)
            texts.push_back(op.text);
    return texts;
}

// Whole texts are compared, so Total is not counted for Total Fat or for TOTAL FOR DAY.
int Count(const std::vector<Op>& ops, const std::string& text) {
    return static_cast<int>(
        std::count_if(ops.begin(), ops.end(), [&](const Op& op) { return op.text == text; }));
}

// The name starts after the first semicolon. Without a semicolon npos + 1 is 0 and the whole text
// is kept.
std::string EntryText(std::uint16_t id, std::uint16_t amount) {
    std::string name = GetFoodName(id);
    return name.substr(name.find(';') + 1) + " x " + FormatTenths(GetFoodServingCount(id, amount));
}

// Letter-sized at 100 dots an inch: margins of 50, drawing right 800, name column to 400.
constexpr CReportPage kLetter = {850, 1100, 100, 100};

TEST(NutrientReport, EmptyDayPrintsTheHeadingAndTheDayTotalOnOnePage) {
    CNutrientReport report(CDay{}, "", 30, kAllColumns, Font(12));
    const auto pages = PrintAll(report, kLetter);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<Op>& ops = pages[0];

    const Op* title = Find(ops, "Velmora  NUTRITIONAL  ANALYSIS");
    ASSERT_TRUE(title);
    // 24 is two lines of 12, and the title's font is a quarter higher than the text font: 12 x 5 /
    // 4 = 15.
    EXPECT_EQ(title->box, (CReportRect{50, 24, 800, 1050})) << "the title stands 2 lines from the page top";
    EXPECT_EQ(title->font, (CReportFont{"Arial", 15, 900, false}));
    const Op* file = Find(ops, "File name: ");
    ASSERT_TRUE(file) << "an unsaved day has no path";
    EXPECT_EQ(file->align, TextAlign::kRight);
    EXPECT_EQ(file->box.top, 24);

    ASSERT_EQ(ops[2].kind, Op::kBar);
    // The bar reaches one character, 6, beyond the margins at 50 and 800.
    EXPECT_EQ(ops[2].box, (CReportRect{44, 42, 806, 45}));
    const char* names[] = {"Weight", "Energy", "Protein", "Carbohydrate", "Total Fat"};
    const char* units[] = {"g", "Cal", "g", "g", "g"};
    // From here the order of calls counts: five names at 3 to 7, Food Name at 8, five units at 9
    // to 13, the rule at 14. The five columns share the 400 between the name column and the right
    // edge, so each is 80 wide.
    for (int k = 0; k < 5; ++k) {
        const Op& name = ops[3 + static_cast<std::size_t>(k)];
        EXPECT_EQ(name.text, names[k]);
        EXPECT_EQ(name.box, (CReportRect{400 + 80 * k, 46, 480 + 80 * k, 1050}));
        EXPECT_EQ(name.font.weight, 700);
        const Op& unit = ops[9 + static_cast<std::size_t>(k)];
        EXPECT_EQ(unit.text, units[k]);
        EXPECT_EQ(unit.box.top, 58);
        EXPECT_EQ(unit.align, TextAlign::kRight);
    }
    EXPECT_EQ(ops[8].text, "Food Name");
    EXPECT_EQ(ops[8].box.left, 68);
    EXPECT_EQ(ops[14].kind, Op::kRule);
    EXPECT_EQ(ops[14].box, (CReportRect{44, 74, 806, 74}));

    // The body starts at 86; the day total follows directly with zero values.
    const Op* day = Find(ops, "TOTAL FOR DAY");
    ASSERT_TRUE(day);
    EXPECT_EQ(day->box.top, 98);
    EXPECT_EQ(day->font.weight, 900);
    // The five zero values of the day; the 0% in the line below is part of a longer text and does
    // not count.
    EXPECT_EQ(Count(ops, "0"), 5);
    const Op* share = Find(ops, "Percentage of calories from fat:   0%");
    ASSERT_TRUE(share);
    EXPECT_EQ(share->box.top, 110);
    const Op& bar = ops[ops.size() - 2];
    EXPECT_EQ(bar.kind, Op::kBar);
    EXPECT_EQ(bar.box, (CReportRect{44, 128, 806, 129}));
    const Op& notice = ops.back();
    EXPECT_EQ(notice.text, "IMPORTANT:  Before adopting any diet, please obtain your doctor's approval.");
    EXPECT_EQ(notice.box.top, 146);
    EXPECT_EQ(notice.font.weight, 600);
    EXPECT_FALSE(Find(ops, "Total")) << "no meal has entries";
}

TEST(NutrientReport, EntriesAndMealTotalsStandInTheirColumns) {
    CDay day;
    day.Meal(kLunch) = {{kSkimMilk, 245}, {kButter, 28}};
    CNutrientReport report(day, "/home/u/day.qd", 30, kAllColumns, Font(12));
    const auto pages = PrintAll(report, kLetter);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<Op>& ops = pages[0];
    EXPECT_TRUE(Find(ops, "File name: /home/u/day.qd"));
    EXPECT_FALSE(Find(ops, "BREAKFAST")) << "meals without entries are skipped";
    const Op* lunch = Find(ops, "LUNCH");
    ASSERT_TRUE(lunch);
    EXPECT_EQ(lunch->box.top, 94);
    EXPECT_EQ(lunch->font.weight, 700);

    const CFood entries[] = {{kSkimMilk, 245}, {kButter, 28}};
    // The first entry stands 16 below the meal heading at 94. The second follows after one line of
    // 12 and a gap of 2.
    const int tops[] = {110, 124};
    for (int e = 0; e < 2; ++e) {
        const CFood& food = entries[e];
        const Op* text = Find(ops, EntryText(food.foodId, food.amount));
        ASSERT_TRUE(text) << EntryText(food.foodId, food.amount);
        EXPECT_EQ(text->box, (CReportRect{68, tops[e], 400, 1050}));
        EXPECT_TRUE(text->wrap);
        // An entry is drawn as name, five values, marker, so the values sit at 1 to 5 after the
        // name and the marker at 6, one character left of the name.
        const std::size_t at = static_cast<std::size_t>(text - ops.data());
        const CNutrientVector v = GetFoodNutrients(food);
        for (int k = 0; k < 5; ++k) {
            const Op& value = ops[at + 1 + static_cast<std::size_t>(k)];
            EXPECT_EQ(value.text, FormatLong(v[k]));
            EXPECT_EQ(value.box, (CReportRect{400 + 80 * k, tops[e], 480 + 80 * k, 1050}));
            EXPECT_EQ(value.align, TextAlign::kRight);
        }
        const Op& marker = ops[at + 6];
        EXPECT_EQ(marker.kind, Op::kTextAt);
        EXPECT_EQ(marker.box.left, 62);
        EXPECT_EQ(marker.box.top, tops[e]);
    }

    const Op* total = Find(ops, "Total");
    ASSERT_TRUE(total);
    // The entries end at 124 + 14 = 138 and the total stands 6 below. The share of fat follows one
    // line later at 156.
    EXPECT_EQ(total->box.top, 144);
    EXPECT_EQ(total->font.weight, 700);
    const std::size_t at = static_cast<std::size_t>(total - ops.data());
    const CNutrientVector meal = GetMealNutrients(day.Meal(kLunch));
    // Weight comes first after the heading, so energy is at 2; the share of fat comes after the
    // five values, at 6.
    EXPECT_EQ(ops[at + 2].text, FormatLong(meal[kEnergy]));
    const Op& fat = ops[at + 6];
    EXPECT_EQ(fat.text, "Calories from fat:   " + std::to_string(FatCaloriePercent(meal)) + "%");
    EXPECT_EQ(fat.box, (CReportRect{68, 156, 400, 1050}));
    EXPECT_EQ(fat.align, TextAlign::kCentre);
    EXPECT_TRUE(fat.font.italic);
    EXPECT_EQ(fat.font.weight, 400);
    EXPECT_EQ(ops[at + 7].kind, Op::kRule);
    EXPECT_EQ(ops[at + 7].box.top, 171);
    const Op* dayTotal = Find(ops, "TOTAL FOR DAY");
    ASSERT_TRUE(dayTotal);
    EXPECT_EQ(dayTotal->box.top, 189);
}

TEST(NutrientReport, FatMarkerIsStrictlyAboveTheWarningLevel) {
    // The shares are taken from the catalogue, so the levels just below and exactly at butter's
    // share need no fixed numbers here.
    const std::uint16_t butterShare = FatCaloriePercent(GetFoodNutrients(kButter, 14));
    const std::uint16_t milkShare = FatCaloriePercent(GetFoodNutrients(kSkimMilk, 245));
    ASSERT_GT(butterShare, milkShare);
    struct Case {
        std::uint16_t level;
        const char* butter;
        bool footnote;
    } cases[] = {
        {static_cast<std::uint16_t>(butterShare - 1), "*", true},
        {butterShare, "-", false}, // at the level is not above it
        {100, "-", false},
    };
    for (const Case& c : cases) {
        CDay day;
        day.Meal(kBreakfast) = {{kSkimMilk, 245}, {kButter, 14}};
        CNutrientReport report(day, "", c.level, kAllColumns, Font(12));
        const auto pages = PrintAll(report, kLetter);
        ASSERT_EQ(pages.size(), 1u);
        std::vector<std::string> markers;
        // Food Name is also drawn at a point, so it has to be left out to keep just the markers.
        for (const Op& op : pages[0])
            if (op.kind == Op::kTextAt && op.text != "Food Name")
                markers.push_back(op.text);
        EXPECT_EQ(markers, (std::vector<std::string>{"-", c.butter})) << c.level;
        const std::string footnote =
            "* Food item has more than " + std::to_string(c.level) + "% of its calories from fat.";
        const Op* note = Find(pages[0], footnote);
        EXPECT_EQ(note != nullptr, c.footnote) << c.level;
        if (note) {
            EXPECT_TRUE(note->font.italic);
            EXPECT_EQ(note->font.height, 9) << "four fifths of the printer font";
            EXPECT_EQ(note, &pages[0].back());
        }
    }
}

TEST(NutrientReport, ChosenColumnsOnly) {
    CDay day;
    day.Meal(kDinner) = {{kSkimMilk, 245}};
    const CNutrientVector v = GetFoodNutrients(CFood{kSkimMilk, 245});
    {
        CNutrientReport report(day, "", 30, {true, false, true, false, false}, Font(12));
        // The page is copied out of the temporary that PrintAll returns, so the pointers from Find
        // stay valid.
        const auto ops = PrintAll(report, kLetter).at(0);
        const Op* weight = Find(ops, "Weight");
        const Op* protein = Find(ops, "Protein");
        ASSERT_TRUE(weight && protein);
        EXPECT_EQ(weight->box, (CReportRect{400, 46, 600, 1050}))
            << "the name column still ends at half the width";
        EXPECT_EQ(protein->box, (CReportRect{600, 46, 800, 1050}));
        EXPECT_FALSE(Find(ops, "Energy") || Find(ops, "Carbohydrate") || Find(ops, "Total Fat"));
        const Op* entry = Find(ops, EntryText(kSkimMilk, 245));
        ASSERT_TRUE(entry);
        // Values follow in the order of the columns printed, not at their nutrient index: protein
        // is at 2 and the marker at 3 here.
        const std::size_t at = static_cast<std::size_t>(entry - ops.data());
        EXPECT_EQ(ops[at + 1].text, FormatLong(v[kWeight]));
        EXPECT_EQ(ops[at + 2].text, FormatLong(v[kProtein]));
        EXPECT_EQ(ops[at + 2].box.right, 800);
        EXPECT_EQ(ops[at + 3].kind, Op::kTextAt);
    }
    {
        CDay butter;
        butter.Meal(kDinner) = {{kButter, 14}};
        CNutrientReport report(butter, "", 30, {false, false, false, false, false}, Font(12));
        const auto ops = PrintAll(report, kLetter).at(0);
        const std::vector<std::string> texts = Texts(ops);
        const std::string fat = std::to_string(FatCaloriePercent(GetFoodNutrients(kButter, 14)));
        // With no columns the headings Total and TOTAL FOR DAY go as well; the two shares of fat
        // remain.
        const std::vector<std::string> expected = {
            "Velmora  NUTRITIONAL  ANALYSIS",
            "File name: ",
            "Food Name",
            "DINNER",
            EntryText(kButter, 14),
            "*",
            "Calories from fat:   " + fat + "%",
            "Percentage of calories from fat:   " + fat + "%",
            "IMPORTANT:  Before adopting any diet, please obtain your doctor's approval.",
            "* Food item has more than 30% of its calories from fat."};
        EXPECT_EQ(texts, expected);
        EXPECT_EQ(Find(ops, EntryText(kButter, 14))->box.right, 800)
            << "without columns the name takes the width";
    }
}

TEST(NutrientReport, NameTooWideForItsColumnPrintsTheShortName) {
    // Font 16: a character is 8 wide, the columns 80; "Carbohydrate" needs 96.
    CNutrientReport report(CDay{}, "", 30, kAllColumns, Font(16));
    const auto ops = PrintAll(report, kLetter).at(0);
    // At 9 x 8 = 72 Total Fat still fits in 80, so just the one name is shortened.
    EXPECT_TRUE(Find(ops, "Car"));
    EXPECT_FALSE(Find(ops, "Carbohydrate"));
    EXPECT_TRUE(Find(ops, "Total Fat"));
}

TEST(NutrientReport, LongNameWrapsAndTheNextEntryStartsBelowIt) {
    // Half a letter page: the name column is 400/2 - 68 = 107 wide, 17 characters at font 12.
    CDay day;
    day.Meal(kBreakfast) = {{kSkimMilk, 245}, {kSkimMilk, 245}};
    CNutrientReport report(day, "", 30, kAllColumns, Font(12));
    const auto ops = PrintAll(report, {400, 1100, 100, 100}).at(0);
    const std::string text = EntryText(kSkimMilk, 245);
    // Breaks the text with the same rule as the printing canvas; the page given here does not
    // affect that.
    TestCanvas measure(kLetter);
    measure.SelectFont(Font(12));
    // The drawing right is 400 - 50 = 350 and the name column ends at half of it, 175, which
    // leaves 107 from 68 on.
    const int lines = static_cast<int>(measure.Lines(text, 107).size());
    ASSERT_GT(lines, 1);
    std::vector<int> tops;
    for (const Op& op : ops)
        if (op.text == text)
            tops.push_back(op.box.top);
    EXPECT_EQ(tops, (std::vector<int>{110, 110 + 12 * lines + 2}));
}

TEST(NutrientReport, LongPathGivesWayToTheTitle) {
    const std::string path = "/home/user/" + std::string(200, 'd') + "/day.qd";
    CNutrientReport report(CDay{}, path, 30, kAllColumns, Font(12));
    const auto ops = PrintAll(report, kLetter).at(0);
    const Op& file = ops[1];
    // The path is cut at its front, so the file name at its end stays readable.
    ASSERT_EQ(file.text.rfind("File name: ...", 0), 0u);
    EXPECT_TRUE(file.text.ends_with("/day.qd"));
    // The title takes 30 x 7 = 210 of the 750 between the margins, which leaves 540, or 90
    // characters of 6, for the file name.
    const int title = 30 * (15 / 2); // 30 characters at font 15
    EXPECT_LE(title + 6 * static_cast<int>(file.text.size()), 750);
}

std::uint16_t Serving(std::uint16_t food) {
    return food == kButter ? 14 : 245;
}

// Breakfast with 12 entries of 14 units each on pages whose body runs from 86 to `bottom`.
struct PageBreakCase {
    int bottom;
    std::uint16_t food;
    // One number for each page, so its length is also the number of pages expected; a 0 stands for
    // a page without entries.
    std::vector<int> entriesPerPage;
    bool dayTotalAlone; // the last page holds only the day total
};

TEST(NutrientReport, PagesBreakWhereTheNextPartNoLongerFits) {
    // For 234 the entry i = 8 would need 122 + 112 = 234, which is not below the bottom, so 8
    // entries fit; one more unit of height admits the ninth.
    const PageBreakCase cases[] = {
        // Entry i stands at 110 + 14i and needs 12: it fits while 122 + 14i < bottom.
        {234, kSkimMilk, {8, 4, 0}, true}, // page 2 ends its meal at 181: no room for the day total
        {235, kSkimMilk, {9, 3, 0}, true},
        // Page 2 ends its meal at 167; the day total needs 6 lines (72) without the footnote...
        {240, kSkimMilk, {9, 3}, false},
        // ...and 8 (96) with it, which no longer fit.
        {240, kButter, {9, 3, 0}, true},
        {248, kButter, {9, 3, 0}, true},
        // Ten entries on page 1 leave page 2 at 153 after the meal: 153 + 96 just fits.
        {249, kButter, {10, 2}, false},
    };
    for (const PageBreakCase& c : cases) {
        CDay day;
        day.Meal(kBreakfast).assign(12, CFood{c.food, Serving(c.food)});
        CNutrientReport report(day, "", 30, kAllColumns, Font(12));
        // The bottom margin is 50, so a body that ends at c.bottom needs a page 50 higher.
        const auto pages = PrintAll(report, {850, c.bottom + 50, 100, 100});
        ASSERT_EQ(pages.size(), c.entriesPerPage.size()) << c.bottom;
        const std::string text = EntryText(c.food, Serving(c.food));
        for (std::size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(testing::Message() << "bottom " << c.bottom << " page " << p);
            EXPECT_EQ(Count(pages[p], text), c.entriesPerPage[p]);
            EXPECT_TRUE(Find(pages[p], "Velmora  NUTRITIONAL  ANALYSIS")) << "every page has the heading";
            EXPECT_EQ(Count(pages[p], "BREAKFAST"), p == 0 ? 1 : 0) << "the meal heading is not repeated";
            for (const Op& op : pages[p]) {
                if (op.text == text) {
                    EXPECT_LT(op.box.top + 12, c.bottom);
                }
            }
        }
        if (pages.size() > 1) {
            if (const Op* first = Find(pages[1], text)) {
                EXPECT_EQ(first->box.top, 86) << "the next page continues at the top of its body";
            }
        }
        EXPECT_EQ(Count(pages.back(), "TOTAL FOR DAY"), 1);
        // Total heads the meal's total. It is on the last page when the meal ends there, and
        // absent when the day total had to move to a page of its own.
        EXPECT_EQ(Count(pages.back(), "Total"), c.dayTotalAlone ? 0 : 1);
    }
}

TEST(NutrientReport, MealsFollowEachOtherAcrossPages) {
    CDay day;
    for (int meal = 0; meal < MEAL_COUNT; ++meal)
        day.Meal(meal).assign(3, CFood{kSkimMilk, 245});
    CNutrientReport report(day, "", 30, kAllColumns, Font(12));
    const auto pages = PrintAll(report, {850, 400, 100, 100});
    // At least three pages, so the order below is checked across page breaks.
    ASSERT_GT(pages.size(), 2u);
    const std::string text = EntryText(kSkimMilk, 245);
    const std::vector<std::string> meals = {"BREAKFAST",         "SNACK - Morning", "LUNCH",
                                            "SNACK - Afternoon", "DINNER",          "SNACK - Evening"};
    std::vector<std::string> sequence;
    // Joins the pages into one list of the parts that matter. Page headings are passed over, and a
    // part lost or printed twice at a break would show as a difference.
    for (const auto& page : pages)
        for (const std::string& t : Texts(page))
            if (t == text || t == "Total" || t == "TOTAL FOR DAY" ||
                std::find(meals.begin(), meals.end(), t) != meals.end())
                sequence.push_back(t);
    std::vector<std::string> expected;
    for (const std::string& meal : meals) {
        expected.push_back(meal);
        expected.insert(expected.end(), 3, text);
        expected.push_back("Total");
    }
    expected.push_back("TOTAL FOR DAY");
    EXPECT_EQ(sequence, expected) << "every part once, in order";
}

TEST(NutrientReport, PageTooShortForAnyPartStillEnds) {
    // The body runs from 86 to 100: not even a meal heading fits. Each page takes the next part.
    CDay day;
    day.Meal(kBreakfast).assign(3, CFood{kButter, 14});
    CNutrientReport report(day, "", 30, kAllColumns, Font(12));
    const auto pages = PrintAll(report, {850, 150, 100, 100});
    ASSERT_TRUE(report.Finished()) << "printing must not go on for ever";
    const std::string text = EntryText(kButter, 14);
    int entries = 0;
    int totals = 0;
    for (const auto& page : pages) {
        entries += Count(page, text);
        totals += Count(page, "TOTAL FOR DAY");
    }
    EXPECT_EQ(entries, 3);
    EXPECT_EQ(totals, 1);
    // There are six parts, the meal heading, three entries, the meal total and the day total, so
    // at most one page for each.
    EXPECT_LE(pages.size(), 6u);
}

TEST(NutrientReport, HugeFontFromDamagedSettingsIsKeptToThePage) {
    CDay day;
    day.Meal(kBreakfast).assign(2, CFood{kSkimMilk, 245});
    CNutrientReport report(day, "", 30, kAllColumns, Font(30000));
    const auto pages = PrintAll(report, kLetter);
    ASSERT_TRUE(report.Finished());
    // The text font is limited to a sixteenth of the page height, 68, and the title is a quarter
    // higher, 85.
    EXPECT_EQ(pages[0][0].font.height, 1100 / 16 * 5 / 4);
    EXPECT_LE(pages.size(), 4u);
}

TEST(PrintColumns, FromThePrintNutrientsSetting) {
    test::TempDir dir;
    CSettingsStore settings(dir / "ZEL.INI");
    // In the stored text 1 switches a column on and another character off, and characters after
    // the fifth are ignored. Columns the text is too short for stay on, so 0 alone turns off just
    // weight. The row without a key has to come first, because the key stays in the file once
    // written.
    struct Case {
        const char* text; // nullptr: key absent
        PrintColumns columns;
    } cases[] = {
        {nullptr, {true, true, true, true, true}},      {"10100", {true, false, true, false, false}},
        {"00000", {false, false, false, false, false}}, {"0", {false, true, true, true, true}},
        {"", {true, true, true, true, true}},           {"x1y10111", {false, true, false, true, false}},
    };
    for (const Case& c : cases) {
        if (c.text) {
            ASSERT_TRUE(settings.WriteSettingText("Options", "Print nutrients", c.text));
        }
        EXPECT_EQ(PrintColumnEnabled(settings), c.columns) << (c.text ? c.text : "absent");
    }
}

TEST(PrinterFont, MadeOnceFromTheSettingsAndKeptOnceChosen) {
    test::TempDir dir;
    CSettingsStore settings(dir / "ZEL.INI");
    {
        CPrinterFont font;
        EXPECT_EQ(font.Prepare(settings, 50), (CReportFont{"Arial", 50, 400, false})) << "defaults";
    }
    settings.WriteSettingInt("Printer Font", "Height", -40);
    settings.WriteSettingInt("Printer Font", "Weight", 0);
    settings.WriteSettingText("Printer Font", "FaceName", std::string(40, 'F'));
    CPrinterFont font;
    // The face name is cut to 31 characters, a weight of 0 becomes 400, and the negative height is
    // kept as stored.
    EXPECT_EQ(font.Prepare(settings, 50), (CReportFont{std::string(31, 'F'), -40, 400, false}));
    EXPECT_FALSE(font.NeedDefaultPrinterFont());
    // The font was already made, so a change in the file no longer reaches it.
    settings.WriteSettingText("Printer Font", "FaceName", "Times");
    EXPECT_EQ(font.Prepare(settings, 50).faceName, std::string(31, 'F')) << "made once a run";

    // Choose replaces a font already made and writes it to the settings for later runs.
    ASSERT_TRUE(font.Choose({"Courier", -70, 700, true}, settings));
    EXPECT_TRUE(font.PrinterFontChosen());
    EXPECT_EQ(font.Prepare(settings, 50), (CReportFont{"Courier", -70, 700, true}))
        << "the chosen font stays";
    EXPECT_EQ(settings.GetSettingInt("Printer Font", "Height", 0), -70);
    EXPECT_EQ(settings.GetSettingInt("Printer Font", "Weight", 0), 700);
    EXPECT_EQ(settings.GetSettingInt("Printer Font", "PitchAndFamily", 0), 32);
    EXPECT_EQ(settings.GetSettingText("Printer Font", "FaceName", ""), "Courier");

    CPrinterFont nextRun;
    // The slant is not brought back: the chosen font was italic, the one made from the settings is
    // not.
    EXPECT_EQ(nextRun.Prepare(settings, 50), (CReportFont{"Courier", -70, 700, false}))
        << "the next run starts from the stored settings";
}

} // namespace
} // namespace zel
