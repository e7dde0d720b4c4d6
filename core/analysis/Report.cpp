/*
 * Prints a day's nutrient analysis one page per call of PrintPage. Each call fits the font,
 * computes a Layout that lives for that call, and passes it to Heading, which fixes where the body
 * starts, and then to Body. Body resumes at m_cursor, the state that survives between pages, walks
 * the meals through MealBody and ends in DayTotal. A part is measured before it is drawn, and the
 * cursor moves once it is on the page. The caller repeats until Finished(), as a further call
 * would print the day total again.
 */
#include "core/analysis/Report.h"

#include "core/analysis/Analysis.h"
#include "core/common/Numbers.h"
#include "core/common/StringTable.h"
#include "core/fooddb/FoodLookup.h"

#include <algorithm>
#include <utility>

namespace zel {

namespace {

constexpr unsigned IDS_REPORT_TITLE = 20093;
constexpr unsigned IDS_CALORIES_FROM_FAT = 20094;
constexpr int kWeightBold = 700;
constexpr int kWeightHeavy = 900;
constexpr int kWeightSemiBold = 600;

// "File name: " and the path, shortened at its start with "..." when it would run into the
// title on its left.
std::string FileNameText(const IReportCanvas& canvas, const std::string& path, int room) {
    const std::string label = "File name: ";
    if (canvas.TextWidth(label + path) <= room)
        return label + path;
    // The longest tail of the path that fits after the ellipsis.
    std::size_t lo = 0;
    std::size_t hi = path.size();
    // The text gets narrower as the cut moves right, so a binary search finds the smallest cut
    // that fits; a path of 40 characters takes at most six measurements.
    while (lo < hi) {
        const std::size_t cut = (lo + hi) / 2;
        if (canvas.TextWidth(label + "..." + path.substr(cut)) <= room)
            hi = cut;
        else
            lo = cut + 1;
    }
    // When no tail fits, lo has reached path.size() and the label with the bare ellipsis is
    // returned, even if that is wider than room.
    return label + "..." + path.substr(lo);
}

} // namespace

std::string ReportEntryText(const CFood& food) {
    std::string name = GetFoodName(food.foodId);
    if (const std::size_t semicolon = name.find(';'); semicolon != std::string::npos)
        name.erase(0, semicolon + 1);
    return name + " x " + FormatTenths(GetFoodServingCount(food));
}

// The measures of one page, in device units.
struct CNutrientReport::Layout {
    int h = 1;   // character height of the printer font
    int w = 1;   // its average character width
    int gap = 0; // between entries
    int left = 0;
    CReportRect draw;
    // Right edge of the entry text and left edge of the first nutrient column.
    int nameRight = 0;
    int columnWidth = 1;
    // The space still free: its top moves down as parts are drawn.
    CReportRect body;
    CReportRect entry;
    // Something of the body is on this page; a part that does not fit ends the page only then.
    bool bodyDrawn = false;

    // False on a page without any body part yet, whatever the size, so a part taller than the page
    // is drawn there instead of being put off from page to page without end.
    bool EndsPage(bool doesNotFit) const { return doesNotFit && bodyDrawn; }
    CReportRect Box(int left_, int right_) const { return {left_, body.top, right_, body.bottom}; }
};

CNutrientReport::CNutrientReport(const CDay& day, std::string pathName, std::uint16_t fatWarningPercent,
                                 const PrintColumns& columns, CReportFont printerFont)
    : m_day(day), m_pathName(std::move(pathName)), m_fatWarningPercent(fatWarningPercent), m_columns(columns),
      m_font(std::move(printerFont)) {}

CReportFont CNutrientReport::Styled(int weight, bool italic) const {
    CReportFont font = m_font;
    font.weight = weight;
    font.italic = italic;
    return font;
}

void CNutrientReport::PrintPage(IReportCanvas& canvas) {
    const CReportPage page = canvas.Page();
    // Writes the fitted height back into m_font, which the title and footnote sizes derive from,
    // so it has to come before the font is selected and measured.
    FitFontToPage(m_font, page, canvas, 16);

    Layout layout;
    canvas.SelectFont(m_font);
    // Every spacing follows the printer font, so a larger chosen font spreads the lines apart.
    layout.h = std::max(1, canvas.CharHeight());
    layout.w = std::max(1, canvas.AverageCharWidth());
    layout.gap = layout.h / 6;
    // Half an inch: 300 units at 600 dpi.
    layout.left = std::max(0, page.dpiX) / 2;
    const int topMargin = std::max(0, page.dpiY) / 2;
    layout.draw = {layout.left, topMargin, page.width - layout.left, page.height - topMargin};
    const int n = EnabledColumnCount(m_columns);
    // With draw.right at 4500 and three columns, nameRight is 2250 and each column 750 wide, so
    // the last one ends at 4500. Without columns the names get the full width.
    layout.nameRight = layout.draw.right / (n > 0 ? 2 : 1);
    layout.columnWidth = n > 0 ? std::max(1, (layout.draw.right - layout.nameRight) / n) : 1;

    ++m_pages;
    // Heading sets layout.body, which Body starts from.
    Heading(canvas, layout);
    Body(canvas, layout);
    canvas.SelectFont(m_font);
}

void CNutrientReport::DrawColumns(IReportCanvas& canvas, const Layout& page, const CNutrientVector& values,
                                  int top) const {
    // k counts enabled columns while i counts nutrients, so a column switched off leaves no gap:
    // with just 1 and 3 enabled, they take slots 0 and 1. Heading places names and units by the
    // same formula, and the two must change together.
    int k = 0;
    for (int i = 0; i < NUTRIENT_COUNT; ++i) {
        if (!m_columns[static_cast<std::size_t>(i)])
            continue;
        const int right = page.nameRight + (k + 1) * page.columnWidth;
        canvas.DrawText({right - page.columnWidth, top, right, page.draw.bottom}, FormatLong(values[i]),
                        TextAlign::kRight, false);
        ++k;
    }
}

void CNutrientReport::Heading(IReportCanvas& canvas, Layout& page) const {
    const int h = page.h;
    const int w = page.w;
    CReportRect& draw = page.draw;
    // Replaces the resolution-based top margin, which still counts in draw.bottom.
    draw.top = 2 * h;

    CReportFont title = Styled(kWeightHeavy, false);
    // A height of 100 gives 125; a negative height keeps its sign and with it its meaning.
    title.height = m_font.height * 5 / 4;
    canvas.SelectFont(title);
    const std::string titleText = LoadString(IDS_REPORT_TITLE);
    canvas.DrawText(draw, titleText, TextAlign::kLeft, false);
    // Measured while the title font is still selected, since TextWidth goes by the current font.
    const int titleWidth = canvas.TextWidth(titleText);
    canvas.SelectFont(m_font);
    // Two character widths stay free between title and path; a title that fills the line leaves a
    // room of 0.
    const int room = std::max(0, draw.right - draw.left - titleWidth - 2 * w);
    canvas.DrawText(draw, FileNameText(canvas, m_pathName, room), TextAlign::kRight, false);

    draw.top += 3 * h / 2;
    canvas.FillBar({page.left - w, draw.top, draw.right + w, draw.top + h / 4});
    draw.top += h / 3;

    canvas.SelectFont(Styled(kWeightBold, false));
    int k = 0;
    for (unsigned i = 0; i < NUTRIENT_COUNT; ++i) {
        if (!m_columns[i])
            continue;
        std::string name = LoadString(IDS_NUTRIENT_NAME + i);
        // Tested in the bold font the name is drawn in; a name too wide for its column gives way
        // to the label string.
        if (canvas.TextWidth(name) > page.columnWidth)
            name = LoadString(IDS_NUTRIENT_LABEL + i);
        const int right = page.nameRight + (k + 1) * page.columnWidth;
        canvas.DrawText({right - page.columnWidth, draw.top, right, draw.bottom}, name, TextAlign::kRight,
                        false);
        ++k;
    }
    canvas.SelectFont(m_font);
    draw.top += h;
    canvas.DrawTextAt(page.left + 3 * w, draw.top, "Food Name");
    k = 0;
    for (unsigned i = 0; i < NUTRIENT_COUNT; ++i) {
        if (!m_columns[i])
            continue;
        const int right = page.nameRight + (k + 1) * page.columnWidth;
        canvas.DrawText({right - page.columnWidth, draw.top, right, draw.bottom},
                        LoadString(IDS_NUTRIENT_UNIT + i), TextAlign::kRight, false);
        ++k;
    }
    draw.top += 4 * h / 3;
    canvas.Rule(page.left - w, draw.right + w, draw.top);
    draw.top += h;
    // With h = 48 the steps above are 96 + 72 + 16 + 48 + 64 + 48, so the body starts at 344.
    page.body = {page.left, draw.top, draw.right, draw.bottom};
}

void CNutrientReport::Body(IReportCanvas& canvas, Layout& page) {
    // Gives entry a valid top for a meal continued from the previous page, where MealBody skips
    // the heading block that would set it.
    page.entry = page.body;
    page.entry.right = page.nameRight;
    // Empty meals get neither heading nor total. If the day total was put off, the cursor already
    // stands at MEAL_COUNT and the page goes straight to DayTotal.
    for (; m_cursor.meal < MEAL_COUNT; ++m_cursor.meal) {
        if (!m_day.Meal(m_cursor.meal).empty() && !MealBody(canvas, page))
            return;
        // The next meal starts afresh, but fattyFoodFootnote is kept because DayTotal needs it for
        // the whole day.
        m_cursor.entry = 0;
        m_cursor.mealHeadingPrinted = false;
        m_cursor.mealTotalPrinted = false;
    }
    DayTotal(canvas, page);
}

// False when the page ends within the meal.
bool CNutrientReport::MealBody(IReportCanvas& canvas, Layout& page) {
    const int h = page.h;
    const int w = page.w;
    CReportRect& body = page.body;
    CReportRect& entry = page.entry;
    const CMeal& meal = m_day.Meal(m_cursor.meal);

    body.left = page.left;
    if (!m_cursor.mealHeadingPrinted) {
        // The heading advances by 2 * h in all, 96 at h = 48. The test does not include an entry,
        // so a heading can close one page and its first entry open the next.
        if (page.EndsPage(body.top + 2 * h > body.bottom))
            return false;
        body.top += 2 * h / 3;
        canvas.SelectFont(Styled(kWeightBold, false));
        canvas.DrawText(body, LoadString(IDS_MEAL_NAME_BASE + static_cast<unsigned>(m_cursor.meal)),
                        TextAlign::kLeft, false);
        canvas.SelectFont(m_font);
        body.top += h / 3 + h;
        m_cursor.mealHeadingPrinted = true;
        page.bodyDrawn = true;
        entry.top = body.top;
    }

    entry.left = page.left + 3 * w;
    // The index moves on after an entry is drawn, so on an early return it names the first entry
    // of the next page.
    for (; m_cursor.entry < meal.size(); ++m_cursor.entry) {
        const CFood& food = meal[m_cursor.entry];
        const std::string text = ReportEntryText(food);
        // Uses the printer font and the same width that DrawText wraps to, so t matches the height
        // drawn.
        const int t = canvas.WrappedHeight(text, entry.right - entry.left);
        if (page.EndsPage(entry.top + t >= body.bottom))
            return false;
        canvas.DrawText(entry, text, TextAlign::kLeft, true);
        const CNutrientVector values = GetFoodNutrients(food);
        DrawColumns(canvas, page, values, entry.top);
        // Strictly above: with a limit of 30, a food at 30 gets "-" and one at 31 gets "*".
        const bool fatty = FatCaloriePercent(values) > m_fatWarningPercent;
        if (fatty)
            m_cursor.fattyFoodFootnote = true;
        canvas.DrawTextAt(entry.left - w, entry.top, fatty ? "*" : "-");
        entry.top += t + page.gap;
        // The meal total is placed by body.top, so it has to follow the entries down.
        body.top = entry.top;
        page.bodyDrawn = true;
    }

    if (!m_cursor.mealTotalPrinted) {
        if (page.EndsPage(body.top + 3 * h > body.bottom))
            return false;
        // Summed over the whole meal, so a meal split between pages still shows its full total.
        const CNutrientVector total = GetMealNutrients(meal);
        canvas.SelectFont(Styled(kWeightBold, false));
        body.top += h / 2;
        if (EnabledColumnCount(m_columns) > 0) {
            canvas.DrawText(body, "Total", TextAlign::kLeft, true);
            DrawColumns(canvas, page, total, body.top);
        }
        body.top += h;
        canvas.SelectFont(Styled(m_font.weight, true));
        canvas.DrawText(page.Box(entry.left, page.nameRight),
                        LoadString(IDS_CALORIES_FROM_FAT) + FormatUnsigned(FatCaloriePercent(total)) + "%",
                        TextAlign::kCentre, false);
        canvas.SelectFont(m_font);
        body.top += 5 * h / 4;
        canvas.Rule(page.left - w, body.right + w, body.top);
        // The return below can end the page after the total. This flag lets the next page pass
        // over the finished meal without printing the total twice.
        m_cursor.mealTotalPrinted = true;
        page.bodyDrawn = true;
    }

    body.top += h / 2;
    return !page.EndsPage(body.top >= body.bottom);
}

void CNutrientReport::DayTotal(IReportCanvas& canvas, Layout& page) {
    const int h = page.h;
    const int w = page.w;
    CReportRect& body = page.body;
    // At h = 48 the lines down to the notice take 48 + 48 + 72 + 72 and the notice itself 48,
    // which is 288 or 6 * h. The footnote needs up to two more lines.
    const int room = (m_cursor.fattyFoodFootnote ? 8 : 6) * h;
    if (page.EndsPage(body.top + room > body.bottom))
        return;
    // Set after the room test, so a total that was put off leaves the report unfinished and gets
    // another page.
    m_cursor.finished = true;
    const CNutrientVector total = GetDayNutrients(m_day);

    body.top += h;
    canvas.SelectFont(Styled(kWeightHeavy, false));
    if (EnabledColumnCount(m_columns) > 0) {
        canvas.DrawText(body, "TOTAL FOR DAY", TextAlign::kLeft, false);
        DrawColumns(canvas, page, total, body.top);
    }
    body.top += h;
    canvas.DrawText(body,
                    "Percentage of calories from fat:   " + FormatUnsigned(FatCaloriePercent(total)) + "%",
                    TextAlign::kLeft, false);
    canvas.SelectFont(m_font);

    body.top += 3 * h / 2;
    canvas.FillBar({page.left - w, body.top, body.right + w, body.top + h / 8});

    canvas.SelectFont(Styled(kWeightSemiBold, false));
    body.top += 3 * h / 2;
    canvas.DrawText(body, "IMPORTANT:  Before adopting any diet, please obtain your doctor's approval.",
                    TextAlign::kLeft, false);
    canvas.SelectFont(m_font);

    if (m_cursor.fattyFoodFootnote) {
        body.top += 3 * h / 2;
        CReportFont small = Styled(m_font.weight, true);
        small.height = m_font.height * 4 / 5;
        canvas.SelectFont(small);
        canvas.DrawText(body,
                        "* Food item has more than " + FormatUnsigned(m_fatWarningPercent) +
                            "% of its calories from fat.",
                        TextAlign::kLeft, false);
        canvas.SelectFont(m_font);
    }
}

} // namespace zel
