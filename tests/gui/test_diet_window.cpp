// The diet window over a real frame: a day from a file, eating, amounts, the meal clipboard
// between windows, keys and the background colour.
#include "FrameTestSupport.h"

#include "core/diet/DietFile.h"
#include "core/pyramid/PyramidAnalysis.h"
#include "core/view/MealClipboard.h"
#include "gui/analysis/AnalysisPanel.h"
#include "gui/common/ModalRunner.h"
#include "gui/controls/ColorValue.h"
#include "gui/document/ZelDoc.h"
#include "gui/view/FoodListBox.h"
#include "gui/view/ViewLayout.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include <filesystem>

using namespace zel;
using namespace zel::test;

namespace {

// Expected values for food 0 at its 244 g serving. The eating test compares the food, meal and day
// figures with this one vector, and the day with twice it after a second cup.
const CNutrientVector kOneCupOfMilk(244, 149, 8, 11, 8);

// Returns the rows as the list stores them, such as "0;Milk [1 cup]", not in the form
// FoodRowDisplayText gives them for painting.
QStringList Rows(CZelView& view, const char* list) {
    return Child<CFoodListBox>(view, list)->rowTexts();
}

// Copies a fixture into the frame fixture's own folder, so a test never opens the shared file
// itself. copy_file is called without an overwrite option, so it throws if the target already
// exists; use each name once per FrameFixture.
QString CopyFixture(FrameFixture& f, const char* name) {
    const QString target = f.FilePath(name);
    std::filesystem::copy_file(std::filesystem::path(ZEL_FIXTURES_DIR) / "gui" / name, target.toStdString());
    return target;
}

} // namespace

// QtTest runs each private slot as a separate test. The class has no data members, and the tests
// that need a window build their own FrameFixture, so no test relies on another having run first.
class DietWindowTest : public QObject {
    Q_OBJECT

private slots:
    void dayFromFileShowsBreakfastRowsAndTheTotalsOfAllMeals();
    void eatingMilkFromTheFoodListAddsOneServing();
    void amountsFromTheFieldAndFromTheMousePopup();
    void deletingTheOnlyEntryEmptiesTheFoodColumn();
    void mealCopiedInOneWindowPastesIntoAnother();
    void enterPressesTheFocusedButtonAndAcceleratorsWinInTheAmountField();
    void backgroundIsYellowUntilAColourIsChosen();
    void layoutFollowsTheFontAndTheWindowSize();
    void firstWindowAsksForTheGoalsInOrderAndLaterWindowsDoNot();
    void theKeyboardAloneLogsAFood();
    void aGeneratedMenuDrawsThePyramidFigureInTheFoodColumn();
    void windowCommandsGiveDietWindowsTheirNormalSize();
};

void DietWindowTest::dayFromFileShowsBreakfastRowsAndTheTotalsOfAllMeals() {
    FrameFixture f;
    const QString path = CopyFixture(f, "three-meals.qd");
    CDietWindow* window = f.frame->OpenDocumentFile(path);
    QVERIFY(window);
    CZelView& view = f.View(window);
    // The same file is loaded a second time, outside the window, so the expected totals come from
    // the file's data and not from the view being tested.
    const CDay day = LoadDietFile(path.toStdString());

    QCOMPARE(Child<QComboBox>(view, "mealBox")->currentIndex(), 0);
    QCOMPARE(Rows(view, "mealList"), QStringList({"0;Milk [1 cup]", "2;Milk, dry, reconstituted [1 cup]"}));
    QCOMPARE(view.Logic().CurrentMealTotal(), GetMealNutrients(day.Meal(kBreakfast)));
    QCOMPARE(view.Logic().DayTotal(), GetDayNutrients(day));
    QCOMPARE(window->Document().Title(), QStringLiteral("three-meals.qd"));
    QVERIFY(!window->Document().IsModified());
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("Slimwell - three-meals.qd"));

    // The meal constant doubles as the combo box index, so the order of the box's items has to
    // match the meal constants.
    Child<QComboBox>(view, "mealBox")->setCurrentIndex(kDinner);
    QCOMPARE(Rows(view, "mealList").size(), 2);
    QCOMPARE(Rows(view, "mealList").constFirst(), QString::fromStdString(GetFoodName(100)));
    QCOMPARE(view.Logic().CurrentMealTotal(), GetMealNutrients(day.Meal(kDinner)));
    // Choosing another meal may change the meal total, but the day total has to stay what it was
    // at breakfast.
    QCOMPARE(view.Logic().DayTotal(), GetDayNutrients(day));

    // Opening the same file again shows the window it is in.
    QCOMPARE(f.frame->OpenDocumentFile(path), window);
    QCOMPARE(f.frame->DietWindows().size(), std::size_t{1});
}

void DietWindowTest::eatingMilkFromTheFoodListAddsOneServing() {
    FrameFixture f;
    CDietWindow* window = f.NewDay();
    CZelView& view = f.View(window);
    auto* foods = Child<CFoodListBox>(view, "foodList");
    QCOMPARE(foods->item(0)->text(), QStringLiteral("0;Milk [1 cup]"));
    // The stored row begins with the food id and a semicolon; the display text replaces that
    // prefix with a marker. Code that needs the id has to read the stored text.
    QCOMPARE(FoodRowDisplayText(foods->item(0)->text()), QStringLiteral("- Milk [1 cup]"));

    foods->setCurrentRow(0);
    QTest::mouseClick(Child<QPushButton>(view, "eatButton"), Qt::LeftButton);

    QCOMPARE(Rows(view, "mealList"), QStringList{"0;Milk [1 cup]"});
    // The new entry is selected straight away, which is why the amount field and the food values
    // below already describe it.
    QCOMPARE(Child<CFoodListBox>(view, "mealList")->selectedRow(), 0);
    QCOMPARE(Child<QLineEdit>(view, "amountEdit")->text(), QStringLiteral("244g"));
    QCOMPARE(view.Logic().FoodServingText(), std::string("1 unit "));
    QCOMPARE(view.Logic().FoodValues(), kOneCupOfMilk);
    QCOMPARE(view.Logic().CurrentMealTotal(), kOneCupOfMilk);
    QCOMPARE(view.Logic().DayTotal(), kOneCupOfMilk);
    QCOMPARE(window->Document().Day().Meal(kBreakfast), (CMeal{{0, 244}}));
    QVERIFY(window->Document().IsModified());
    QCOMPARE(f.frame->MessageText(),
             QStringLiteral("Caloric equivalence: 13 minutes of Aerobic dance, intense"));

    // A double click eats too.
    const QRect row = foods->visualItemRect(foods->item(0));
    // Item views take mouse input on their viewport, and visualItemRect uses viewport coordinates,
    // so the events go there and not to the list. The plain click and the double click together
    // may add just one entry, taking the meal from one row to two.
    QTest::mouseClick(foods->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(foods->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(Rows(view, "mealList").size(), 2);
    CNutrientVector twoCups = kOneCupOfMilk;
    twoCups += kOneCupOfMilk;
    QCOMPARE(view.Logic().DayTotal(), twoCups);
}

void DietWindowTest::amountsFromTheFieldAndFromTheMousePopup() {
    FrameFixture f;
    CZelView& view = f.View(f.NewDay());
    // The logic alters the day and returns what changed; ApplyChanges brings the controls up to
    // date from that. A test that calls the logic directly needs both halves, or the widgets would
    // still show the old state.
    view.ApplyChanges(view.Logic().AddFoodToMeal(CDietViewLogic::kFromFoodList, 0));
    auto* amount = Child<QLineEdit>(view, "amountEdit");

    // Only four digits are kept: 12345 becomes 1234, in the field as well as in the stored entry,
    // and the field adds the "g" once the amount is applied.
    amount->setText(QStringLiteral("12345"));
    QTest::mouseClick(Child<QPushButton>(view, "amountOkButton"), Qt::LeftButton);
    QCOMPARE(amount->text(), QStringLiteral("1234g"));
    QCOMPARE(view.Logic().Day().Meal(kBreakfast).at(0).amount, 1234);

    // The left button offers parts of a serving: ".5" of a 244 g cup is 122 g.
    QMenu* menu = view.ShowAmountMenu(kLeftButton, view.mapToGlobal(QPoint(5, 5)));
    QVERIFY(menu);
    QAction* half = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral(".5"))
            half = action;
    QVERIFY(half);
    half->trigger();
    menu->close();
    QCOMPARE(amount->text(), QStringLiteral("122g"));
    QCOMPARE(view.Logic().Day().Meal(kBreakfast).at(0).amount, 122);
    QCOMPARE(view.Logic().DayTotal(), GetDayNutrients(view.Logic().Day()));

    // The right button offers ounces; "Off" offers nothing.
    menu = view.ShowAmountMenu(kRightButton, view.mapToGlobal(QPoint(5, 5)));
    QVERIFY(menu);
    QCOMPARE(menu->actions().constFirst()->text(), QStringLiteral("1 oz."));
    menu->close();
    // The option is changed after the view was created and still takes effect, so the view must
    // look it up each time a menu is requested.
    f.context->MouseOptions().SetKind(kRightButton, kMouseOff);
    QVERIFY(!view.ShowAmountMenu(kRightButton, view.mapToGlobal(QPoint(5, 5))));
}

void DietWindowTest::deletingTheOnlyEntryEmptiesTheFoodColumn() {
    FrameFixture f;
    CZelView& view = f.View(f.NewDay());
    view.ApplyChanges(view.Logic().AddFoodToMeal(CDietViewLogic::kFromFoodList, 0));
    // isVisibleTo asks whether the picture would show if the view did, so the answer does not
    // depend on the frame being on screen. This first check makes the hidden state after the
    // delete a real change.
    QVERIFY(view.findChild<QWidget*>(QStringLiteral("foodGraphPicture"))->isVisibleTo(&view));

    // Delete acts on the selected entry, so a row is chosen explicitly before the click.
    Child<CFoodListBox>(view, "mealList")->setCurrentRow(0);
    QTest::mouseClick(Child<QPushButton>(view, "deleteButton"), Qt::LeftButton);

    QVERIFY(Rows(view, "mealList").isEmpty());
    QCOMPARE(view.Logic().CurrentMealTotal(), CNutrientVector());
    QVERIFY(!view.Logic().FoodColumnShown());
    QVERIFY(Child<QLineEdit>(view, "amountEdit")->text().isEmpty());
    for (const char* picture : {"fatNormalPicture", "fatWarningPicture", "foodGraphPicture"})
        QVERIFY(!view.findChild<QWidget*>(QString::fromLatin1(picture))->isVisibleTo(&view));
    // The caloric equivalence message belongs to the selected food and has to go away with it.
    QVERIFY(f.frame->MessageText().isEmpty());
}

void DietWindowTest::mealCopiedInOneWindowPastesIntoAnother() {
    FrameFixture f;
    CDietWindow* first = f.NewDay();
    QAction* copy = f.frame->Actions().Action(ID_EDIT_COPY);
    QAction* paste = f.frame->Actions().Action(ID_EDIT_PASTE);
    // With an empty meal and an empty clipboard there is nothing to copy or paste, so both
    // commands start disabled.
    QVERIFY(!copy->isEnabled());
    QVERIFY(!paste->isEnabled());

    f.View(first).ApplyChanges(f.View(first).Logic().AddFoodToMeal(CDietViewLogic::kFromFoodList, 0));
    QVERIFY(copy->isEnabled());
    // Adding the food marked the document as modified. Clearing the flag first lets the check
    // after the copy show that copying alone leaves the day unmodified.
    first->Document().SetModifiedFlag(false);
    f.frame->RunCommand(ID_EDIT_COPY);
    QVERIFY(!first->Document().IsModified());
    QCOMPARE(f.context->Clipboard().Meal(), (CMeal{{0, 244}}));

    CDietWindow* second = f.NewDay();
    QCOMPARE(f.frame->ActiveDietWindow(), second);
    // The command states follow the active window: the second window's breakfast is empty, so Copy
    // is off, while Paste is on because the clipboard belongs to the shared context and not to a
    // window.
    QVERIFY(!copy->isEnabled());
    QVERIFY(paste->isEnabled());
    f.frame->RunCommand(ID_EDIT_PASTE);
    // Pasting appends and does not replace, so two pastes give two rows. The clipboard still holds
    // its single entry afterwards and can be pasted again.
    f.frame->RunCommand(ID_EDIT_PASTE);
    QCOMPARE(Rows(f.View(second), "mealList"), QStringList({"0;Milk [1 cup]", "0;Milk [1 cup]"}));
    QVERIFY(second->Document().IsModified());
    QCOMPARE(f.context->Clipboard().Meal(), (CMeal{{0, 244}}));
    QCOMPARE(f.View(second).Logic().DayTotal(), GetDayNutrients(second->Document().Day()));
}

void DietWindowTest::enterPressesTheFocusedButtonAndAcceleratorsWinInTheAmountField() {
    FrameFixture f;
    CDietWindow* window = f.NewDay();
    CZelView& view = f.View(window);
    // Qt reports no focus widget until the application has an active window, so the focus checks
    // and key presses below have to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(f.frame.get()));
    auto* eat = Child<QPushButton>(view, "eatButton");
    QCOMPARE(QApplication::focusWidget(), eat);

    QTest::keyClick(eat, Qt::Key_Return);
    QCOMPARE(Rows(view, "mealList"), QStringList{"0;Milk [1 cup]"});

    auto* amount = Child<QLineEdit>(view, "amountEdit");
    amount->setFocus();
    // With text selected, a line edit would normally take Ctrl+C for itself. Selecting all of it
    // makes the next check meaningful: the meal must reach the clipboard even then.
    amount->selectAll();
    QTest::keyClick(amount, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(f.context->Clipboard().Meal(), (CMeal{{0, 244}}));

    // Ctrl+Z undoes the eat rather than the field's typing.
    amount->setText(QStringLiteral("50"));
    QTest::keyClick(amount, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Rows(view, "mealList").isEmpty());

    // Tab goes through the controls in their order, from "I Eat" on to "Delete".
    eat->setFocus();
    QTest::keyClick(eat, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Child<QPushButton>(view, "deleteButton"));
}

void DietWindowTest::backgroundIsYellowUntilAColourIsChosen() {
    FrameFixture f;
    CZelView& view = f.View(f.NewDay());
    // The pixel lies in the margin near the corner, where no control covers the background.
    QCOMPARE(view.grab().toImage().pixelColor(1, 1), QColor(255, 255, 0));

    ScopedDialogDrivers drivers;
    // The colour dialog is modal, so RunCommand does not return until it is closed. The driver
    // that will operate it has to be queued beforehand, and the later pending count of 0 shows
    // that the dialog really appeared.
    drivers.push([](QDialog& dialog) {
        auto& colours = static_cast<QColorDialog&>(dialog);
        QCOMPARE(colours.currentColor(), QColor(Qt::black));
        colours.setCurrentColor(QColor(0x12, 0x80, 0xC0));
        colours.accept();
    });
    f.frame->RunCommand(ID_SCREEN_COLOR);
    QCOMPARE(drivers.pending(), 0);
    // The colour is stored with red in the lowest byte and split into two 16-bit halves. 0x12,
    // 0x80, 0xC0 becomes 0x00C08012, so the high word is 0xC0 and the low word 0x8012. The cast on
    // the low word drops any sign extension, since 0x8012 does not fit a signed 16-bit value.
    QCOMPARE(f.Settings().GetSettingInt("Color", "View HW", 0), 0xC0);
    QCOMPARE(static_cast<std::uint16_t>(f.Settings().GetSettingInt("Color", "View LW", 0)), 0x8012);
    QCOMPARE(view.grab().toImage().pixelColor(1, 1), QColor(0x12, 0x80, 0xC0));
}

// Compute needs only metrics and a size, so the geometry is checked without a window and does not
// vary with the machine's fonts.
void DietWindowTest::layoutFollowsTheFontAndTheWindowSize() {
    CViewMetrics m;
    m.lineHeight = 16;
    m.averageCharWidth = 7;
    m.icon = QSize(32, 32);
    m.screenHeight = 1080;
    // Each half of the 1000 pixel width holds margin 8, list 413, gap 8, button 63 and margin 8,
    // which adds up to 500. That puts the second column's list at 508 and its buttons at 929.
    // Vertically the lists start at 8 + 24 + 8 = 40 and end at 568; the OK button and the sort
    // picture are aligned to that lower edge, 568 - 32 = 536.
    const CViewLayout v = CViewLayout::Compute(m, QSize(1000, 700));
    // h 8, bw 63, eh 24, cb 500 - 24 - 63, P 112, L 700 - 32 - 4 - 24 - 112.
    QCOMPARE(v.mealBox, QRect(8, 8, 413, 24));
    QCOMPARE(v.groupBox, QRect(508, 8, 413, 24));
    QCOMPARE(v.mealList, QRect(8, 40, 413, 528));
    QCOMPARE(v.foodList, QRect(508, 40, 413, 528));
    QCOMPARE(v.deleteButton, QRect(429, 40, 63, 32));
    QCOMPARE(v.amountOkButton, QRect(429, 536, 63, 32));
    QCOMPARE(v.amountField, QRect(429, 504, 63, 24));
    QCOMPARE(v.eatButton, QRect(929, 40, 63, 32));
    QCOMPARE(v.fatPictures, QRect(429, 80, 32, 32));
    QCOMPARE(v.foodGraph, QRect(461, 80, 32, 32));
    QCOMPARE(v.normalOrder, QRect(929, 8, 32, 32));
    QCOMPARE(v.reverseOrder, QRect(961, 8, 32, 32));
    QCOMPARE(v.sortAscending, QRect(929, 536, 32, 32));
    QCOMPARE(v.panel, QRect(0, 580, 1000, 120));

    // Too little room below "Delete": the fat pictures go under "I Eat", above the panel.
    const CViewLayout low = CViewLayout::Compute(m, QSize(1000, 300));
    // At height 300 the list is 300 - 32 - 4 - 24 - 112 = 128 high and ends at 168. Below "Delete"
    // the pictures would cover 80 to 112, but the amount field already starts at 104. They move to
    // the right column at y = 168 + 4 - 64 - 4 = 104. The + 1 is there because QRect::bottom() is
    // the last row inside the rectangle.
    QCOMPARE(low.fatPictures.topLeft(), QPoint(929, low.mealList.bottom() + 1 + 4 - 64 - 4));

    // Toolkit fields taller than one and a half lines push the lists down.
    m.minimumEditHeight = 30;
    // The top margin, the 30 pixel field and the gap give 8 + 30 + 8 = 46, where the usual 24
    // pixel field gave 40.
    QCOMPARE(CViewLayout::Compute(m, QSize(1000, 700)).mealList.top(), 46);
}

void DietWindowTest::firstWindowAsksForTheGoalsInOrderAndLaterWindowsDoNot() {
    // Passing false leaves the goal questions to be asked by the first window. Comparing the whole
    // vector checks their order as well as their wording.
    FrameFixture f(false);
    f.NewDay();
    QCOMPARE(f.ask->questions,
             (std::vector<std::string>{"caloric need", "intake preference", "caloric expenditure"}));
    QVERIFY(f.context->Goals().RequirementVector[kEnergy] > 0);
    f.NewDay();
    QCOMPARE(f.ask->questions.size(), std::size_t{3});
}

void DietWindowTest::theKeyboardAloneLogsAFood() {
    FrameFixture f;
    CZelView& view = f.View(f.NewDay());
    QVERIFY(QTest::qWaitForWindowActive(f.frame.get()));
    const QStringList stops = {"mealBox",   "groupBox",     "mealList",       "foodList",
                               "eatButton", "deleteButton", "amountOkButton", "amountEdit"};
    // Sends the key to whichever widget has the focus and records where the focus lands, once per
    // stop. After a full round the focus is back where it started, so the walks can be chained.
    const auto walk = [&](Qt::Key key) {
        QStringList seen;
        for (int i = 0; i < stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            seen << QApplication::focusWidget()->objectName();
        }
        return seen;
    };
    // Tab and Shift+Tab walk the same stops in opposite directions and stay in the window.
    auto* mealBox = Child<QComboBox>(view, "mealBox");
    mealBox->setFocus();
    // The starting control is not recorded until the focus returns to it, so the expected list
    // begins at groupBox and ends with mealBox. Going backwards, the plain reversed list already
    // ends with mealBox.
    QCOMPARE(walk(Qt::Key_Tab), stops.mid(1) + stops.mid(0, 1));
    QStringList backwards(stops.rbegin(), stops.rend());
    QCOMPARE(walk(Qt::Key_Backtab), backwards);

    // Lunch, the second group, its second food, eaten by Enter on the row.
    QCOMPARE(QApplication::focusWidget(), mealBox);
    QTest::keyClick(mealBox, Qt::Key_Down);
    // Two steps down from index 0 reach index 2, which must be kLunch for the meal checks below to
    // hold.
    QTest::keyClick(mealBox, Qt::Key_Down);
    QTest::keyClick(mealBox, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(Child<QComboBox>(view, "groupBox")->currentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Two Tabs are needed because the meal list lies between the group box and the food list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* foods = Child<CFoodListBox>(view, "foodList");
    QCOMPARE(QApplication::focusWidget(), foods);
    QTest::keyClick(foods, Qt::Key_Down);
    QCOMPARE(foods->selectedRow(), 1);
    QTest::keyClick(foods, Qt::Key_Return);
    // The expected id is read from the row's prefix, so the test does not depend on which food
    // happens to be second in the group.
    const std::uint16_t food = static_cast<std::uint16_t>(foods->item(1)->text().section(';', 0, 0).toInt());
    QCOMPARE(view.Logic().Day().Meal(kLunch).size(), std::size_t{1});
    QCOMPARE(view.Logic().Day().Meal(kLunch).at(0).foodId, food);

    // Alt+E eats at once, without the button's animated press.
    QTest::keyClick(foods, Qt::Key_E, Qt::AltModifier);
    // The size is checked with no waiting in between, so a press that only took effect after a
    // timer would fail here.
    QCOMPARE(view.Logic().Day().Meal(kLunch).size(), std::size_t{2});

    // Enter in the amount field applies it to the selected entry.
    auto* amount = Child<QLineEdit>(view, "amountEdit");
    // Walks on from wherever eating left the focus. The loop ends because the amount field is one
    // of the Tab stops checked above.
    while (QApplication::focusWidget() != amount)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("50"));
    QTest::keyClick(amount, Qt::Key_Return);
    // The entry eaten last is the selected one, so the amount goes to index 1 and not to the first
    // entry.
    QCOMPARE(view.Logic().Day().Meal(kLunch).at(1).amount, 50);
    QCOMPARE(amount->text(), QStringLiteral("50g"));
}

void DietWindowTest::aGeneratedMenuDrawsThePyramidFigureInTheFoodColumn() {
    FrameFixture f;
    // The calorie setting has to be in place before the menu is generated, because it determines
    // how much food the day gets.
    f.Settings().WriteSettingInt("Options", "Mascot calories", 2000);
    CZelView& view = f.View(f.NewDay());
    f.frame->RunCommand(ID_GENERATE_MENU);
    auto* panel = Child<CAnalysisPanel>(view, "analysisPanel");
    QVERIFY(panel->showsPyramidFigure());

    const QImage image = panel->grab().toImage();
    // The geometry comes from the panel itself and the bars from the same day, so the test
    // computes where each bar should be and then samples the grabbed image there.
    const CAnalysisPanelGeometry g = panel->geometryFor(panel->rect());
    const QRect cell = g.cellRect(1, 1);
    int drawn = 0;
    for (const CPyramidFigureBar& bar :
         PyramidFigureBars(GetAnalysisServings(view.Logic().Day()), cell.left(), cell.width())) {
        // In a bar only a few pixels wide the middle may fall on an edge, so its colour would not
        // be a reliable sample.
        if (bar.right - bar.left < 4)
            continue;
        const QPoint middle((bar.left + bar.right) / 2, g.cellRect(1, bar.row).center().y());
        QCOMPARE(image.pixelColor(middle), ColorFromValue(static_cast<std::int32_t>(bar.colour)));
        ++drawn;
    }
    // Without this count the test would pass even if every bar had been skipped and no pixel
    // compared.
    QVERIFY2(drawn >= 3, "a 2000-Calorie day has servings in several groups");

    // Selecting an entry shows its values in the column again.
    Child<QComboBox>(view, "mealBox")->setCurrentIndex(kBreakfast);
    Child<CFoodListBox>(view, "mealList")->setCurrentRow(0);
    QVERIFY(!panel->showsPyramidFigure());
    QVERIFY(view.Logic().FoodColumnShown());
}

void DietWindowTest::windowCommandsGiveDietWindowsTheirNormalSize() {
    FrameFixture f;
    CDietWindow* first = f.NewDay();
    CDietWindow* second = f.NewDay();
    QVERIFY(second->isMaximized());
    const QSize normal = f.View(first).sizeHint();
    const QSize least = f.View(first).minimumSizeHint();
    QVERIFY(least.width() < normal.width() && least.height() < normal.height());
    // Sizes are measured on the view, because the size hints describe the view and the window adds
    // its own frame around it.
    const auto viewSize = [&](CDietWindow* window) { return f.View(window).size(); };

    f.frame->RunCommand(ID_WINDOW_CASCADE);
    for (CDietWindow* window : {first, second}) {
        QVERIFY(!window->isMaximized());
        QCOMPARE(viewSize(window), normal);
    }
    QVERIFY(second->pos().x() > first->pos().x() && second->pos().y() > first->pos().y());

    // A window first shown maximised restores to the normal size.
    f.frame->RunCommand(ID_FILE_CLOSE);
    f.frame->RunCommand(ID_FILE_CLOSE);
    // Runs the pending deletions of the two closed windows, so that the next day opens as a first
    // window again.
    FrameFixture::FlushDeletes();
    CDietWindow* maximised = f.NewDay();
    QVERIFY(maximised->isMaximized());
    maximised->showNormal();
    QCOMPARE(viewSize(maximised), normal);

    // After Tile a new window comes at the normal size, and no window shrinks below the least.
    f.frame->RunCommand(ID_WINDOW_TILE_HORZ);
    // New windows normally open maximised, but once the windows have been tiled the new one has to
    // come at the normal size instead.
    CDietWindow* added = f.NewDay();
    QCOMPARE(viewSize(added), normal);
    // The request is deliberately far too small; the window has to stop at the view's minimum size
    // hint.
    added->resize(10, 10);
    QVERIFY(viewSize(added).width() >= least.width() && viewSize(added).height() >= least.height());
}

// Generates main() with an application object and runs the slots. The class is declared in a
// source file, so its moc output has to be included after it for the Q_OBJECT code to be built.
QTEST_MAIN(DietWindowTest)
#include "test_diet_window.moc"
