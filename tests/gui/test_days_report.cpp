// The Days Report window over the diary folder: the command opens it on this week, a damaged day
// is named and the others shown, dates and diet files choose the days; its pages and the day's
// analysis go to PDF files through the export dialog.
#include "FrameTestSupport.h"

#include "core/diary/DaysReportModel.h"
#include "core/diet/DietFile.h"
#include "gui/common/ModalRunner.h"
#include "gui/diary/DaysReportWindow.h"
#include "gui/printing/PdfExport.h"
#include "gui/printing/ReportPrinting.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTableView>

namespace zel {
namespace {

using test::PdfPages;
using test::Q;

constexpr std::uint16_t kSkimMilk = 4;

QDate ToQDate(CDiaryDate d) {
    return QDate(static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                 static_cast<int>(static_cast<unsigned>(d.day())));
}

// Saves into the export dialog's folder under the given name.
DialogDriver SaveAs(const QString& path) {
    return [path](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        files.selectFile(path);
        static_cast<QDialog&>(files).accept();
    };
}

} // namespace

class TestDaysReport : public QObject {
    Q_OBJECT

private slots:
    void commandOpensThisWeekWithDamagedDaysNamed() {
        test::FrameFixture f;
        const std::filesystem::path diary = f.dir / "diary";
        std::filesystem::create_directories(diary);
        f.context->SetDiaryFolder(diary);
        const CDiaryRange week = DiaryRangeOf(DiaryRangeKind::kThisWeek, LocalToday());
        CDay day;
        day.Meal(kBreakfast).push_back({kSkimMilk, 245});
        SaveDietFile(DiaryFilePath(diary, week.from), day);
        QFile damaged(Q(DiaryFilePath(diary, week.to)));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("\x02");
        damaged.close();

        f.frame->RunCommand(ID_DAYS_REPORT);
        auto* window = f.frame->findChild<CDaysReportWindow*>(QStringLiteral("daysReportWindow"));
        QVERIFY(window);
        QCOMPARE(window->Model().RowCount(), 8); // seven days and the average
        auto* table = window->findChild<QTableView*>(QStringLiteral("daysTable"));
        QCOMPARE(table->model()->index(0, kDaysColumnWeight + 1).data().toString(), QStringLiteral("83"));
        QCOMPARE(table->model()->index(6, kDaysColumnWeight).data().toString(), QStringLiteral("damaged"));
        auto* message = window->findChild<QLabel*>(QStringLiteral("daysDamaged"));
        QVERIFY(!message->isHidden());
        QVERIFY2(message->text().contains(Q(DiaryFilePath(diary, week.to).filename())),
                 qPrintable(message->text()));

        // A second use of the command brings the same window forward.
        f.frame->RunCommand(ID_DAYS_REPORT);
        QCOMPARE(f.frame->findChildren<CDaysReportWindow*>().size(), 1);

        // Any two dates, in either order; then diet files from anywhere.
        QVERIFY(window->ChooseDates(ToQDate(week.to), ToQDate(week.from)));
        QCOMPARE(window->Model().Range()->from, week.from);
        QVERIFY(window->ChooseFiles({Q(DiaryFilePath(diary, week.from))}));
        QCOMPARE(window->Model().RowCount(), 2);
        QCOMPARE(window->Model().RangeText(), std::string("1 diet file"));
        window->close();
    }

    void daysReportAndDayAnalysisExportAsPdf() {
        test::FrameFixture f;
        const std::filesystem::path diary = f.dir / "diary";
        std::filesystem::create_directories(diary);
        CDay day;
        for (int i = 0; i < 10; ++i)
            day.Meal(i % MEAL_COUNT).push_back({static_cast<std::uint16_t>(kSkimMilk + i), 100});
        const CDiaryRange month = DiaryRangeOf(DiaryRangeKind::kLast30Days, LocalToday());
        for (CDiaryDate date : DiaryRangeDates(month))
            SaveDietFile(DiaryFilePath(diary, date), day);

        CDaysReportWindow window(*f.context, diary);
        QVERIFY(window.Choose(CDaysReportWindow::kLast30));
        const QString path = f.FilePath("month.pdf");
        int pages = 0;
        const QString error = ExportPdf(path, QStringLiteral("Days Report"), [&](QPagedPaintDevice& device) {
            pages = PaintDaysReport(device, f.context->Printing(), f.Settings(), window.Model(), true);
            return pages > 0;
        });
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(pages >= 4, "the table, the chart, the servings and thirty days of foods");
        QCOMPARE(PdfPages(path), pages);

        // A folder that is not there: the reason, and no file.
        const QString nowhere = f.FilePath("no/such/folder/x.pdf");
        QVERIFY(!ExportPdf(nowhere, QString(), [&](QPagedPaintDevice& device) {
                     return PaintDaysReport(device, f.context->Printing(), f.Settings(), window.Model(),
                                            false) > 0;
                 }).isEmpty());
        QVERIFY(!QFile::exists(nowhere));

        // File > Export as PDF in a diet window writes the day's analysis.
        CDietWindow* dietWindow = f.NewDay();
        QVERIFY(dietWindow);
        ScopedDialogDrivers drivers;
        const QString dayPdf = f.FilePath("day.pdf");
        drivers.push(SaveAs(dayPdf));
        f.frame->RunCommand(ID_FILE_EXPORT_PDF);
        QCOMPARE(drivers.pending(), 0);
        QCOMPARE(PdfPages(dayPdf), 1);
    }
};

} // namespace zel

QTEST_MAIN(zel::TestDaysReport)
#include "test_days_report.moc"
