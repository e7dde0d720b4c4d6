// Readable in every theme: the main window and the dialogs are rendered under a dark and a
// high-contrast palette, and the text the program draws in colours of its own is sampled from
// the pixels against the ground it is drawn on (WCAG contrast ratio of at least 4.5:1).
#include "FrameTestSupport.h"

#include "gui/analysis/AnalysisPanel.h"
#include "gui/common/ModalRunner.h"
#include "gui/controls/ThreeDButton.h"
#include "gui/view/FoodListBox.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace zel;
using namespace zel::test;

namespace {

// Measures how readable text is from a picture of the widget, not from the colours the code asks
// for. Region lists say where text is drawn, RegionContrast finds the ink and the ground in each
// rectangle, and the ratio comes from their luminances. A ratio of 0 means that no text was found
// and is passed over. This depends on glyphs without smoothing, so the font is set before a widget
// is made, and the palette is set before the frame is built. Faults are gathered over the view and
// the dialogs and reported together at the end.
double Channel(int c) {
    const double s = c / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
double Luminance(QRgb c) {
    return 0.2126 * Channel(qRed(c)) + 0.7152 * Channel(qGreen(c)) + 0.0722 * Channel(qBlue(c));
}

// The lighter colour always goes on top, so the order of the arguments does not matter. Black on
// white gives 1.05 / 0.05 = 21, and two equal colours give 1.
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text of a region and the ground it is read on, from the pixels (fonts are drawn without
// smoothing here, so a glyph has one colour): the ink is the colour whose pixels lie most along
// edges (thin strokes, unlike bars, plates and faces), the ground the colour the ink borders on
// most. 0 when the region shows no text.
double RegionContrast(const QImage& image, const QRect& region, QString* colours = nullptr) {
    // Cut to the picture, so that no pixel outside it is read. What is left may be empty, and the
    // size check below then returns 0.
    const QRect r = region.intersected(image.rect());
    if (r.width() < 3 || r.height() < 3)
        return 0;
    // The alpha is forced to opaque, so pixels that differ only in alpha count as one colour.
    const auto at = [&](int x, int y) { return image.pixel(x, y) | 0xFF000000u; };
    QHash<QRgb, int> count, edges;
    QRgb commonest = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = at(x, y);
            ++count[c];
            // A pixel is on an edge when one of its four neighbours inside the region has another
            // colour. The border of the region itself makes no edge.
            if ((x < r.right() && at(x + 1, y) != c) || (x > r.left() && at(x - 1, y) != c) ||
                (y < r.bottom() && at(x, y + 1) != c) || (y > r.top() && at(x, y - 1) != c))
                ++edges[c];
        }
    }
    int most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    QRgb ink = 0;
    // The share that a colour must beat to count as ink. A stroke with 36 of its 40 pixels on
    // edges has 0.9 and passes; a bar with 60 of 200 has 0.3 and does not.
    double best = 0.8;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        const double share = double(edges.value(it.key())) / it.value();
        // The commonest colour is taken for background and is left out, and so are specks of fewer
        // than 8 pixels.
        if (it.key() != commonest && it.value() >= 8 && share > best) {
            best = share;
            ink = it.key();
        }
    }
    // `best` is replaced only by something greater, so finding it unchanged means that no colour
    // qualified. The exact comparison is sound here.
    if (best == 0.8)
        return 0;
    // Counts the colours touching the ink, once for each touching side. On a small plate inside a
    // large window this finds the plate, although the window's colour is the commonest.
    QHash<QRgb, int> around;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (at(x, y) == ink)
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    if (r.contains(x + d.x(), y + d.y()) && at(x + d.x(), y + d.y()) != ink)
                        ++around[at(x + d.x(), y + d.y())];
    // Used as it stands if the ink touches no other colour inside the region.
    QRgb ground = commonest;
    int bordering = 0;
    for (auto it = around.cbegin(); it != around.cend(); ++it)
        if (it.value() > bordering) {
            bordering = it.value();
            ground = it.key();
        }
    if (colours)
        *colours = QStringLiteral("%1 on %2").arg(QColor(ink).name(), QColor(ground).name());
    return Contrast(ink, ground);
}

// Setting a role without naming a group sets it for active, inactive and disabled widgets alike.
// Roles not listed here keep their defaults.
QPalette DarkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, QColor(238, 238, 238));
    p.setColor(QPalette::Base, QColor(36, 36, 36));
    p.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    p.setColor(QPalette::Text, QColor(238, 238, 238));
    p.setColor(QPalette::Button, QColor(60, 60, 60));
    p.setColor(QPalette::ButtonText, QColor(238, 238, 238));
    p.setColor(QPalette::Highlight, QColor(21, 83, 158));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// Black grounds with white text, and the selection turned round to black on yellow, so text drawn
// in a fixed dark colour becomes unreadable and is caught.
QPalette HighContrastPalette() {
    QPalette p;
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        p.setColor(role, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, Qt::white);
    p.setColor(QPalette::Highlight, Qt::yellow);
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// Every region of `widget` (in its coordinates) that holds program-coloured text, with a name.
using Regions = QList<std::pair<QString, QRect>>;

// The widget is drawn once and all regions are read from that one picture, so the rectangles must
// be in the widget's own coordinates.
QStringList Unreadable(QWidget& widget, const Regions& regions) {
    const QImage image = widget.grab().toImage();
    QStringList bad;
    for (const auto& [name, rect] : regions) {
        QString colours;
        const double ratio = RegionContrast(image, rect, &colours);
        // 0 stands for a region without text, such as an empty cell, and is no fault.
        if (ratio != 0 && ratio < 4.5)
            bad << QStringLiteral("%1: %2 (%3:1)").arg(name, colours).arg(ratio, 0, 'f', 2);
    }
    return bad;
}

Regions MainWindowRegions(CZelView& view) {
    Regions regions;
    for (const char* name : {"mealList", "foodList"}) {
        auto* list = view.findChild<CFoodListBox*>(QString::fromLatin1(name));
        // At most the first six rows of a list are sampled; a shorter list gives fewer, and an
        // empty one gives none.
        for (int row = 0; row < std::min(list->count(), 6); ++row) {
            // This rectangle is in the viewport's coordinates and is mapped to the view below. It
            // is then drawn in by 2 pixels on each side to keep borders out.
            const QRect r = list->visualItemRect(list->item(row));
            regions.push_back(
                {QStringLiteral("%1 row %2").arg(QLatin1String(name)).arg(row),
                 QRect(list->viewport()->mapTo(&view, r.topLeft()), r.size()).adjusted(2, 2, -2, -2)});
        }
    }
    auto* panel = view.findChild<CAnalysisPanel*>();
    // The rectangles come from the panel's own geometry for its present size, so they follow its
    // layout.
    const CAnalysisPanelGeometry g = panel->geometryFor(panel->rect());
    const QPoint at = panel->mapTo(&view, QPoint(0, 0));
    for (int column = 0; column < 6; ++column) {
        regions.push_back({QStringLiteral("panel header %1").arg(column),
                           g.headerRect(column).adjusted(2, 2, -2, -2).translated(at)});
        for (int row = 0; row < NUTRIENT_COUNT; ++row) {
            QRect cell = g.cellRect(column, row);
            // The numbers stand right of the bars, which end before two thirds of the cell.
            if (column >= 1 && column <= 4)
                cell.setLeft(cell.left() + cell.width() * 3 / 4);
            regions.push_back({QStringLiteral("panel cell %1,%2").arg(row).arg(column), cell.translated(at)});
        }
    }
    return regions;
}

Regions DialogRegions(QDialog& d) {
    Regions regions;
    for (QLabel* label : d.findChildren<QLabel*>()) {
        // Hidden and empty labels have no text to read, and a label with a picture would have the
        // picture's colours sampled.
        if (label->isVisible() && !label->text().isEmpty() && label->pixmap().isNull())
            regions.push_back({QStringLiteral("label \"%1\"").arg(label->text()),
                               QRect(label->mapTo(&d, QPoint(0, 0)), label->size())});
    }
    for (CThreeDButton* button : d.findChildren<CThreeDButton*>()) {
        // The region starts 4 pixels in and is 8 smaller each way, which leaves 4 pixels out on
        // every side, so the raised edges are not taken for text.
        if (button->isVisible())
            regions.push_back({QStringLiteral("button \"%1\"").arg(button->text()),
                               QRect(button->mapTo(&d, QPoint(4, 4)), button->size() - QSize(8, 8))});
    }
    return regions;
}

// Sets the application's palette for as long as the object lives and puts the old one back even
// when a failed check leaves the test early.
class ScopedPalette {
public:
    // The old palette is copied in the initialiser, before the body replaces it.
    explicit ScopedPalette(const QPalette& palette) : m_old(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~ScopedPalette() { QApplication::setPalette(m_old); }

private:
    QPalette m_old;
};

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. With smoothing, a glyph would be spread over many shades and
    // none of them might pass as ink.
    void initTestCase() {
        QFont plain = QApplication::font();
        plain.setStyleStrategy(QFont::NoAntialias);
        QApplication::setFont(plain);
    }

    void textReadsUnderDarkAndHighContrastPalettes_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("dark") << DarkPalette();
        QTest::newRow("high contrast") << HighContrastPalette();
        // The ordinary case for comparison; Qt works out the other colours from this one button
        // colour.
        QTest::newRow("light") << QPalette(QColor(239, 239, 239));
    }

    void textReadsUnderDarkAndHighContrastPalettes() {
        QFETCH(QPalette, palette);
        // Declared before the frame, so the widgets are made under this palette and are gone
        // before the old one returns.
        const ScopedPalette scoped(palette);
        FrameFixture f;
        CZelView& view = f.View(f.NewDay());
        // Two foods are added so that the meal list has rows to sample.
        view.ApplyChanges(view.Logic().AddFoodToMeal(CDietViewLogic::kFromFoodList, 0));
        view.ApplyChanges(view.Logic().AddFoodToMeal(CDietViewLogic::kFromFoodList, 1));
        // Lets pending layout and paint work finish before the picture is taken.
        QApplication::processEvents();
        QStringList bad = Unreadable(view, MainWindowRegions(view));

        ScopedDialogDrivers drivers;
        const std::vector<int> dialogs = {
            ID_WEIGHT_PLANNER,    ID_DESIRABLE_WEIGHT,  ID_BODY_MASS_INDEX,   ID_TARGET_HEART_RATE,
            ID_WEIGHT_TRACKER,    ID_DIET_TRACKER,      ID_CALORIC_NEED,      ID_CALORIC_EXPENDITURE,
            ID_INTAKE_PREFERENCE, ID_FAT_WARNING,       ID_CALORIE_OPTIONS,   ID_ADD_PERSONAL_FOOD,
            ID_MOUSE_OPTION,      ID_APP_ABOUT,         ID_REVIEW_GROUPS,     ID_PYRAMID_ANALYSIS,
            ID_CALORIC_ANALYSIS,  ID_NUTRIENT_ANALYSIS, ID_ADD_FROM_CATALOGUE};
        for (int id : dialogs) {
            // Faults are added to the list instead of failing here, so one run names them all. The
            // dialog's title goes in front, as the labels' names alone would not tell where they
            // are.
            drivers.push([&bad](QDialog& d) {
                for (const QString& fault : Unreadable(d, DialogRegions(d)))
                    bad << d.windowTitle() + QStringLiteral(": ") + fault;
                d.reject();
            });
            f.frame->RunCommand(id);
        }
        // A driver left over would mean that a command opened no dialog and its text went
        // unchecked.
        QCOMPARE(drivers.pending(), 0);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ContrastTest)
#include "test_contrast.moc"
