/*
 * Prints the days report as a flow of items, each with a height and a callback that draws it at a
 * given top. The first PrintPage call takes the page's metrics and lets Build queue all items in
 * printing order; later calls go on from m_next with the same list. An item can name a header
 * item, repeated when a page begins with that item, or ask to stay with the item after it. The
 * callbacks capture this and read m_m, m_font and the model when they draw, so a report must stay
 * at its address once built, and its model must not change between pages.
 */
#include "core/diary/DaysReport.h"

#include "core/analysis/Report.h"
#include "core/analysis/ReportFont.h"
#include "core/common/Numbers.h"
#include "core/common/StringTable.h"
#include "core/common/Text.h"
#include "core/diary/DaysChart.h"
#include "core/diary/DaysReportModel.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace zel {

namespace {

constexpr int kWeightBold = 700;
constexpr int kWeightHeavy = 900;

// The day table's printed columns: the day, the five nutrients and the four percentages.
constexpr int kPrintedDayColumns = kDaysColumnServings;

} // namespace

// Moves each colour channel three fifths of the way to 255, so that black text stays readable on
// it: 0 becomes 153, 192 becomes 229 and 255 stays. Since the three bytes are treated alike, their
// order does not matter; the top byte is dropped.
std::uint32_t PrintedGoalRgb(std::uint32_t panelRgb) {
    std::uint32_t light = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t c = (panelRgb >> shift) & 0xff;
        light |= (c + (255 - c) * 3 / 5) << shift;
    }
    return light;
}

CDaysReport::CDaysReport(const CDaysReportModel& model, CReportFont printerFont, bool withFoods)
    : m_model(model), m_font(std::move(printerFont)), m_withFoods(withFoods) {}

// Works on a copy, so m_font stays the body font that the callbacks go back to.
CReportFont CDaysReport::Styled(int weight, bool italic) const {
    CReportFont font = m_font;
    font.weight = weight;
    font.italic = italic;
    return font;
}

// Returns an index and not a reference, because the vector may move its items as it grows. Row
// items keep this index as their header.
int CDaysReport::Add(Item item) {
    m_items.push_back(std::move(item));
    return static_cast<int>(m_items.size()) - 1;
}

// Two lines high, with the text starting half a line down to set it off from what comes before.
// The last argument keeps the heading with the next item. Like the other callbacks that change the
// font, this one selects m_font again at the end, because some rows draw without choosing a font.
void CDaysReport::AddHeading(const std::string& text) {
    const int h = m_m.h;
    Add({2 * h,
         [this, text, h](IReportCanvas& c, int top) {
             c.SelectFont(Styled(kWeightBold, false));
             c.DrawText({m_m.left, top + h / 2, m_m.right, top + 2 * h}, text, TextAlign::kLeft, false);
             c.SelectFont(m_font);
         },
         -1, true});
}

// Makes one item of each line, so a long text can be split between pages. An empty text adds
// nothing. Needs m_measure, which is set during Build alone.
void CDaysReport::AddLines(const std::string& text, bool italic) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Measured as it is drawn: a long line wraps within the margins.
        m_measure->SelectFont(Styled(m_font.weight, italic));
        // An empty line still takes the height of one line.
        const int height = std::max(m_m.h, m_measure->WrappedHeight(line, m_m.right - m_m.left));
        m_measure->SelectFont(m_font);
        Add({height, [this, line, italic, height](IReportCanvas& c, int top) {
                 c.SelectFont(Styled(m_font.weight, italic));
                 c.DrawText({m_m.left, top, m_m.right, top + height}, line, TextAlign::kLeft, true);
                 c.SelectFont(m_font);
             }});
    }
}

// Queues the column titles, a row for each row of the model and, after them, the shading legend
// and the list of damaged days where these apply.
void CDaysReport::AddDayTable() {
    const int h = m_m.h;
    const int dayWidth = 16 * m_m.w;
    // The day column is 16 average characters wide and the other columns share the rest equally.
    // With margins 1000 pixels apart and characters 10 wide, the day takes 160 and the other nine
    // 93 each; the remainder of the division is left at the right.
    const int columnWidth = (m_m.right - m_m.left - dayWidth) / (kPrintedDayColumns - 1);
    // The right edge of a column, which is also the left edge of the next; column 0 is the day.
    auto columnRight = [this, dayWidth, columnWidth](int column) {
        return m_m.left + dayWidth + column * columnWidth;
    };
    const int header = Add({2 * h + h / 2, [this, h, columnRight](IReportCanvas& c, int top) {
                                c.SelectFont(Styled(kWeightBold, false));
                                for (int col = 0; col < kPrintedDayColumns; ++col) {
                                    const int right = col == 0 ? m_m.right : columnRight(col);
                                    const int left = col == 0 ? m_m.left : columnRight(col - 1);
                                    const TextAlign align = col == 0 ? TextAlign::kLeft : TextAlign::kRight;
                                    std::string title = CDaysReportModel::ColumnTitle(col);
                                    // A nutrient's title that is too wide for its column gives way
                                    // to the label text. The width is measured in the bold font,
                                    // which is why bold is selected again at the end of each pass.
                                    if (col >= kDaysColumnWeight && col < kDaysColumnEnergyPercent &&
                                        c.TextWidth(title) > right - left)
                                        title = LoadString(IDS_NUTRIENT_LABEL +
                                                           static_cast<unsigned>(col - kDaysColumnWeight));
                                    c.DrawText({left, top, right, top + h}, title, align, false);
                                    c.SelectFont(m_font);
                                    c.DrawText({left, top + h, right, top + 2 * h},
                                               CDaysReportModel::ColumnUnit(col), align, false);
                                    c.SelectFont(Styled(kWeightBold, false));
                                }
                                c.SelectFont(m_font);
                                c.Rule(m_m.left, m_m.right, top + 2 * h + h / 4);
                            }});
    // Stops the titles from standing alone at the foot of a page, away from their first row.
    m_items[static_cast<std::size_t>(header)].keepWithNext = true;
    for (int row = 0; row < m_model.RowCount(); ++row) {
        const bool average = m_model.IsAverageRow(row);
        // The average row is half a line taller, to make room for the rule that sets it apart. The
        // callback must move top by the same half line, or the text would be drawn over the rule.
        Add({h + h / 4 + (average ? h / 2 : 0),
             [this, h, row, average, columnRight](IReportCanvas& c, int top) {
                 if (average) {
                     c.Rule(m_m.left, m_m.right, top + h / 4);
                     top += h / 2;
                     c.SelectFont(Styled(kWeightBold, false));
                 }
                 for (int col = 0; col < kPrintedDayColumns; ++col) {
                     const CDaysCell cell = m_model.Cell(row, col);
                     const int right = col == 0 ? columnRight(0) : columnRight(col);
                     const int left = col == 0 ? m_m.left : columnRight(col - 1);
                     // Filled before the text, which would otherwise be covered.
                     if (cell.goal)
                         c.FillRect({left + m_m.w, top, right + m_m.w / 2, top + h},
                                    PrintedGoalRgb(GoalClassRgb(*cell.goal)));
                     // A dim cell in the weight column is written from there to the right margin,
                     // left-aligned, and takes the place of the remaining columns.
                     const bool wide = col == kDaysColumnWeight && cell.dim;
                     c.SelectFont(Styled(average ? kWeightBold : m_font.weight, cell.dim));
                     c.DrawText({left, top, wide ? m_m.right : right, top + h}, cell.text,
                                col == 0 || wide ? TextAlign::kLeft : TextAlign::kRight, false);
                     if (wide)
                         break;
                 }
                 c.SelectFont(m_font);
             },
             header});
    }
    if (m_model.HasGoals())
        AddLines("Shading as in the analysis: yellow below the preferred range, green within it, magenta "
                 "somewhat above, red well above.",
                 true);
    // The heading is added just when there is something to list, as it would otherwise be kept
    // with the next section.
    if (const std::string damaged = m_model.DamagedText(); !damaged.empty()) {
        AddHeading("Days that could not be read");
        AddLines(damaged, false);
    }
}

// The same rows as the day table, average included, but with the model's servings columns. These
// begin at kDaysColumnServings, where the day table stops.
void CDaysReport::AddServingsTable() {
    const int h = m_m.h;
    AddHeading("Food pyramid servings");
    const int dayWidth = 16 * m_m.w;
    const int columnWidth = (m_m.right - m_m.left - dayWidth) / PYRAMID_GROUP_COUNT;
    // Here the argument is a group: group k lies between columnRight(k) and columnRight(k + 1),
    // and the day column ends at columnRight(0).
    auto columnRight = [this, dayWidth, columnWidth](int k) { return m_m.left + dayWidth + k * columnWidth; };
    const int header = Add(
        {h + h / 2, [this, h, columnRight](IReportCanvas& c, int top) {
             c.SelectFont(Styled(kWeightBold, false));
             c.DrawText({m_m.left, top, columnRight(0), top + h}, "Day", TextAlign::kLeft, false);
             for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
                 c.DrawText({columnRight(g), top, columnRight(g + 1), top + h},
                            CDaysReportModel::ColumnTitle(kDaysColumnServings + g), TextAlign::kRight, false);
             c.SelectFont(m_font);
             c.Rule(m_m.left, m_m.right, top + h + h / 4);
         }});
    m_items[static_cast<std::size_t>(header)].keepWithNext = true;
    for (int row = 0; row < m_model.RowCount(); ++row) {
        const bool average = m_model.IsAverageRow(row);
        Add({h + (average ? h / 2 : 0),
             [this, h, row, average, columnRight](IReportCanvas& c, int top) {
                 if (average) {
                     c.Rule(m_m.left, m_m.right, top + h / 4);
                     top += h / 2;
                 }
                 // The day's own cell decides for the whole row whether it is in italics.
                 c.SelectFont(Styled(average ? kWeightBold : m_font.weight, m_model.Cell(row, 0).dim));
                 c.DrawText({m_m.left, top, columnRight(0), top + h}, m_model.Cell(row, 0).text,
                            TextAlign::kLeft, false);
                 for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
                     c.DrawText({columnRight(g), top, columnRight(g + 1), top + h},
                                m_model.Cell(row, kDaysColumnServings + g).text, TextAlign::kRight, false);
                 c.SelectFont(m_font);
             },
             header});
    }
}

// One row per nutrient, whatever the number of days.
void CDaysReport::AddExtremes() {
    const int h = m_m.h;
    AddHeading("Highest, lowest, best and worst days");
    const int first = 16 * m_m.w;
    const int width = (m_m.right - m_m.left - first) / (CDaysReportModel::kExtremeColumns - 1);
    // Also called with one more than the last column, to give that column its right edge near the
    // margin.
    auto leftOf = [this, first, width](int col) {
        return col == 0 ? m_m.left : m_m.left + first + (col - 1) * width;
    };
    const int header = Add({h + h / 2, [this, h, leftOf](IReportCanvas& c, int top) {
                                c.SelectFont(Styled(kWeightBold, false));
                                for (int col = 0; col < CDaysReportModel::kExtremeColumns; ++col)
                                    c.DrawText({leftOf(col), top, leftOf(col + 1), top + h},
                                               CDaysReportModel::ExtremeTitle(col), TextAlign::kLeft, false);
                                c.SelectFont(m_font);
                                c.Rule(m_m.left, m_m.right, top + h + h / 4);
                            }});
    m_items[static_cast<std::size_t>(header)].keepWithNext = true;
    for (int n = 0; n < NUTRIENT_COUNT; ++n)
        Add({h,
             [this, h, n, leftOf](IReportCanvas& c, int top) {
                 for (int col = 0; col < CDaysReportModel::kExtremeColumns; ++col)
                     c.DrawText({leftOf(col), top, leftOf(col + 1), top + h},
                                m_model.ExtremeCell(n, col, true), TextAlign::kLeft, false);
             },
             header});
}

// Prints the list in two columns that read downwards. Without a day with food there is no average
// to show, so the section is left out, heading included.
void CDaysReport::AddMoreNutrients() {
    const std::vector<CMoreNutrientLine> lines = m_model.MoreNutrientLines();
    if (lines.empty() || m_model.Summary().foodDays == 0)
        return;
    AddHeading("Further nutrients, average per day with food");
    const int h = m_m.h;
    // Rounded up, so the left column takes the odd line: 7 lines make 4 rows, pairing 0 with 4, 1
    // with 5 and 2 with 6, with 3 alone.
    const std::size_t half = (lines.size() + 1) / 2;
    const int columnWidth = (m_m.right - m_m.left) / 2;
    for (std::size_t i = 0; i < half; ++i) {
        // The lines are captured by value, since the local vector is gone by the time the row is
        // drawn.
        Add({h, [this, h, lines, i, half, columnWidth](IReportCanvas& c, int top) {
                 // Runs at most twice, for the left and the right column, because twice half is
                 // never less than the number of lines.
                 for (std::size_t k = i; k < lines.size(); k += half) {
                     const int left = m_m.left + (k < half ? 0 : columnWidth);
                     const CMoreNutrientLine& line = lines[k];
                     c.DrawText({left, top, left + columnWidth * 2 / 5, top + h}, line.label,
                                TextAlign::kLeft, false);
                     c.DrawText({left, top, left + columnWidth * 3 / 5, top + h}, line.amount,
                                TextAlign::kRight, false);
                     // The note is smaller and in italics; the body font must be back before the
                     // right column's label is drawn.
                     CReportFont note = Styled(m_font.weight, true);
                     note.height = m_font.height * 4 / 5;
                     c.SelectFont(note);
                     c.DrawText({left + columnWidth * 5 / 8, top, left + columnWidth - m_m.w, top + h},
                                line.note, TextAlign::kLeft, false);
                     c.SelectFont(m_font);
                 }
             }});
    }
    AddLines("Some foods unknown: the table knows the nutrient for only some of the foods eaten, so the "
             "average counts those alone and the real intake is higher.",
             true);
}

// Lists the foods under their day and meal, passing over days without food and empty meals. Each
// title is kept with the next item, so a day's title, its first meal's name and that meal's first
// food stay on one page.
void CDaysReport::AddFoods() {
    const int h = m_m.h;
    const CDiarySummary& s = m_model.Summary();
    AddHeading("Foods of each day");
    // The energy stands in the last 10 characters of the line and the weight in the 12 before
    // them; the food's text is given the space up to there.
    const int amountRight = m_m.right - 10 * m_m.w;
    for (std::size_t d = 0; d < s.days.size(); ++d) {
        const CDiaryDay& day = s.days[d];
        if (day.state != DiaryDayState::kFood)
            continue;
        // A day's index in the summary serves as its row number in the model, so the model's day
        // rows must follow the order of the summary.
        const std::string title = m_model.Cell(static_cast<int>(d), kDaysColumnDay).text;
        const std::string total =
            Concat({"Day total ", FormatLong(day.total[kWeight]), " g, ", FormatLong(day.total[kEnergy]), " ",
                    LoadString(IDS_NUTRIENT_UNIT + kEnergy)});
        Add({h + h / 2,
             [this, h, title, total](IReportCanvas& c, int top) {
                 c.SelectFont(Styled(kWeightBold, true));
                 c.DrawText({m_m.left, top + h / 2, m_m.right, top + h + h / 2}, title, TextAlign::kLeft,
                            false);
                 c.DrawText({m_m.left, top + h / 2, m_m.right, top + h + h / 2}, total, TextAlign::kRight,
                            false);
                 c.SelectFont(m_font);
             },
             -1, true});
        for (int meal = 0; meal < MEAL_COUNT; ++meal) {
            const CMeal& entries = day.content.Meal(meal);
            // Skipping empty meals also ensures that a meal's name is followed by a food and not
            // by an unrelated item.
            if (entries.empty())
                continue;
            Add({h,
                 [this, h, meal](IReportCanvas& c, int top) {
                     c.SelectFont(Styled(kWeightBold, false));
                     c.DrawText({m_m.left + 2 * m_m.w, top, m_m.right, top + h},
                                LoadString(IDS_MEAL_NAME_BASE + static_cast<unsigned>(meal)),
                                TextAlign::kLeft, false);
                     c.SelectFont(m_font);
                 },
                 -1, true});
            for (const CFood& food : entries) {
                // The texts are worked out now and captured as strings, so printing the row needs
                // neither the food nor its nutrients again.
                const CNutrientVector v = GetFoodNutrients(food);
                const std::string text = ReportEntryText(food);
                const std::string weight = Concat({FormatLong(v[kWeight]), " g"});
                const std::string energy =
                    Concat({FormatLong(v[kEnergy]), " ", LoadString(IDS_NUTRIENT_UNIT + kEnergy)});
                Add({h, [this, h, text, weight, energy, amountRight](IReportCanvas& c, int top) {
                         c.DrawText({m_m.left + 4 * m_m.w, top, amountRight - 12 * m_m.w, top + h}, text,
                                    TextAlign::kLeft, false);
                         c.DrawText({amountRight - 12 * m_m.w, top, amountRight, top + h}, weight,
                                    TextAlign::kRight, false);
                         c.DrawText({amountRight, top, m_m.right, top + h}, energy, TextAlign::kRight, false);
                     }});
            }
        }
    }
}

// Runs once, on the first page, after m_m is set. Item heights are fixed here from that page's
// font and margins, while the callbacks read the margins again on later pages, so the pages of one
// printout need the same size and font.
void CDaysReport::Build(IReportCanvas& canvas) {
    m_built = true;
    m_measure = &canvas;
    const int h = m_m.h;
    AddDayTable();
    // The chart takes most of a page; drawn on a page of its own when the table left too little.
    const int chartHeight = std::max(20 * h, (m_m.bottom - m_m.top) * 3 / 5);
    if (!m_model.Summary().days.empty()) {
        AddHeading("Chart of the days");
        Add({chartHeight, [this, chartHeight](IReportCanvas& c, int top) {
                 DrawDaysChart(c, {m_m.left, top, m_m.right, top + chartHeight}, m_model);
             }});
    }
    AddServingsTable();
    AddExtremes();
    AddMoreNutrients();
    if (m_withFoods)
        AddFoods();
    Add({3 * h, [this, h](IReportCanvas& c, int top) {
             c.FillBar({m_m.left, top + h, m_m.right, top + h + h / 8});
             c.SelectFont(Styled(600, false));
             c.DrawText({m_m.left, top + 3 * h / 2, m_m.right, top + 3 * h},
                        "IMPORTANT:  Before adopting any diet, please obtain your doctor's approval.",
                        TextAlign::kLeft, false);
             c.SelectFont(m_font);
         }});
    // The canvas was lent for measuring; later pages may come with another one.
    m_measure = nullptr;
}

// Draws the title, the range of days and the page number, and returns where the body may begin,
// about four lines below the top margin. With h = 20 that is 30 + 30 + 20 = 80 units.
int CDaysReport::Heading(IReportCanvas& canvas) const {
    const int h = m_m.h;
    int top = m_m.top;
    CReportFont title = Styled(kWeightHeavy, false);
    title.height = m_font.height * 5 / 4;
    canvas.SelectFont(title);
    canvas.DrawText({m_m.left, top, m_m.right, top + 2 * h}, "Days Report", TextAlign::kLeft, false);
    // Measured while the title font is still selected, so that the range text starts clear of the
    // title.
    const int titleWidth = canvas.TextWidth("Days Report");
    canvas.SelectFont(m_font);
    canvas.DrawText({m_m.left + titleWidth + 2 * m_m.w, top, m_m.right, top + h}, m_model.RangeText(),
                    TextAlign::kRight, false);
    top += 3 * h / 2;
    canvas.DrawText({m_m.left, top, m_m.right, top + h},
                    Concat({m_model.FoodDaysText(), ";  page ", std::to_string(m_pages)}), TextAlign::kRight,
                    false);
    top += 3 * h / 2;
    canvas.FillBar({m_m.left - m_m.w, top, m_m.right + m_m.w, top + h / 4});
    return top + h;
}

// Prints one page and leaves m_next at the first item that did not fit. The order matters: the
// font is fitted and selected before its characters are measured, the metrics are set before
// Heading and Build use them, and the page is counted before Heading prints its number.
void CDaysReport::PrintPage(IReportCanvas& canvas) {
    const CReportPage page = canvas.Page();
    FitFontToPage(m_font, page, canvas, 24);
    canvas.SelectFont(m_font);
    // At least 1, since item heights and column widths are multiples of these and must not come
    // out as 0.
    m_m.h = std::max(1, canvas.CharHeight());
    m_m.w = std::max(1, canvas.AverageCharWidth());
    // Margins of half an inch: 300 dots at 600 dpi. A negative resolution counts as 0.
    m_m.left = std::max(0, page.dpiX) / 2;
    m_m.right = page.width - m_m.left;
    m_m.top = std::max(0, page.dpiY) / 2;
    m_m.bottom = page.height - m_m.top;
    ++m_pages;
    const int bodyTop = Heading(canvas);
    if (!m_built)
        Build(canvas);

    int top = bodyTop;
    bool drawn = false;
    // The page begins in the middle of a table, so its column titles are repeated. They do not
    // count as drawn, which leaves the first row free to print below them.
    if (m_next < m_items.size() && m_items[m_next].header >= 0) {
        const Item& header = m_items[static_cast<std::size_t>(m_items[m_next].header)];
        header.draw(canvas, top);
        top += header.height;
    }
    while (m_next < m_items.size()) {
        // With h = 20, the servings heading needs 40 for itself, 30 for the column titles and 20
        // for the first row, so it moves to the next page unless 90 are left.
        const Item& item = m_items[m_next];
        int need = item.height;
        // A heading goes on with what it heads, through a table's column titles to its first row.
        for (std::size_t k = m_next; m_items[k].keepWithNext && k + 1 < m_items.size(); ++k)
            need += m_items[k + 1].height;
        // The first item of a page is drawn even when it is too tall; otherwise it would never fit
        // and the printout could not advance.
        if (drawn && top + need > m_m.bottom)
            break;
        item.draw(canvas, top);
        top += item.height;
        drawn = true;
        ++m_next;
    }
    canvas.SelectFont(m_font);
}

} // namespace zel
