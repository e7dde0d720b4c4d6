// The analysis dialogs driven through their widgets: what they show when they open, what each
// event rewrites, what OK stores and that Cancel stores nothing.
#include "core/analysis/AnalysisGoals.h"
#include "core/common/AskUser.h"
#include "core/common/Settings.h"
#include "gui/DialogProbes.h"
#include "gui/analysis/AnalysisDialogs.h"
#include "gui/app/QtAskUser.h"
#include "gui/common/ModalRunner.h"
#include "gui/controls/Graph.h"
#include "gui/controls/SpinButton.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace zel;
using namespace zel::test;

namespace {

// Answers the caloric-need prompt with the stored defaults; any other question fails the test.
class DefaultsAsk : public IAskUser {
public:
    // Messages are collected instead of shown, so no box waits for an answer.
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    // Stores what the real prompt would have stored and returns true, as if the user had
    // confirmed. The counter lets a test prove that the prompt was asked for exactly once.
    bool AskCaloricNeed(CSettingsStore& settings) override {
        settings.WriteSettingInt("Caloric Need", "Age", 40);
        settings.WriteSettingInt("Caloric Need", "Ideal Weight", 180);
        settings.WriteSettingInt("Caloric Need", "Activity", 5);
        ++caloricNeed;
        return true;
    }
    // These two questions are declined by returning false, and nothing is written to the settings.
    bool AskIntakePreference(CSettingsStore&) override { return false; }
    bool AskCaloricExpenditure(CSettingsStore&) override { return false; }
    std::vector<std::string> messages;
    int caloricNeed = 0;
};

// Replaces the text of a field through key events, so that the dialog reacts as it does to typing.
// The old text is selected first and the first key overwrites it. A failed QVERIFY leaves only
// this helper; the caller carries on.
void Retype(QWidget& dialog, const char* name, const QString& text) {
    auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(name));
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The field must exist, as the pointer is used unchecked: QVERIFY expands to a plain return, which
// a function with a return value cannot contain.
QString EditText(QWidget& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(QLatin1String(name))->text();
}

// Works for any kind of button. If the click opens a further dialog, this call does not return
// until that dialog has been closed.
void Click(QWidget& dialog, const char* name) {
    auto* button = dialog.findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks the upper or lower half of a spin button.
void Spin(QWidget& dialog, const char* name, bool up, int times = 1) {
    auto* spin = dialog.findChild<CSpinButton*>(QLatin1String(name));
    QVERIFY(spin);
    // Two pixels from the top lies in the upper half, and three less than the height lies in the
    // lower. A count of 0 clicks nothing, which the table-driven test uses for rows that go one
    // way only.
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, up ? 2 : spin->height() - 3));
}

} // namespace

// The dialogs run modally and return only when closed, so the checks on their widgets sit in
// drivers queued beforehand, and the checks on stored values follow the call. Tests that touch
// settings write to a ZEL.INI in their own temporary directory, so no value carries over.
class TestAnalysisDialogs : public QObject {
    Q_OBJECT

private slots:
    void intakePreferenceShowsSuggestionsAndStoresOrderedRanges() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        CAnalysisGoals goals;
        DefaultsAsk ask;
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("NUTRIENT INTAKE PREFERENCE"));
            const char* names[] = {"edit1201", "edit1301", "edit1202", "edit1302",
                                   "edit1203", "edit1303", "edit1204", "edit1304"};
            const char* suggested[] = {"2384", "2913", "58", "78", "331", "496", "44", "88"};
            for (int i = 0; i < 8; ++i)
                QCOMPARE(EditText(d, names[i]), QLatin1String(suggested[i]));
            // The range is typed the wrong way round on purpose, 2500 to 2000. OK must store it in
            // order, with F1 as 2000 and T1 as 2500.
            Retype(d, "edit1201", QStringLiteral("2500"));
            Retype(d, "edit1301", QStringLiteral("2000"));
            Retype(d, "edit1202", QStringLiteral("70"));
            Click(d, "rda2"); // line 2 takes the suggestion again, line 1 keeps what was typed
            QCOMPARE(EditText(d, "edit1202"), QStringLiteral("58"));
            QCOMPARE(EditText(d, "edit1201"), QStringLiteral("2500"));
            Click(d, "ok");
        });
        QVERIFY(RunIntakePreferenceDialog(nullptr, settings, goals, ask));
        // The settings file started without the caloric-need values that the suggestions are based
        // on, so the prompt must have been asked for once.
        QCOMPARE(ask.caloricNeed, 1);
        QCOMPARE(settings.GetSettingText("NIP", "F1", ""), std::string("2000"));
        QCOMPARE(settings.GetSettingText("NIP", "T1", ""), std::string("2500"));
        QCOMPARE(settings.GetSettingText("NIP", "F2", ""), std::string("58"));
        QCOMPARE(goals.PreferenceTo, CNutrientVector(0, 2500, 78, 496, 88));
        QVERIFY(goals.RequirementsChanged);
        QCOMPARE(drivers.pending(), 0);
    }

    void intakePreferenceRefusesTextAndEscapeStoresNothing() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        settings.WriteSettingInt("Caloric Need", "Age", 40);
        settings.WriteSettingInt("Caloric Need", "Ideal Weight", 180);
        CAnalysisGoals goals;
        DefaultsAsk ask;
        ScopedDialogDrivers drivers;
        QString message;
        // The drivers nest. Clicking OK here brings up the message box, which the second driver
        // answers, and only then does Click return and this driver go on.
        drivers.push([](QDialog& d) {
            Retype(d, "edit1302", QStringLiteral("abc"));
            Click(d, "ok");
            QVERIFY(d.isVisible()); // the message did not close it
            auto* bad = d.findChild<QLineEdit*>(QStringLiteral("edit1302"));
            // The refused field must have the focus with its whole text selected, so that typing
            // replaces the bad entry at once.
            QCOMPARE(d.focusWidget(), bad);
            QCOMPARE(bad->selectedText(), QStringLiteral("abc"));
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        drivers.push([&](QDialog& box) {
            message = qobject_cast<QMessageBox*>(&box)->text();
            QCOMPARE(box.windowTitle(), QStringLiteral("Velmora Nutrition Series"));
            box.accept();
        });
        QVERIFY(!RunIntakePreferenceDialog(nullptr, settings, goals, ask));
        // Only the start of the message is compared, because the name of the field follows it.
        QVERIFY2(message.startsWith(QStringLiteral("Please enter an integer.\n\nField: ")),
                 qPrintable(message));
        // Reading with an empty default shows that the key was never written, since a stored limit
        // would come back as text.
        QCOMPARE(settings.GetSettingText("NIP", "F1", ""), std::string());
        QVERIFY(!goals.RequirementsChanged);
    }

    void fatWarningSpinsWithinItsRange_data() {
        // In the stored column -1 stands for no setting at all, which opens the dialog at its
        // default of 30. The opened column is the level before any click, and the shown column is
        // the level after the clicks, which OK must store.
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("ups");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("shown");
        QTest::newRow("150 opens as 99, up stays 99") << 150 << 1 << 0 << "99"
                                                      << "99";
        QTest::newRow("two down from 99") << 150 << 0 << 2 << "99"
                                          << "97";
        QTest::newRow("down at 0 stays 0") << 0 << 0 << 1 << "0"
                                           << "0";
        QTest::newRow("default 30, up") << -1 << 1 << 0 << "30"
                                        << "31";
    }
    void fatWarningSpinsWithinItsRange() {
        QFETCH(int, stored);
        QFETCH(int, ups);
        QFETCH(int, downs);
        QFETCH(QString, opened);
        QFETCH(QString, shown);
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        if (stored >= 0)
            settings.WriteSettingInt("Options", "Fat Warning Percent", stored);
        CAnalysisGoals goals;
        ScopedDialogDrivers drivers;
        drivers.push([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("SET FAT WARNING LEVEL"));
            auto* level = d.findChild<QLabel*>(QStringLiteral("level"));
            QCOMPARE(level->text(), opened);
            QCOMPARE(d.findChild<CSpinButton*>(QStringLiteral("spin"))->delay(), 50);
            // The up clicks come before the down clicks. The rows use only one direction, so the
            // order does not affect their results.
            Spin(d, "spin", true, ups);
            Spin(d, "spin", false, downs);
            QCOMPARE(level->text(), shown);
            Click(d, "ok");
        });
        QVERIFY(RunFatWarningDialog(nullptr, settings, goals));
        // The level must reach both the settings file and the goals in memory. The fallback of -1
        // lies outside the range 0 to 99, so a missing key cannot match the expected text.
        QCOMPARE(QString::number(settings.GetSettingInt("Options", "Fat Warning Percent", -1)), shown);
        QCOMPARE(QString::number(goals.FatWarningPercent), shown);
    }

    void fatWarningCancelStoresNothing() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        CAnalysisGoals goals;
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            // The clicks move the level to 33 before the dialog is rejected, so the checks show
            // that a changed level is dropped and not merely that nothing happened.
            Spin(d, "spin", true, 3);
            d.reject();
        });
        QVERIFY(!RunFatWarningDialog(nullptr, settings, goals));
        QCOMPARE(settings.GetSettingInt("Options", "Fat Warning Percent", -1), -1);
        QCOMPARE(goals.FatWarningPercent, 30);
    }

    void mealGraphChartsTheChosenNutrient() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        settings.WriteSettingInt("VelmoGraph", "Nutrient", 7);
        std::array<CNutrientVector, 6> meals{};
        for (int m = 0; m < 6; ++m)
            meals[static_cast<std::size_t>(m)] = CNutrientVector(100 * m, 200 + m, 10 + m, 30, 5);
        QTemporaryDir pdfDir;
        const QString pdf = pdfDir.filePath(QStringLiteral("meals.pdf"));
        // Sends printed graphs to a PDF file, so the print button needs neither a printer nor a
        // dialog.
        PrintGraphsTo(pdf);
        ScopedDialogDrivers drivers;
        drivers.push([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("VelmoGraph"));
            auto* list = d.findChild<QComboBox*>(QStringLiteral("nutrient"));
            auto* graph = d.findChild<CGraph*>(QStringLiteral("graph"));
            QCOMPARE(list->count(), 5);
            QCOMPARE(list->currentText(), QStringLiteral("Energy")); // 7 is out of range
            QCOMPARE(graph->graphType(), 2);
            QCOMPARE(graph->graphTitle(), QStringLiteral("Energy Percentage from Each Meal"));
            for (int m = 0; m < 6; ++m)
                QCOMPARE(graph->value(1, m + 1), float(200 + m));
            graph->setThisPoint(1);
            QCOMPARE(graph->legendText(), QStringLiteral("BREAKFAST"));
            list->setCurrentIndex(2);
            QCOMPARE(graph->graphTitle(), QStringLiteral("Protein Percentage from Each Meal"));
            // Point 6 is the last meal, with protein 10 + 5 = 15. It proves that choosing another
            // nutrient replaces the data as well as the title.
            QCOMPARE(graph->value(1, 6), 15.0f);
            Click(d, "print");
            Click(d, "ok");
        });
        RunMealGraphDialog(nullptr, settings, meals);
        // The chooser is static and would outlast this test, so it is replaced by one that hands
        // back no printer. The PDF path belongs to a temporary directory that is about to go.
        CGraph::setPrinterChooser([](QWidget*) { return std::unique_ptr<QPrinter>(); });
        // The list position chosen last is remembered, and it replaces the unusable 7.
        QCOMPARE(settings.GetSettingInt("VelmoGraph", "Nutrient", -1), 2);
        QVERIFY(QFileInfo(pdf).size() > 500);
    }

    void energyShareGraphsShowTheSharesAndCloseOnAKey() {
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            auto* left = d.findChild<CGraph*>(QStringLiteral("leftGraph"));
            auto* right = d.findChild<CGraph*>(QStringLiteral("rightGraph"));
            QCOMPARE(left->graphTitle(), QStringLiteral("900 calories"));
            QCOMPARE(left->graphType(), 2);
            QCOMPARE(left->numPoints(), 3);
            // The left graph shows shares of energy that add up to 100 (9 + 50 + 41), in the order
            // protein, carbohydrate, fat. The right graph shows the amounts as passed in, so its
            // third point is the 40 of the fat component.
            QCOMPARE(left->value(1, 1), 9.0f);
            QCOMPARE(left->value(1, 2), 50.0f);
            QCOMPARE(left->value(1, 3), 41.0f);
            QCOMPARE(right->graphTitle(), QStringLiteral("Nutrients from current day"));
            QCOMPARE(right->graphType(), 3);
            QCOMPARE(right->value(1, 3), 40.0f);
            // The driver does not reject the dialog itself: the key press has to close it, and it
            // must be gone as soon as the key has been handled.
            QTest::keyClick(&d, Qt::Key_A);
            QVERIFY(!d.isVisible());
        });
        ShowEnergyShareGraphs(nullptr, CNutrientVector(0, 900, 20, 100, 40), "current day");
        QCOMPARE(drivers.pending(), 0);
    }

    // A zero energy total leaves nothing to take a share of, so the dialog must still open and
    // close with no percentage to compute. Here a mouse click on a graph closes it, the
    // counterpart to the key in the test before.
    void energyShareGraphsOfAnEmptyDay() {
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(d.findChild<CGraph*>(QStringLiteral("leftGraph"))->graphTitle(),
                     QStringLiteral("0 calories"));
            QTest::mouseClick(d.findChild<CGraph*>(QStringLiteral("rightGraph")), Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
        ShowEnergyShareGraphs(nullptr, CNutrientVector(), "food item");
    }

    void qtAskUserShowsMessagesWithTheProgramTitle() {
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            auto& box = *qobject_cast<QMessageBox*>(&d);
            QCOMPARE(box.windowTitle(), QStringLiteral("Velmora Nutrition Series"));
            QCOMPARE(box.text(), QStringLiteral("Meal is empty!"));
            QVERIFY(box.button(QMessageBox::Ok));
            // The click on OK ends the box and lets ShowMessage return.
            box.button(QMessageBox::Ok)->click();
        });
        CQtAskUser ask;
        ask.ShowMessage("Meal is empty!");
        // The recorded titles hold a single entry, so the message brought up one box and no more.
        QCOMPARE(drivers.titles(), QStringList{QStringLiteral("Velmora Nutrition Series")});
    }
};

QTEST_MAIN(TestAnalysisDialogs)
#include "test_analysis_dialogs.moc"
