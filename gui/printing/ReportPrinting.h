#pragma once
// Printing the day's nutrient analysis, the print setup and the choice of the printer font. The
// printer and its font belong to the run: the setup chosen once serves every later job.
#include "core/analysis/ReportFont.h"
#include "gui/printing/PrintSupport.h"

#include <QString>

#include <cstdint>
#include <memory>

class QPainter;
class QWidget;

namespace zel {

class CDay;
class CDaysReportModel;
class CNutrientReport;
class CSettingsStore;

class CPrintSetup {
public:
    CPrintSetup();
    ~CPrintSetup();
    CPrintSetup(const CPrintSetup&) = delete;
    CPrintSetup& operator=(const CPrintSetup&) = delete;

    // The printer of every job, made at first use; nullptr, after telling the user, when the
    // print support cannot be opened.
    QPagedPaintDevice* Printer(QWidget* parent = nullptr);
    CPrinterFont& PrinterFont() { return m_font; }

private:
    std::unique_ptr<QPagedPaintDevice> m_printer;
    CPrinterFont m_font;
};

// What one report prints: the day, the document's path (empty when never saved) and the fat
// warning level.
struct CReportJob {
    const CDay& day;
    QString pathName;
    std::uint16_t fatWarningPercent = 30;
};

// The report for a job on a device of the given painter: the columns and the printer font come
// from the settings and the run's font.
CNutrientReport MakeReport(QPainter& painter, CPrintSetup& setup, const CSettingsStore& settings,
                           const CReportJob& job);
// Paints the report's pages within the range onto a printer or PDF writer, a page at a time, and
// after them the page of further nutrients when "Print more nutrients" asks for it;
// the number of pages painted, -1 when the device could not be opened.
int PaintReport(QPagedPaintDevice& device, CPrintSetup& setup, const CSettingsStore& settings,
                const CReportJob& job, CPageRange range = {});

// The Days Report over the model's days, on the same terms; withFoods adds each day's foods.
int PaintDaysReport(QPagedPaintDevice& device, CPrintSetup& setup, const CSettingsStore& settings,
                    const CDaysReportModel& model, bool withFoods, CPageRange range = {});

// File "&Print...": the print dialog, then the report. Tells the user when the printer fails.
void PrintReport(QWidget* parent, CPrintSetup& setup, const CSettingsStore& settings, const CReportJob& job);
// The Days Report's Print: the print dialog, then the pages.
void PrintDaysReport(QWidget* parent, CPrintSetup& setup, const CSettingsStore& settings,
                     const CDaysReportModel& model, bool withFoods);
// File "P&rint Setup...": the page setup dialog for the run's printer.
void RunPrintSetup(QWidget* parent, CPrintSetup& setup);
// Options "Choose Printer &Font ...": the font dialog; on OK the font prints from now on and is
// stored in the "Printer Font" settings with its height in the printer's device units.
void ChoosePrinterFont(QWidget* parent, CPrintSetup& setup, CSettingsStore& settings);

} // namespace zel
