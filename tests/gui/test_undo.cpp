// Undo and Redo in a diet window: the keys, the Edit menu's texts and the modified flag.
#include "FrameTestSupport.h"

#include "core/diet/DietFile.h"
#include "gui/analysis/AnalysisPanel.h"
#include "gui/app/MainFrame.h"
#include "gui/document/ZelDoc.h"
#include "gui/shell/CommandIds.h"
#include "gui/view/DietWindow.h"
#include "gui/view/FoodListBox.h"
#include "gui/view/ZelView.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

using namespace zel;
using namespace zel::test;

namespace {

// Renders the panel to pixels, so comparing two images checks what is drawn, not just the numbers
// behind it.
QImage PanelImage(CZelView& view) {
    return view.findChild<CAnalysisPanel*>(QStringLiteral("analysisPanel"))->grab().toImage();
}

} // namespace

// Both tests build their own FrameFixture, so no history or saved state passes from one to the
// other.
class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void keysUndoAndRedoAnEatWithThePanelTotals();
    void editMenuNamesTheChangeAndFollowsTheSavedState();
};

void UndoTest::keysUndoAndRedoAnEatWithThePanelTotals() {
    FrameFixture f;
    CDietWindow* window = f.NewDay();
    CZelView& view = f.View(window);
    // Qt matches shortcuts against the active window, so without this wait the key clicks below
    // could go unanswered.
    QVERIFY(QTest::qWaitForWindowActive(f.frame.get()));
    // Taken before anything is eaten, as the baseline that the first undo must bring back exactly.
    const QImage empty = PanelImage(view);
    QVERIFY(!Action(f, ID_EDIT_UNDO)->isEnabled());

    EatFirstFood(view);
    QVERIFY(PanelImage(view) != empty);
    QVERIFY(window->Document().IsModified());

    QTest::keyClick(f.frame.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(window->Document().Day().IsEmpty());
    QCOMPARE(PanelImage(view), empty);
    QVERIFY2(!window->Document().IsModified(), "back to the new day as it was");

    // The steps form a chain, each starting from the day the last one left. The day is empty after
    // Ctrl+Z, so Ctrl+Y brings the food back, Alt+Backspace removes it and Ctrl+Shift+Z brings it
    // back again. Nothing is saved here, so the modified flag is true exactly when the food is
    // there.
    struct {
        QKeyCombination key;
        bool eaten;
    } const steps[] = {
        {Qt::CTRL | Qt::Key_Y, true},
        {Qt::ALT | Qt::Key_Backspace, false},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, true},
    };
    for (const auto& step : steps) {
        QTest::keyClick(f.frame.get(), step.key.key(), step.key.keyboardModifiers());
        QCOMPARE(window->Document().Day().IsEmpty(), !step.eaten);
        // Compares the view's total with one computed afresh from the day, which would show a
        // total left over from before the key.
        QCOMPARE(view.Logic().DayTotal(), GetDayNutrients(window->Document().Day()));
        QCOMPARE(window->Document().IsModified(), step.eaten);
    }
    QVERIFY(PanelImage(view) != empty);
}

void UndoTest::editMenuNamesTheChangeAndFollowsTheSavedState() {
    FrameFixture f;
    CDietWindow* window = f.NewDay();
    CZelView& view = f.View(window);
    QAction* undo = Action(f, ID_EDIT_UNDO);
    QAction* redo = Action(f, ID_EDIT_REDO);
    QCOMPARE(undo->text(), QStringLiteral("&Undo\tCtrl+Z"));

    EatFirstFood(view);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo Eat Milk [1 cup]\tCtrl+Z"));

    f.prompts.saveFile = f.FilePath("monday.qd");
    f.frame->RunCommand(ID_FILE_SAVE);
    // A copy, because the document's own day changes with the clear and the undos below.
    const CDay saved = window->Document().Day();
    view.ApplyChanges(view.Editor().ClearDay());
    QCOMPARE(undo->text(), QStringLiteral("&Undo Clear Day\tCtrl+Z"));
    QVERIFY(window->Document().IsModified());

    // The history is now new day, Eat (saved), Clear Day. One undo lands on the saved state and
    // clears the flag; the second goes past it, so the flag is set again although nothing is left
    // to undo.
    f.frame->RunCommand(ID_EDIT_UNDO);
    QVERIFY2(!window->Document().IsModified(), "back to the saved day");
    QCOMPARE(window->Document().Day(), saved);
    QCOMPARE(redo->text(), QStringLiteral("&Redo Clear Day\tCtrl+Y"));
    f.frame->RunCommand(ID_EDIT_UNDO);
    QVERIFY2(window->Document().IsModified(), "the new day is not what was saved");
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo\tCtrl+Z"));

    // A reload from disk starts the history anew.
    window->Document().Reload();
    // The document held the empty new day just before, so a match here shows the food was read
    // back.
    QCOMPARE(window->Document().Day(), saved);
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    QVERIFY(!window->Document().IsModified());
}

QTEST_MAIN(UndoTest)
#include "test_undo.moc"
