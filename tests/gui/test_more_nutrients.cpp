// The "More Nutrients" window over a real frame: its command, key and button, following the
// active diet window live, the scope switch, sorting by a heading, the top sources of the chosen
// nutrient, the bar colours and F1.
#include "FrameTestSupport.h"

#include "core/nutrients/MoreNutrientsPrintout.h"
#include "core/nutrients/Nutrients.h"
#include "gui/analysis/MoreNutrientsWindow.h"
#include "gui/common/HelpRequest.h"
#include "gui/controls/ColorValue.h"
#include "gui/document/ZelDoc.h"
#include "gui/shell/HelpPages.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

using namespace zel;
using namespace zel::test;

namespace {

// Opens the window through its command and then changes the day through the diet view, never
// asking the window to refresh, so what the model shows next proves that it follows by itself. Eat
// makes the edits, and RowFor finds a nutrient's row afresh for each check, whatever the sort
// order. The tests build their own frame, while init gives them a fresh state folder beforehand.
// The expected counts depend on the order of the edits within a test, because the selected meal
// and entry carry over from one step to the next.
constexpr std::uint16_t kMilk = 0;
constexpr std::uint16_t kBeef = 54; // 3.08 mg of iron per 100 g

// The result is dereferenced unchecked, so the key has to be one that FindNutrient knows.
int Iron() {
    return *FindNutrient("iron_mg");
}

// Looks the row up on each call instead of keeping a reference, since edits and sorting can change
// the rows. A nutrient without a row fails in at() rather than reading a wrong one.
const CNutrientRow& RowFor(const CMoreNutrientsWindow& w, int nutrient) {
    return w.model().Rows().at(static_cast<std::size_t>(w.model().RowOf(nutrient)));
}

CMoreNutrientsWindow* Open(FrameFixture& f) {
    f.frame->RunCommand(ID_MORE_NUTRIENTS);
    return f.frame->MoreNutrientsWindow();
}

// The editor's Eat takes no meal, so the meal has to be selected first. It stays selected
// afterwards, and the meal and entry scopes rely on that.
void Eat(CZelView& view, int meal, std::uint16_t food, std::uint16_t grams) {
    view.ApplyChanges(view.Logic().SelectMeal(meal));
    view.ApplyChanges(view.Editor().Eat(food, grams));
}

} // namespace

class TestMoreNutrients : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function. The variable is set before the test builds its
    // frame, so state saved by one test cannot reach the next.
    void init() {
        m_state = std::make_unique<TempDir>();
        qputenv("XDG_STATE_HOME", QByteArray::fromStdString(m_state->Path().string()));
    }

    void theCommandHasAKeyAButtonAndNeedsADay() {
        FrameFixture f;
        QAction* action = f.frame->Actions().Action(ID_MORE_NUTRIENTS);
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+N")));
        QVERIFY(f.frame->ToolBar()->actions().contains(action));
        QVERIFY(!action->icon().isNull());
        // No day is open yet, so there is nothing to analyse; the first NewDay enables the action
        // without any call to UpdateActions here.
        QVERIFY(!action->isEnabled());
        f.NewDay();
        QVERIFY(action->isEnabled());
        QVERIFY(HelpPageUrl(QString::fromLatin1(HELP_MORE_NUTRIENTS_PAGE)).isValid());
    }

    void followsTheActiveDietWindowLive() {
        FrameFixture f;
        CDietWindow* first = f.NewDay();
        CMoreNutrientsWindow* w = Open(f);
        QVERIFY(w && w->isVisible());
        QVERIFY(w->windowTitle().contains(first->Document().Title()));
        QCOMPARE(RowFor(*w, Iron()).entries, 0);

        Eat(f.View(first), kBreakfast, kBeef, 85);
        QCOMPARE(RowFor(*w, Iron()).entries, 1);
        // 85 g of beef gives 3.08 * 0.85 = 2.618 mg. QCOMPARE allows a small tolerance for
        // doubles.
        QCOMPARE(*RowFor(*w, Iron()).amount, 3.08 * 0.85);
        f.View(first).ApplyChanges(f.View(first).Editor().Undo());
        QCOMPARE(RowFor(*w, Iron()).entries, 0);
        // Puts the beef back on the first day, where it is one of the two entries counted at the
        // end.
        f.View(first).ApplyChanges(f.View(first).Editor().Redo());

        // A new day becomes the active one, so the window moves to it and shows no entries.
        CDietWindow* second = f.NewDay();
        QVERIFY(w->windowTitle().contains(second->Document().Title()));
        QCOMPARE(RowFor(*w, Iron()).entries, 0);
        // Only the day it shows moves it.
        Eat(f.View(first), kLunch, kMilk, 244);
        QCOMPARE(RowFor(*w, Iron()).entries, 0);
        f.frame->MdiArea()->setActiveSubWindow(first);
        // The beef from breakfast and the milk from lunch: the edit made while this day was
        // inactive shows once it is active again.
        QCOMPARE(RowFor(*w, Iron()).entries, 2);

        second->CloseWithoutAsking();
        first->CloseWithoutAsking();
        // Deferred deletions have to run before the check, so that the closed windows are gone and
        // not merely waiting to be deleted.
        FrameFixture::FlushDeletes();
        QVERIFY(!w->model().HasDay());
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("scopeText"))->text(),
                 QStringLiteral("No diet window is open"));
    }

    void scopeSortAndSourcesAsTheUserChooses() {
        FrameFixture f;
        CZelView& view = f.View(f.NewDay());
        Eat(view, kBreakfast, kMilk, 244);
        Eat(view, kLunch, kBeef, 85);
        Eat(view, kLunch, kMilk, 100);
        CMoreNutrientsWindow* w = Open(f);
        auto* table = w->findChild<QTableView*>(QStringLiteral("nutrientTable"));
        auto* sources = w->findChild<QTreeWidget*>(QStringLiteral("sourceTable"));
        QVERIFY(table && sources);
        QVERIFY(!table->accessibleName().isEmpty() && !sources->accessibleName().isEmpty());

        table->selectRow(w->model().RowOf(Iron()));
        QCOMPARE(w->chosenNutrient(), Iron());
        // Sources are listed per entry, not per food: milk appears twice, so two foods give three
        // rows. The beef comes first although it was eaten second, because it supplies the most
        // iron.
        QCOMPARE(sources->topLevelItemCount(), 3);
        QVERIFY(sources->topLevelItem(0)->text(kSourceFood).startsWith(QStringLiteral("Beef")));
        QCOMPARE(sources->topLevelItem(0)->text(kSourceMeal), QStringLiteral("LUNCH"));

        w->findChild<QRadioButton*>(QStringLiteral("scopeMeal"))->click();
        QCOMPARE(w->model().Scope(), NutrientScope::kMeal);
        // Lunch is still selected from the last Eat, and holds the beef and the 100 g of milk.
        QCOMPARE(RowFor(*w, Iron()).entries, 2);
        QCOMPARE(sources->topLevelItemCount(), 2);
        // The entry eaten last is selected in the meal list.
        w->findChild<QRadioButton*>(QStringLiteral("scopeEntry"))->click();
        auto* scopeText = w->findChild<QLabel*>(QStringLiteral("scopeText"));
        QCOMPARE(scopeText->text(), QStringLiteral("Selected entry: Milk, 100 g"));
        // Entries count from 0 within the meal, so this is the beef eaten first at lunch.
        view.ApplyChanges(view.Logic().SelectMealEntry(0));
        QVERIFY(scopeText->text().startsWith(QStringLiteral("Selected entry: Beef")));
        QCOMPARE(RowFor(*w, Iron()).entries, 1);
        QCOMPARE(sources->topLevelItemCount(), 1);

        // A heading sorts; the chosen nutrient stays chosen wherever it moves.
        w->findChild<QRadioButton*>(QStringLiteral("scopeDay"))->click();
        // Setting the indicator has the effect of a click on the heading, and the model has to
        // take over both column and direction.
        table->horizontalHeader()->setSortIndicator(kNutrientPercent, Qt::DescendingOrder);
        QCOMPARE(w->model().SortColumn(), static_cast<int>(kNutrientPercent));
        QVERIFY(w->model().SortDescending());
        QCOMPARE(w->chosenNutrient(), Iron());
        QCOMPARE(table->currentIndex().row(), w->model().RowOf(Iron()));
        // More iron can move its row under this sort; the choice has to follow the nutrient, not
        // the row number, and the new entry becomes a fourth source.
        Eat(view, kDinner, kBeef, 400);
        QCOMPARE(w->chosenNutrient(), Iron());
        QCOMPARE(sources->topLevelItemCount(), 4);
    }

    void barsTakeTheClassColours() {
        FrameFixture f; // a man of 40: iron 8 mg, sodium at most 2,300 mg
        CZelView& view = f.View(f.NewDay());
        Eat(view, kBreakfast, kBeef, 85);
        CMoreNutrientsWindow* w = Open(f);
        auto* table = w->findChild<QTableView*>(QStringLiteral("nutrientTable"));
        // The bar colour is read from a custom role of the percent column, at the row the nutrient
        // has now. An invalid value means that no bar is drawn.
        const auto colour = [&](int nutrient) {
            return table->model()->index(w->model().RowOf(nutrient), kNutrientPercent).data(Qt::UserRole + 1);
        };
        // 2.618 mg of 8 is about 33 percent, short of the goal, hence yellow.
        QCOMPARE(colour(Iron()).value<QColor>(), QColor(255, 255, 0));
        Eat(view, kLunch, kMilk, 5400); // the day's sodium passes 2,300 mg
        Eat(view, kDinner, kBeef, 200); // and its iron 8 mg
        QCOMPARE(colour(*FindNutrient("sodium_mg")).value<QColor>(), QColor(255, 0, 0));
        // The 200 g of beef adds 6.16 mg to 2.618, about 8.8 mg even without the milk. Reaching a
        // goal gives green, while passing a maximum, as sodium does, gives red.
        QCOMPARE(colour(Iron()).value<QColor>(), QColor(0, 255, 0));
        QVERIFY(!colour(*FindNutrient("starch_g")).isValid()); // no reference, no bar
    }

    void theReportPageIsChosenHere() {
        FrameFixture f;
        f.NewDay();
        CMoreNutrientsWindow* w = Open(f);
        auto* box = w->findChild<QCheckBox*>(QStringLiteral("printPage"));
        QVERIFY(box && !box->isChecked());
        // Both clicks are checked in the settings straight away: the box writes its state at once,
        // with no OK or closing of the window needed.
        box->click();
        QVERIFY(PrintMoreNutrientsEnabled(f.Settings()));
        box->click();
        QVERIFY(!PrintMoreNutrientsEnabled(f.Settings()));
    }

    void f1OpensItsHelpPage() {
        FrameFixture f;
        f.NewDay();
        CMoreNutrientsWindow* w = Open(f);
        // Has to exist before the key is pressed, as it collects the pages asked for.
        const ScopedHelpRequests requests;
        // The diet window's F1 is its own page; this window's is this one.
        QApplication::setActiveWindow(w);
        QTest::keyClick(w->findChild<QTableView*>(QStringLiteral("nutrientTable")), Qt::Key_F1);
        // Exactly one page: the diet window must not answer the same key press too.
        QCOMPARE(requests.pages(), QStringList{QString::fromLatin1(HELP_MORE_NUTRIENTS_PAGE)});
        w->findChild<QPushButton*>(QStringLiteral("helpButton"))->click();
        QCOMPARE(requests.pages().size(), 2);
        QTest::keyClick(w, Qt::Key_Escape);
        // Escape hides the window; the pointer is still used here.
        QVERIFY(!w->isVisible());
    }

private:
    // A member, so that the folder outlives init and lasts through the test that uses it.
    std::unique_ptr<TempDir> m_state;
};

QTEST_MAIN(TestMoreNutrients)
#include "test_more_nutrients.moc"
