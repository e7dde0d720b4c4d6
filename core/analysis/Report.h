#pragma once
// The printed nutrient analysis of a day: a page heading with the chosen nutrient columns, then
// meal by meal every entry with its servings and values, each meal's total and fat share, and
// the day's total with its fat share, the notice and the footnote on fatty foods. The report
// lays out one page at a time and remembers where the next page continues.
#include "core/analysis/ReportCanvas.h"
#include "core/analysis/ReportFont.h"
#include "core/diet/Day.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zel {

// An entry as the printed reports list it: the food's own text without its leading "id;", " x "
// and its servings ("Milk, whole [1 cup] x 1.0").
std::string ReportEntryText(const CFood& food);

// Where the printout stands between pages.
struct CReportCursor {
    int meal = 0; // MEAL_COUNT: the day total
    std::size_t entry = 0;
    bool mealHeadingPrinted = false;
    bool mealTotalPrinted = false;
    bool fattyFoodFootnote = false;
    bool finished = false;
};

class CNutrientReport {
public:
    // pathName is the document's full path, empty for a day never saved. An entry is marked as
    // fatty when its share of energy from fat is above fatWarningPercent.
    CNutrientReport(const CDay& day, std::string pathName, std::uint16_t fatWarningPercent,
                    const PrintColumns& columns, CReportFont printerFont);

    // Draws the next page: the heading, then as much of the rest as fits. Every page carries at
    // least one part of the report, so the printout ends even on a page too short for a part.
    void PrintPage(IReportCanvas& canvas);
    // The day total has been printed: no page follows.
    bool Finished() const { return m_cursor.finished; }
    int PagesPrinted() const { return m_pages; }
    const CReportCursor& Cursor() const { return m_cursor; }

private:
    struct Layout;
    void Heading(IReportCanvas& canvas, Layout& page) const;
    void Body(IReportCanvas& canvas, Layout& page);
    bool MealBody(IReportCanvas& canvas, Layout& page);
    void DayTotal(IReportCanvas& canvas, Layout& page);
    void DrawColumns(IReportCanvas& canvas, const Layout& page, const CNutrientVector& values, int top) const;
    CReportFont Styled(int weight, bool italic) const;

    CDay m_day;
    std::string m_pathName;
    std::uint16_t m_fatWarningPercent;
    PrintColumns m_columns;
    CReportFont m_font;
    CReportCursor m_cursor;
    int m_pages = 0;
};

} // namespace zel
