// The printed weight control plan, laid out on a report canvas in device units: a heading with
// the nutrient columns, one row a plan day, then the status and the projection.
#include "core/analysis/ReportCanvas.h"
#include "core/calculators/WeightControlPlanner.h"
#include "core/common/Numbers.h"
#include "core/common/StringTable.h"
#include "gui/calculators/ToolDialogs.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace zel {

namespace {

// Works like a pen moving down the page: m_y is the top of the next line, and the drawing steps
// advance it. The constructor fixes the horizontal measures once, so each page has the same
// columns.
class CPlanLayout {
public:
    CPlanLayout(IReportCanvas& canvas, const PrintColumns& columns, const CReportFont& font,
                const std::function<void()>& newPage)
        : m_canvas(canvas), m_font(font), m_newPage(newPage) {
        // Keeps the chosen nutrients in index order. From here on k is a position on the paper and
        // m_columns[k] the nutrient it shows.
        for (int i = 0; i < NUTRIENT_COUNT; ++i)
            if (columns[static_cast<std::size_t>(i)])
                m_columns.push_back(i);
        const CReportPage page = canvas.Page();
        m_pageHeight = page.height;
        // Has to come before CharHeight() and any text measurement, as the line height is taken
        // from this font.
        m_canvas.SelectFont(m_font);
        m_line = std::max(1, m_canvas.CharHeight());
        // Margins are 4/5 inch at the sides and 3/5 inch at top and bottom. At 300 dpi and a page
        // 2400 wide, m_left is 240 and m_width 1920. The first quarter holds file names, so the
        // columns start at 720; four of them are 360 wide each and end at 2160, the right margin.
        m_left = page.dpiX * 4 / 5;
        m_top = page.dpiY * 3 / 5;
        m_width = std::max(1, page.width - 2 * m_left);
        m_firstColumn = m_width / 4 + m_left;
        // With no nutrient chosen the width is never used, and the 1 avoids a division by zero.
        m_columnWidth = m_columns.empty() ? 1 : 3 * m_width / 4 / static_cast<int>(m_columns.size());
        m_y = m_top;
    }

    void Print(const CPlanPrintout& p) {
        Heading(p.title);
        for (const CPlanPrintout::Row& row : p.rows) {
            // Checked before the step down, so a row that no longer fits starts below a fresh
            // heading instead.
            if (!Fits(1))
                NextPage(p.title);
            Down(1);
            m_canvas.DrawTextAt(m_left, m_y, row.fileName);
            // Totals are stored by nutrient number, so the position k must be translated first.
            for (std::size_t k = 0; k < m_columns.size(); ++k)
                InColumn(k, FormatLong(row.total[m_columns[k]]));
        }
        // The status and the projection stay together on one page.
        if (!Fits(15))
            NextPage(p.title);
        Down(2);
        m_canvas.Rule(m_left, m_left + m_width, m_y);
        Down(2);
        // Lines the values up behind a long label measured in the current font, plus a gap of
        // three line heights.
        const int valueX = m_left + 3 * m_line +
                           m_canvas.TextWidth("Your activity level [1 = sedentary to 10 = strenuous]: ");
        // Lines down after each status line: a gap follows the activity and the fat share.
        constexpr int kGaps[] = {2, 4, 2, 2, 4};
        for (std::size_t i = 0; i < p.status.size(); ++i) {
            m_canvas.DrawTextAt(m_left, m_y, p.status[i].label);
            m_canvas.DrawTextAt(valueX, m_y, p.status[i].value);
            // The gaps count half lines: 2 moves one line down and 4 moves two. Status lines
            // beyond the table get a single step.
            m_y += m_line * (i < std::size(kGaps) ? kGaps[i] : 2) / 2;
        }
        m_canvas.DrawTextAt(m_left, m_y, p.willText);
        m_y += m_line * 3 / 2;
        m_canvas.DrawTextAt(m_firstColumn, m_y, p.change[0]);
        Down(1);
        m_canvas.DrawTextAt(m_left, m_y, p.direction);
        m_canvas.DrawTextAt(m_firstColumn, m_y, p.change[1]);
        Down(1);
        m_canvas.DrawTextAt(m_firstColumn, m_y, p.change[2]);
        m_y += m_line * 3 / 2;
        m_canvas.DrawTextAt(m_left, m_y, p.conclusion);
    }

    int Pages() const { return m_pages; }

private:
    void Down(int lines) { m_y += lines * m_line; }
    // Room for `lines` more lines above the bottom margin, which mirrors the top one.
    bool Fits(int lines) const { return m_y + (lines + 1) * m_line <= m_pageHeight - m_top; }

    // Right-aligned in a box one line high, so the digits of the rows stand under each other. It
    // does not move m_y, so a whole row can be drawn at one height.
    void InColumn(std::size_t k, const std::string& text) {
        const int left = m_firstColumn + static_cast<int>(k) * m_columnWidth;
        m_canvas.DrawText({left, m_y, left + m_columnWidth, m_y + m_line}, text, TextAlign::kRight, false);
    }

    void Heading(const std::string& title) {
        m_canvas.DrawTextAt(m_left, m_y, title);
        Down(1);
        m_canvas.FillBar({m_left, m_y, m_left + m_width, m_y + std::max(1, m_line / 4)});
        Down(1);
        m_canvas.DrawTextAt(m_left, m_y, "File name");
        for (std::size_t k = 0; k < m_columns.size(); ++k) {
            const auto i = static_cast<unsigned>(m_columns[k]);
            std::string name = LoadString(IDS_NUTRIENT_NAME + i);
            // A full name wider than its column is replaced by the label string. More chosen
            // nutrients mean narrower columns, so the same nutrient may print differently from one
            // plan to another.
            if (m_canvas.TextWidth(name) > m_columnWidth)
                name = LoadString(IDS_NUTRIENT_LABEL + i);
            InColumn(k, name);
        }
        Down(1);
        for (std::size_t k = 0; k < m_columns.size(); ++k)
            InColumn(k, LoadString(IDS_NUTRIENT_UNIT + static_cast<unsigned>(m_columns[k])));
        m_y += m_line + std::max(1, m_line / 8);
        m_canvas.Rule(m_left, m_left + m_width, m_y);
        m_y += m_line / 2;
    }

    // Without a callback nothing happens: the count stays and printing goes on down the same page.
    // Otherwise the font is selected again before Heading(), which measures names with it.
    void NextPage(const std::string& title) {
        if (!m_newPage)
            return;
        m_newPage();
        ++m_pages;
        m_canvas.SelectFont(m_font);
        m_y = m_top;
        Heading(title);
    }

    IReportCanvas& m_canvas;
    CReportFont m_font;
    // A reference to the caller's function, which must outlive the layout.
    const std::function<void()>& m_newPage;
    std::vector<int> m_columns;
    int m_pageHeight = 0;
    int m_line = 1;
    int m_left = 0;
    int m_top = 0;
    int m_width = 1;
    int m_firstColumn = 0;
    int m_columnWidth = 1;
    int m_y = 0;
    // Starts at 1 because the first page is already open; the callback is called for later pages
    // only.
    int m_pages = 1;
};

} // namespace

// Returns the number of pages used, at least 1. The caller must have begun the first page on the
// canvas.
int LayOutPlanPrintout(IReportCanvas& canvas, const CPlanPrintout& printout, const PrintColumns& columns,
                       const CReportFont& font, const std::function<void()>& newPage) {
    CPlanLayout layout(canvas, columns, font, newPage);
    layout.Print(printout);
    return layout.Pages();
}

} // namespace zel
