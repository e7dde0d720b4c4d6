// What a screen reader finds: every control a person can reach has a name, in the main window and
// in every dialog; the painted controls say what they are and show their values; the Menu key on
// the meal list opens the serving menu.
#include "FrameTestSupport.h"

#include "core/calculators/HeartRateModel.h"
#include "gui/analysis/AnalysisPanel.h"
#include "gui/common/ModalRunner.h"
#include "gui/controls/Graph.h"
#include "gui/controls/SpinButton.h"
#include "gui/controls/ThreeDPanel.h"
#include "gui/shell/HelpPages.h"
#include "gui/shell/HelpWindow.h"
#include "gui/view/FoodListBox.h"
#include "gui/view/QuickAddPopup.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

using namespace zel;
using namespace zel::test;

namespace {

// Gives failure messages a handle on a control: its class name and its object name in quotes. The
// object name is empty for widgets that were never given one, so then only the class helps.
QString Describe(QWidget* w) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// The controls of `root` a person reaches (Tab, a click, or our painted controls, which a screen
// reader reviews) whose accessible name is empty.
QStringList UnnamedControls(QWidget* root) {
    QStringList bad;
    // findChildren returns descendants only, so the root is put in front to have its own name
    // checked as well.
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        // Hidden widgets do not count, so the result depends on what is on screen at the moment of
        // the call. Dialogs must be checked while they are open, and the main window once for each
        // mode whose controls matter.
        if (!w->isVisible())
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface)
            continue;
        const QAccessible::Role role = iface->role();
        // Buttons count even where they take no focus: the toolbar's are clicked and reviewed.
        const bool focusable = w->isEnabled() && !w->focusProxy() &&
                               (w->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(w));
        // These four roles need a name even when the widget is disabled or takes no focus, because
        // a value, picture or table read out without a name tells the listener nothing.
        const bool painted = role == QAccessible::SpinBox || role == QAccessible::ProgressBar ||
                             role == QAccessible::Graphic || role == QAccessible::Table;
        if (!focusable && !painted)
            continue;
        // A name made of spaces counts as missing, hence the trim before the test.
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            bad << Describe(w);
    }
    return bad;
}

// Opens each dialog of `commands` from the frame, checks its controls and closes it.
QStringList UnnamedInDialogs(FrameFixture& f, const std::vector<int>& commands) {
    QStringList bad;
    ScopedDialogDrivers drivers;
    for (int id : commands) {
        // The driver is queued before the command runs, because it has to act on the dialog while
        // RunCommand is still busy with it. Rejecting the dialog ends it without confirming
        // anything, so the next command starts from the same data.
        drivers.push([&bad, id](QDialog& d) {
            for (const QString& control : UnnamedControls(&d))
                bad << QStringLiteral("%1 (%2): %3").arg(d.windowTitle()).arg(id).arg(control);
            d.reject();
        });
        f.frame->RunCommand(id);
    }
    // A driver leaves the queue when a dialog takes it, so a remainder means that some command
    // opened nothing. Without this entry such a command would pass silently, as no control of its
    // dialog was ever looked at.
    if (drivers.pending() != 0)
        bad << QStringLiteral("%1 dialogs did not open").arg(drivers.pending());
    return bad;
}

// Ends the whole test program when the widget has no interface, so callers can use the result
// without a null check. QVERIFY would not do here, as it expands to a plain return and this
// function returns a value.
QAccessibleInterface* Iface(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(Describe(w)));
    return iface;
}

} // namespace

// The slots that need the program build their own FrameFixture, so the day, the meal and the
// options of one test do not reach the next. Only the graph summary test works on a bare control.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyReachableControlHasAName() {
        FrameFixture f;
        CZelView& view = f.View(f.NewDay());
        // A food in the meal gives the lists and the analysis panel something to show before the
        // names are collected.
        view.ApplyChanges(view.Logic().AddFoodToMeal(CDietViewLogic::kFromFoodList, 0));
        QCOMPARE(UnnamedControls(f.frame.get()), QStringList());
        // Search mode is checked separately because UnnamedControls skips what is hidden: each
        // pass sees only the controls of the mode that is showing.
        view.EnterSearchMode();
        QCOMPARE(UnnamedControls(f.frame.get()), QStringList());

        const std::vector<int> dialogs = {
            ID_WEIGHT_PLANNER,    ID_DESIRABLE_WEIGHT,  ID_BODY_MASS_INDEX,    ID_TARGET_HEART_RATE,
            ID_WEIGHT_TRACKER,    ID_DIET_TRACKER,      ID_CALORIC_NEED,       ID_CALORIC_EXPENDITURE,
            ID_INTAKE_PREFERENCE, ID_FAT_WARNING,       ID_CALORIE_OPTIONS,    ID_ADD_PERSONAL_FOOD,
            ID_MOUSE_OPTION,      ID_APP_ABOUT,         ID_REVIEW_GROUPS,      ID_PYRAMID_ANALYSIS,
            ID_CALORIC_ANALYSIS,  ID_NUTRIENT_ANALYSIS, ID_ADD_FROM_CATALOGUE, ID_SAVE_MEAL_AS_RECIPE};
        const QStringList unnamed = UnnamedInDialogs(f, dialogs);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));

        // The food's energy-share graphs, from the picture beside the panel.
        QStringList bad;
        ScopedDialogDrivers drivers;
        drivers.push([&bad](QDialog& d) {
            bad = UnnamedControls(&d);
            d.reject();
        });
        QTest::mouseClick(view.findChild<QWidget*>(QStringLiteral("foodGraphPicture")), Qt::LeftButton);
        // If the click opened no dialog, the list of unnamed controls would be empty and look like
        // success, so the used-up driver is checked first.
        QCOMPARE(drivers.pending(), 0);
        QCOMPARE(bad, QStringList());

        // The days report is a window of its own.
        f.frame->RunCommand(ID_DAYS_REPORT);
        auto* report = f.frame->findChild<QWidget*>(QStringLiteral("daysReportWindow"));
        QVERIFY(report);
        const QStringList inReport = UnnamedControls(report);
        QVERIFY2(inReport.isEmpty(), qPrintable(inReport.join(QLatin1Char('\n'))));

        CQuickAddPopup* quick = view.ShowQuickAdd();
        QVERIFY(quick);
        QCOMPARE(UnnamedControls(quick), QStringList());
    }

    void restoreDialogAndHelpWindowHaveNamesToo() {
        FrameFixture f;
        f.NewDay();
        const QString zip = QString::fromStdString((f.dir / "all.zip").string());
        QStringList bad;
        ScopedDialogDrivers drivers;
        // Answers a file dialog with the zip path. accept() is protected in QFileDialog, so it is
        // invoked by name through the slot that QDialog declares; the direct connection makes it
        // run before the driver returns.
        const auto choose = [zip](QDialog& d) {
            auto* files = qobject_cast<QFileDialog*>(&d);
            QVERIFY(files);
            files->selectFile(zip);
            QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection);
        };
        // The export opens two dialogs in turn, the file chooser and one that is simply accepted.
        // It has to run before the restore, which picks the same zip and needs it to exist.
        drivers.push(choose);
        drivers.push([](QDialog& d) { d.accept(); });
        f.frame->RunCommand(ID_EXPORT_ALL_DATA);
        drivers.push(choose);
        // The second dialog of the restore is the one under test. It is checked and then rejected
        // rather than accepted.
        drivers.push([&bad](QDialog& d) {
            bad << UnnamedControls(&d);
            d.reject();
        });
        f.frame->RunCommand(ID_RESTORE_BACKUP);
        QCOMPARE(drivers.pending(), 0);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));

        // Without a browser the page shows in the program's own help window.
        SetBrowserForTesting([](const QUrl&) { return false; });
        f.frame->RunCommand(ID_HELP);
        CHelpWindow* help = OpenHelpWindow();
        QVERIFY(help);
        const QStringList unnamed = UnnamedControls(help);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
        delete help;
        SetBrowserForTesting({});
    }

    void paintedControlsSayWhatTheyAreAndShowTheirValues() {
        FrameFixture f;
        CZelView& view = f.View(f.NewDay());
        view.ApplyChanges(view.Logic().AddFoodToMeal(CDietViewLogic::kFromFoodList, 0));

        // The panel: a table of five nutrients by Nutrient, Food, Meal, Day and % Goal.
        auto* panel = view.findChild<CAnalysisPanel*>(QStringLiteral("analysisPanel"));
        // The cells are addressed as (row, column), both from zero. Row 0 is the quantity, row 1
        // energy, row 2 protein and row 4 fat; column 0 holds the nutrient names, 1 the food, 2
        // the meal, 3 the day and 4 the goal percentage.
        QAccessibleInterface* table = Iface(panel);
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 5);
        QCOMPARE(cells->columnCount(), 5);
        QCOMPARE(cells->columnDescription(4), QStringLiteral("% Goal"));
        QCOMPARE(cells->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("Energy, Calories"));
        const CNutrientVector day = view.Logic().DayTotal();
        QCOMPARE(cells->cellAt(1, 3)->text(QAccessible::Name), QString::number(day[kEnergy]));
        // The fat row adds its share of energy to the value, and the goal column ends in a percent
        // sign, so the text is checked by its ending and not by an exact number.
        QVERIFY(cells->cellAt(4, 2)->text(QAccessible::Name).endsWith(QStringLiteral("% of energy")));
        QVERIFY(cells->cellAt(1, 4)->text(QAccessible::Name).endsWith(QLatin1Char('%')));
        QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name),
                 QString::fromStdString(view.Logic().FoodServingText()));
        QCOMPARE(table->child(0)->role(), QAccessible::ColumnHeader);
        // The children of the table start with the five column headers, followed by the cells row
        // by row. Cell (2, 3) is therefore child 5 + 2 * 5 + 3 = 18.
        QCOMPARE(table->indexOfChild(cells->cellAt(2, 3)), 5 + 2 * 5 + 3);
        QAccessibleTableCellInterface* cell = cells->cellAt(2, 3)->tableCellInterface();
        QVERIFY(cell);
        QCOMPARE(cell->rowHeaderCells().constFirst()->text(QAccessible::Name),
                 QStringLiteral("Protein, gram"));
        QCOMPARE(cell->columnHeaderCells().constFirst()->text(QAccessible::Name), QStringLiteral("Day"));

        // The spin buttons of a calculator: spin boxes whose value is the text beside them, with
        // actions that step it.
        ScopedDialogDrivers drivers;
        // Both drivers are queued before either command runs and are taken in order: this one
        // answers the heart rate dialog, the next one the body mass dialog.
        drivers.push([](QDialog& d) {
            auto* age = d.findChild<CSpinButton*>(QStringLiteral("s%1").arg(CHeartRateModel::kAgeSpin));
            QVERIFY(age);
            QAccessibleInterface* iface = Iface(age);
            QCOMPARE(iface->role(), QAccessible::SpinBox);
            QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Your age:"));
            const QString before = iface->text(QAccessible::Value);
            QVERIFY(!before.isEmpty());
            QCOMPARE(iface->valueInterface()->currentValue().toDouble(), before.toDouble());
            // The step must go through the accessible action, not a mouse click, and show up in
            // the text that is read out. An age of 40 would have to read 41 afterwards.
            iface->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
            QCOMPARE(iface->text(QAccessible::Value), QString::number(before.toInt() + 1));
            auto* pulse = d.findChild<CSpinButton*>(QStringLiteral("s%1").arg(CHeartRateModel::kPulseSpin));
            QVERIFY(Iface(pulse)->text(QAccessible::Value).endsWith(QStringLiteral("per 10 seconds")));
            auto* bar = d.findChild<CThreeDPanel*>();
            QAccessibleInterface* progress = Iface(bar);
            QCOMPARE(progress->role(), QAccessible::ProgressBar);
            // The numeric value and the spoken text are both held against the percentage the bar
            // paints, so the three cannot drift apart.
            QCOMPARE(progress->valueInterface()->currentValue().toInt(), bar->floodPercent());
            QCOMPARE(progress->text(QAccessible::Value), QStringLiteral("%1%").arg(bar->floodPercent()));
            d.reject();
        });
        drivers.push([](QDialog& d) {
            auto* graph = d.findChild<CGraph*>();
            QVERIFY(graph);
            QAccessibleInterface* iface = Iface(graph);
            QCOMPARE(iface->role(), QAccessible::Graphic);
            QVERIFY(!iface->text(QAccessible::Name).isEmpty());
            QCOMPARE(iface->text(QAccessible::Description), graph->summary());
            // A series of n points is listed with n - 1 commas between them, as in "Mon 170, Tue
            // 168.5" with two points and one comma. Further series or text can only add commas,
            // hence the lower bound.
            QVERIFY2(graph->summary().count(QLatin1Char(',')) >= graph->numPoints() - 1,
                     qPrintable(graph->summary()));
            d.reject();
        });
        f.frame->RunCommand(ID_TARGET_HEART_RATE);
        f.frame->RunCommand(ID_BODY_MASS_INDEX);
        QCOMPARE(drivers.pending(), 0);
    }

    void graphSummaryNamesEverySeriesAndPoint() {
        CGraph graph;
        graph.setProperty("GraphTitle", QStringLiteral("Weight"));
        // The counts come first because the writes after them rely on them: setting the same
        // property again moves on to the next place. The four values fill Ann's two points and
        // then Bob's two.
        graph.setProperty("NumSets", 2);
        graph.setProperty("NumPoints", 2);
        for (const char* label : {"Mon", "Tue"})
            graph.setProperty("LabelText", QString::fromLatin1(label));
        for (const char* legend : {"Ann", "Bob"})
            graph.setProperty("LegendText", QString::fromLatin1(legend));
        for (float v : {170.0f, 168.5f, 150.0f, 151.0f})
            graph.setProperty("GraphData", v);
        QCOMPARE(graph.summary(), QStringLiteral("Weight. Ann: Mon 170, Tue 168.5. Bob: Mon 150, Tue 151"));
    }

    void menuKeyOnTheMealListOpensTheServingMenu() {
        FrameFixture f;
        // With both mouse buttons switched off for the menu, it must still open from the keyboard.
        f.context->MouseOptions().SetKind(kLeftButton, kMouseOff);
        f.context->MouseOptions().SetKind(kRightButton, kMouseOff);
        CZelView& view = f.View(f.NewDay());
        auto* meal = view.findChild<CFoodListBox*>(QStringLiteral("mealList"));
        meal->setFocus();
        // Nothing selected: nothing opens.
        QTest::keyClick(meal, Qt::Key_Menu);
        QVERIFY(!view.findChild<QMenu*>(QStringLiteral("amountMenu")));

        view.ApplyChanges(view.Logic().AddFoodToMeal(CDietViewLogic::kFromFoodList, 0));
        QCOMPARE(meal->selectedRow(), 0);
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
              std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
            // The key press returns with the menu still open, so the menu can be found and driven
            // with further keys. Shift+F10 goes through the same steps as the Menu key.
            QTest::keyClick(meal, key, modifiers);
            auto* menu = view.findChild<QMenu*>(QStringLiteral("amountMenu"));
            QVERIFY(menu);
            QVERIFY(menu->isVisible());
            QCOMPARE(menu->actions().constFirst()->text(), QStringLiteral(".1"));
            // Down to ".5" and Enter: half a 244 g cup.
            QAction* half = nullptr;
            for (QAction* action : menu->actions())
                if (action->text() == QStringLiteral(".5"))
                    half = action;
            QVERIFY(half);
            menu->setActiveAction(half);
            QTest::keyClick(menu, Qt::Key_Return);
            // Carries out pending deletions before the next lookup by name, which could otherwise
            // find the closed menu instead of a newly opened one.
            FrameFixture::FlushDeletes();
            QCOMPARE(view.Logic().Day().Meal(kBreakfast).at(0).amount, 122);
            // Puts the full cup back. If the amount stayed at 122, the second round would pass
            // even if its menu changed nothing.
            view.ApplyChanges(view.Editor().ApplyAmount("244"));
        }
        // With no row selected the keyboard's current row gets the menu, and is selected.
        meal->setSelectedRow(-1);
        view.ApplyChanges(view.Logic().SelectMealEntry(-1));
        meal->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        QTest::keyClick(meal, Qt::Key_Menu);
        QVERIFY(view.findChild<QMenu*>(QStringLiteral("amountMenu")));
        QCOMPARE(meal->selectedRow(), 0);
        QCOMPARE(view.Logic().SelectedMealRow(), 0);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
