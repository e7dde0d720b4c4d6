/*
 * Lays out a day's further nutrients on a report canvas, one page per call of PrintPage, and
 * chains those pages behind the nutrient report. The rows come from a private model filled once in
 * the constructor, and m_next remembers between calls which row comes next. A page ends early when
 * the next row or the closing note would not fit, and only the call that draws the note sets
 * m_finished. The caller therefore has to keep asking for pages until Finished() is true.
 */
#include "core/nutrients/MoreNutrientsPrintout.h"

#include "core/analysis/ReportFont.h"
#include "core/common/Settings.h"
#include "core/common/Text.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace zel {

namespace {

constexpr const char* kOptions = "Options";
constexpr const char* kKey = "Print more nutrients";
constexpr int kWeightBold = 700;
constexpr int kWeightHeavy = 900;

// Where each column ends, in thousandths of the drawing width; the amount and the percent stand
// against their right edges, the rest from their left.
constexpr std::array<int, 7> kColumnEnd = {240, 330, 390, 670, 760, 860, 1000};
// These values index kColumnEnd, kTitles, Columns and the cells array in PrintPage, so a column
// added or moved here has to change in all of them.
enum PrintColumn { kName, kAmount, kUnit, kReference, kPercent, kClass, kKnown };
constexpr std::array<const char*, 7> kTitles = {"Nutrient",  "Amount", "Unit",     "Reference intake",
                                                "% of ref.", "Status", "Known for"};

struct Columns {
    std::array<int, 7> left{};
    std::array<int, 7> right{};
};

// Each column starts where the one before it ends, and its right edge is pulled in by gap so
// neighbouring texts do not touch. With left 100, right 1100 and gap 10, the name spans 100 to 330
// and the amount 340 to 420. The max keeps a column narrower than the gap from getting a right
// edge left of its start.
Columns ColumnsFor(int left, int right, int gap) {
    Columns c;
    const int width = right - left;
    int start = left;
    for (std::size_t i = 0; i < kColumnEnd.size(); ++i) {
        const int end = left + width * kColumnEnd[i] / 1000;
        c.left[i] = start;
        c.right[i] = std::max(start, end - gap);
        start = end;
    }
    return c;
}

// The names and the reference intakes may take two lines; the figures stand on one.
bool Wraps(std::size_t column) {
    return column == kName || column == kReference;
}

TextAlign AlignOf(std::size_t column) {
    return column == kAmount || column == kPercent ? TextAlign::kRight : TextAlign::kLeft;
}

} // namespace

bool PrintMoreNutrientsEnabled(const CSettingsStore& settings) {
    return settings.GetSettingText(kOptions, kKey, "") == "1";
}

bool SetPrintMoreNutrients(CSettingsStore& settings, bool on) {
    return settings.WriteSettingText(kOptions, kKey, on ? "1" : "0");
}

CMoreNutrientsPrintout::CMoreNutrientsPrintout(const CDay& day, std::optional<LifeStage> stage,
                                               CReportFont printerFont)
    : m_font(std::move(printerFont)) {
    m_model.SetLifeStage(stage);
    // Meal 0 and entry -1 are only placeholders: the model's scope stays at its default, the whole
    // day.
    m_model.SetDay(day, 0, -1);
}

void CMoreNutrientsPrintout::PrintPage(IReportCanvas& canvas) {
    const CReportPage page = canvas.Page();
    FitFontToPage(m_font, page, canvas, 16);
    CReportFont bold = m_font;
    bold.weight = kWeightBold;
    CReportFont heavy = m_font;
    heavy.weight = kWeightHeavy;
    heavy.height = m_font.height * 5 / 4;

    // The regular font is selected before measuring because h and w set the spacing of the entire
    // page. Both are at least 1 so that every row still moves top downwards.
    canvas.SelectFont(m_font);
    const int h = std::max(1, canvas.CharHeight());
    const int w = std::max(1, canvas.AverageCharWidth());
    // Half an inch of margin on each side: at 600 dpi that is 300 pixels. A negative resolution
    // counts as 0.
    const int left = std::max(0, page.dpiX) / 2;
    const int right = page.width - left;
    const int bottom = page.height - std::max(0, page.dpiY) / 2;
    const Columns columns = ColumnsFor(left, right, w);
    ++m_pages;

    int top = 2 * h;
    canvas.SelectFont(heavy);
    canvas.DrawText({left, top, right, bottom},
                    m_pages == 1 ? "MORE NUTRIENTS OF THE DAY" : "MORE NUTRIENTS OF THE DAY (continued)",
                    TextAlign::kLeft, false);
    canvas.SelectFont(m_font);
    canvas.DrawText({left, top, right, bottom}, m_model.ScopeText(), TextAlign::kRight, false);
    top += 3 * h / 2;
    canvas.DrawText({left, top, right, bottom}, m_model.ReferenceNote(), TextAlign::kLeft, false);
    top += 3 * h / 2;
    canvas.FillBar({left - w, top, right + w, top + h / 4});
    top += h / 3 + h / 2;
    canvas.SelectFont(bold);
    for (std::size_t c = 0; c < kTitles.size(); ++c)
        canvas.DrawText({columns.left[c], top, columns.right[c], bottom}, kTitles[c], AlignOf(c), false);
    canvas.SelectFont(m_font);
    top += 4 * h / 3;
    canvas.Rule(left - w, right + w, top);
    top += h / 2;

    const std::vector<CNutrientRow>& rows = m_model.Rows();
    // Starts false on each page, so the first row is drawn even if it is taller than the room
    // left. Without that, such a row would be put off to the next page forever.
    bool drawn = false;
    for (; m_next < rows.size(); ++m_next) {
        const CNutrientRow& row = rows[m_next];
        const int r = static_cast<int>(m_next);
        std::array<std::string, 7> cells = {
            m_model.CellText(r, kNutrientName),    m_model.CellText(r, kNutrientAmount),
            m_model.CellText(r, kNutrientUnit),    m_model.CellText(r, kNutrientReference),
            m_model.CellText(r, kNutrientPercent), row.intakeClass ? IntakeClassName(*row.intakeClass) : "",
            m_model.CellText(r, kNutrientKnown),
        };
        int height = h;
        for (std::size_t c = 0; c < cells.size(); ++c)
            if (Wraps(c))
                height = std::max(height, canvas.WrappedHeight(cells[c], columns.right[c] - columns.left[c]));
        // Returning before m_next is advanced leaves this row to open the next page.
        if (drawn && top + height > bottom)
            return;
        // The percent stands over a bar of its class's colour, as long as the percent (full at 100).
        if (row.percent && row.intakeClass) {
            // Drawn before the cells so that the figure stands on top of the bar. In a column 90
            // pixels wide, 50 percent gives 45 pixels and 130 percent is clamped to the full 90.
            const int width = columns.right[kPercent] - columns.left[kPercent];
            const int length = static_cast<int>(width * std::clamp(*row.percent / 100, 0.0, 1.0));
            canvas.FillRect({columns.left[kPercent], top, columns.left[kPercent] + length, top + h},
                            IntakeClassRgb(*row.intakeClass));
        }
        for (std::size_t c = 0; c < cells.size(); ++c)
            canvas.DrawText({columns.left[c], top, columns.right[c], bottom}, cells[c], AlignOf(c), Wraps(c));
        top += height + h / 10;
        drawn = true;
    }

    const std::string note =
        "Known for: how many of the day's entries carry a value for the nutrient. Personal foods carry "
        "only the five nutrients of the report, so a total known for fewer than all entries may be low.";
    const int noteHeight = canvas.WrappedHeight(note, right - left);
    // When the note does not fit under the last rows, it moves to a page of its own. There m_next
    // is already at the end and drawn stays false, so the note is printed whatever its height and
    // the printout finishes.
    if (drawn && top + h + noteHeight > bottom)
        return;
    top += h;
    canvas.Rule(left - w, right + w, top);
    top += h / 2;
    canvas.DrawText({left, top, right, bottom}, note, TextAlign::kLeft, true);
    m_finished = true;
}

CDayPrintout::CDayPrintout(CNutrientReport report, std::optional<CMoreNutrientsPrintout> more)
    : m_report(std::move(report)), m_more(std::move(more)) {}

// Prints one page per call, from the report until it is finished and then from the further
// nutrients, which thus start on a fresh page. Once both are done, a call draws nothing.
void CDayPrintout::PrintPage(IReportCanvas& canvas) {
    if (!m_report.Finished())
        m_report.PrintPage(canvas);
    else if (m_more && !m_more->Finished())
        m_more->PrintPage(canvas);
}

} // namespace zel
