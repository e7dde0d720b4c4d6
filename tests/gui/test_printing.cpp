// The printed analysis painted for real: onto an image and into a PDF, through the print dialog
// and the font dialog driven as a user would, and the three print commands in the menus.
#include "FrameTestSupport.h"

#include "core/analysis/Report.h"
#include "core/diet/Day.h"
#include "core/nutrients/MoreNutrientsPrintout.h"
#include "gui/common/ModalRunner.h"
#include "gui/printing/PainterCanvas.h"
#include "gui/printing/PrintModule.h"
#include "gui/printing/ReportPrinting.h"

#include <QFile>
#include <QFontDialog>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTest>

#include <utility>

namespace zel {
namespace {

using test::PdfPages;

// Food ids as CFood takes them, id first and then the amount; skim milk at 245 and butter at 14
// are the portions used in the tests below.
constexpr std::uint16_t kSkimMilk = 4;
constexpr std::uint16_t kButter = 578;

// Fills each meal with 12 foods, milk at even positions and butter at odd ones, so six of each.
// The total must stay long enough for three printed pages, because the PDF tests check for at
// least three and ask for pages 2 to 3.
CDay LongDay() {
    CDay day;
    for (int meal = 0; meal < MEAL_COUNT; ++meal)
        for (int i = 0; i < 12; ++i)
            day.Meal(meal).push_back(i % 2 ? CFood{kButter, 14} : CFood{kSkimMilk, 245});
    return day;
}

// Dark pixels in a band of rows.
int DarkPixels(const QImage& image, int top, int bottom) {
    // The band takes in top but not bottom, and both ends are clamped to the image, so a band
    // reaching past an edge counts just the rows that exist. A pixel is dark when its grey value
    // is below 128.
    int dark = 0;
    for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    return dark;
}

} // namespace

// Slots that print build their own settings file and CPrintSetup, or a whole frame, so a font or
// printer setting from one does not reach the next. Q_OBJECT in a .cpp file is why the .moc is
// included at the end.
class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void pageRendersIntoAnImage() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        CPrintSetup setup;
        // 850 by 1100 dots at 100 dots an inch is a page of 8.5 by 11 inches.
        QImage image(850, 1100, QImage::Format_RGB32);
        image.setDotsPerMeterX(3937); // 100 dots an inch
        image.setDotsPerMeterY(3937);
        // A new QImage holds undefined pixels, so without this fill the ink counts below would
        // mean nothing.
        image.fill(Qt::white);
        CDay day;
        day.Meal(kLunch) = {{kSkimMilk, 245}, {kButter, 14}};
        QPainter painter(&image);
        CNutrientReport report =
            MakeReport(painter, setup, settings, {day, QStringLiteral("/tmp/day.qd"), 30});
        CPainterCanvas canvas(painter);
        // One call paints one page. This day has two foods, so the report must be finished after
        // it.
        report.PrintPage(canvas);
        painter.end();
        QVERIFY(report.Finished());
        QCOMPARE(report.PagesPrinted(), 1);
        // No font was chosen here, so the positive height can only have been filled in while the
        // report was made and printed.
        QVERIFY2(setup.PrinterFont().Font().height > 0, "the default font takes the device's height");

        // The title band, the heavy bar under it, and the body all carry ink; the margins none.
        const int h = canvas.CharHeight();
        // Positions are multiples of the line height. With h = 16 the title band is rows 32 to 47,
        // the bar starts at 32 + 24 = 56 and is sampled for 4 rows, and the body is rows 160 to
        // 479.
        QVERIFY(DarkPixels(image, 2 * h, 3 * h) > 200);
        const int bar = 2 * h + 3 * h / 2;
        // Asks for an average of 350 dark dots in each sampled row: with h = 16 that is more than
        // 700 * 4 / 2 = 1400 of the 3400 dots in the band. Text alone would hardly reach it, a
        // solid bar does.
        QVERIFY(DarkPixels(image, bar, bar + h / 4) > 700 * std::max(1, h / 4) / 2);
        QVERIFY(DarkPixels(image, 10 * h, 30 * h) > 500);
        // The last 40 rows are 0.4 inch at this resolution and must stay blank.
        QCOMPARE(DarkPixels(image, image.height() - 40, image.height()), 0);
    }

    void canvasWrapsLongTextWithinItsWidth() {
        QImage image(850, 1100, QImage::Format_RGB32);
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(3937);
        QPainter painter(&image);
        CPainterCanvas canvas(painter);
        canvas.SelectFont({"Arial", -14, 400, false});
        const std::string text = "Hamburger, large patty, with condiments and vegetables [1 sandwich] x 1.0";
        const int line = canvas.CharHeight();
        // 10000 dots is far wider than the text, so this is the unwrapped case: exactly one line
        // height.
        QCOMPARE(canvas.WrappedHeight(text, 10000), line);
        QVERIFY(canvas.WrappedHeight(text, 150) >= 3 * line);
        // 200 letters without a space offer no place to wrap, so more than one line shows that the
        // word itself is split.
        QVERIFY2(canvas.WrappedHeight(std::string(200, 'W'), 100) > line, "a word too wide is broken");
        QVERIFY(canvas.TextWidth("Total Fat") > canvas.TextWidth("Fat"));
        canvas.SelectFont({"Arial", 40, 400, false});
        QVERIFY2(canvas.CharHeight() <= 40, "a positive height is the whole cell");
    }

    void longDayPrintsEveryPageIntoAPdf() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        CPrintSetup setup;
        const QString path = QString::fromStdString((dir / "report.pdf").string());
        const CDay day = LongDay();
        int pages = 0;
        {
            // The writer lives in its own block because the PDF is completed when it is destroyed;
            // PdfPages can read the file only after that.
            QPdfWriter pdf(path);
            pdf.setResolution(300);
            pages = PaintReport(pdf, setup, settings, {day, QString(), 30});
        }
        QVERIFY(pages >= 3);
        QCOMPARE(PdfPages(path), pages);

        // A range prints its own pages only; one past the end prints none.
        const QString part = QString::fromStdString((dir / "part.pdf").string());
        {
            QPdfWriter pdf(part);
            pdf.setResolution(300);
            // The range is inclusive and counts from 1, so {2, 3} gives two pages. The return
            // value counts pages painted, not pages in the whole report.
            QCOMPARE(PaintReport(pdf, setup, settings, {day, QString(), 30}, {2, 3}), 2);
        }
        QCOMPARE(PdfPages(part), 2);
        {
            QPdfWriter pdf(part);
            // With a three-page report this asks for pages 4 and 5, and the result is a count of
            // 0.
            QCOMPARE(PaintReport(pdf, setup, settings, {day, QString(), 30}, {pages + 1, pages + 2}), 0);
        }
    }

    void moreNutrientsPageOnlyWhenAskedFor() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        CPrintSetup setup;
        CDay day;
        day.Meal(kLunch) = {{kSkimMilk, 245}, {kButter, 14}};
        // Returns the count PaintReport reports next to the count found in the finished file, so
        // each check below covers both. The settings are captured by reference, so every call sees
        // the latest choice.
        const auto print = [&](const char* name) {
            const QString path = QString::fromStdString((dir / name).string());
            int pages = 0;
            {
                QPdfWriter pdf(path);
                pages = PaintReport(pdf, setup, settings, {day, QString(), 30});
            }
            return std::make_pair(pages, PdfPages(path));
        };
        // Nothing has been stored yet, so this row fixes the default: the extra page is off.
        QCOMPARE(print("plain.pdf"), std::make_pair(1, 1));
        QVERIFY(SetPrintMoreNutrients(settings, true));
        QCOMPARE(print("more.pdf"), std::make_pair(2, 2));
        QVERIFY(SetPrintMoreNutrients(settings, false));
        // Switching back must remove the page again, which shows that the setting is read for each
        // job.
        QCOMPARE(print("off.pdf"), std::make_pair(1, 1));
    }

    void printDialogAcceptedPrintsCancelledPrintsNothing() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        CPrintSetup setup;
        const QString path = QString::fromStdString((dir / "printed.pdf").string());
        // The reference is the setup's own printer, so the changes here reach PrintReport. A cast
        // to a reference throws if the object is not a QPrinter.
        auto& printer = dynamic_cast<QPrinter&>(*setup.Printer());
        // Sends the output to a file, so the test needs no real printer and leaves something to
        // count.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        const CDay day = LongDay();
        {
            ScopedDialogDrivers drivers;
            // The driver answers the next dialog that opens. With pending() at 0 afterwards, the
            // dialog did appear and was cancelled, and the missing file is not just a job that
            // never began.
            drivers.push([](QDialog& d) { d.reject(); });
            PrintReport(nullptr, setup, settings, {day, QString(), 30});
            QCOMPARE(drivers.pending(), 0);
        }
        QVERIFY(!QFile::exists(path));
        {
            ScopedDialogDrivers drivers;
            drivers.push([](QDialog& d) { d.accept(); });
            PrintReport(nullptr, setup, settings, {day, QString(), 30});
            // no failure message
            QCOMPARE(drivers.titles().size(), 1);
        }
        // The same printer and path as in the cancelled run, so the file comes from the accepted
        // dialog alone.
        QVERIFY(PdfPages(path) >= 3);
    }

    void printModuleOpensFromItsFolderOnly() {
        QString error;
        // The first folder does not exist, so the search has to go on to the second, which the
        // build supplies.
        IPrintSupport* found =
            OpenPrintModule({QStringLiteral("/nonexistent"), QStringLiteral(ZEL_PRINT_MODULE_DIR)}, error);
        QVERIFY2(found, qPrintable(error));
        QVERIFY(found->NewPrinter() != nullptr);
        QVERIFY(!OpenPrintModule({QStringLiteral("/nonexistent")}, error));
        // The message must name both the file looked for and the folder searched, so that a user
        // can tell what to install and where.
        QVERIFY2(error.contains(PrintModuleFileName()) && error.contains(QStringLiteral("/nonexistent")),
                 qPrintable(error));
    }

    void missingPrintModuleIsToldAndPrintsNothing() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        CPrintSetup setup;
        const CDay day = LongDay();
        // The test program's folder has no print module.
        UsePrintSupport(nullptr);
        QString told;
        {
            ScopedDialogDrivers drivers;
            drivers.push([&](QDialog& d) {
                // Qt gives the text label of a message box this object name. The text is copied
                // before accept(), while the box is still open.
                told = d.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
                d.accept();
            });
            PrintReport(nullptr, setup, settings, {day, QString(), 30});
            QCOMPARE(drivers.pending(), 0);
        }
        // Puts the linked-in print support back, since UsePrintSupport acts outside this slot's
        // objects and later slots need a printer.
        UsePrintSupport(zel_print_support());
        QVERIFY2(told.startsWith(QStringLiteral("Printing is not available")) &&
                     told.contains(PrintModuleFileName()),
                 qPrintable(told));
    }

    void chosenFontIsStoredInPrinterUnitsAndKept() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        CPrintSetup setup;
        {
            ScopedDialogDrivers drivers;
            drivers.push([](QDialog& d) { d.reject(); });
            ChoosePrinterFont(nullptr, setup, settings);
        }
        QVERIFY(!setup.PrinterFont().PrinterFontChosen());
        // The fallback "absent" comes back only when the key is missing, so this shows that a
        // cancelled dialog stores no font at all.
        QCOMPARE(settings.GetSettingText("Printer Font", "FaceName", "absent"), std::string("absent"));

        QFont wanted(QStringLiteral("Arial"), 12);
        wanted.setBold(true);
        QFont chosen;
        {
            ScopedDialogDrivers drivers;
            drivers.push([&](QDialog& d) {
                auto& dialog = static_cast<QFontDialog&>(d);
                dialog.setCurrentFont(wanted);
                // Read back from the dialog, because the font it settles on may differ from the
                // one asked for, for example where Arial is not installed. The checks below
                // compare with this one.
                chosen = dialog.currentFont();
                d.accept();
            });
            ChoosePrinterFont(nullptr, setup, settings);
        }
        QVERIFY(setup.PrinterFont().PrinterFontChosen());
        QVERIFY(chosen.pointSizeF() > 0);
        const int dpi = setup.Printer()->logicalDpiY();
        // Points become printer dots at 72 points an inch: 12 points at 600 dots an inch is 100,
        // stored as -100. The minus sign sets it apart from a positive height, which means the
        // whole character cell.
        QCOMPARE(settings.GetSettingInt("Printer Font", "Height", 0),
                 -qRound(chosen.pointSizeF() * dpi / 72));
        QCOMPARE(settings.GetSettingInt("Printer Font", "Weight", 0), static_cast<int>(chosen.weight()));
        QCOMPARE(QString::fromStdString(settings.GetSettingText("Printer Font", "FaceName", "")),
                 chosen.family());
        // A later job keeps the chosen font.
        QImage image(850, 1100, QImage::Format_RGB32);
        QPainter painter(&image);
        // Making a report fills in a default font only when none was chosen. The image has another
        // resolution than the printer, yet the chosen weight and slant must survive.
        const CNutrientReport report = MakeReport(painter, setup, settings, {CDay{}, QString(), 30});
        QCOMPARE(setup.PrinterFont().Font().weight, static_cast<int>(chosen.weight()));
        QCOMPARE(setup.PrinterFont().Font().italic, chosen.italic());
    }

    void printCommandsAreEnabledInTheMenus() {
        test::FrameFixture fixture;
        CMainFrame& frame = *fixture.frame;
        // Refreshes the enabled states by hand; it is repeated after the window opens because the
        // states depend on it.
        frame.UpdateActions();
        QVERIFY2(frame.Actions().Action(ID_FILE_PRINT_SETUP)->isEnabled(), "without a diet window too");
        fixture.NewDay();
        frame.UpdateActions();
        for (int id : {ID_FILE_PRINT, ID_FILE_PRINT_SETUP, ID_PRINTER_FONT})
            QVERIFY2(frame.Actions().Action(id)->isEnabled(), qPrintable(QString::number(id)));
        QCOMPARE(frame.Actions().Action(ID_FILE_PRINT)->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

        // Print from the menu prints the window's day through the run's printer.
        const QString path = fixture.FilePath("menu.pdf");
        // This is the printer of the running program, reached through the context, so the menu
        // command below writes to this file.
        auto& printer = dynamic_cast<QPrinter&>(*fixture.context->Printing().Printer());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) { d.accept(); });
        frame.RunCommand(ID_FILE_PRINT);
        QCOMPARE(drivers.pending(), 0);
        // The new day has no foods and still prints one page.
        QCOMPARE(PdfPages(path), 1);
    }
};

} // namespace zel

QTEST_MAIN(zel::TestPrinting)
#include "test_printing.moc"
