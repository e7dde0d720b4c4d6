#pragma once
// The printed page of the further nutrients of a day, after the nutrient report when the user
// asked for it: each nutrient with its amount, unit, reference intake, percent of it, class and
// how many entries it is known for, laid out on the report canvas a page at a time.
#include "core/analysis/Report.h"
#include "core/analysis/ReportCanvas.h"
#include "core/nutrients/MoreNutrientsModel.h"

#include <optional>

namespace zel {

class CSettingsStore;

// "Print more nutrients" of "Options", beside "Print nutrients": "1" adds the page; absent or any
// other text leaves the report as it always was.
bool PrintMoreNutrientsEnabled(const CSettingsStore& settings);
// False when the settings could not be written.
bool SetPrintMoreNutrients(CSettingsStore& settings, bool on);

class CMoreNutrientsPrintout {
public:
    CMoreNutrientsPrintout(const CDay& day, std::optional<LifeStage> stage, CReportFont printerFont);

    // The next page: the heading, then as many nutrients as fit, then the note on known values.
    // Every page carries at least one row, so the printout ends on any page.
    void PrintPage(IReportCanvas& canvas);
    bool Finished() const { return m_finished; }
    int PagesPrinted() const { return m_pages; }

private:
    CMoreNutrientsModel m_model;
    CReportFont m_font;
    std::size_t m_next = 0; // the next row of the model
    bool m_finished = false;
    int m_pages = 0;
};

// The report of the day and, when asked for, the page of further nutrients after it.
class CDayPrintout {
public:
    CDayPrintout(CNutrientReport report, std::optional<CMoreNutrientsPrintout> more);
    void PrintPage(IReportCanvas& canvas);
    bool Finished() const { return m_report.Finished() && (!m_more || m_more->Finished()); }

private:
    CNutrientReport m_report;
    std::optional<CMoreNutrientsPrintout> m_more;
};

} // namespace zel
