// The food list's search, sort and find over a real frame, hiding and the personal groups from the
// menus, and the two food database dialogs driven without blocking.
#include "FrameTestSupport.h"

#include "core/fooddb/FoodLookup.h"
#include "gui/common/ModalRunner.h"
#include "gui/view/FoodListBox.h"
#include "gui/view/PictureButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace zel;
using namespace zel::test;

namespace {

// The rows are read from the list at the moment of the call, so a kept result is a snapshot that
// can be compared with the list after a later command. A row reads "0;Milk [1 cup]": the food's
// number, a semicolon, then the name with its unit.
QStringList FoodRows(CZelView& view) {
    return Child<CFoodListBox>(view, "foodList")->rowTexts();
}

// The text must match exactly, accelerator marks included. Triggering an action from code does not
// close its menu, so that is done here. The return then ends the walk, as the action may have
// changed the menu. A failed check leaves only this function: the calling test is marked as failed
// but runs on.
void Trigger(QMenu* menu, const QString& text) {
    QVERIFY(menu);
    for (QAction* action : menu->actions())
        if (action->text() == text) {
            action->trigger();
            menu->close();
            return;
        }
    QFAIL(qPrintable("no item " + text));
}

} // namespace

class TestSearch : public QObject {
    Q_OBJECT

private slots:
    // One frame goes through the whole sequence, and each step builds on the rows the step before
    // it left in the list: a global search, a local search within its result, a search without a
    // match, and the way back to the food groups.
    void globalAndLocalSearchListTheMatches() {
        FrameFixture f;
        CZelView& view = f.View(f.NewDay());
        auto* field = Child<QLineEdit>(view, "searchEdit");
        QVERIFY(field->isHidden());
        f.frame->RunCommand(ID_SEARCH_BY_NAME);
        QVERIFY(!field->isHidden());
        QVERIFY(Child<QComboBox>(view, "groupBox")->isHidden());
        QVERIFY(!Child<CPictureButton>(view, "globalSearchPicture")->isHidden());
        QCOMPARE(field->text(), QStringLiteral("Enter text to be searched"));
        // The prompt is selected as a whole, so the first key typed replaces it.
        QCOMPARE(field->selectedText(), field->text());

        // Capitals on purpose: "MILK" has to find "Milk".
        field->setText(QStringLiteral("MILK"));
        QTest::mouseClick(Child<CPictureButton>(view, "globalSearchPicture"), Qt::LeftButton);
        const QStringList found = FoodRows(view);
        QVERIFY(found.contains(QStringLiteral("0;Milk [1 cup]")));
        QVERIFY(found.contains(QString::fromStdString(GetFoodName(16))));
        // The number before the semicolon and the unit from the bracket on are cut away first, so
        // "0;Milk [1 cup]" is tested as "Milk ". A row that had the word only in its unit would
        // fail here.
        for (const QString& row : found)
            QVERIFY2(
                row.section(';', 1).section('[', 0, 0).contains(QStringLiteral("milk"), Qt::CaseInsensitive),
                qPrintable(row));
        QCOMPARE(Child<CFoodListBox>(view, "foodList")->selectedRow(), 0);

        // The local search narrows the rows already listed. Each of its rows must therefore also
        // be in the global result, and there must be fewer of them, since "Milk [1 cup]" has no
        // chocolate in it.
        field->setText(QStringLiteral("chocolate"));
        QTest::mouseClick(Child<CPictureButton>(view, "localSearchPicture"), Qt::LeftButton);
        const QStringList local = FoodRows(view);
        QVERIFY(!local.isEmpty());
        QVERIFY(local.size() < found.size());
        for (const QString& row : local)
            QVERIFY(found.contains(row) && row.contains(QStringLiteral("chocolate"), Qt::CaseInsensitive));

        // The message comes over a list already emptied, not over the last search's rows.
        QStringList rowsBehindMessage = {QStringLiteral("not shown")};
        // The callback runs while the message is being given and notes what the list holds at that
        // moment. The starting value "not shown" tells a callback that was not called from one
        // that saw an empty list.
        f.ask->onMessage = [&] { rowsBehindMessage = FoodRows(view); };
        field->setText(QStringLiteral("zzqx"));
        // Return in the field starts a search just as a click on a picture does.
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(FoodRows(view).isEmpty());
        QCOMPARE(f.ask->messages.back(), std::string("No entry found!"));
        QCOMPARE(rowsBehindMessage, QStringList());
        // The callback writes to a local variable, so it is taken off before further commands run.
        f.ask->onMessage = nullptr;

        f.frame->RunCommand(ID_SHOW_FOOD_GROUPS);
        QVERIFY(field->isHidden());
        QCOMPARE(FoodRows(view).first(), QStringLiteral("0;Milk [1 cup]"));
    }

    // The menu texts carry the state under test: the hide and unhide items name the selected food,
    // and the item for the hidden foods counts them. The hiding has to last over a restart.
    void hidingRemovesTheRowAndShowAllHiddenListsItAfterARestart() {
        FrameFixture f;
        CZelView& view = f.View(f.NewDay());
        QCOMPARE(Action(f, ID_HIDE_SELECTED)->text(), QStringLiteral("&Hide: Milk [1 cup]"));
        QVERIFY(Action(f, ID_HIDE_SELECTED)->isEnabled());
        QVERIFY(!Action(f, ID_UNHIDE_SELECTED)->isEnabled());
        QVERIFY(!Action(f, ID_SHOW_HIDDEN)->isEnabled());
        QCOMPARE(Action(f, ID_SHOW_HIDDEN)->text(), QStringLiteral("Show all hi&dden foods (0 items)."));

        f.frame->RunCommand(ID_HIDE_SELECTED);
        QVERIFY(!FoodRows(view).contains(QStringLiteral("0;Milk [1 cup]")));
        // Hiding takes the row away and leaves no food selected, so the item loses the name and is
        // disabled until another row is chosen.
        QCOMPARE(Action(f, ID_HIDE_SELECTED)->text(), QStringLiteral("&Hide: No food selected!"));
        QVERIFY(!Action(f, ID_HIDE_SELECTED)->isEnabled());
        QCOMPARE(Action(f, ID_SHOW_HIDDEN)->text(), QStringLiteral("Show all hi&dden foods (1 item)."));

        f.Restart();
        // The restart comes with a new day and a view fetched anew; the checks from here on use
        // that one and no longer the earlier reference.
        CZelView& again = f.View(f.NewDay());
        QVERIFY(!FoodRows(again).contains(QStringLiteral("0;Milk [1 cup]")));
        QVERIFY(Action(f, ID_SHOW_HIDDEN)->isEnabled());
        f.frame->RunCommand(ID_SHOW_HIDDEN);
        QCOMPARE(FoodRows(again), QStringList{QStringLiteral("0;Milk [1 cup]")});
        // Unhide works on the selected row, so the one hidden food has to be selected before the
        // command is run.
        Child<CFoodListBox>(again, "foodList")->setCurrentRow(0);
        QCOMPARE(Action(f, ID_UNHIDE_SELECTED)->text(), QStringLiteral("&Unhide: Milk [1 cup]"));
        f.frame->RunCommand(ID_UNHIDE_SELECTED);
        // An unhidden food leaves the list of hidden foods at once, which here empties it. It is
        // back in first place when the groups are shown again.
        QVERIFY(FoodRows(again).isEmpty());
        f.frame->RunCommand(ID_SHOW_FOOD_GROUPS);
        QCOMPARE(FoodRows(again).first(), QStringLiteral("0;Milk [1 cup]"));
    }

    void theAddDialogAppendsALineAndTheFoodIsAtOnceListed() {
        FrameFixture f;
        CZelView& view = f.View(f.NewDay());
        // Milk goes into the meal first, and the dialog then opens with the figures 244 and 149
        // already filled in.
        view.ApplyChanges(view.Logic().AddFoodToMeal(CDietViewLogic::kFromFoodList, 0));
        ScopedDialogDrivers drivers;
        QString refused;
        // Filled in by the second driver, so it has to outlive both dialogs.
        drivers.push([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Add Recipe or Food to Personal Database"));
            QCOMPARE(Child<QLineEdit>(d, "value0")->text(), QStringLiteral("244"));
            QCOMPARE(Child<QLineEdit>(d, "value1")->text(), QStringLiteral("149"));
            QCOMPARE(Child<QComboBox>(d, "groupList")->currentIndex(), 6);
            // Quotation marks enclose the name in userfood.txt, so one inside it would end it
            // early. Each becomes a space: Milk "shake" with the unit "1 glass" is written as
            // "Milk  shake  [1 glass]", with two spaces in both places.
            Child<QLineEdit>(d, "nameEdit")->setText(QStringLiteral("Milk \"shake\""));
            Child<QLineEdit>(d, "unitEdit")->setText(QStringLiteral("1 glass"));
            // The index chosen here, 2, is also the last figure of the line checked below.
            Child<QComboBox>(d, "groupList")->setCurrentIndex(2);
            QTest::mouseClick(Child<QPushButton>(d, "addButton"), Qt::LeftButton);
            QCOMPARE(Child<QLineEdit>(d, "nameEdit")->text(), QStringLiteral("You have added 1 food entry."));
            // 5 is below the lower limit of 10, so this click opens a message box, which the
            // second driver closes while this one is still running. The name field keeps its count
            // of 1 entry: nothing was added.
            Child<QLineEdit>(d, "value0")->setText(QStringLiteral("5"));
            QTest::mouseClick(Child<QPushButton>(d, "addButton"), Qt::LeftButton);
            QCOMPARE(Child<QLineEdit>(d, "nameEdit")->text(), QStringLiteral("You have added 1 food entry."));
            QTest::mouseClick(Child<QPushButton>(d, "closeButton"), Qt::LeftButton);
        });
        drivers.push([&refused](QDialog& box) {
            refused = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            box.accept();
        });
        f.frame->RunCommand(ID_ADD_PERSONAL_FOOD);
        // The checks inside a driver count only if its dialog opened, so both drivers must have
        // been used up.
        QCOMPARE(drivers.pending(), 0);
        QCOMPARE(refused,
                 QStringLiteral("Please enter an integer between 10 and 9999.\n\nField: Weight (g)"));
        QCOMPARE(TempDir::Read(f.dir / "userfood.txt"),
                 std::string("\"Milk  shake  [1 glass]\", 244, 149, 8, 11, 8, 2\n"));

        f.frame->RunCommand(ID_SHOW_PERSONAL_FOODS);
        QCOMPARE(FoodRows(view), QStringList{QStringLiteral("643;Milk  shake  [1 glass]")});
        f.frame->RunCommand(ID_SEARCH_BY_NAME);
        Child<QLineEdit>(view, "searchEdit")->setText(QStringLiteral("shake"));
        QTest::mouseClick(Child<CPictureButton>(view, "globalSearchPicture"), Qt::LeftButton);
        // No restart lies between adding and searching. The new food comes after the other
        // matches, under the number 643 it also has in the personal list.
        QCOMPARE(FoodRows(view).last(), QStringLiteral("643;Milk  shake  [1 glass]"));
    }

    // Commands count the groups from 0, while names and widgets count from 1: ID_GROUP_SHOW + 2,
    // "Personal list 3", "count3", "name3" and "empty3" all belong to the same group.
    void personalGroupItemsAndTheRenameDialog() {
        FrameFixture f;
        CZelView& view = f.View(f.NewDay());
        QCOMPARE(Action(f, ID_GROUP_SHOW + 2)->text(), QStringLiteral("Personal list 3 (0 items)"));
        QVERIFY(!Action(f, ID_GROUP_SHOW + 2)->isEnabled());
        QVERIFY(!Action(f, ID_GROUP_ADD_MEAL)->isEnabled());
        f.frame->RunCommand(ID_GROUP_ADD_FOOD + 2);
        // A food that is already in the group cannot be added again, so adding and deleting swap
        // their enabled states.
        QVERIFY(!Action(f, ID_GROUP_ADD_FOOD + 2)->isEnabled());
        QVERIFY(Action(f, ID_GROUP_DELETE_FOOD + 2)->isEnabled());
        QCOMPARE(Action(f, ID_GROUP_SHOW + 2)->text(), QStringLiteral("Personal list 3 (1 item)"));

        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Rename Personal Food Groups"));
            QCOMPARE(Child<QLabel>(d, "count3")->text(), QStringLiteral("1"));
            QCOMPARE(Child<QLineEdit>(d, "name3")->text(), QStringLiteral("Personal list 3"));
            Child<QLineEdit>(d, "name3")->setText(QStringLiteral("Dairy"));
            QTest::mouseClick(Child<QPushButton>(d, "ok"), Qt::LeftButton);
        });
        f.frame->RunCommand(ID_REVIEW_GROUPS);
        QCOMPARE(drivers.pending(), 0);
        QCOMPARE(Action(f, ID_GROUP_SHOW + 2)->text(), QStringLiteral("Dairy (1 item)"));
        // The new name reaches both menus, with the count in one and without it in the other.
        QCOMPARE(Action(f, ID_GROUP_ADD_FOOD + 2)->text(), QStringLiteral("Dairy"));

        f.frame->RunCommand(ID_GROUP_SHOW + 2);
        QCOMPARE(FoodRows(view), QStringList{QStringLiteral("0;Milk [1 cup]")});

        drivers.push([](QDialog& d) {
            Child<QLineEdit>(d, "name3")->setText(QStringLiteral("Typed"));
            // Emptying a group takes effect at once and survives the reject below. The name typed
            // before it does not: the field goes back to "Dairy".
            QTest::mouseClick(Child<QPushButton>(d, "empty3"), Qt::LeftButton);
            QCOMPARE(Child<QLabel>(d, "count3")->text(), QStringLiteral("0"));
            QCOMPARE(Child<QLineEdit>(d, "name3")->text(), QStringLiteral("Dairy"));
            d.reject();
        });
        f.frame->RunCommand(ID_REVIEW_GROUPS);
        QVERIFY(!Action(f, ID_GROUP_SHOW + 2)->isEnabled());
    }

    void sortingShowsTheValuePopupAndFindSelectsTheEntry() {
        FrameFixture f;
        CZelView& view = f.View(f.NewDay());
        QVERIFY(!Action(f, ID_FIND_HIGHEST)->isEnabled());
        Trigger(view.ShowSortMenu(false), QStringLiteral("Energy"));
        QCOMPARE(Child<CPictureButton>(view, "sortDescendingPicture")->picture(),
                 ViewPicture::kSortDescendingShown);
        QCOMPARE(Child<CPictureButton>(view, "sortAscendingPicture")->picture(), ViewPicture::kSortAscending);
        const QStringList sorted = FoodRows(view);
        QCOMPARE(sorted.size(), 19);
        // The number in front of the semicolon leads back to the food's nutrients, taken for the
        // same amount of 100 for each food. Neighbours may be equal but must not rise.
        for (int i = 1; i < sorted.size(); ++i)
            QVERIFY(GetFoodNutrients(static_cast<std::uint16_t>(sorted[i - 1].section(';', 0, 0).toInt()),
                                     100)[kEnergy] >=
                    GetFoodNutrients(static_cast<std::uint16_t>(sorted[i].section(';', 0, 0).toInt()),
                                     100)[kEnergy]);

        Child<CFoodListBox>(view, "foodList")->setCurrentRow(0);
        // The popup is looked up by its object name. Checks further down expect to find none, so a
        // closed popup must really be deleted first, which is what FlushDeletes is for.
        auto* popup = view.findChild<QMenu*>(QStringLiteral("valuePopup"));
        QVERIFY(popup);
        QCOMPARE(popup->actions().size(), 2);
        QCOMPARE(popup->actions()[0]->text(), QStringLiteral("Energy:"));
        QVERIFY(popup->actions()[1]->text().endsWith(QStringLiteral(" Cal")));
        popup->close();
        FrameFixture::FlushDeletes();

        // A double click on a sorted row eats it; the value popup of its first click waits out
        // the double-click time and then does not open.
        auto* foods = Child<CFoodListBox>(view, "foodList");
        // The item's rectangle is in viewport coordinates, so the clicks go to the viewport and
        // not to the list itself.
        const QPoint row1 = foods->visualItemRect(foods->item(1)).center();
        QTest::mouseClick(foods->viewport(), Qt::LeftButton, {}, row1);
        QVERIFY(!view.findChild<QMenu*>(QStringLiteral("valuePopup")));
        QTest::mouseDClick(foods->viewport(), Qt::LeftButton, {}, row1);
        QCOMPARE(Child<CFoodListBox>(view, "mealList")->rowTexts(), QStringList{sorted[1]});
        // Waits a little longer than the double-click time, so that a popup still pending would
        // have opened by now.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QVERIFY(!view.findChild<QMenu*>(QStringLiteral("valuePopup")));
        // A single click shows it once the double-click time has passed.
        QTest::mouseClick(foods->viewport(), Qt::LeftButton, {},
                          foods->visualItemRect(foods->item(2)).center());
        QTRY_VERIFY(view.findChild<QMenu*>(QStringLiteral("valuePopup")));
        view.findChild<QMenu*>(QStringLiteral("valuePopup"))->close();
        FrameFixture::FlushDeletes();
        // Removes the food eaten by the double click, so that the one added next is the meal's
        // single entry, in row 0.
        view.ApplyChanges(view.Logic().ClearMeal());
        // Qt reports a focus widget only for an active window, and the last check below needs one
        // after the popups.
        QApplication::setActiveWindow(f.frame.get());

        view.ApplyChanges(view.Logic().AddFoodToMeal(CDietViewLogic::kFromFoodList, 0));
        // The food is in breakfast and dinner is shown, so the find has to change the meal as well
        // as select the row.
        view.ApplyChanges(view.Logic().SelectMeal(kDinner));
        QVERIFY(Action(f, ID_FIND_HIGHEST)->isEnabled());
        f.frame->RunCommand(ID_FIND_HIGHEST);
        Trigger(view.findChild<QMenu*>(QStringLiteral("findMenu")), QStringLiteral("Protein"));
        QCOMPARE(Child<QComboBox>(view, "mealBox")->currentIndex(), int(kBreakfast));
        QCOMPARE(Child<CFoodListBox>(view, "mealList")->selectedRow(), 0);
        QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(view, "amountEdit"));
    }
};

QTEST_MAIN(TestSearch)
#include "test_search.moc"
