// Database > Save Meal as Recipe: the current meal becomes one personal food of some portions,
// shown per serving as it will be stored before OK writes it.
#include "FrameTestSupport.h"

#include "core/fooddb/FoodLookup.h"
#include "core/view/FoodListCommands.h"
#include "gui/common/ModalRunner.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace zel;
using namespace zel::test;

// Drives the save command through its dialog over a frame with a temporary data folder. Lunch
// prepares two personal foods and an empty, selected lunch; the tests add foods to it, queue a
// dialog driver and only then run the command, because the results are checked as soon as
// RunCommand returns. A pending count of zero proves that the dialog really opened. The outcome is
// read from userfood.txt as a whole and, after OK, from the food lookups as well.
class MealRecipeTest : public QObject {
    Q_OBJECT

private slots:
    void theDialogShowsAPortionAndOkAddsTheFood();
    void cancelAddsNothing();
};

namespace {

constexpr const char* kFoods = "\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\n"
                               "\"Cake [1 slice]\", 80, 300, 4, 40, 12, 1\n";

bool Enabled(FrameFixture& f, int id) {
    // The enabled flag is read only after a refresh, so it reflects the meal as it is now.
    f.frame->UpdateActions();
    return f.frame->Actions().Action(id)->isEnabled();
}

QStringList PerServing(QDialog& dialog) {
    QStringList texts;
    // The labels are found by number, in the column order of userfood.txt: weight first, then
    // energy and the rest. A missing label gives a null pointer here and ends the run.
    for (int k = 0; k < NUTRIENT_COUNT; ++k)
        texts << dialog.findChild<QLabel*>(QStringLiteral("perServing%1").arg(k))->text();
    return texts;
}

// A day whose lunch is a bowl of soup and a slice of cake: 380, 550, 18, 78, 17.
CDietWindow* Lunch(FrameFixture& f) {
    // The two lines become foods 643 and 644 in file order, so the next one saved is 645.
    f.dir.Write("userfood.txt", kFoods);
    CDietWindow* window = f.NewDay();
    CZelView& view = window->View();
    // Lunch is selected but still empty; the caller adds the foods it needs.
    view.ApplyChanges(view.Logic().SelectMeal(kLunch));
    return window;
}

} // namespace

void MealRecipeTest::theDialogShowsAPortionAndOkAddsTheFood() {
    FrameFixture f;
    CDietWindow* window = Lunch(f);
    CZelView& view = window->View();
    QVERIFY(!Enabled(f, ID_SAVE_MEAL_AS_RECIPE));
    // An amount of 0 adds one serving: 300 g of soup and 80 g of cake make the 380 expected in the
    // dialog.
    for (std::uint16_t id : {643, 644})
        view.ApplyChanges(view.Logic().AddFoodToMeal(id, 0));
    QVERIFY(Enabled(f, ID_SAVE_MEAL_AS_RECIPE));

    QMenu* database = nullptr;
    for (QAction* top : f.frame->menuBar()->actions())
        if (top->text() == QStringLiteral("Data&base"))
            database = top->menu();
    QVERIFY(database && database->actions().contains(f.frame->Actions().Action(ID_SAVE_MEAL_AS_RECIPE)));

    ScopedDialogDrivers drivers;
    // A QCOMPARE that fails in here leaves only this lambda, not the test function.
    drivers.push([](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save Meal as Recipe"));
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("introLabel"))->text().contains("2 foods"));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("nameEdit"));
        auto* unit = dialog.findChild<QLineEdit*>(QStringLiteral("unitEdit"));
        auto* portions = dialog.findChild<QSpinBox*>(QStringLiteral("portionsSpin"));
        auto* group = dialog.findChild<QComboBox*>(QStringLiteral("groupList"));
        auto* stored = dialog.findChild<QLabel*>(QStringLiteral("storedLabel"));
        QCOMPARE(unit->text(), QStringLiteral("1 serving"));
        QCOMPARE(portions->value(), 1);
        QCOMPARE(group->currentIndex(), 0);
        QCOMPARE(PerServing(dialog), QStringList({"380", "550", "18", "78", "17"}));
        QCOMPARE(stored->text(), QStringLiteral("Please enter a name for the recipe."));
        QVERIFY(!name->accessibleName().isEmpty() && !portions->accessibleName().isEmpty());

        // Without a name OK says why and writes nothing.
        ScopedDialogDrivers message;
        message.push([](QDialog& box) { box.accept(); });
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(message.pending(), 0);

        // The spin box is typed into as a user would; halves round up.
        portions->setFocus();
        // Without selecting the old 1 first, the typed 4 would be added to it instead of replacing
        // it.
        portions->selectAll();
        QTest::keyClicks(portions, QStringLiteral("4"));
        // A quarter of 380, 550, 18, 78, 17 is 95, 137.5, 4.5, 19.5, 4.25; the three halves go up
        // and the last goes down to 4.
        QCOMPARE(PerServing(dialog), QStringList({"95", "138", "5", "20", "4"}));
        name->setText(QStringLiteral("Soup \"and\" cake"));
        unit->setText(QStringLiteral("1 tray"));
        group->setCurrentIndex(2);
        // Each double quote in the name becomes a space, which gives two spaces on both sides of
        // "and"; the file itself puts the name in quotes.
        QCOMPARE(stored->text(), QStringLiteral("Stored as: Soup  and  cake [1 tray]"));
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    f.frame->RunCommand(ID_SAVE_MEAL_AS_RECIPE);
    QCOMPARE(drivers.pending(), 0);
    // Comparing the whole file shows that the old lines are untouched and exactly one is appended,
    // with the chosen list index 2 as its last field.
    QCOMPARE(TempDir::Read(f.dir / "userfood.txt"),
             std::string(kFoods) + "\"Soup  and  cake [1 tray]\", 95, 138, 5, 20, 4, 2\n");
    // At once a food of the lookups and the personal list; the meal is left as it was.
    QCOMPARE(GetFoodName(645), std::string("645;Soup  and  cake [1 tray]"));
    view.ApplyChanges(view.ListCommands().ShowPersonalFoods());
    QCOMPARE(view.Logic().FoodListRows().back(), std::string("645;Soup  and  cake [1 tray]"));
    QCOMPARE(view.Logic().Day().Meal(kLunch).size(), std::size_t{2});
}

void MealRecipeTest::cancelAddsNothing() {
    FrameFixture f;
    CZelView& view = Lunch(f)->View();
    view.ApplyChanges(view.Logic().AddFoodToMeal(643, 0));
    ScopedDialogDrivers drivers;
    drivers.push([](QDialog& dialog) {
        // With a valid name entered, only Cancel can be the reason that nothing is written.
        dialog.findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Soup"));
        dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    f.frame->RunCommand(ID_SAVE_MEAL_AS_RECIPE);
    QCOMPARE(drivers.pending(), 0);
    QCOMPARE(TempDir::Read(f.dir / "userfood.txt"), std::string(kFoods));
}

QTEST_MAIN(MealRecipeTest)
#include "test_meal_recipe.moc"
