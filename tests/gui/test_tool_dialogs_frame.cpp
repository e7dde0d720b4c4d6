// The Tools and Food Pyramid commands of the frame: every Tools item opens its dialog from both
// menus over the working folder, the pyramid analysis needs food in the day and the calorie
// options retitle the menu command.
#include "FrameTestSupport.h"

#include "core/diet/DietFile.h"
#include "core/trackers/TrackerFiles.h"
#include "gui/common/DialogCaption.h"
#include "gui/common/ModalRunner.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace zel;
using namespace zel::test;

namespace {

// The action is dereferenced unchecked, so the id must belong to a command the frame has an action
// for.
bool Enabled(FrameFixture& f, int id) {
    return f.frame->Actions().Action(id)->isEnabled();
}

// The order matters: the test that opens these from both menus compares the dialog titles with a
// list written in the same order. A new tool needs its title at the matching place there.
const std::vector<int> kTools = {ID_WEIGHT_PLANNER,    ID_DESIRABLE_WEIGHT, ID_BODY_MASS_INDEX,
                                 ID_TARGET_HEART_RATE, ID_WEIGHT_TRACKER,   ID_DIET_TRACKER};

} // namespace

// RunCommand does not come back until the modal dialog it opens is closed, so each test queues a
// driver before running the command. The driver checks the dialog and closes it; the assertions
// after the call look at what is left behind.
class TestToolCommands : public QObject {
    Q_OBJECT

private slots:
    void everyDialogIsWideEnoughForItsCaption() {
        FrameFixture f;
        f.NewDay();
        std::vector<int> commands = kTools;
        commands.insert(commands.end(), {ID_CALORIC_NEED, ID_CALORIC_EXPENDITURE, ID_INTAKE_PREFERENCE,
                                         ID_FAT_WARNING, ID_CALORIE_OPTIONS, ID_ADD_PERSONAL_FOOD,
                                         ID_MOUSE_OPTION, ID_APP_ABOUT, ID_REVIEW_GROUPS});
        // Holds the queued drivers, records the titles of the dialogs opened and tells how many
        // drivers are still waiting.
        ScopedDialogDrivers drivers;
        for (int id : commands) {
            drivers.push([id](QDialog& d) {
                // The title is measured in bold. A caption width that is not larger than the bare
                // bold text leaves no room for the rest of the caption, so the second half of the
                // check keeps the first from passing on too small an estimate.
                QFont bold = d.font();
                bold.setBold(true);
                const int title = QFontMetrics(bold).horizontalAdvance(d.windowTitle());
                QVERIFY2(d.width() >= CaptionWidth(d) && CaptionWidth(d) > title,
                         qPrintable(QStringLiteral("%1 \"%2\": %3 < %4")
                                        .arg(id)
                                        .arg(d.windowTitle())
                                        .arg(d.width())
                                        .arg(CaptionWidth(d))));
                d.reject();
            });
            f.frame->RunCommand(id);
        }
        // A command that opened no dialog would leave its driver in the queue, and none of the
        // checks inside it would have run. This is what makes the loop prove something.
        QCOMPARE(drivers.pending(), 0);
        QVERIFY(drivers.titles().contains(QStringLiteral("CALORIC NEED and NUTRIENT REQUIREMENTS")));
        QVERIFY(drivers.titles().contains(QStringLiteral("Add Recipe or Food to Personal Database")));
    }

    // The files must be in the folder before any dialog opens, and the settings are read before
    // the first run so that the last comparison covers both runs.
    void toolsOpenTheSameDialogsFromBothMenus() {
        FrameFixture f;
        CDay day;
        SaveDietFile(f.dir / "monday.qd", day);
        CWeightTracker weights;
        weights.AddUser("Ann");
        SaveTrackerFile(f.dir / "wt.dat", weights);
        const std::string settingsBefore = TempDir::Read(f.SettingsPath());
        // Each call has its own drivers, so the returned titles cover one pass over the tools and
        // the two passes can be compared directly.
        const auto run = [&]() -> QStringList {
            ScopedDialogDrivers drivers;
            for (int id : kTools) {
                drivers.push([id](QDialog& d) {
                    // The planner and the trackers read the working folder.
                    if (id == ID_WEIGHT_PLANNER)
                        QCOMPARE(d.findChild<QListWidget*>(QStringLiteral("l129"))->item(0)->text(),
                                 QStringLiteral("monday.qd"));
                    if (id == ID_WEIGHT_TRACKER)
                        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("c1001"))->currentText(),
                                 QStringLiteral("Ann"));
                    if (id == ID_DIET_TRACKER)
                        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("c1013"))->currentText(),
                                 QStringLiteral("monday.qd"));
                    d.reject();
                });
                f.frame->RunCommand(id);
            }
            return drivers.titles();
        };
        // No day is open yet, so this shows that the tools do not depend on one.
        for (int id : kTools)
            QVERIFY(Enabled(f, id));
        const QStringList withoutWindow = run();
        QCOMPARE(withoutWindow, QStringList({"WEIGHT CONTROL PLANNER", "HEALTHY WEIGHT", "Body Mass Index",
                                             "Target Heart Rate", "Weight Tracker", "Diet Tracker"}));
        // An open day brings in the other menu; the second run must give the same titles in the
        // same order.
        f.NewDay();
        QCOMPARE(run(), withoutWindow);
        // Opening and rejecting the tools must leave no trace: the settings file is unchanged, and
        // the diet tracker, which found no file of its own, has not created one.
        QCOMPARE(TempDir::Read(f.SettingsPath()), settingsBefore);
        QVERIFY(!std::filesystem::exists(f.dir / "dt.dat"));
    }

    void pyramidAnalysisNeedsFoodInTheDay() {
        FrameFixture f;
        CZelView& view = f.NewDay()->View();
        QVERIFY(!Enabled(f, ID_PYRAMID_ANALYSIS));
        // AddFoodToMeal changes the day and its result goes to the view through ApplyChanges. The
        // command was disabled just before and is enabled just after, with no other step between.
        view.ApplyChanges(view.Logic().AddFoodToMeal(0, 488));
        QVERIFY(Enabled(f, ID_PYRAMID_ANALYSIS));
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Food Pyramid Analysis"));
            // The index counts from zero, so the third entry of the list is expected to be
            // preselected.
            QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("c1010"))->currentIndex(), 2);
            d.accept();
        });
        f.frame->RunCommand(ID_PYRAMID_ANALYSIS);
        QCOMPARE(drivers.pending(), 0);
    }

    // The text is checked before and after, since the later text alone would not show that the
    // dialog changed it.
    void calorieOptionsRetitleTheMenuCommand() {
        FrameFixture f;
        f.NewDay();
        QCOMPARE(f.frame->Actions().Action(ID_GENERATE_MENU)->text(),
                 QStringLiteral("&Generate a random menu!"));
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("e227"))->setText(QStringLiteral("1500"));
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        });
        f.frame->RunCommand(ID_CALORIE_OPTIONS);
        // One accepted value has to arrive in three places: the command text, the number held by
        // the context and the settings file, where it is stored as the text 1500.
        QCOMPARE(f.frame->Actions().Action(ID_GENERATE_MENU)->text(),
                 QStringLiteral("&Generate a 1500-Calorie menu!"));
        QCOMPARE(f.context->MenuCalorieTarget(), 1500);
        QCOMPARE(f.Settings().GetSettingText("Options", "Mascot calories", ""), std::string("1500"));
    }
};

// Builds main with an application object for the widgets. The moc include after it is needed
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestToolCommands)
#include "test_tool_dialogs_frame.moc"
