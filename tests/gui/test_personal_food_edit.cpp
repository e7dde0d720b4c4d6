// Edit Personal Food and Delete Personal Food from the Database menu, with days open that use the
// food: the dialog counts them and every one of them is summed again.
#include "FrameTestSupport.h"

#include "core/catalogue/FoodSources.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/view/FoodListCommands.h"
#include "core/view/PersonalFoodEdit.h"
#include "gui/common/ModalRunner.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace zel;
using namespace zel::test;

// Edits, deletes and unlinks personal foods through their dialogs while three days are open. Days
// sets up the shared scene, SelectRow picks the food the command will act on, and a queued driver
// then answers the dialog. Drivers are used up in the order pushed and have to be queued before
// RunCommand, since the checks follow as soon as it returns. Results are read from the files on
// disk and from the totals of days that are not active, which shows that a change reaches more
// than the window it was made in.
class PersonalFoodEditTest : public QObject {
    Q_OBJECT

private slots:
    void editCorrectsEveryOpenDay();
    void deleteLeavesTheIdTakenAndTheListsWithoutIt();
    void aLinkedFoodKeepsItsSourceUnlessUnticked();
};

namespace {

bool Enabled(FrameFixture& f, int id) {
    // Selecting a row here does not refresh the actions, so they are brought up to date before the
    // flag is read.
    f.frame->UpdateActions();
    return f.frame->Actions().Action(id)->isEnabled();
}

// Two days that eat food 644 and one that does not; the last one (active) lists the personal foods.
struct Days {
    // The foods get the ids 643 and 644 in file order. The last day opened is the active one, so
    // the commands act on its list.
    explicit Days(FrameFixture& f) {
        f.dir.Write("userfood.txt", "\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\n"
                                    "\"Cake [1 slice]\", 80, 300, 4, 40, 12, 1\n");
        for (CDietWindow*& window : windows)
            window = f.NewDay();
        // 160 g is two servings of 80 g, so each of these days starts with an energy of 2 * 300 =
        // 600.
        for (int k : {0, 1})
            windows[k]->View().ApplyChanges(windows[k]->View().Logic().AddFoodToMeal(644, 160));
        CZelView& active = windows[2]->View();
        active.ApplyChanges(active.ListCommands().ShowPersonalFoods());
    }
    // Plain pointers that Days does not own; they are valid only while the windows stay open in
    // the fixture's frame.
    CDietWindow* windows[3] = {};
};

// Rows count from 0 in the personal list, so row 1 is the cake, food 644; -1 selects nothing.
void SelectRow(CDietWindow* window, int row) {
    window->View().Logic().SelectFoodRow(row);
}

} // namespace

void PersonalFoodEditTest::editCorrectsEveryOpenDay() {
    FrameFixture f;
    Days days(f);
    SelectRow(days.windows[2], -1);
    QVERIFY(!Enabled(f, ID_EDIT_PERSONAL_FOOD));
    SelectRow(days.windows[2], 1);
    QVERIFY(Enabled(f, ID_EDIT_PERSONAL_FOOD));
    QVERIFY(Enabled(f, ID_DELETE_PERSONAL_FOOD));

    ScopedDialogDrivers drivers;
    drivers.push([](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Personal Food"));
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("nameEdit"))->text(), QStringLiteral("Cake"));
        // The third day is open as well but does not eat the cake, so it is not counted.
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("openDaysLabel"))->text().startsWith("2 open days"));
        // A refused value keeps the dialog open and writes nothing.
        auto* energy = dialog.findChild<QLineEdit*>(QStringLiteral("value1"));
        energy->setText(QStringLiteral("x"));
        // The message box opens on top of this dialog and gets a queue of its own, leaving the
        // outer one as it is.
        ScopedDialogDrivers message;
        message.push([](QDialog& box) { box.accept(); });
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        QVERIFY(dialog.isVisible());
        energy->setText(QStringLiteral("400"));
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    f.frame->RunCommand(ID_EDIT_PERSONAL_FOOD);
    QCOMPARE(drivers.pending(), 0);
    // Only the energy changes. The line keeps its place, and with it the food keeps its id.
    QCOMPARE(TempDir::Read(f.dir / "userfood.txt"),
             std::string("\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\n"
                         "\"Cake [1 slice]\", 80, 400, 4, 40, 12, 1\n"));
    // Two servings at the new 400 make 800, up from 600, in both days although neither is active.
    for (int k : {0, 1})
        QCOMPARE(days.windows[k]->View().Logic().DayTotal()[kEnergy], 800);
}

void PersonalFoodEditTest::deleteLeavesTheIdTakenAndTheListsWithoutIt() {
    FrameFixture f;
    Days days(f);
    // Sets a group bit on the cake first; without it, the later check for a word of 0 would prove
    // nothing about the deletion.
    f.context->Attributes().TestAttribute(644, PersonalGroupBit(2), kAttrSet);
    SelectRow(days.windows[2], 1);

    ScopedDialogDrivers drivers;
    // Declining the question has to leave the food as it was, both in the count and in its deleted
    // flag.
    drivers.push([](QDialog& dialog) { dialog.reject(); });
    f.frame->RunCommand(ID_DELETE_PERSONAL_FOOD);
    QCOMPARE(f.context->PersonalFoods().GetPersonalFoodCount(), 2);
    // The index counts from 0 among the personal foods, so 1 is food 644.
    QVERIFY(!f.context->PersonalFoods().Food(1)->deleted);

    drivers.push([](QDialog& dialog) {
        // The cast gives null for any other kind of dialog, which the check below catches before
        // the button is used.
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        QVERIFY(box && box->text().contains("2 open days"));
        box->button(QMessageBox::Yes)->click();
    });
    f.frame->RunCommand(ID_DELETE_PERSONAL_FOOD);
    // The line is blanked, not removed. Ids follow the position in the file, so taking it out
    // would give its id to a different food.
    QCOMPARE(TempDir::Read(f.dir / "userfood.txt"), std::string("\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\n"
                                                                "\"(deleted) []\", 0, 0, 0, 0, 0, NA \n"));
    QCOMPARE(f.context->Attributes().Word(644), std::uint16_t{0});
    // A deleted food weighs 1 whatever the amount, and has no energy.
    QCOMPARE(days.windows[0]->View().Logic().DayTotal()[kEnergy], 0);
    // The lists were filled again: nothing is selected, so there is nothing to edit.
    QVERIFY(!Enabled(f, ID_DELETE_PERSONAL_FOOD));
    CZelView& active = days.windows[2]->View();
    active.ApplyChanges(active.ListCommands().ShowPersonalFoods());
    // Only the list leaves the deleted food out; its line in the file remains.
    QCOMPARE(active.Logic().FoodListRows(), std::vector<std::string>{"643;Soup [1 bowl]"});
}

void PersonalFoodEditTest::aLinkedFoodKeepsItsSourceUnlessUnticked() {
    FrameFixture f;
    Days days(f);
    // Links the soup to a catalogue food at the 300 g of its serving. The record goes to
    // userfood-sources.tsv, although the path given is that of userfood.txt.
    AppendFoodSource(f.dir / "userfood.txt",
                     {643, FoodSourceKind::kCatalogue, 1001, 300, 0, {}, "Soup [1 bowl]"});
    // Gives null when the dialog has no such box, so the same lookup serves to check that it is
    // absent.
    const auto keepBox = [](QDialog& dialog) {
        return dialog.findChild<QCheckBox*>(QStringLiteral("keepSourceCheck"));
    };
    ScopedDialogDrivers drivers;
    // A food without a source has no tick box.
    SelectRow(days.windows[2], 1);
    drivers.push([&](QDialog& dialog) {
        QVERIFY(!keepBox(dialog));
        dialog.reject();
    });
    f.frame->RunCommand(ID_EDIT_PERSONAL_FOOD);

    // Kept by default: the renamed food still has its catalogue food, at the new serving weight.
    SelectRow(days.windows[2], 0);
    drivers.push([&](QDialog& dialog) {
        QCheckBox* keep = keepBox(dialog);
        QVERIFY(keep && keep->isChecked());
        QCOMPARE(keep->text(), QStringLiteral("&Keep its USDA values for further nutrients"));
        QVERIFY(!keep->accessibleName().isEmpty());
        dialog.findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Pea soup"));
        // value0 is the serving weight, as value1 is the energy; this changes 300 g to 250.
        dialog.findChild<QLineEdit*>(QStringLiteral("value0"))->setText(QStringLiteral("250"));
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    f.frame->RunCommand(ID_EDIT_PERSONAL_FOOD);
    // Also covers the first driver, whose run was not checked separately.
    QCOMPARE(drivers.pending(), 0);
    std::optional<CFoodSource> source = LivePersonalFoodSource(f.context->PersonalFoods(), 643);
    // The catalogue number survives the renaming, while the grams follow the new serving weight.
    QVERIFY(source && source->ndb == 1001 && source->grams == 250);

    // Unticked: the link is dropped and the next edit offers none.
    CZelView& active = days.windows[2]->View();
    // The list is filled again with the new name before its first row is selected.
    active.ApplyChanges(active.ListCommands().ShowPersonalFoods());
    SelectRow(days.windows[2], 0);
    drivers.push([&](QDialog& dialog) {
        keepBox(dialog)->setChecked(false);
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    f.frame->RunCommand(ID_EDIT_PERSONAL_FOOD);
    QCOMPARE(drivers.pending(), 0);
    QVERIFY(!LivePersonalFoodSource(f.context->PersonalFoods(), 643));
    // Dropping the link is itself recorded, as a last line with "none", two empty fields and the
    // current name.
    QVERIFY(TempDir::Read(f.dir / "userfood-sources.tsv").ends_with("643\tnone\t\t\tPea soup [1 bowl]\n"));
    active.ApplyChanges(active.ListCommands().ShowPersonalFoods());
    SelectRow(days.windows[2], 0);
    drivers.push([&](QDialog& dialog) {
        QVERIFY(!keepBox(dialog));
        dialog.reject();
    });
    f.frame->RunCommand(ID_EDIT_PERSONAL_FOOD);
    QCOMPARE(drivers.pending(), 0);
}

QTEST_MAIN(PersonalFoodEditTest)
#include "test_personal_food_edit.moc"
