#pragma once
// The printed Days Report: on every page the title and the range, then the day table with its
// average, the chart, the pyramid servings, the best and worst days, the further nutrients'
// averages and, when asked, each day's foods with their amounts. Laid out one page at a time on
// a report canvas; a table that runs over a page repeats its column titles on the next.
#include "core/analysis/ReportCanvas.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace zel {

class CDaysReportModel;

// A day table cell's goal class as the printout fills it: the panel's colour, lightened so that
// the figure stays readable on paper.
std::uint32_t PrintedGoalRgb(std::uint32_t panelRgb);

class CDaysReport {
public:
    // The model must outlive the report.
    CDaysReport(const CDaysReportModel& model, CReportFont printerFont, bool withFoods);

    void PrintPage(IReportCanvas& canvas);
    bool Finished() const { return m_built && m_next >= m_items.size(); }
    int PagesPrinted() const { return m_pages; }

private:
    struct Item {
        int height = 0;
        std::function<void(IReportCanvas&, int top)> draw;
        int header = -1;           // the item drawn first when this one opens a page
        bool keepWithNext = false; // a heading: never the last thing on a page
    };
    struct Measures {
        int h = 1;
        int w = 1;
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };
    void Build(IReportCanvas& canvas);
    void AddDayTable();
    void AddServingsTable();
    void AddExtremes();
    void AddMoreNutrients();
    void AddFoods();
    void AddHeading(const std::string& text);
    void AddLines(const std::string& text, bool italic);
    int Add(Item item);
    int Heading(IReportCanvas& canvas) const;
    CReportFont Styled(int weight, bool italic) const;

    const CDaysReportModel& m_model;
    CReportFont m_font;
    bool m_withFoods;
    bool m_built = false;
    Measures m_m;
    IReportCanvas* m_measure = nullptr; // while the parts are laid out
    std::vector<Item> m_items;
    std::size_t m_next = 0;
    int m_pages = 0;
};

} // namespace zel
