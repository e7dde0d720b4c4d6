// The weight and diet tracker dialogs driven through their widgets, each over a temporary
// working folder: what they show, the quick-add popup, that OK saves the file, that the close box
// saves nothing, and the model's messages for damaged files and failed saves.
#include "core/trackers/TrackerFiles.h"
#include "gui/DialogProbes.h"
#include "gui/common/ModalRunner.h"
#include "gui/controls/Graph.h"
#include "gui/controls/ThreeDPanel.h"
#include "gui/trackers/TrackerDialogs.h"
#include "support/DayFiles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

using namespace zel;
using namespace zel::test;

namespace {

// Child widgets are found by object name, a letter for the kind followed by the control number: e
// for edit boxes, c for lists, b for buttons, p for panels and g for the graph. Edit(d, 1003)
// looks for "e1003". A wrong number gives a null pointer, which the callers do not check.
QLineEdit* Edit(QWidget& d, int id) {
    return d.findChild<QLineEdit*>(QStringLiteral("e%1").arg(id));
}
QComboBox* List(QWidget& d, int id) {
    return d.findChild<QComboBox*>(QStringLiteral("c%1").arg(id));
}
CGraph* GraphOf(QWidget& d) {
    return d.findChild<CGraph*>(QStringLiteral("g1000"));
}
// Searching for a plain QWidget finds the control whatever its button class is.
bool Enabled(QWidget& d, int id) {
    return d.findChild<QWidget*>(QStringLiteral("b%1").arg(id))->isEnabled();
}

// The text goes in as key presses and not through setText, so validators and edit signals act as
// they do for a user. The box is cleared first because the keys would otherwise be added to what
// it holds.
void Type(QWidget& d, int id, const QString& text) {
    Edit(d, id)->clear();
    QTest::keyClicks(Edit(d, id), text);
}

// The tracker type has to be named by the caller, as it cannot be deduced from the path.
template <typename Tracker> Tracker Load(const std::filesystem::path& path) {
    Tracker tracker;
    LoadTrackerFile(path, tracker);
    return tracker;
}

// Writes a file with the single user Ann. AddUser returns the index that GetAt needs, and the
// assignment goes through to the entry inside the tracker.
void WriteWeights(const std::filesystem::path& path, const std::vector<std::uint16_t>& weights) {
    CWeightTracker tracker;
    tracker.GetAt(tracker.AddUser("Ann")).m_values = weights;
    SaveTrackerFile(path, tracker);
}

} // namespace

// The Run functions block until their dialog closes, so the whole session is queued beforehand.
// Drivers are used up in the order in which dialogs open: a message raised by a click inside a
// dialog needs its Answer queued after that dialog's driver, and one raised before the dialog
// appears needs it queued in front. The Run functions return true when the dialog ends through OK
// and false when it is rejected; what was stored is checked by reading the file again.
class TestTrackerDialogs : public QObject {
    Q_OBJECT

private slots:
    void weightTrackerRecordsWeighingsAndSavesOnOk() {
        test::TempDir dir;
        QStringList messages;
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Weight Tracker"));
            QCOMPARE(List(d, 1001)->count(), 0);
            QCOMPARE(TextOf(d, 1011), QString());
            QCOMPARE(List(d, 1002)->currentText(), QStringLiteral("Line"));
            QCOMPARE(GraphOf(d)->graphType(), 6);
            // With an empty folder these buttons start out enabled even though there is no user.
            // They follow the data only after the first change.
            for (int id : {1004, 1005, 1006, 1007, 136})
                QVERIFY(Enabled(d, id));
            Click(d, 1008); // no name yet
            Type(d, 1010, QStringLiteral("Ann"));
            Click(d, 1008);
            QCOMPARE(List(d, 1001)->currentText(), QStringLiteral("Ann"));
            QCOMPARE(Edit(d, 1010)->text(), QString());
            QCOMPARE(TextOf(d, 1011), QStringLiteral("0 entries"));
            QCOMPARE(GraphOf(d)->graphTitle(), QStringLiteral("Ann's weight graph"));
            // The new user has no weighing, so there is nothing to delete yet.
            QVERIFY(!Enabled(d, 1005));

            // "19" is refused with a message, "150 lbs" is taken as 150 and "152" as it stands.
            // Three attempts therefore give two entries.
            for (const char* typed : {"19", "150 lbs", "152"}) {
                Type(d, 1003, QLatin1String(typed));
                Click(d, 1004);
            }
            QCOMPARE(Edit(d, 1003)->text(), QStringLiteral("152"));
            QCOMPARE(TextOf(d, 1011), QStringLiteral("2 entries"));
            QCOMPARE(GraphOf(d)->graphTitle(), QStringLiteral("Ann's weight trend over 2 weeks"));
            QCOMPARE(GraphOf(d)->numPoints(), 2);
            // The first argument is the series and the second the point, both counted from one, so
            // this is the first weighing.
            QCOMPARE(GraphOf(d)->value(1, 1), 150.0f);
            QVERIFY(Enabled(d, 1005) && Enabled(d, 1006) && Enabled(d, 136));

            List(d, 1002)->setCurrentIndex(1);
            QCOMPARE(GraphOf(d)->graphType(), 3);
            QCOMPARE(GraphOf(d)->gridStyle(), 0);
            Click(d, QStringLiteral("ok"));
        });
        // The first answer meets the missing name and the second the refused "19". Both boxes open
        // while the tracker dialog is still running, so they come after its driver.
        drivers.push(Answer(messages));
        drivers.push(Answer(messages));
        QVERIFY(RunWeightTrackerDialog(nullptr, dir.Path()));
        QCOMPARE(messages, QStringList({QStringLiteral("Please enter a name first."),
                                        QStringLiteral("Invalid value.\n\nField: Weight")}));
        // Read back from disk: the refused 19 must not be there, and the weighings keep the order
        // in which they were entered.
        const auto saved = Load<CWeightTracker>(dir / "wt.dat");
        QCOMPARE(saved.GetSize(), 1);
        QCOMPARE(saved.GetAt(0).m_values, (std::vector<std::uint16_t>{150, 152}));
    }

    void enterInAValueBoxWithTextAddsAndElsewherePressesOk() {
        test::TempDir dir;
        WriteWeights(dir / "wt.dat", {150});
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            Type(d, 1003, QStringLiteral("149"));
            // Enter in a filled box must not reach the default button. If it did, the dialog would
            // close here and the checks below would fail.
            QTest::keyClick(Edit(d, 1003), Qt::Key_Return);
            QVERIFY(d.isVisible());
            QCOMPARE(TextOf(d, 1011), QStringLiteral("2 entries"));
            Type(d, 1010, QStringLiteral("Bob"));
            // Key_Enter is the key of the number pad and Key_Return the main one; the test uses
            // both, so both have to be handled.
            QTest::keyClick(Edit(d, 1010), Qt::Key_Enter);
            QVERIFY(d.isVisible());
            QCOMPARE(List(d, 1001)->count(), 2);
            // Back to Ann, so that the saved list would show it if the last Enter added a weighing
            // by mistake.
            List(d, 1001)->setCurrentIndex(0);
            // An empty box leaves Enter to OK, which saves and closes.
            Edit(d, 1003)->clear();
            QTest::keyClick(Edit(d, 1003), Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        QVERIFY(RunWeightTrackerDialog(nullptr, dir.Path()));
        const auto saved = Load<CWeightTracker>(dir / "wt.dat");
        QCOMPARE(saved.GetSize(), 2);
        // Only the typed 149 was added to 150; Enter in the empty box recorded nothing.
        QCOMPARE(saved.GetAt(0).m_values, (std::vector<std::uint16_t>{150, 149}));
    }

    void quickAddOffersWeightsAroundTheLastOne() {
        test::TempDir dir;
        WriteWeights(dir / "wt.dat", {150});
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(List(d, 1001)->currentText(), QStringLiteral("Ann"));
            QCOMPARE(Edit(d, 1003)->text(), QString()); // stays empty at opening
            auto* hint = d.findChild<QLabel*>(QStringLiteral("quickAddHint"));
            // The click goes to the middle of the hint label, which opens the popup.
            QTest::mouseClick(hint, Qt::LeftButton, {}, hint->rect().center());
            auto* menu = d.findChild<QMenu*>(QStringLiteral("quickAdd"));
            QVERIFY(menu && menu->isVisible());
            QStringList texts;
            for (QAction* action : menu->actions())
                texts << action->text();
            // The choices run from three below to three above the last weighing: 150 gives 147 to
            // 153.
            QCOMPARE(texts, QStringList({"147", "148", "149", "150", "151", "152", "153"}));
            // Choosing an entry records it at once, with no click on the add button: the box shows
            // 153 and the count goes from one to two.
            menu->actions().last()->trigger();
            QVERIFY(!menu->isVisible());
            QCOMPARE(Edit(d, 1003)->text(), QStringLiteral("153"));
            QCOMPARE(TextOf(d, 1011), QStringLiteral("2 entries"));
            // A click on the graph is the graph's own.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The closed popup may still be waiting for its deferred deletion, so that is carried
            // out first. Otherwise the search below could find the old menu and take it for a new
            // one.
            QTest::mouseClick(GraphOf(d), Qt::LeftButton);
            QCOMPARE(d.findChildren<QMenu*>(QStringLiteral("quickAdd")).size(), qsizetype(0));
            // This button saves without closing the dialog. The reject that follows makes the
            // function return false, yet the file already holds the added 153.
            Click(d, QStringLiteral("b1012"));
            d.reject();
        });
        QVERIFY(!RunWeightTrackerDialog(nullptr, dir.Path()));
        QCOMPARE(Load<CWeightTracker>(dir / "wt.dat").GetAt(0).m_values,
                 (std::vector<std::uint16_t>{150, 153}));
    }

    void quickAddAsksForAUserAndAFirstWeight() {
        test::TempDir dir;
        QStringList messages;
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            auto* hint = d.findChild<QLabel*>(QStringLiteral("quickAddHint"));
            // Without a user there is nothing to offer. The message comes first, then the focus
            // goes to the name box.
            QTest::mouseClick(hint, Qt::LeftButton, {}, hint->rect().center());
            QCOMPARE(d.focusWidget(), Edit(d, 1010));
            Type(d, 1010, QStringLiteral("Bob"));
            Click(d, 1008);
            // The 99 is typed but not added, so Bob still has no last weighing for the popup to
            // start from.
            Type(d, 1003, QStringLiteral("99"));
            QTest::mouseClick(hint, Qt::LeftButton, {}, hint->rect().center());
            QCOMPARE(d.focusWidget(), Edit(d, 1003));
            // The text is selected as well as focused, so that the next key replaces it.
            QCOMPARE(Edit(d, 1003)->selectedText(), QStringLiteral("99"));
            d.reject();
        });
        drivers.push(Answer(messages));
        drivers.push(Answer(messages));
        QVERIFY(!RunWeightTrackerDialog(nullptr, dir.Path()));
        QCOMPARE(messages, QStringList({QStringLiteral("Please add a user."),
                                        QStringLiteral("Please enter Bob's initial weight in edit box.")}));
        // Bob existed only in the dialog; rejecting it must not create a file.
        QVERIFY(!std::filesystem::exists(dir / "wt.dat"));
    }

    void deletingTheLastWeighingAndUserDisablesTheirButtons() {
        test::TempDir dir;
        WriteWeights(dir / "wt.dat", {180});
        // The raw bytes are kept, so the comparison at the end would notice even a rewrite with
        // different content for the same user.
        const std::string before = test::TempDir::Read(dir / "wt.dat");
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            // Ann has a single weighing, so this empties her list. What needs a weighing goes off,
            // while the button that deletes the user stays on.
            Click(d, 1005);
            QCOMPARE(Edit(d, 1003)->text(), QString());
            for (int id : {1005, 1006, 136})
                QVERIFY(!Enabled(d, id));
            QVERIFY(Enabled(d, 1007));
            Click(d, 1007);
            QCOMPARE(List(d, 1001)->count(), 0);
            // With the last user gone the add button is disabled too, unlike at opening over an
            // empty folder, where all five are enabled.
            for (int id : {1004, 1005, 1006, 1007, 136})
                QVERIFY(!Enabled(d, id));
            Type(d, 1010, QStringLiteral("Cy"));
            Click(d, 1008);
            // The user buttons again; printing waits for a weighing.
            QVERIFY(Enabled(d, 1004) && Enabled(d, 1007));
            QVERIFY(!Enabled(d, 136));
            d.reject();
        });
        QVERIFY(!RunWeightTrackerDialog(nullptr, dir.Path()));
        // The close box saves nothing.
        QCOMPARE(test::TempDir::Read(dir / "wt.dat"), before);
    }

    void weightTrackerPrintsTheGraph() {
        test::TempDir dir;
        WriteWeights(dir / "wt.dat", {180, 178, 177});
        QTemporaryDir pdfDir;
        const QString pdf = pdfDir.filePath(QStringLiteral("weights.pdf"));
        // Sends the output to a PDF file, so that no real printer or print dialog takes part.
        PrintGraphsTo(pdf);
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            Click(d, 136);
            QCOMPARE(GraphOf(d)->printStyle(), 1);
            d.reject();
        });
        RunWeightTrackerDialog(nullptr, dir.Path());
        // The chooser is static and would otherwise still point later tests at this PDF. The
        // replacement returns no printer.
        CGraph::setPrinterChooser([](QWidget*) { return std::unique_ptr<QPrinter>(); });
        // QFileInfo reports zero for a file that does not exist, so this also fails when nothing
        // was printed.
        QVERIFY(QFileInfo(pdf).size() > 500);
    }

    // A 255-byte user name (and, in the diet tracker, a long diet file name) leaves the dialog as
    // wide as with short ones; the long rows show elided and whole in the tooltip.
    void longNamesDoNotWidenTheDialogs_data() {
        QTest::addColumn<bool>("diet");
        QTest::newRow("weight") << false;
        QTest::newRow("diet") << true;
    }
    void longNamesDoNotWidenTheDialogs() {
        QFETCH(bool, diet);
        // Opens the dialog once over a fresh folder with the given user name and returns the width
        // its layout asks for. The short and the long name go through the same steps, so only the
        // name can make a difference.
        auto width = [&](const std::string& name) {
            test::TempDir dir;
            // A name of 255 letters is cut to 200, which with the extension makes 203 characters
            // and stays within the usual file name limit of 255. "Ann" is shorter than the cut and
            // simply becomes "Ann.qd".
            const std::string fileName = name.substr(0, 200) + ".qd";
            // The file may be empty because only its name in the list matters here.
            dir.Write(fileName, "");
            CDietTracker dietTracker;
            CWeightTracker weightTracker;
            dietTracker.AddUser(name);
            weightTracker.AddUser(name);
            diet ? SaveTrackerFile(dir / "dt.dat", dietTracker)
                 : SaveTrackerFile(dir / "wt.dat", weightTracker);
            int shown = 0;
            ScopedDialogDrivers drivers;
            drivers.push([&](QDialog& d) {
                // The size hint follows the content of the widgets, so a list that asked for room
                // for the whole name would show up here.
                shown = d.sizeHint().width();
                QCOMPARE(List(d, 1001)->toolTip(), QString::fromStdString(name));
                if (diet)
                    QCOMPARE(List(d, 1013)->toolTip(), QString::fromStdString(fileName));
                d.reject();
            });
            (diet ? RunDietTrackerDialog : RunWeightTrackerDialog)(nullptr, dir.Path());
            return shown;
        };
        const int plain = width("Ann");
        const int long255 = width(std::string(255, 'W'));
        // Ten pixels of slack are allowed; the long name is far wider than that if it is not
        // elided.
        QVERIFY2(long255 <= plain + 10, qPrintable(QStringLiteral("%1 against %2").arg(long255).arg(plain)));
    }

    // A damaged file opens empty with a message naming it and is kept aside as "<name>.damaged";
    // a failed save keeps the dialog open.
    void damagedAndUnwritableTrackerFiles_data() {
        QTest::addColumn<bool>("diet");
        QTest::newRow("weight") << false;
        QTest::newRow("diet") << true;
    }
    void damagedAndUnwritableTrackerFiles() {
        QFETCH(bool, diet);
        test::TempDir dir;
        const char* name = diet ? "dt.dat" : "wt.dat";
        dir.WriteBytes(name, {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x04, 0x00, 'C', 'F', 'o', 'o'});
        const std::string before = test::TempDir::Read(dir / name);
        QStringList messages;
        ScopedDialogDrivers drivers;
        // The message about the damaged file appears while loading, before the dialog itself, so
        // its answer is queued first.
        drivers.push(Answer(messages));
        drivers.push([](QDialog& d) {
            QCOMPARE(List(d, 1001)->count(), 0);
            d.reject();
        });
        QVERIFY(!(diet ? RunDietTrackerDialog : RunWeightTrackerDialog)(nullptr, dir.Path()));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QLatin1String(name)), qPrintable(messages[0]));
        // The copy set aside must match the damaged file byte for byte, and the original name must
        // be free again.
        QCOMPARE(test::TempDir::Read(dir / (std::string(name) + ".damaged")), before);
        QVERIFY(!std::filesystem::exists(dir / name));

        // A folder in the file's place cannot be replaced.
        std::filesystem::remove(dir / name);
        std::filesystem::create_directory(dir / name);
        // The count below must cover the second session only. It also shows that opening over the
        // folder raises no message and that the single one comes from the save.
        messages.clear();
        drivers.push([](QDialog& d) {
            Type(d, 1010, QStringLiteral("Ann"));
            Click(d, 1008);
            Click(d, QStringLiteral("ok"));
            // A failed save must not lose what was entered: the dialog is still open and Ann is
            // still selected. It has to be rejected by hand, since OK did not close it.
            QVERIFY(d.isVisible());
            QCOMPARE(List(d, 1001)->currentText(), QStringLiteral("Ann"));
            d.reject();
        });
        drivers.push(Answer(messages));
        QVERIFY(!(diet ? RunDietTrackerDialog : RunWeightTrackerDialog)(nullptr, dir.Path()));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("not saved")), qPrintable(messages[0]));
        QVERIFY(std::filesystem::is_directory(dir / name));
    }

    void dietTrackerRecordsADayOfADietFile() {
        test::DayFiles days;
        days.Write("day1.qd", 2000, 100, 250, 80);
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Diet Tracker"));
            // Until a user exists the labels keep these placeholder texts. Adding Ann replaces
            // them with real counts, and the unit changes from Cal to kcal.
            QCOMPARE(TextOf(d, 1011), QStringLiteral("999 days"));
            QCOMPARE(TextOf(d, 1019), QStringLiteral("9999 Cal/day"));
            QCOMPARE(List(d, 1013)->currentText(), QStringLiteral("day1.qd"));
            QCOMPARE(List(d, 1014)->currentText(), QStringLiteral("Caloric percentage"));
            QCOMPARE(GraphOf(d)->graphType(), 8);
            QCOMPARE(GraphOf(d)->graphStyle(), 2);
            QCOMPARE(GraphOf(d)->numSets(), 3);
            QCOMPARE(GraphOf(d)->seriesColor(3), CGraph::colorFromData(12));
            QVERIFY(Enabled(d, 1004));
            Click(d, 1004); // no user: nothing happens
            QCOMPARE(TextOf(d, 1011), QStringLiteral("999 days"));

            Type(d, 1010, QStringLiteral("Ann"));
            Click(d, 1008);
            QCOMPARE(TextOf(d, 1011), QStringLiteral("0 days"));
            QCOMPARE(TextOf(d, 1019), QStringLiteral("0 kcal/day"));
            QVERIFY(!Enabled(d, 1005));
            // Records the selected file day1.qd for Ann. The three graph values 409, 847 and 744
            // add up to the day's 2000 kcal.
            Click(d, 1004);
            QCOMPARE(TextOf(d, 1011), QStringLiteral("1 day"));
            QCOMPARE(TextOf(d, 1019), QStringLiteral("2000 kcal/day"));
            QCOMPARE(GraphOf(d)->value(1, 1), 409.0f);
            QCOMPARE(GraphOf(d)->value(2, 1), 847.0f);
            QCOMPARE(GraphOf(d)->value(3, 1), 744.0f);
            auto panel = [&](int id) { return d.findChild<CThreeDPanel*>(QStringLiteral("p%1").arg(id)); };
            // The panels show each part as a share of the total, in the reverse order of the graph
            // series: 744 of 2000 is 37.2 percent, 847 is 42.35 and 409 is 20.45, shown as 37, 42
            // and 20.
            QCOMPARE(panel(1016)->floodPercent(), 37); // fat 372 per mille
            QCOMPARE(panel(1017)->floodPercent(), 42);
            QCOMPARE(panel(1018)->floodPercent(), 20);
            QCOMPARE(panel(1016)->foreColorValue(), 0xFF0000);
            QCOMPARE(panel(1017)->foreColorValue(), 0x0000FF);
            QVERIFY(Enabled(d, 1005) && Enabled(d, 1006));

            List(d, 1014)->setCurrentIndex(1);
            QCOMPARE(GraphOf(d)->graphStyle(), 0);
            // Adding the same file again makes two days and deleting takes one away, so a file may
            // be recorded more than once and the count ends at one.
            Click(d, 1004);
            Click(d, 1005);
            QCOMPARE(TextOf(d, 1011), QStringLiteral("1 day"));
            Click(d, QStringLiteral("ok"));
        });
        QVERIFY(RunDietTrackerDialog(nullptr, days.Path()));
        const auto saved = Load<CDietTracker>(days / "dt.dat");
        QCOMPARE(saved.GetSize(), 1);
        // Each day takes four values in the saved list, the three parts followed by the total, so
        // one day gives four numbers and not one.
        QCOMPARE(saved.GetAt(0).m_values, (std::vector<std::uint16_t>{409, 847, 744, 2000}));
    }

    void dietTrackerWithoutDietFilesOrWithADamagedOne() {
        test::DayFiles days;
        QStringList messages;
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(List(d, 1013)->count(), 0);
            QVERIFY(!Enabled(d, 1004));
            Type(d, 1010, QStringLiteral("Ann"));
            Click(d, 1008);
            // Adding a user enables the button although there is still no diet file to record; the
            // click below must cope with the empty list.
            QVERIFY(Enabled(d, 1004));
            Click(d, 1004); // only the panels are refreshed
            QCOMPARE(TextOf(d, 1011), QStringLiteral("0 days"));
            d.reject();
        });
        QVERIFY(!RunDietTrackerDialog(nullptr, days.Path()));
        QVERIFY(!std::filesystem::exists(days / "dt.dat"));

        // The same folder is used again, now with a file that is listed by its name but cannot be
        // read as a diet.
        days.Dir().Write("broken.qd", "no diet here");
        drivers.push([](QDialog& d) {
            Type(d, 1010, QStringLiteral("Ann"));
            Click(d, 1008);
            Click(d, 1004);
            QCOMPARE(TextOf(d, 1011), QStringLiteral("0 days"));
            d.reject();
        });
        // The file is read only when the day is added, so the message opens inside the dialog and
        // its answer comes after the driver.
        drivers.push(Answer(messages));
        QVERIFY(!RunDietTrackerDialog(nullptr, days.Path()));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("broken.qd")) &&
                     messages[0].contains(QStringLiteral("No day was recorded.")),
                 qPrintable(messages[0]));
    }

    void deletingTheLastDietUserClearsWhatItShowed() {
        test::DayFiles days;
        CDietTracker tracker;
        tracker.GetAt(tracker.AddUser("Ann")).m_values = {400, 1000, 600, 2000};
        SaveTrackerFile(days / "dt.dat", tracker);
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(TextOf(d, 1019), QStringLiteral("2000 kcal/day"));
            // The panel takes the third value against the fourth: 600 of 2000 is 30 percent.
            QCOMPARE(d.findChild<CThreeDPanel*>(QStringLiteral("p1016"))->floodPercent(), 30);
            Click(d, 1007);
            QCOMPARE(List(d, 1001)->count(), 0);
            // Deleting the last user shows zeros, not the placeholder texts of a dialog opened
            // without users.
            QCOMPARE(TextOf(d, 1011), QStringLiteral("0 days"));
            QCOMPARE(TextOf(d, 1019), QStringLiteral("0 kcal/day"));
            QCOMPARE(d.findChild<CThreeDPanel*>(QStringLiteral("p1016"))->floodPercent(), 0);
            for (int id : {1004, 1005, 1006, 1007})
                QVERIFY(!Enabled(d, id));
            // Saves the emptied tracker before the dialog is rejected.
            Click(d, QStringLiteral("b1012"));
            d.reject();
        });
        QVERIFY(!RunDietTrackerDialog(nullptr, days.Path()));
        // A tracker without users is written as two zero bytes; the file is not removed. The
        // length is given because the string would otherwise end at the first zero.
        QCOMPARE(test::TempDir::Read(days / "dt.dat"), std::string("\0\0", 2));
    }
};

QTEST_MAIN(TestTrackerDialogs)
#include "test_tool_dialogs_trackers.moc"
