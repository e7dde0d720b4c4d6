// The food list box: row heights that match Qt's own word-wrapped layout, and refills that keep
// the rows the old and new lists share.
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"
#include "gui/view/FoodListBox.h"
#include "gui/view/RowHeights.h"

#include <QApplication>
#include <QFontMetrics>
#include <QtTest>

using namespace zel;

namespace {

// The reference the list's own heights are held against: Qt lays the text out with word wrap in a
// rectangle of the given width. The height of 1 << 20, about a million pixels, leaves room for any
// number of lines here, and a row is never lower than one line of the font.
int QtHeight(const QFont& font, const QString& text, int width) {
    const QFontMetrics fm(font);
    const QRect bounds =
        fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return std::max(bounds.height(), fm.height());
}

// Builds the std::string vectors that the data table stores from plain literals; an empty list
// gives an empty vector.
std::vector<std::string> Rows(std::initializer_list<const char*> texts) {
    return {texts.begin(), texts.end()};
}

} // namespace

class FoodListBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Every database row and some made-up ones, at widths from one word a line to all on one.
    void rowHeightsEqualQtsLayout() {
        // These texts aim at the awkward spots of line breaking: a trailing blank, two blanks in a
        // row, a tab, accented letters, and a word too long for the narrow widths.
        QStringList texts = {QStringLiteral("- Soup no. 1 [1 serving]"),
                             QStringLiteral("- "),
                             QStringLiteral("No entry found!"),
                             QStringLiteral("- two  blanks, a\ttab"),
                             QStringLiteral("- Crème brûlée, façon grand-mère [1 ramequin]"),
                             QStringLiteral("- Supercalifragilisticexpialidocious-and-more [1 cup]")};
        for (std::uint16_t id = 0; id < BUILTIN_FOOD_COUNT; ++id)
            texts.append(FoodRowDisplayText(QString::fromStdString(GetFoodName(id))));
        QFont bold = QApplication::font();
        // The second font has other letter widths, so a row may wrap at a different place than in
        // the normal font.
        bold.setBold(true);
        for (const QFont& font : {QApplication::font(), bold}) {
            // The cache starts empty for each font but is shared by all the widths, so a height
            // remembered for 40 pixels must not be returned at 97.
            CRowHeights heights;
            for (int width : {40, 97, 160, 233, 310, 641}) {
                for (int pass = 0; pass < 2; ++pass) { // measured, then from the cache
                    for (const QString& text : texts) {
                        const int got = heights.Height(font, text, width, [&] { return text; });
                        // A plain comparison with QFAIL is used so that the message can name the
                        // text and the width; with this many combinations the two heights alone
                        // would not tell which row is wrong.
                        if (got != QtHeight(font, text, width))
                            QFAIL(qPrintable(QStringLiteral("%1 at %2: %3, Qt says %4")
                                                 .arg(text)
                                                 .arg(width)
                                                 .arg(got)
                                                 .arg(QtHeight(font, text, width))));
                    }
                }
            }
        }
    }

    void refillKeepsSharedRows_data() {
        QTest::addColumn<std::vector<std::string>>("before");
        QTest::addColumn<std::vector<std::string>>("after");
        QTest::addColumn<int>("kept"); // leading rows that must be the same items as before
        // The starting meal for most of the rows. The number of kept rows follows from the common
        // beginning: in "eat in the middle" Milk and Eggs stay in front of the new Tea, which
        // gives 2. Toast and Jam are shared as well, but they have moved, so they are left out of
        // the count.
        const auto meal = Rows({"0;Milk", "1;Eggs", "2;Toast", "3;Jam"});
        QTest::newRow("eat at the end")
            << meal << Rows({"0;Milk", "1;Eggs", "2;Toast", "3;Jam", "4;Tea"}) << 4;
        QTest::newRow("eat in the middle")
            << meal << Rows({"0;Milk", "1;Eggs", "4;Tea", "2;Toast", "3;Jam"}) << 2;
        QTest::newRow("delete") << meal << Rows({"0;Milk", "2;Toast", "3;Jam"}) << 1;
        QTest::newRow("re-weigh one") << meal << Rows({"0;Milk", "1;Eggs x2", "2;Toast", "3;Jam"}) << 1;
        QTest::newRow("all new") << meal << Rows({"5;Rice", "6;Beans"}) << 0;
        QTest::newRow("emptied") << meal << Rows({}) << 0;
        QTest::newRow("from empty") << Rows({}) << meal << 0;
        // Equal texts are no reason to mix rows up: the two old Milk rows stay the first two items
        // and a third is added behind them.
        QTest::newRow("repeated rows")
            << Rows({"0;Milk", "0;Milk"}) << Rows({"0;Milk", "0;Milk", "0;Milk"}) << 2;
    }
    void refillKeepsSharedRows() {
        QFETCH(std::vector<std::string>, before);
        QFETCH(std::vector<std::string>, after);
        QFETCH(int, kept);
        CFoodListBox box;
        box.resize(200, 300);
        box.show();
        box.setRows(before, -1);
        // The item pointers are remembered before the refill, because an item that was rebuilt
        // with the same text would look the same in rowTexts.
        QList<QListWidgetItem*> items;
        for (int i = 0; i < box.count(); ++i)
            items.append(box.item(i));
        // Selects the last new row. The size is cast before the subtraction, so an empty list
        // gives -1, which stands for no selection here.
        box.setRows(after, static_cast<int>(after.size()) - 1);
        QStringList expected;
        for (const std::string& row : after)
            expected.append(QString::fromStdString(row));
        QCOMPARE(box.rowTexts(), expected);
        QCOMPARE(box.selectedRow(), static_cast<int>(after.size()) - 1);
        // Compares addresses, not texts. Only the leading kept rows are looked at, since the items
        // behind them may have been deleted by the refill.
        for (int i = 0; i < kept; ++i)
            QCOMPARE(box.item(i), items[i]);
    }
};

QTEST_MAIN(FoodListBoxTest)
#include "test_food_list_box.moc"
