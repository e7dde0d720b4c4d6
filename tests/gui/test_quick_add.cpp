// Quick Add over a real frame: typing into the popup, eating with typed amounts, the recent foods
// on an empty field across runs, and the command's places in the menu and toolbar.
#include "FrameTestSupport.h"

#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"
#include "gui/document/ZelDoc.h"
#include "gui/view/FoodListBox.h"
#include "gui/view/QuickAddPopup.h"
#include "gui/view/QuickAddRows.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

using namespace zel;
using namespace zel::test;

namespace {

// Finds the list by its object name and returns the rows as the widget holds them, for example
// "0;Milk [1 cup]".
QStringList MealRows(CZelView& view) {
    return view.findChild<CFoodListBox*>(QStringLiteral("mealList"))->rowTexts();
}

// Opens the popup through the same command as the menu, then looks it up by object name. The
// result is null if no popup was created, so callers check it before use.
CQuickAddPopup* OpenPopup(FrameFixture& f) {
    f.frame->RunCommand(ID_QUICK_ADD);
    return f.frame->findChild<CQuickAddPopup*>(QStringLiteral("quickAddPopup"));
}

} // namespace

// The tests rely on fixed entries of the built-in food table: id 0 is whole milk and id 1 is
// reduced fat milk, both listed by the cup.
class TestQuickAdd : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before every slot. Each gets a fresh state folder, set before its
    // FrameFixture is built, so foods eaten in one slot are not listed as recent in the next.
    void init() {
        m_state = std::make_unique<TempDir>();
        qputenv("XDG_STATE_HOME", QByteArray::fromStdString(m_state->Path().string()));
    }

    void typingFindsAndEnterEatsIntoTheCurrentMeal() {
        FrameFixture f;
        CZelView& view = f.View(f.NewDay());
        // Picks a meal other than the first, so that a food landing in a default meal would be
        // noticed.
        view.Logic().SelectMeal(2);
        CQuickAddPopup* popup = OpenPopup(f);
        QVERIFY(popup && popup->isVisible());
        // Nothing was typed and nothing has been eaten yet, so there is nothing to list.
        QVERIFY(popup->Rows().empty());

        QTest::keyClicks(popup->Field(), QStringLiteral("milk 2"));
        // Here the 2 finds the "2%" in a name, and the row shows one serving of 244 g. Amount 0
        // passed to GetFoodEnergy stands for that serving.
        QCOMPARE(popup->List()->rows().at(0),
                 QString::fromStdString("Milk, reduced fat, 2% [1 cup] \u2014 244 g, " +
                                        std::to_string(GetFoodEnergy(1, 0)) + " kcal"));
        popup->Field()->clear();
        QTest::keyClicks(popup->Field(), QStringLiteral("milk 200"));
        // 200 is taken as an amount in grams instead, so the row must show 200 g and the energy
        // for that weight.
        const QString read = QString::fromStdString("Milk [1 cup] \u2014 200 g, " +
                                                    std::to_string(GetFoodEnergy(0, 200)) + " kcal");
        QCOMPARE(popup->List()->rows().at(popup->List()->highlighted()), read);
        QTest::keyClick(popup->Field(), Qt::Key_Down);
        QCOMPARE(popup->List()->highlighted(), 1);
        // Once the highlight has moved down, the first row no longer reads as it did while
        // highlighted. Going back up restores the choice that Return then eats.
        QVERIFY(popup->List()->rows().at(0) != read);
        QTest::keyClick(popup->Field(), Qt::Key_Up);
        QTest::keyClick(popup->Field(), Qt::Key_Return);

        QCOMPARE(MealRows(view), QStringList{"0;Milk [1 cup]"});
        // A reference into the day, so the apple eaten further down shows up in it as a second
        // entry.
        const CMeal& meal = view.Logic().Day().Meal(2);
        QCOMPARE(meal.size(), std::size_t{1});
        QCOMPARE(meal[0].amount, std::uint16_t{200});
        // Eating through the popup must refresh everything the view derives from the day: the
        // total, the calorie equivalence, the values of the food and the amount text.
        QCOMPARE(view.Logic().DayTotal(), GetDayNutrients(view.Logic().Day()));
        QCOMPARE(f.context->EquivalenceCalories(), GetFoodEnergy(0, 200));
        QCOMPARE(view.Logic().FoodValues(), GetFoodNutrients(meal[0]));
        QCOMPARE(view.Logic().AmountText(), std::string("200g"));
        QVERIFY(view.Document().IsModified());
        QCOMPARE(view.Editor().History().UndoName(), std::string("Quick Add Milk [1 cup]"));
        // Still open for the next food, with an empty field listing the food just eaten.
        QVERIFY(popup->isVisible());
        QVERIFY(popup->Field()->text().isEmpty());
        QCOMPARE(popup->Rows().size(), std::size_t{1});

        // "2x" means two servings, so a food with a serving of 100 g would be stored as 200 g. The
        // keypad's Enter is used here and must work like Return.
        QTest::keyClicks(popup->Field(), QStringLiteral("apple 2x"));
        QTest::keyClick(popup->Field(), Qt::Key_Enter);
        QCOMPARE(meal.size(), std::size_t{2});
        QCOMPARE(meal[1].amount, static_cast<std::uint16_t>(2 * GetFoodServingWeight(meal[1].foodId)));
        QVERIFY(QString::fromStdString(GetFoodName(meal[1].foodId))
                    .contains(QStringLiteral("apple"), Qt::CaseInsensitive));

        QTest::keyClick(popup->Field(), Qt::Key_Escape);
        QVERIFY(!popup->isVisible());
    }

    void recentFoodsComeBackInTheNextRun() {
        FrameFixture f;
        f.NewDay();
        CQuickAddPopup* popup = OpenPopup(f);
        QVERIFY(popup);
        // 3 ounces at about 28.35 g each is 85.05 g, stored as 85.
        QTest::keyClicks(popup->Field(), QStringLiteral("milk 3 oz"));
        QTest::keyClick(popup->Field(), Qt::Key_Return);
        QTest::keyClick(popup->Field(), Qt::Key_Escape);
        // Carries out pending widget deletions before the restart, so nothing of the first run is
        // left over.
        f.FlushDeletes();

        // Starts a second run on the same state folder, because init() replaces that folder only
        // between slots.
        f.Restart();
        CZelView& view = f.View(f.NewDay());
        popup = OpenPopup(f);
        QVERIFY(popup);
        QCOMPARE(popup->Rows().size(), std::size_t{1});
        // The field is empty, so Return takes the highlighted recent food along with its
        // remembered amount, 85 g.
        QTest::keyClick(popup->Field(), Qt::Key_Return);
        QCOMPARE(view.Logic().Day().Meal(0).size(), std::size_t{1});
        QCOMPARE(view.Logic().Day().Meal(0)[0].foodId, std::uint16_t{0});
        QCOMPARE(view.Logic().Day().Meal(0)[0].amount, std::uint16_t{85});
    }

    void aFoodEatenByIEatIsRecentToo() {
        FrameFixture f;
        CZelView& view = f.View(f.NewDay());
        view.Logic().SelectFoodRow(1);
        view.findChild<QPushButton*>(QStringLiteral("eatButton"))->click();
        // A copy, so the comparison below does not depend on the meal staying as it is.
        const CFood eaten = view.Logic().Day().Meal(0).at(0);
        CQuickAddPopup* popup = OpenPopup(f);
        QVERIFY(popup);
        QCOMPARE(popup->Rows().size(), std::size_t{1});
        QCOMPARE(popup->Rows()[0].foodId, eaten.foodId);
        // A row may carry no grams at all. value_or(0) turns that into a failed comparison with
        // the eaten amount.
        QCOMPARE(popup->Rows()[0].grams.value_or(0), eaten.amount);
        QTest::keyClick(popup->Field(), Qt::Key_Escape);
    }

    void enterOnACatalogueFoodAddsItOnceAndEatsIt() {
        FrameFixture f;
        CZelView& view = f.View(f.NewDay());
        CQuickAddPopup* popup = OpenPopup(f);
        QVERIFY(popup);
        QTest::keyClicks(popup->Field(), QStringLiteral("salmon atlantic wild raw 100 g"));
        QVERIFY(!popup->Rows().empty());
        // The ndb number is set here because the row comes from the catalogue and the food is not
        // yet one of the user's own.
        QCOMPARE(popup->Rows()[0].ndb, std::optional<std::uint32_t>(15076));
        QTest::keyClick(popup->Field(), Qt::Key_Return);
        // Personal foods are numbered straight after the built-in ones, so the first one added
        // gets the id equal to the built-in count.
        const auto id = static_cast<std::uint16_t>(BUILTIN_FOOD_COUNT);
        QCOMPARE(GetFoodName(id), std::string("643;Fish, salmon, Atlantic, wild, raw [0.5 fillet]"));
        QCOMPARE(view.Logic().Day().Meal(0), (CMeal{{id, 100}}));
        // The same food again is the personal food now, and eats it: nothing is added twice.
        QTest::keyClicks(popup->Field(), QStringLiteral("salmon atlantic wild raw"));
        QCOMPARE(popup->Rows()[0].foodId, id);
        // Once the food has been added, its catalogue row must be gone from the results, or it
        // could be added a second time.
        for (const CQuickAddRow& row : popup->Rows())
            QVERIFY(row.ndb != std::optional<std::uint32_t>(15076));
        QTest::keyClick(popup->Field(), Qt::Key_Return);
        // No amount was typed this time, so the serving is eaten: half a fillet, 198 g.
        QCOMPARE(view.Logic().Day().Meal(0), (CMeal{{id, 100}, {id, 198}}));
        QCOMPARE(f.context->PersonalFoods().GetPersonalFoodCount(), 1);
    }

    void theCommandHasAKeyAMenuItemAndAToolbarButton() {
        FrameFixture f;
        f.NewDay();
        // The toolbar and the menu must hold this very QAction, so that its enabled state and
        // shortcut are shared. The checks compare pointers, not texts.
        QAction* action = f.frame->Actions().Action(ID_QUICK_ADD);
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
        QVERIFY(f.frame->ToolBar()->actions().contains(action));
        QMenu* database = nullptr;
        for (QAction* top : f.frame->menuBar()->actions())
            if (top->text() == QStringLiteral("Data&base"))
                database = top->menu();
        QVERIFY(database && database->actions().contains(action));
        // Two items with the same underlined letter would make Alt navigation ambiguous.
        // "Data&base", for example, has its mark at index 4 and the letter b.
        QSet<QChar> mnemonics;
        for (QAction* item : database->actions()) {
            const QString text = item->text();
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            // Skips entries without a marked letter, such as separators with an empty text, and a
            // mark with nothing after it.
            if (amp < 0 || amp + 1 >= text.size())
                continue;
            const QChar key = text.at(amp + 1).toLower();
            QVERIFY2(!mnemonics.contains(key), qPrintable(text));
            mnemonics.insert(key);
        }
    }

private:
    // Owns the state folder for the length of a slot, restarts included; init() swaps in a new
    // one.
    std::unique_ptr<TempDir> m_state;
};

QTEST_MAIN(TestQuickAdd)
#include "test_quick_add.moc"
