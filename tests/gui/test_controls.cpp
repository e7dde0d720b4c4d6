// The painted controls: one step per spin event, property writes by name, and charts and panels
// that paint what their properties say.
#include "gui/controls/ColorValue.h"
#include "gui/controls/Graph.h"
#include "gui/controls/GraphScale.h"
#include "gui/controls/SpinButton.h"
#include "gui/controls/ThreeDButton.h"
#include "gui/controls/ThreeDPanel.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace zel;

namespace {

// Returns the chart painted over the whole of a new image. The black fill comes first because a
// new QImage holds undefined pixels, so an area that paintGraph leaves alone reads as black and
// not as chance data. RGB32 stores no alpha, which lets the tests compare exact colours.
QImage Render(const CGraph& g, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    g.paintGraph(p, QRectF(QPointF(0, 0), size));
    return image;
}

} // namespace

// Each private slot is one test. A slot whose name ends in _data fills a table, and Qt Test runs
// the slot of the same name once for each row, which QFETCH reads by column name. The names in
// QFETCH and addColumn must therefore stay the same.
class TestControls : public QObject {
    Q_OBJECT

private slots:
    void colourValuesHaveRedInTheLowByte() {
        // The bytes from high to low are 00, blue, green, red: 0x00FF0000 has FF in the blue place
        // and gives QColor(0, 0, 255).
        QCOMPARE(ColorFromValue(0x00FF0000), QColor(0, 0, 255));
        QCOMPARE(ColorFromValue(0x000000FF), QColor(255, 0, 0));
        QCOMPARE(ValueFromColor(QColor(255, 0, 255)), 0x00FF00FF);
    }

    void spinButtonStepsOncePerClickAndKey_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QPoint>("upPoint");
        QTest::addColumn<QPoint>("downPoint");
        // The points suit the 40 by 40 size set in the test. Upright, y 5 is in the top half and y
        // 35 in the bottom half; lying down, x 35 on the right steps up and x 5 on the left steps
        // down.
        QTest::newRow("vertical") << int(CSpinButton::kVertical) << QPoint(10, 5) << QPoint(10, 35);
        QTest::newRow("horizontal") << int(CSpinButton::kHorizontal) << QPoint(35, 20) << QPoint(5, 20);
    }
    void spinButtonStepsOncePerClickAndKey() {
        QFETCH(int, orientation);
        QFETCH(QPoint, upPoint);
        QFETCH(QPoint, downPoint);
        CSpinButton spin;
        // setProperty returns true only for a property the class declares. A misspelt name would
        // create a dynamic property and return false, so the check also guards the name.
        QVERIFY(spin.setProperty("SpinOrientation", orientation));
        QVERIFY(spin.setProperty("Delay", 50));
        spin.resize(40, 40);
        spin.show();
        QSignalSpy ups(&spin, &CSpinButton::spinUp);
        QSignalSpy downs(&spin, &CSpinButton::spinDown);
        // mouseClick sends the press and the release directly after each other, so the button is
        // not held for the delay of 50 and the click must count as one step. Both spies are
        // checked after each click, which also catches a step in the wrong direction.
        QTest::mouseClick(&spin, Qt::LeftButton, {}, upPoint);
        QCOMPARE(ups.count(), 1);
        QCOMPARE(downs.count(), 0);
        QTest::mouseClick(&spin, Qt::LeftButton, {}, downPoint);
        QCOMPARE(ups.count(), 1);
        QCOMPARE(downs.count(), 1);
        // The keys are Up and Down in both rows, so a horizontal button answers to them as well.
        // Each adds one to the single step its arrow has already counted.
        QTest::keyClick(&spin, Qt::Key_Up);
        QTest::keyClick(&spin, Qt::Key_Down);
        QCOMPARE(ups.count(), 2);
        QCOMPARE(downs.count(), 2);
    }

    void heldArrowRepeatsUntilReleased() {
        CSpinButton spin;
        spin.setProperty("Delay", 10);
        spin.resize(20, 40);
        spin.show();
        QSignalSpy ups(&spin, &CSpinButton::spinUp);
        QTest::mousePress(&spin, Qt::LeftButton, {}, QPoint(10, 5));
        // The first step comes with the press itself: no events have been processed since, so a
        // timer cannot have added to the count.
        QCOMPARE(ups.count(), 1);
        // The macro runs the event loop while it waits, which the repeats need. The count is a
        // lower bound because the pace depends on the machine; 5000 ms is just the limit before
        // the test gives up.
        QTRY_VERIFY_WITH_TIMEOUT(ups.count() >= 4, 5000);
        QTest::mouseRelease(&spin, Qt::LeftButton, {}, QPoint(10, 5));
        const int afterRelease = ups.count();
        // 100 ms is ten times the delay of 10, time enough for a repeat that outlived the release
        // to show up as a higher count.
        QTest::qWait(100);
        QCOMPARE(ups.count(), afterRelease);
    }

    void graphDataFillsPointsInOrderAndResetKeepsLegends() {
        CGraph g;
        g.setProperty("NumSets", 2);
        g.setProperty("NumPoints", 3);
        // Six writes fill two series of three points: 1, 2, 3 go to series 1 and 4, 5, 6 to series
        // 2. The position moves on by itself after each write, and series and points count from 1.
        for (int i = 1; i <= 6; ++i)
            g.setProperty("GraphData", float(i));
        QCOMPARE(g.value(1, 1), 1.0f);
        QCOMPARE(g.value(1, 3), 3.0f);
        QCOMPARE(g.value(2, 1), 4.0f); // past the last point the next series begins
        QCOMPARE(g.value(2, 3), 6.0f);
        // Setting ThisSet and ThisPoint moves the write position, so the next GraphData replaces
        // the 5 at series 2, point 2 instead of continuing after the last write.
        g.setProperty("ThisSet", 2);
        g.setProperty("ThisPoint", 2);
        g.setProperty("GraphData", 9.5f);
        QCOMPARE(g.value(2, 2), 9.5f);
        g.setProperty("LegendText", QStringLiteral("Pro"));
        g.setProperty("LegendText", QStringLiteral("Car"));
        // The reset puts the values back to 0 but leaves the legends, which is why the second
        // legend text can still be read once ThisSet is 2 again.
        g.setProperty("DataReset", 1);
        QCOMPARE(g.value(2, 2), 0.0f);
        g.setProperty("ThisSet", 2);
        QCOMPARE(g.property("LegendText").toString(), QStringLiteral("Car"));
        // GraphType has not been written yet, so this is the default; the next two lines check
        // that a written type is read back.
        QCOMPARE(g.property("GraphType").toInt(), 3);
        g.setProperty("GraphType", 6);
        QCOMPARE(g.property("GraphType").toInt(), 6);
        // Writes beyond the data, as with NumPoints 0, are ignored.
        g.setProperty("NumPoints", 0);
        g.setProperty("GraphData", 1.0f);
        // With no points there is no cell (1, 1), and reading it gives 0 instead of failing.
        QCOMPARE(g.value(1, 1), 0.0f);
    }

    void pieSlicesRunClockwiseFromTwelve() {
        CGraph g;
        g.setProperty("GraphType", 2);
        g.setProperty("NumPoints", 2);
        g.setProperty("Labels", 0);
        // The values 1 and 3 add up to 4, so the first slice takes a quarter of the circle, 90
        // degrees, and the second the other 270.
        g.setProperty("GraphData", 1.0f);
        g.setProperty("GraphData", 3.0f);
        // The two data writes have moved the position on, so each colour needs its point chosen
        // first. ColorData takes both forms seen here, a number among the sixteen colours and a
        // full colour value.
        g.setProperty("ThisPoint", 1);
        g.setProperty("ColorData", 12); // light red of the sixteen colours
        g.setProperty("ThisPoint", 2);
        g.setProperty("ColorData", 0x00FF0000); // blue, as a red-green-blue value
        QCOMPARE(g.property("ColorData").toInt(), 0x00FF0000);
        const QImage image = Render(g, QSize(200, 200));
        // The first quarter is the upper right quarter of the circle.
        QCOMPARE(QColor(image.pixel(130, 70)), QColor(255, 0, 0));
        // The centre is (100, 100), and each sample lies 30 pixels from it both ways. Slices
        // running anticlockwise would put red at (70, 70), and a start at three o'clock would put
        // it at (130, 130); both must be blue. The corner (2, 2) lies outside the circle and shows
        // the background.
        QCOMPARE(QColor(image.pixel(70, 70)), QColor(0, 0, 255));
        QCOMPARE(QColor(image.pixel(130, 130)), QColor(0, 0, 255));
        QCOMPARE(QColor(image.pixel(2, 2)), QColor(255, 255, 255));
    }

    void barsGrowWithTheirValues() {
        CGraph g;
        g.setProperty("GraphType", 3);
        g.setProperty("NumPoints", 3);
        g.setProperty("Labels", 0);
        // The values stand as 1 to 2 to 4, and the heights can do so too only if the axis starts
        // at 0.
        for (float v : {10.0f, 20.0f, 40.0f})
            g.setProperty("GraphData", v);
        const QImage image = Render(g, QSize(300, 200));
        // Height of each bar: the coloured run in the middle of its slot.
        auto barHeight = [&](int point) {
            // The middle of a slot: of the 300 pixels, 4 are left free on either side, and the
            // other 292 are shared by three slots of about 97. Point 1 is sampled at x = 4 + 48 =
            // 52 and point 3 at 4 + 243 = 247. A change to the chart's side margins has to be
            // followed here.
            const int x = 4 + int((292.0 / 3) * (point - 0.5));
            // A single series has a colour for each point, so the count in a column takes in that
            // point's own bar.
            const QColor colour = g.seriesColor(point);
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                n += QColor(image.pixel(x, y)) == colour;
            return n + 2; // with the outline
        };
        const int h1 = barHeight(1), h2 = barHeight(2), h3 = barHeight(3);
        // Without any bars each height would be 2, the outline allowance alone, and the next check
        // would still pass with |2 - 4| = 2. This one rules that out.
        QVERIFY(h1 > 10);
        // Each edge is rounded to a whole pixel, and doubling or quadrupling h1 enlarges its
        // rounding error, hence the 3 pixels of tolerance.
        QVERIFY(qAbs(h2 - 2 * h1) <= 3);
        QVERIFY(qAbs(h3 - 4 * h1) <= 3);
    }

    void lineAndAreaChartsDrawTheirSeries() {
        for (int type : {6, 8}) {
            CGraph g;
            g.setProperty("GraphType", type);
            g.setProperty("NumPoints", 4);
            g.setProperty("ThisSet", 1);
            g.setProperty("ColorData", 10); // light green
            for (float v : {150.0f, 152.0f, 149.0f, 151.0f})
                g.setProperty("GraphData", v);
            // Style 1 fits the axis to the data. The values differ by 3 at most, so on an axis
            // from 0 the line would be almost flat.
            g.setProperty("YAxisStyle", 1);
            g.setProperty("GridStyle", 1);
            const QImage image = Render(g, QSize(300, 200));
            int green = 0;
            // Counts exact matches, so a pixel blended with its neighbours does not count.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    green += QColor(image.pixel(x, y)) == QColor(0, 255, 0);
            // The image has 60000 pixels. An area must cover more than 5000 of them, while a line
            // needs just over 100; a filled chart that drew its outline alone would fail. The type
            // is printed to tell which turn of the loop failed.
            QVERIFY2(green > (type == 8 ? 5000 : 100), qPrintable(QString::number(type)));
        }
    }

    // Weights whose axis does not reach 0: the fill stops at the x axis and nothing is painted
    // outside the chart's rectangle, which is all a printed page gets too.
    void barsAndAreasStayInsideTheirPlot_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("style");
        QTest::newRow("area") << 8 << 0;
        QTest::newRow("bar") << 3 << 0;
        QTest::newRow("stacked bar") << 3 << 1;
    }
    void barsAndAreasStayInsideTheirPlot() {
        QFETCH(int, type);
        QFETCH(int, style);
        CGraph g;
        g.setProperty("GraphType", type);
        g.setProperty("GraphStyle", style);
        // The fitted axis starts somewhere below 141 but well above 0, so a bar or area drawn down
        // to the value 0 would run far past the x axis.
        g.setProperty("YAxisStyle", 1);
        g.setProperty("Labels", 3);
        g.setProperty("NumPoints", 8);
        g.setProperty("ThisSet", 1);
        g.setProperty("ColorData", 10); // light green, for the single series or its first point
        for (float v : {150.0f, 149.0f, 147.0f, 146.0f, 146.0f, 144.0f, 143.0f, 141.0f})
            g.setProperty("GraphData", v);
        QImage image(360, 300, QImage::Format_RGB32);
        // Magenta marks the pixels nobody has painted; the check outside the chart relies on it.
        image.fill(Qt::magenta);
        // The chart leaves 30 pixels free at either side, 20 above and 80 below. The wide strip
        // below is where a fill that runs past the axis would show.
        const QRect chart(30, 20, 300, 200);
        {
            // The block ends the painter before the pixels are read.
            QPainter p(&image);
            g.paintGraph(p, chart);
        }
        // The x axis is the lowest black row of the chart's left column of the plot.
        int axisY = -1;
        // Searches rows 218 up to 21 and columns 50 to 89 for three black pixels side by side,
        // which an upright line one pixel wide cannot give. The test axisY < 0 in both loops ends
        // the search at the first hit, the lowest such row.
        for (int y = chart.bottom() - 1; y > chart.top() && axisY < 0; --y)
            for (int x = chart.left() + 20; x < chart.left() + 60 && axisY < 0; ++x)
                if (QColor(image.pixel(x, y)) == Qt::black && QColor(image.pixel(x + 1, y)) == Qt::black &&
                    QColor(image.pixel(x + 2, y)) == Qt::black)
                    axisY = y;
        // If no axis was found, axisY is still -1 and fails here, before the counts below could
        // mislead.
        QVERIFY(axisY > chart.center().y());
        int outside = 0, belowAxis = 0, filled = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Outside the chart a pixel counts as soon as it is not magenta; inside, green
                // pixels count by their side of the axis, the axis row itself going to the filled
                // ones.
                const QColor c(image.pixel(x, y));
                if (!chart.contains(x, y))
                    outside += c != Qt::magenta;
                else if (c == QColor(0, 255, 0))
                    (y > axisY ? belowAxis : filled) += 1;
            }
        QCOMPARE(outside, 0);
        QCOMPARE(belowAxis, 0);
        // An empty chart would pass the two checks above, so some fill has to be seen.
        QVERIFY(filled > 100);
    }

    // The value axis of data that cannot be negative starts at 0 at the lowest.
    void valueAxisKeepsNonNegativeDataAboveZero_data() {
        QTest::addColumn<QList<double>>("tops");
        QTest::addColumn<int>("axisStyle");
        QTest::addColumn<double>("lowest");  // the axis may start no lower
        QTest::addColumn<double>("highest"); // and must start no higher
        QTest::newRow("weights fitted")
            << QList<double>{150, 149, 147, 146, 146, 144, 143, 141} << 1 << 100.0 << 141.0;
        QTest::newRow("a day of zero calories") << QList<double>{0, 0, 0, 400, 1400, 2000} << 1 << 0.0 << 0.0;
        // The data spans more than 32000, so a margin in proportion to it below 150 would go under
        // 0. The axis has to stop at 0 instead.
        QTest::newRow("a weight of 32767") << QList<double>{150, 32767} << 1 << 0.0 << 150.0;
        // A single value has no spread, yet the axis must still get a length and a positive step.
        QTest::newRow("one weight of 32767") << QList<double>{32767} << 1 << 30000.0 << 32767.0;
        QTest::newRow("no data") << QList<double>{} << 1 << 0.0 << 0.0;
        QTest::newRow("placeholder zeros") << QList<double>{0, 0, 0, 0, 0} << 1 << 0.0 << 0.0;
        QTest::newRow("from zero") << QList<double>{150, 160} << 0 << 0.0 << 0.0;
        // The axis must start at -6 or lower, strictly below the smallest value of -5, so the stop
        // at 0 does not apply here.
        QTest::newRow("negative data keeps its margin") << QList<double>{-5, 10} << 1 << -100.0 << -6.0;
    }
    void valueAxisKeepsNonNegativeDataAboveZero() {
        QFETCH(QList<double>, tops);
        QFETCH(int, axisStyle);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        const std::vector<double> values(tops.begin(), tops.end());
        const graph_scale::CValueAxis axis = graph_scale::FitValueAxis(values, axisStyle, 0, 100, false);
        QVERIFY2(axis.lo >= lowest && axis.lo <= highest, qPrintable(QString::number(axis.lo)));
        // Checks the top end alone. The low end is covered by the column "highest", which in no
        // row lies above the smallest value.
        for (double v : values)
            QVERIFY(v <= axis.hi);
        QVERIFY(axis.hi > axis.lo);
        // The step is tested first, so the division is not reached with a step of 0. At most ten
        // steps keep the axis labels few.
        QVERIFY(axis.step > 0 && (axis.hi - axis.lo) / axis.step <= 10);
    }

    // Point labels are thinned in round steps until they keep a gap between them.
    void pointLabelsKeepApart_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("slot");
        QTest::addColumn<double>("widest");
        QTest::addColumn<int>("step");
        // A step fits when step * slot is at least the widest label plus the gap of 10. Here 1 *
        // 50 covers 10 + 10, so each point keeps its label.
        QTest::newRow("eight weeks") << 8 << 50.0 << 10.0 << 1;
        QTest::newRow("half the slot") << 40 << 10.0 << 8.0 << 2;
        QTest::newRow("300 weeks on screen") << 300 << 1.5 << 20.0 << 20;
        // The labels need 300 + 10 = 310. Ten slots give 300, just too little; eleven would do but
        // is not a round step, so the answer is 20.
        QTest::newRow("300 weeks on paper") << 300 << 30.0 << 300.0 << 20;
        // The search ends once the step reaches the number of points: 2 is below 3, 5 is not,
        // although 5 * 1 is far less than the 110 needed.
        QTest::newRow("fewer points than the step") << 3 << 1.0 << 100.0 << 5;
    }
    void pointLabelsKeepApart() {
        QFETCH(int, points);
        QFETCH(double, slot);
        QFETCH(double, widest);
        QFETCH(int, step);
        const double gap = 10.0;
        QCOMPARE(graph_scale::PointLabelStep(points, slot, widest, gap), step);
        QVERIFY(step >= points || step * slot >= widest + gap);
    }

    void drawModeFivePrintsThroughTheChooser() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("graph.pdf"));
        // Stands in for the print dialog and hands back a printer that writes a PDF file. The
        // chooser is static, so it holds for all graphs until it is replaced.
        CGraph::setPrinterChooser([&](QWidget*) {
            auto printer = std::make_unique<QPrinter>();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return printer;
        });
        CGraph g;
        g.resize(300, 200);
        g.setProperty("GraphTitle", QStringLiteral("Energy"));
        g.setProperty("PrintStyle", 1);
        // Writing the mode prints at once, so title and print style have to be set before it.
        g.setProperty("DrawMode", 5);
        // The first chooser refers to the local variable pdf and must not outlive this test. Its
        // replacement returns no printer.
        CGraph::setPrinterChooser([](QWidget*) { return std::unique_ptr<QPrinter>(); });
        // A missing file has size 0, so this checks both that the file exists and that it has
        // contents.
        QVERIFY(QFileInfo(pdf).size() > 500);
    }

    void panelFloodsItsShare_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QRect>("flood");
        const QRect r(0, 0, 200, 20);
        QTest::newRow("left to right") << 1 << 50 << QRect(0, 0, 100, 20);
        // 25 percent of 200 is 50, measured from the right edge: x = 200 - 50 = 150.
        QTest::newRow("right to left") << 2 << 25 << QRect(150, 0, 50, 20);
        QTest::newRow("clamped above 100") << 1 << 150 << r;
        // -5 counts as 0, which leaves a rectangle without width, still at the right edge where
        // this flood begins.
        QTest::newRow("clamped below 0") << 2 << -5 << QRect(200, 0, 0, 20);
        // Half of each side, 100 by 10, with the rest shared equally around it: (200 - 100) / 2 =
        // 50 and (20 - 10) / 2 = 5.
        QTest::newRow("from the centre") << 5 << 50 << QRect(50, 5, 100, 10);
    }
    void panelFloodsItsShare() {
        QFETCH(int, type);
        QFETCH(int, percent);
        QFETCH(QRect, flood);
        CThreeDPanel panel;
        panel.setProperty("FloodType", type);
        panel.setProperty("FloodPercent", percent);
        QCOMPARE(panel.floodRect(QRect(0, 0, 200, 20)), flood);
        // The stored property is limited to 0 to 100 as well, not just the rectangle worked out
        // from it.
        QVERIFY(panel.property("FloodPercent").toInt() >= 0 && panel.property("FloodPercent").toInt() <= 100);
    }

    void panelPaintsTheFloodColour() {
        CThreeDPanel panel;
        panel.setProperty("FloodColor", 0x000000FF);
        panel.setProperty("FloodType", 1);
        // Without text, bevel and border the flood has the full 100 by 20 pixels, so 50 percent
        // colours x 0 to 49. The samples at 20 and 80 lie well to either side of that edge.
        panel.setProperty("FloodShowPct", 0);
        panel.setProperty("FloodPercent", 50);
        panel.setProperty("BevelWidth", 0);
        panel.setProperty("BorderWidth", 0);
        QImage image(100, 20, QImage::Format_RGB32);
        QPainter p(&image);
        panel.paintPanel(p, image.rect());
        p.end();
        QCOMPARE(QColor(image.pixel(20, 10)), QColor(255, 0, 0));
        QCOMPARE(QColor(image.pixel(80, 10)), QColor(192, 192, 192));
    }

    // Whatever the fore and flood colours, the percentage reads at 4.5:1 or better against what is
    // behind it: the face and the flood, or its own plate. The rows are the heart-rate panel's
    // three fills under the default text and the diet tracker's blue and red texts on its fills.
    void panelPercentagesAreReadable_data() {
        QTest::addColumn<int>("fore"); // -1: the default
        QTest::addColumn<int>("flood");
        QTest::addColumn<int>("percent");
        QTest::newRow("heart rate yellow") << -1 << 0x0000FFFF << 29;
        QTest::newRow("heart rate green") << -1 << 0x0000FF00 << 73;
        QTest::newRow("heart rate red") << -1 << 0x000000FF << 100;
        // Read from the low byte up, 0x00FFC8A0 is red A0, green C8 and blue FF, a light blue.
        QTest::newRow("diet blue on light blue") << 0x00FF0000 << 0x00FFC8A0 << 30;
        QTest::newRow("diet red on light red") << 0x000000FF << 0x00BEBEFF << 54;
        // By the WCAG formula pure red on pure blue reaches about 2.1:1, so without a plate this
        // text could not pass.
        QTest::newRow("red on blue") << 0x000000FF << 0x00FF0000 << 54;
        QTest::newRow("red, nothing flooded") << 0x000000FF << 0x00FF0000 << 0;
    }
    void panelPercentagesAreReadable() {
        QFETCH(int, fore);
        QFETCH(int, flood);
        QFETCH(int, percent);
        CThreeDPanel panel;
        if (fore >= 0)
            panel.setProperty("ForeColor", fore);
        panel.setProperty("FloodColor", flood);
        panel.setProperty("FloodType", CThreeDPanel::kBottomToTop);
        panel.setProperty("FloodPercent", percent);
        // Read back from the panel so that the rows with -1 test the panel's own default colour.
        const QColor text = ColorFromValue(panel.property("ForeColor").toInt());
        const QColor plate = panel.textPlate();
        // With a valid plate the text has one background. Without one it may lie across the edge
        // of the flood, so it must be readable on the face and on the flood alike, whatever the
        // percentage.
        QList<QColor> behind;
        if (plate.isValid())
            behind << plate;
        else
            behind << CThreeDPanel::faceColor() << ColorFromValue(flood);
        for (const QColor& c : behind)
            QVERIFY2(
                ContrastRatio(text, c) >= 4.5,
                qPrintable(
                    QStringLiteral("%1 on %2: %3").arg(text.name(), c.name()).arg(ContrastRatio(text, c))));
        // The plate really is painted behind the text.
        QImage image(60, 60, QImage::Format_RGB32);
        {
            QPainter p(&image);
            panel.paintPanel(p, image.rect());
        }
        int plated = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                plated += plate.isValid() && QColor(image.pixel(x, y)) == plate;
        // Without a plate nothing is counted and the check passes; with one, its exact colour must
        // appear in more than 20 pixels.
        QVERIFY(!plate.isValid() || plated > 20);
    }

    void threeDButtonClicksLikeAnyButton() {
        CThreeDButton button(QStringLiteral("Use &RDA"));
        button.show();
        QSignalSpy clicks(&button, &QPushButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton);
        // The key event goes straight to the button, so the test does not depend on which widget
        // has the focus.
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(clicks.count(), 2);
        // grab() renders the button, so its paint code runs here too.
        QVERIFY(!button.grab().isNull());
    }
};

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestControls)
#include "test_controls.moc"
