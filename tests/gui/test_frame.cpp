// The frame: the two menus, the enabling rules of the commands, the toolbar
// lists, status prompts and dropped files.
#include "FrameTestSupport.h"

#include "core/analysis/AnalysisGoals.h"
#include "core/diet/DietFile.h"
#include "gui/app/FirstPaint.h"
#include "gui/app/StartupBanner.h"
#include "gui/app/ToolbarTable.h"
#include "gui/common/ModalRunner.h"
#include "gui/document/ZelDoc.h"
#include "gui/shell/CommandTable.h"

#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

using namespace zel;
using namespace zel::test;

namespace {

// Returns the titles with their ampersands, so the comparisons cover the access keys and the order
// of the menus too.
QStringList MenuTitles(CMainFrame& frame) {
    QStringList titles;
    for (QAction* action : frame.menuBar()->actions())
        titles << action->text();
    return titles;
}

// Reads the state as it stands and refreshes nothing, so a check also fails when a command or a
// view change forgot to update the actions.
bool Enabled(FrameFixture& f, int id) {
    return f.frame->Actions().Action(id)->isEnabled();
}

} // namespace

class FrameTest : public QObject {
    Q_OBJECT

private slots:
    void menusFollowTheDietWindows();
    void enablingFollowsTheCurrentMealAndTheClipboard();
    void checkAndTitleRules();
    void promptsAndKeys();
    void toolbarLists();
    void dialogsOpenFromBothMenus();
    void mouseOptionsApplyToEveryWindow();
    void droppedFilesOpen();
    void bannerGoesAtTheFirstKeyPress();
    void afterFirstPaintRunsOnceBehindThePaint();
};

void FrameTest::menusFollowTheDietWindows() {
    FrameFixture f;
    CDietWindow* window = f.NewDay();
    QCOMPARE(MenuTitles(*f.frame),
             QStringList({"&File", "Ed&it", "&Tools", "&Options", "Data&base", "&Personal Food Groups",
                          "Food &Pyramid", "&Window", "&Help"}));
    window->close();
    FrameFixture::FlushDeletes();
    // Once the last diet window is gone the menu bar shrinks from nine menus to three.
    QCOMPARE(MenuTitles(*f.frame), QStringList({"&File", "&Tools", "&Help"}));
    // The Tools items work without a diet window, and the document commands do not.
    QVERIFY(Enabled(f, ID_CALORIC_NEED));
    QVERIFY(Enabled(f, ID_CALORIC_EXPENDITURE));
    QVERIFY(Enabled(f, ID_MOUSE_OPTION));
    QVERIFY(Enabled(f, ID_APP_ABOUT));
    QVERIFY(!Enabled(f, ID_FILE_SAVE));
    QVERIFY(!Enabled(f, ID_EDIT_PASTE));
}

void FrameTest::enablingFollowsTheCurrentMealAndTheClipboard() {
    FrameFixture f;
    CZelView& view = f.NewDay()->View();
    // A new day has an empty meal and the clipboard holds no foods, so neither the commands that
    // take from the meal nor Paste have anything to work on.
    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_CLEAR, ID_EDIT_PASTE})
        QVERIFY(!Enabled(f, id));
    // Save is available for a new day even though nothing has been changed in it.
    QVERIFY(Enabled(f, ID_FILE_SAVE));

    view.ApplyChanges(view.Logic().AddFoodToMeal(0, 0));
    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_CLEAR})
        QVERIFY(Enabled(f, id));
    // Food in the meal does not enable Paste; that depends on the clipboard alone.
    QVERIFY(!Enabled(f, ID_EDIT_PASTE));

    // Cut empties the meal and fills the clipboard in one go, so the rules turn round: Cut goes
    // off and Paste comes on.
    f.frame->RunCommand(ID_EDIT_CUT);
    QVERIFY(view.Logic().Day().Meal(kBreakfast).empty());
    QVERIFY(!Enabled(f, ID_EDIT_CUT));
    QVERIFY(Enabled(f, ID_EDIT_PASTE));

    // An empty personal group has nothing to show.
    QVERIFY(!Enabled(f, ID_GROUP_SHOW));
}

void FrameTest::checkAndTitleRules() {
    FrameFixture f;
    f.NewDay();
    // The action is fetched once and kept, so the later checks also show that the command changes
    // this action and does not replace it.
    QAction* personal = f.frame->Actions().Action(ID_SHOW_PERSONAL_PERCENT);
    QVERIFY(personal->isCheckable());
    QVERIFY(!personal->isChecked());
    // One command has to reach three places: the check mark, the goals in the context, and the
    // stored setting that brings the choice back next time.
    f.frame->RunCommand(ID_SHOW_PERSONAL_PERCENT);
    QVERIFY(personal->isChecked());
    QVERIFY(f.context->Goals().UsePersonalPreference);
    QCOMPARE(f.Settings().GetSettingInt("Options", "Use PDA", 0), 1);

    QCOMPARE(f.frame->Actions().Action(ID_GENERATE_MENU)->text(), QStringLiteral("&Generate a random menu!"));
    // Written straight to the settings, without going through a dialog that could update the
    // title. The title is read again only after another day has been opened, which refreshes it.
    f.Settings().WriteSettingInt("Options", "Mascot calories", 1500);
    f.NewDay();
    QCOMPARE(f.frame->Actions().Action(ID_GENERATE_MENU)->text(),
             QStringLiteral("&Generate a 1500-Calorie menu!"));

    // Generating fills the day through the view and marks it modified.
    f.frame->RunCommand(ID_GENERATE_MENU);
    CDietWindow* window = f.frame->ActiveDietWindow();
    QVERIFY(window->Document().IsModified());
    QVERIFY(!window->Document().Day().IsEmpty());
    // The view keeps its own total. It must equal the total worked out afresh from the document's
    // day, otherwise the screen would show figures that do not belong to the generated menu.
    QCOMPARE(window->View().Logic().DayTotal(), GetDayNutrients(window->Document().Day()));
}

void FrameTest::promptsAndKeys() {
    FrameFixture f;
    // No day is opened here: the actions, with their prompts and keys, exist from the start and
    // not only once a diet window does.
    QAction* cut = f.frame->Actions().Action(ID_EDIT_CUT);
    QCOMPARE(cut->statusTip(), QStringLiteral("Move all foods from current meal to clipboard"));
    // The part after the tab is what a menu shows at the right as the key. It names only Ctrl+X,
    // while the action also answers to Shift+Del.
    QCOMPARE(cut->text(), QStringLiteral("Cu&t Meal\tCtrl+X"));
    QCOMPARE(cut->shortcuts(), QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+X")),
                                                    QKeySequence(QStringLiteral("Shift+Del"))}));
    QCOMPARE(f.frame->Actions().Action(ID_MOUSE_OPTION)->statusTip(),
             QStringLiteral("Set mouse button option for quick food amount input"));
    QCOMPARE(f.frame->Actions().Action(ID_FILE_CLOSE)->shortcut(), QKeySequence(Qt::Key_F4));
    // Goes through the whole command table, so a command added there without an action fails here,
    // with its number in the message.
    for (const CCommandInfo& command : AllCommands())
        QVERIFY2(f.frame->Actions().Action(command.id), qPrintable(QString::number(command.id)));
}

void FrameTest::toolbarLists() {
    // The argument is the screen height. A height of 600 already gives the full table of 46
    // entries, while 480 gives a shorter one of 40, so the same index may mean different things:
    // entry 17 is a button in one and a separator in the other.
    const auto tall = ToolbarTable(600);
    QCOMPARE(tall.size(), std::size_t{46});
    QCOMPARE(tall[17].id, static_cast<int>(ID_TARGET_HEART_RATE));
    QCOMPARE(tall[40].id, static_cast<int>(ID_CONTEXT_HELP));
    const auto small = ToolbarTable(480);
    QCOMPARE(small.size(), std::size_t{40});
    QCOMPARE(small[17].style, ToolbarStyle::kSeparator);
    QCOMPARE(small[34].id, static_cast<int>(ID_NUTRIENT_ANALYSIS));
    // Both lists end with the same group after a separator: Quick Add, More Nutrients, Today, then
    // the catalogue.
    for (const auto& list : {tall, small}) {
        // Counting from the end makes the same checks fit both lists in spite of their lengths.
        QCOMPARE(list[list.size() - 5].style, ToolbarStyle::kSeparator);
        QCOMPARE(list[list.size() - 4].id, static_cast<int>(ID_QUICK_ADD));
        QCOMPARE(list[list.size() - 3].id, static_cast<int>(ID_MORE_NUTRIENTS));
        QCOMPARE(list[list.size() - 3].image, 35);
        QCOMPARE(list[list.size() - 2].id, static_cast<int>(ID_FILE_TODAY));
        QCOMPARE(list[list.size() - 2].image, 36);
        QCOMPARE(list.back().id, static_cast<int>(ID_ADD_FROM_CATALOGUE));
        QCOMPARE(list.back().image, 37);
    }
    // Short screens get the classic small buttons, not the toolkit's larger default.
    QCOMPARE(ToolbarButtonSizes(600).button, QSize(24, 22));
    // The step lies between 600 and 601: the height of 600 still has the small buttons, though it
    // already has the full list. The picture size stays at 16 by 15 on both sides, so only the
    // frame around it grows.
    QCOMPARE(ToolbarButtonSizes(601).button, QSize(27, 26));
    QCOMPARE(ToolbarButtonSizes(480).image, QSize(16, 15));
    QCOMPARE(ToolbarButtonSizes(1080).image, QSize(16, 15));

    FrameFixture f;
    // The expected sizes come from the screen the test runs on, so the checks hold on a small
    // display as well as on a large one.
    const CToolbarSizes sizes = ToolbarButtonSizes(f.frame->screen()->geometry().height());
    QCOMPARE(f.frame->ToolBar()->iconSize(), sizes.image);
    int buttons = 0;
    for (QAction* action : f.frame->ToolBar()->actions())
        if (!action->isSeparator()) {
            ++buttons;
            QVERIFY(!action->toolTip().isEmpty());
            QVERIFY(!action->icon().isNull());
            // Measures the real button widget, because a style or a layout could still give it
            // another size than the one asked for.
            QCOMPARE(f.frame->ToolBar()->widgetForAction(action)->size(), sizes.button);
        }
    QCOMPARE(buttons, 33);
}

void FrameTest::dialogsOpenFromBothMenus() {
    FrameFixture f;
    const std::vector<int> commands = {ID_APP_ABOUT, ID_CALORIC_NEED, ID_CALORIC_EXPENDITURE,
                                       ID_MOUSE_OPTION};
    // Runs the four commands with a driver queued for each, which rejects the dialog as soon as it
    // opens, and returns the titles in the order they appeared. The drivers live only for one run,
    // so the second run starts with an empty list.
    const auto run = [&] {
        ScopedDialogDrivers drivers;
        for (std::size_t i = 0; i < commands.size(); ++i)
            drivers.push([](QDialog& dialog) { dialog.reject(); });
        for (int id : commands)
            f.frame->RunCommand(id);
        return drivers.titles();
    };
    const QStringList withoutWindow = run();
    QCOMPARE(withoutWindow.size(), 4);
    f.NewDay();
    // The same dialogs must open in the same order with and without a diet window, although the
    // menus they are reached from differ.
    QCOMPARE(run(), withoutWindow);
    // Cancelled dialogs store nothing new.
    QCOMPARE(f.Settings().GetSettingInt("Mouse Option", "Right", 9), 9);
}

void FrameTest::mouseOptionsApplyToEveryWindow() {
    // Both windows exist before the option changes, so the test shows that open windows pick it up
    // and not only those opened later.
    FrameFixture f;
    CZelView& first = f.NewDay()->View();
    CZelView& second = f.NewDay()->View();
    ScopedDialogDrivers drivers;
    drivers.push([](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Set Mouse Button Option"));
        auto* right = dialog.findChild<QComboBox*>(QStringLiteral("rightButtonKind"));
        QCOMPARE(right->currentText(), QStringLiteral("Ounce"));
        // The value serves both as the position in the box and as the number stored in the
        // settings, so the order of the box entries must match the constants.
        right->setCurrentIndex(kMouseGram);
        dialog.accept();
    });
    f.frame->RunCommand(ID_MOUSE_OPTION);
    QCOMPARE(f.Settings().GetSettingInt("Mouse Option", "Right", 0), kMouseGram);
    for (CZelView* view : {&first, &second}) {
        QMenu* menu = view->ShowAmountMenu(kRightButton, QPoint(10, 10));
        QVERIFY(menu);
        QCOMPARE(menu->actions().constFirst()->text(), QStringLiteral("10 g"));
        // The popup is closed before the next window shows its own.
        menu->close();
    }
}

void FrameTest::droppedFilesOpen() {
    FrameFixture f;
    SaveDietFile(f.dir / "dropped.qd", CDay());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(f.FilePath("dropped.qd"))});
    // The data is handed to the frame directly, without a drag over the window; what is tested is
    // that a local file address becomes an open day.
    f.frame->OpenDroppedFiles(data);
    QCOMPARE(f.frame->DietWindows().size(), std::size_t{1});
    QCOMPARE(f.frame->ActiveDietWindow()->Document().Title(), QStringLiteral("dropped.qd"));
}

void FrameTest::bannerGoesAtTheFirstKeyPress() {
    FrameFixture f;
    // The QPointer turns null when the banner is destroyed, so the test can watch an object that
    // deletes itself.
    QPointer<CStartupBanner> banner = new CStartupBanner(f.frame.get());
    banner->start();
    QVERIFY(banner->isVisible());
    // The key goes to the frame and not to the banner, so the banner has to notice keys meant for
    // other windows. Shift alone is enough, though it types nothing.
    QTest::keyClick(f.frame.get(), Qt::Key_Shift);
    // Waits with the event loop running, since the banner need not be gone by the time the key
    // press returns.
    QTRY_VERIFY(!banner);
}

void FrameTest::afterFirstPaintRunsOnceBehindThePaint() {
    // Counts its own paint events, so the callback can record how many had taken place when it
    // ran.
    struct CPainted : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    } window;
    window.resize(200, 100);
    window.show();
    int calls = 0;
    int paintsBefore = -1;
    CallAfterFirstPaint(window, [&] {
        ++calls;
        paintsBefore = window.paints;
    });
    // The call must not happen at once, even though the window has already been shown: the paint
    // comes only with the event loop.
    QCOMPARE(calls, 0);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(calls, 1);
    // A count above zero proves that the window had been painted before the callback ran. With a
    // call made too early it would be 0.
    QVERIFY(paintsBefore > 0);
    // Hiding and showing brings a fresh paint. The short wait gives a wrong second call time to
    // arrive before the count is checked again.
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    QCOMPARE(calls, 1);
}

QTEST_MAIN(FrameTest)
#include "test_frame.moc"
