// The analysis panel rendered into an image: bar lengths and colours, the white fat bar, the
// food column of a small entry, the percent column's limits, and geometry that follows the size.
#include "core/analysis/Analysis.h"
#include "core/fooddb/FoodLookup.h"
#include "gui/analysis/AnalysisPanel.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace zel;

namespace {

// The panel background. The probes below take any pixel of another colour as something drawn.
const QColor kGrey(192, 192, 192);
const QColor kBarGrey(128, 128, 128);

// A painted panel together with the geometry worked out for the same rectangle, so tests find
// their cells by column and row instead of fixed pixel positions.
struct Rendered {
    QImage image;
    CAnalysisPanelGeometry g;
    QColor at(int x, int y) const { return QColor(image.pixel(x, y)); }
    // Pixels from the cell's left edge, along its middle line, until the background shows.
    int runFromLeft(const QRect& cell, int y) const {
        int n = 0;
        // The count stops at the first background pixel, so it measures only bars without gaps.
        // The bars of the nutrient columns are cut by scale marks and are walked pixel by pixel
        // instead.
        for (int x = cell.left(); x <= cell.right() && at(x, y) != kGrey; ++x)
            ++n;
        return n;
    }
    bool blank(const QRect& r) const {
        // QRect's right and bottom are the last pixels inside it, so the loops include them.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (at(x, y) != kGrey)
                    return false;
        return true;
    }
};

Rendered Render(const CAnalysisPanel& panel, int width) {
    Rendered r;
    const QRect client(0, 0, width, CAnalysisPanel::panelHeight(panel.fontMetrics()));
    r.image = QImage(client.size(), QImage::Format_RGB32);
    // The image starts out black, so an area that the panel forgets to paint does not pass for its
    // grey background.
    r.image.fill(Qt::black);
    QPainter p(&r.image);
    panel.paintPanel(p, client);
    r.g = panel.geometryFor(client);
    return r;
}

// Energy has a requirement of 2000 and an accepted range of 1800 to 2200. The other nutrients get
// a range so wide that ordinary amounts fall inside it.
CAnalysisGoals Goals() {
    CAnalysisGoals goals;
    goals.RequirementVector = CNutrientVector(1, 2000, 65, 331, 88);
    goals.PreferenceFrom = CNutrientVector(0, 1800, 1, 1, 1);
    goals.PreferenceTo = CNutrientVector(0, 2200, 9999, 9999, 9999);
    return goals;
}

} // namespace

class TestAnalysisPanel : public QObject {
    Q_OBJECT

private slots:
    void goalBarsHaveTheirLengthAndColour_data() {
        QTest::addColumn<int>("energy");
        // The full cell width stands for 300 %, but a bar never goes beyond 200 %. An energy of
        // 5000 is 250 % of 2000 and is drawn as long as 200 %, two thirds of the cell.
        QTest::addColumn<int>("percentOfCell"); // bar length as a share of 300 %
        QTest::addColumn<QColor>("colour");
        QTest::newRow("50 % below the range") << 1000 << 50 << QColor(255, 255, 0);
        QTest::newRow("100 % within") << 2000 << 100 << QColor(0, 255, 0);
        QTest::newRow("115 % somewhat above") << 2300 << 115 << QColor(255, 0, 255);
        QTest::newRow("150 % is half the cell") << 3000 << 150 << QColor(255, 0, 0);
        QTest::newRow("200 % is two thirds") << 4000 << 200 << QColor(255, 0, 0);
        QTest::newRow("250 % stops at two thirds") << 5000 << 200 << QColor(255, 0, 0);
        QTest::newRow("0 % draws no bar") << 0 << 0 << QColor();
    }
    void goalBarsHaveTheirLengthAndColour() {
        QFETCH(int, energy);
        QFETCH(int, percentOfCell);
        QFETCH(QColor, colour);
        const CAnalysisGoals goals = Goals();
        CAnalysisPanel panel;
        // The panel receives a pointer, so the goals are declared before the panel and are
        // destroyed after it.
        panel.setGoals(&goals);
        panel.setDayTotal(CNutrientVector(0, energy, 0, 0, 0));
        const Rendered r = Render(panel, 900);
        const QRect cell = r.g.cellRect(4, kEnergy);
        const int mid = cell.center().y();
        // Multiplying before dividing keeps the whole-number result exact to the pixel. In a cell
        // 120 pixels wide, 115 % gives 120 * 115 / 300 = 46 pixels.
        QCOMPARE(r.runFromLeft(cell, mid), cell.width() * percentOfCell / 300);
        if (percentOfCell > 0) {
            // Dark outline, the class colour inside, white highlight on the right edge.
            QCOMPARE(r.at(cell.left(), mid), kBarGrey);
            QCOMPARE(r.at(cell.left() + 2, mid), colour);
            QCOMPARE(r.at(cell.left() + cell.width() * percentOfCell / 300 - 1, mid), QColor(255, 255, 255));
        }
    }

    void noReferenceShowsNeitherBarNorText() {
        CAnalysisGoals goals = Goals();
        goals.UsePersonalPreference = true;
        // An upper limit of 0 leaves no amount to take a percentage of, so the protein cell must
        // stay empty although the day holds 80. Carbohydrate keeps its limit and shows that only
        // the one cell is affected.
        goals.PreferenceTo[kProtein] = 0;
        CAnalysisPanel panel;
        panel.setGoals(&goals);
        panel.setDayTotal(CNutrientVector(500, 2000, 80, 300, 60));
        const Rendered r = Render(panel, 900);
        QVERIFY(r.blank(r.g.cellRect(4, kProtein)));
        QVERIFY(!r.blank(r.g.cellRect(4, kCarbohydrate)));
    }

    void fatBarTurnsWhiteAtTheWarningLevel_data() {
        QTest::addColumn<int>("fat");
        QTest::addColumn<QColor>("colour");
        // 30 g x 930 / 930 kcal = 30 %; 29 g gives 29 %.
        QTest::newRow("at the level") << 30 << QColor(255, 255, 255);
        QTest::newRow("below it") << 29 << kBarGrey;
    }
    void fatBarTurnsWhiteAtTheWarningLevel() {
        QFETCH(int, fat);
        QFETCH(QColor, colour);
        const CNutrientVector day(100, 930, 10, 10, fat);
        // The rule in the core and the colour on the panel are tested with the same day, so they
        // must agree that exactly 30 % already counts as a warning.
        QCOMPARE(IsFatWarning(day, 30), fat == 30);
        CAnalysisPanel panel;
        panel.setFatWarningPercent(30);
        panel.setDayTotal(day);
        const Rendered r = Render(panel, 900);
        const QRect cell = r.g.cellRect(3, kFat);
        QCOMPARE(r.at(cell.left() + 1, cell.center().y()), colour);
        QCOMPARE(r.at(cell.left() + 1, cell.top() + 1), kGrey); // two pixels clear at the top
    }

    void smallMilkEntryFillsTheCarbohydrateBar() {
        const CNutrientVector milk = GetFoodNutrients(0, 25);
        QCOMPARE(milk, CNutrientVector(25, 15, 0, 1, 0));
        CAnalysisPanel panel;
        panel.setFoodColumn(milk, "0.1 units");
        const Rendered r = Render(panel, 900);
        const QRect carb = r.g.cellRect(1, kCarbohydrate);
        const int y = carb.center().y();
        // The scale takes 66 % of the cell, and both divisions drop their remainder. A cell 120
        // pixels wide gives full = 79 and tenth = 7, so the tenth mark stands at offset 69, a
        // little short of full.
        const int full = static_cast<int>(carb.width() * 0.66);
        const int tenth = full / 10;
        // The bar reaches the tenth scale mark, which stands at the end of the 66 %.
        for (int x = carb.left(); x < carb.left() + 10 * tenth - 1; ++x)
            QCOMPARE(r.at(x, y), (x - carb.left() + 1) % tenth == 0 ? kGrey : kBarGrey);
        // From the tenth mark to just past the scale nothing may be drawn, which shows that the
        // bar ends at the mark and not at the rounded-up full width.
        for (int x = carb.left() + 10 * tenth - 1; x < carb.left() + full + 2; ++x)
            QCOMPARE(r.at(x, y), kGrey);
        QCOMPARE(r.at(r.g.cellRect(1, kProtein).left() + 1, y - carb.top() + r.g.cellRect(1, kProtein).top()),
                 kGrey);
        QCOMPARE(r.at(r.g.cellRect(1, kFat).left() + 1, r.g.cellRect(1, kFat).center().y()), kGrey);
        // Row 0 carries the serving text, right-aligned in black.
        const QRect units = r.g.cellRect(1, 0);
        // With the text set to the right, the left half of the cell stays empty. The second check
        // makes sure that the text was drawn at all.
        QVERIFY(r.blank(units.adjusted(0, 0, -units.width() / 2, 0)));
        QVERIFY(!r.blank(units));
    }

    void foodColumnIsEmptyWithoutASelection() {
        CAnalysisPanel panel;
        // A real food is set first, so the test shows that clearing removes it and not just that a
        // new panel starts empty.
        panel.setFoodColumn(CNutrientVector(244, 149, 8, 11, 8), "1 unit ");
        panel.clearFoodColumn();
        const Rendered r = Render(panel, 900);
        for (int row = 0; row < NUTRIENT_COUNT; ++row)
            QVERIFY(r.blank(r.g.cellRect(1, row)));
        QVERIFY(!r.blank(r.g.cellRect(2, kEnergy))); // the meal column shows its zeros
    }

    void geometryFollowsTheWidth() {
        CAnalysisPanel panel;
        for (int width : {600, 1400}) {
            const Rendered r = Render(panel, width);
            // Six columns share the width with seven gaps of h, one before, one after and five
            // between. With h = 10 and a width of 600 a column is (600 - 70) / 6 = 88 wide, and
            // the last one starts at 10 + 5 * 98 = 500.
            QCOMPARE(r.g.columnWidth, (width - 7 * r.g.h) / 6);
            QCOMPARE(r.g.columnLeft[5], r.g.h + 5 * (r.g.columnWidth + r.g.h));
            // bottom() is the last row inside the panel, so one is added to get the edge, which
            // lies h above the end of the image.
            QCOMPARE(r.g.panel.bottom() + 1, r.image.height() - r.g.h);
            QCOMPARE(r.g.panel.height(), 7 * r.g.H);
            // Engraved frame: dark grey, white one pixel right and down.
            const QRect body = r.g.bodyRect(2);
            QCOMPARE(r.at(body.left(), body.center().y()), kBarGrey);
            QCOMPARE(r.at(body.left() + 1, body.center().y()), QColor(255, 255, 255));
            // Raised header with the header colour in its text.
            const QRect head = r.g.headerRect(0);
            QCOMPARE(r.at(head.left(), head.center().y()), QColor(255, 255, 255));
            QCOMPARE(r.at(head.right(), head.center().y()), kBarGrey);
            // One pixel in the exact text colour is enough. Smoothed glyph edges blend with the
            // background, so the whole text cannot be compared.
            bool pink = false;
            for (int x = head.left(); x < head.right() && !pink; ++x)
                for (int y = head.top(); y < head.bottom() && !pink; ++y)
                    pink = r.at(x, y) == CAnalysisPanel::kHeaderText;
            QVERIFY(pink);
        }
    }

    void labelsTakeTheLongestNameThatFits() {
        CAnalysisPanel panel;
        const QFontMetrics fm = panel.fontMetrics();
        for (int width : {420, 700, 1400}) {
            const Rendered r = Render(panel, width);
            const QRect label = r.g.cellRect(0, kCarbohydrate);
            // The shortest form is used when neither longer one fits, and its own width is not
            // tested. The candidates run from long to short and the first that fits wins.
            QString expected = QStringLiteral("Car");
            for (const QString& name : {QStringLiteral("Carbohydrate"), QStringLiteral("Carbohy")})
                if (fm.horizontalAdvance(name) <= label.width()) {
                    expected = name;
                    break;
                }
            // Columns are scanned from left to right, so the last hit is the rightmost drawn
            // pixel, where the label ends.
            int right = label.left();
            for (int x = label.left(); x <= label.right(); ++x)
                for (int y = label.top(); y <= label.bottom(); ++y)
                    if (r.at(x, y) != kGrey)
                        right = x;
            // The drawn extent is compared with the bounding rectangle and not with the advance
            // used for fitting, since the advance includes space after the last letter. Two pixels
            // of tolerance allow for glyph smoothing.
            QVERIFY2(qAbs(right + 1 - label.left() - fm.boundingRect(expected).right()) <= 2,
                     qPrintable(expected));
        }
    }
};

QTEST_MAIN(TestAnalysisPanel)
#include "test_analysis_panel.moc"
