/*
 * Prints the day's report and the Days Report, and runs the dialogs for the page setup and the
 * printer font. RunPrintJob shows the print dialog and reads the page range, then calls a function
 * that opens a painter, builds the report and leaves the page loop to PaintPages. The painter must
 * be active before the report is built, because the font is prepared with a height measured on its
 * device. One CPrintSetup carries the printer and its font from job to job.
 */
#include "gui/printing/ReportPrinting.h"

#include "core/analysis/Report.h"
#include "core/common/StringTable.h"
#include "core/diary/DaysReport.h"
#include "core/nutrients/MoreNutrientsPrintout.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/ModalRunner.h"
#include "gui/common/WaitCursor.h"
#include "gui/printing/PainterCanvas.h"
#include "gui/printing/PrintModule.h"

#include <QFontDialog>
#include <QPainter>

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace zel {

namespace {

constexpr unsigned IDS_NO_PRINTER_CONTEXT = 16;
constexpr unsigned IDS_NO_PRINTER_DEFAULTS = 17;
// The help pages of the printing dialogs; this floor lies below gui/shell, whose HelpPages.h names
// the same pages (the help test holds the two together).
constexpr const char* kPrintPage = "printing.html#print";
constexpr const char* kPrintSetupPage = "printing.html#print-setup";
constexpr const char* kPrinterFontPage = "printing.html#printer-font";

QString Text(unsigned id) {
    return QString::fromStdString(LoadString(id));
}

// Paints the pages of a report with PrintPage and Finished, those before the range laid out
// unseen: each page continues where the last one ended.
template <class Report>
int PaintPages(QPagedPaintDevice& device, QPainter& painter, Report& report, CPageRange range) {
    CPainterCanvas canvas(painter);
    int painted = 0;
    for (int page = 1; !report.Finished() && (range.last <= 0 || page <= range.last); ++page) {
        // With a range of 2 to 3, page 1 is laid out with drawing off, page 2 goes on the device's
        // first sheet, newPage comes before page 3, and the result is 2.
        const bool wanted = page >= range.first;
        // A device starts on an empty page, so newPage is called only from the second painted page
        // on. When it fails, the pages painted so far are the result.
        if (wanted && painted > 0 && !device.newPage())
            break;
        canvas.SetDrawing(wanted);
        // Runs for skipped pages too, since this call is what moves the report on to its next
        // page.
        report.PrintPage(canvas);
        if (wanted)
            ++painted;
    }
    // Ends the caller's painter, so nothing more can be drawn with it after this function.
    painter.end();
    return painted;
}

// The print dialog for the run's printer, then paint(printer, chosen pages); tells the user when
// the printer fails.
void RunPrintJob(QWidget* parent, CPrintSetup& setup,
                 const std::function<int(QPagedPaintDevice&, CPageRange)>& paint) {
    QPagedPaintDevice* printer = setup.Printer(parent);
    if (!printer)
        return;
    // The dereference rests on Printer having returned a printer, which it makes only from a
    // support that PrintSupport gave it.
    IPrintSupport& support = *PrintSupport(parent);
    const std::unique_ptr<QDialog> dialog = support.NewPrintDialog(*printer, parent);
    dialog->setObjectName(QStringLiteral("printDialog"));
    SetHelpPage(*dialog, kPrintPage);
    if (RunModal(*dialog) != QDialog::Accepted)
        return;
    // Read only after the dialog is accepted, because the dialog stores the user's choice in the
    // printer.
    const CPageRange range = support.ChosenPages(*printer);
    int pages = 0;
    {
        const ScopedWaitCursor wait;
        pages = paint(*printer, range);
    }
    // Negative means that no painter could be started on the printer. A range that lies past the
    // last page gives 0 and no message.
    if (pages < 0)
        ShowMessageBox(parent, Text(IDS_NO_PRINTER_CONTEXT));
}

} // namespace

CPrintSetup::CPrintSetup() = default;
CPrintSetup::~CPrintSetup() = default;

// The setup keeps ownership, so the pointer holds as long as the setup lives. A failure is not
// remembered: m_printer stays null and the next call tries again.
QPagedPaintDevice* CPrintSetup::Printer(QWidget* parent) {
    if (!m_printer) {
        if (IPrintSupport* support = PrintSupport(parent))
            m_printer = support->NewPrinter();
    }
    return m_printer.get();
}

CNutrientReport MakeReport(QPainter& painter, CPrintSetup& setup, const CSettingsStore& settings,
                           const CReportJob& job) {
    // Constructing the canvas also sets the painter's font and pen to the defaults.
    const CPainterCanvas canvas(painter);
    const CReportFont& font = setup.PrinterFont().Prepare(settings, canvas.DefaultCharHeight());
    return CNutrientReport(job.day, job.pathName.toStdString(), job.fatWarningPercent,
                           PrintColumnEnabled(settings), font);
}

int PaintReport(QPagedPaintDevice& device, CPrintSetup& setup, const CSettingsStore& settings,
                const CReportJob& job, CPageRange range) {
    QPainter painter;
    if (!painter.begin(&device))
        return -1;
    CNutrientReport first = MakeReport(painter, setup, settings, job);
    std::optional<CMoreNutrientsPrintout> more;
    // MakeReport has already called Prepare on the printer font when Font() is read here. With the
    // setting off, the optional stays empty.
    if (PrintMoreNutrientsEnabled(settings))
        more.emplace(job.day, ReadLifeStage(settings), setup.PrinterFont().Font());
    // Both parts form one report for PaintPages, so the page range counts through them together.
    CDayPrintout report(std::move(first), std::move(more));
    return PaintPages(device, painter, report, range);
}

int PaintDaysReport(QPagedPaintDevice& device, CPrintSetup& setup, const CSettingsStore& settings,
                    const CDaysReportModel& model, bool withFoods, CPageRange range) {
    QPainter painter;
    if (!painter.begin(&device))
        return -1;
    const CPainterCanvas measure(painter);
    CDaysReport report(model, setup.PrinterFont().Prepare(settings, measure.DefaultCharHeight()), withFoods);
    return PaintPages(device, painter, report, range);
}

void PrintReport(QWidget* parent, CPrintSetup& setup, const CSettingsStore& settings, const CReportJob& job) {
    // The lambda holds references only; RunPrintJob calls it before returning, while they are all
    // still alive.
    RunPrintJob(parent, setup, [&](QPagedPaintDevice& printer, CPageRange range) {
        return PaintReport(printer, setup, settings, job, range);
    });
}

void PrintDaysReport(QWidget* parent, CPrintSetup& setup, const CSettingsStore& settings,
                     const CDaysReportModel& model, bool withFoods) {
    RunPrintJob(parent, setup, [&](QPagedPaintDevice& printer, CPageRange range) {
        return PaintDaysReport(printer, setup, settings, model, withFoods, range);
    });
}

void RunPrintSetup(QWidget* parent, CPrintSetup& setup) {
    QPagedPaintDevice* printer = setup.Printer(parent);
    if (!printer)
        return;
    const std::unique_ptr<QDialog> dialog = PrintSupport(parent)->NewPageSetupDialog(*printer, parent);
    dialog->setObjectName(QStringLiteral("printSetupDialog"));
    SetHelpPage(*dialog, kPrintSetupPage);
    // The result is not needed: the dialog puts accepted choices into the printer itself, which
    // later jobs use again.
    RunModal(*dialog);
}

void ChoosePrinterFont(QWidget* parent, CPrintSetup& setup, CSettingsStore& settings) {
    QPagedPaintDevice* device = setup.Printer(parent);
    if (!device)
        return;
    QPagedPaintDevice& printer = *device;
    // The height below is worked out from the printer's resolution, so the font dialog does not
    // open without a valid printer.
    if (!PrintSupport(parent)->IsValid(printer)) {
        ShowMessageBox(parent, Text(IDS_NO_PRINTER_DEFAULTS));
        return;
    }
    QFontDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("printerFontDialog"));
    SetHelpPage(dialog, kPrinterFontPage);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    const QFont chosen = dialog.selectedFont();
    // The height as the printer sees it: points at the printer's resolution, or the screen's
    // pixels scaled to the printer's.
    const double printerDpi = printer.logicalDpiY();
    double pixels = 0;
    // pointSizeF() is -1 for a font sized in pixels. At 1200 dpi, 10 points become 10 * 1200 / 72,
    // about 166.7 pixels; in the other branch 16 pixels on a 96 dpi screen become 200.
    if (chosen.pointSizeF() > 0)
        pixels = chosen.pointSizeF() * printerDpi / 72.0;
    else
        pixels = chosen.pixelSize() * printerDpi / std::max(1, parent ? parent->logicalDpiY() : 96);
    CReportFont font;
    font.faceName = chosen.family().toStdString();
    // The minus sign marks a character height rather than a cell height, as
    // CPainterCanvas::SelectFont reads it: 166.7 is stored as -167. The limits keep the size
    // between 1 and 32000, so it can never be 0, which would select the default font.
    font.height = -std::max(1, static_cast<int>(std::lround(std::min(pixels, 32000.0))));
    font.weight = static_cast<int>(chosen.weight());
    font.italic = chosen.italic();
    setup.PrinterFont().Choose(font, settings);
}

} // namespace zel
