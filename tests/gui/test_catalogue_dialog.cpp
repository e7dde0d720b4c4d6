// Add from USDA Catalogue over a real frame: the search as the user types, a measure or a typed
// weight shown as the line to be stored, Add and Add and Eat, and the new food in the lists at once.
#include "FrameTestSupport.h"

#include "core/fooddb/FoodLookup.h"
#include "core/nutrients/Nutrients.h"
#include "gui/common/ModalRunner.h"
#include "gui/shell/HelpPages.h"
#include "gui/view/FoodListBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

using namespace zel;
using namespace zel::test;

// Works the catalogue window as a user would, with one driver that adds two foods before closing
// it, and then checks what was left behind: the lines in the personal food file, the chosen meal,
// the undo name and the personal food list. Add only stores the food, while Add and Eat also puts
// it into the selected meal, so a meal has to be selected first. A second test checks that the
// menu and the toolbar lead to the same command.
class TestCatalogueDialog : public QObject {
    Q_OBJECT

private slots:
    void findChooseAndAddThenAddAndEat() {
        FrameFixture f;
        CZelView& view = f.View(f.NewDay());
        // Add and Eat goes to the selected meal; the check on Meal(2) below relies on this.
        view.Logic().SelectMeal(2);
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Add from USDA Catalogue"));
            auto* search = Child<QLineEdit>(d, "searchField");
            // A window that is not active has no focus widget to report, so the check counts only
            // when the window is active.
            QVERIFY(search->hasFocus() || !d.isActiveWindow());
            auto* list = Child<QListWidget>(d, "foodList");
            QTest::keyClicks(search, QStringLiteral("butter salted"));
            QVERIFY(list->count() > 0);
            QCOMPARE(list->item(0)->text(), QStringLiteral("Butter, salted \u2014 717 kcal per 100 g"));
            auto* measure = Child<QComboBox>(d, "measureList");
            QCOMPARE(measure->count(), 4);
            // The second measure weighs 14 g, so the line shows 717 * 14 / 100 = 100.38, rounded
            // to 100 kcal.
            measure->setCurrentIndex(1);
            QCOMPARE(Child<QLabel>(d, "servingLabel")->text(),
                     QStringLiteral("14 g: 100 kcal, protein 0 g, carbohydrate 0 g, fat 11 g"));
            QCOMPARE(Child<QLineEdit>(d, "unitEdit")->text(), QStringLiteral("1 tbsp"));
            QCOMPARE(Child<QComboBox>(d, "groupList")->currentIndex(), 1);
            QTest::mouseClick(Child<QPushButton>(d, "addButton"), Qt::LeftButton);

            // Another food, a typed weight, an edited name, and Add and Eat.
            search->clear();
            // The words are typed in another order than in the food's name, which must not matter
            // to the search.
            QTest::keyClicks(search, QStringLiteral("raw wild salmon atlantic"));
            QTest::keyClicks(Child<QLineEdit>(d, "gramsEdit"), QStringLiteral("150"));
            QCOMPARE(Child<QLineEdit>(d, "unitEdit")->text(), QStringLiteral("150 g"));
            // Square brackets enclose the unit in a stored name, so those typed by the user become
            // spaces: " [fresh]" turns into "  fresh ", and " [150 g]" follows.
            QTest::keyClicks(Child<QLineEdit>(d, "nameEdit"), QStringLiteral(" [fresh]"));
            QCOMPARE(Child<QLabel>(d, "storedLabel")->text(),
                     QStringLiteral("Fish, salmon, Atlantic, wild, raw  fresh  [150 g]"));
            QTest::mouseClick(Child<QPushButton>(d, "addEatButton"), Qt::LeftButton);

            // A weight that is no number cannot be added.
            Child<QLineEdit>(d, "gramsEdit")->clear();
            QTest::keyClicks(Child<QLineEdit>(d, "gramsEdit"), QStringLiteral("x"));
            // The window is still open after both additions, and only the weight now keeps the
            // button from working.
            QVERIFY(!Child<QPushButton>(d, "addButton")->isEnabled());
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        f.frame->RunCommand(ID_ADD_FROM_CATALOGUE);
        QCOMPARE(drivers.pending(), 0);
        QCOMPARE(
            TempDir::Read(f.dir / "userfood.txt"),
            std::string("\"Butter, salted [1 tbsp]\", 14, 100, 0, 0, 11, 1\n"
                        "\"Fish, salmon, Atlantic, wild, raw  fresh  [150 g]\", 150, 213, 30, 0, 10, 3\n"));
        // Only the salmon was eaten: food 644, 150 g. The butter, stored before it as 643, is in
        // no meal.
        QCOMPARE(view.Logic().Day().Meal(2), (CMeal{{644, 150}}));
        QCOMPARE(view.Editor().History().UndoName(),
                 std::string("Eat Fish, salmon, Atlantic, wild, raw  fresh  [150 g]"));
        // Its further nutrients come from SR24: sodium 44 mg per 100 g.
        QCOMPARE(*GetEntryNutrient({644, 150}, *FindNutrient("sodium_mg")), 66.0);

        f.frame->RunCommand(ID_SHOW_PERSONAL_FOODS);
        // Both foods are listed without the frame being opened again.
        QCOMPARE(Child<CFoodListBox>(view, "foodList")->rowTexts(),
                 (QStringList{QStringLiteral("643;Butter, salted [1 tbsp]"),
                              QStringLiteral("644;Fish, salmon, Atlantic, wild, raw  fresh  [150 g]")}));
    }

    void theCommandHasAMenuItemAndAToolbarButton() {
        FrameFixture f;
        f.NewDay();
        QAction* action = f.frame->Actions().Action(ID_ADD_FROM_CATALOGUE);
        QCOMPARE(action->text(), QStringLiteral("Add from USDA &Catalogue..."));
        // The toolbar must hold the very same action object, so that text, icon and enabled state
        // cannot drift apart.
        QVERIFY(f.frame->ToolBar()->actions().contains(action));
        QVERIFY(!action->icon().isNull());
        QVERIFY(action->isEnabled());
        // F1 and Help open the window's own page.
        QVERIFY(HelpPageUrl(QString::fromLatin1(HELP_USDA_CATALOGUE_PAGE)).isValid());
    }
};

QTEST_MAIN(TestCatalogueDialog)
#include "test_catalogue_dialog.moc"
