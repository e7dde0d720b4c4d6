// The calculator dialogs and the About box driven through their widgets: opening values, a spin
// rewrites exactly the texts its model names, OK stores, Cancel stores nothing.
#include "core/calculators/Calculators.h"
#include "core/common/Settings.h"
#include "gui/DialogProbes.h"
#include "gui/calculators/AboutDialog.h"
#include "gui/calculators/CalculatorDialogs.h"
#include "gui/common/ModalRunner.h"
#include "gui/controls/SpinButton.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace zel;
using namespace zel::test;

namespace {

// Runs the dialogs modally with a driver queued beforehand: the driver works the widgets and
// closes the dialog, and the run function then returns true for OK and false for Cancel. Settings
// live in a file in a temporary folder, so values written before the run set the opening state and
// values read after it show what was stored. To tell which texts an event rewrites, they are first
// overwritten with a sentinel; whatever still holds it was left alone. The order of this list
// matters, as the opening values are matched to it by position.
const std::initializer_list<int> kNeedTexts = {168, 167, 256, 146, 800, 301, 302, 303};
// The texts watched in the expenditure dialog. They are marked and compared alike, so their order
// does not matter.
const std::initializer_list<int> kExpenditureTexts = {167, 256, 254, 255, 147};

} // namespace

class TestCalculatorDialogs : public QObject {
    Q_OBJECT

private slots:
    // The settings file starts out empty, so what the dialog opens with are its defaults.
    void caloricNeedOpensWithDefaultsAndStoresOnOk() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("CALORIC NEED and NUTRIENT REQUIREMENTS"));
            // Matched by position with kNeedTexts: 168 shows 40, 167 shows 180, 256 shows 81, and
            // so on to 303 with 88. A change to either list needs the same change in the other.
            const char* expected[] = {"40", "180", "81", "5", "2649", "65", "331", "88"};
            int i = 0;
            for (int id : kNeedTexts)
                QCOMPARE(TextOf(d, id), QLatin1String(expected[i++]));
            QCOMPARE(d.findChild<CSpinButton*>(QStringLiteral("s154"))->delay(), 100);
            auto* sex = d.findChild<QComboBox*>(QStringLiteral("c1012"));
            QCOMPARE(sex->count(), 5);
            QCOMPARE(sex->currentIndex(), 0);
            // The choice must recalculate at once: text 800 goes from 2649 to 2949 and text 301
            // from 65 to 60.
            sex->setCurrentIndex(2); // "Pregnant"
            QCOMPARE(TextOf(d, 800), QStringLiteral("2949"));
            QCOMPARE(TextOf(d, 301), QStringLiteral("60"));
            // One step down on the age spin, from 40 to 39, which is the age expected in the
            // settings below.
            Spin(d, 169, false);
            Click(d, QStringLiteral("ok"));
        });
        QVERIFY(RunCaloricNeedDialog(nullptr, settings));
        // The fallback of -1 is no value the dialog shows here, so reading it would mean the key
        // was not written.
        QCOMPARE(settings.GetSettingInt("Caloric Need", "Age", -1), 39);
        QCOMPARE(settings.GetSettingInt("Caloric Need", "Weight", -1), 180);
        QCOMPARE(settings.GetSettingInt("Caloric Need", "Ideal Weight", -1), 180);
        QCOMPARE(settings.GetSettingInt("Caloric Need", "Activity", -1), 5);
        // The position in the list is stored, not its text: 2 is the row chosen above.
        QCOMPARE(settings.GetSettingInt("Caloric Need", "Sex", -1), 2);
    }

    // Each row names a spin, its direction and the texts that must change; the other texts in
    // kNeedTexts must stay as they are. The last row expects no change at all.
    void caloricNeedSpinRewritesWhatItsModelNames_data() {
        QTest::addColumn<int>("spin");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QList<int>>("rewritten");
        QTest::newRow("age") << 169 << true << QList<int>{168, 800, 301, 302, 303};
        QTest::newRow("weight") << 154 << true << QList<int>{167, 256, 800, 301, 302, 303};
        QTest::newRow("activity") << 155 << false << QList<int>{146, 800, 301, 302, 303};
        QTest::newRow("activity at its limit") << 155 << true << QList<int>{};
    }
    void caloricNeedSpinRewritesWhatItsModelNames() {
        QFETCH(int, spin);
        QFETCH(bool, up);
        QFETCH(QList<int>, rewritten);
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        // 10 is the upper limit of the activity. A step down from it rewrites its texts, and a
        // step up has nowhere to go, which gives the row with the empty list.
        settings.WriteSettingInt("Caloric Need", "Activity", 10);
        ScopedDialogDrivers drivers;
        drivers.push([&](QDialog& d) {
            // Marked after the dialog has filled itself in, so only the spin's own writes count. A
            // text rewritten with the value it had before is noticed too.
            MarkAll(d, kNeedTexts);
            Spin(d, spin, up);
            // The test works both ways: a text in the list must have lost the sentinel, and one
            // outside it must still hold it. The number of the text at fault is printed.
            for (int id : kNeedTexts)
                QVERIFY2((TextOf(d, id) != QLatin1String(kSentinel)) == rewritten.contains(id),
                         qPrintable(QString::number(id)));
            d.reject();
        });
        QVERIFY(!RunCaloricNeedDialog(nullptr, settings));
        // Cancel leaves the settings as they were.
        QCOMPARE(settings.GetSettingInt("Caloric Need", "Age", -1), -1);
        // Still the value written before the dialog opened, also in the row that stepped it down.
        QCOMPARE(settings.GetSettingInt("Caloric Need", "Activity", -1), 10);
    }

    void caloricExpenditureOpensWithDefaults() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Caloric Expenditure"));
            auto* list = d.findChild<QListWidget*>(QStringLiteral("l261"));
            // 130 activities, so the rows run from 0 to 129.
            QCOMPARE(list->count(), 130);
            QCOMPARE(list->currentRow(), 0);
            QCOMPARE(TextOf(d, 167), QStringLiteral("200"));
            QCOMPARE(TextOf(d, 254), QStringLiteral("45"));
            QCOMPARE(TextOf(d, 255), QStringLiteral("548"));
            QCOMPARE(TextOf(d, 147), QStringLiteral("5.8 times."));
            for (int id : {154, 155})
                QCOMPARE(d.findChild<CSpinButton*>(QStringLiteral("s%1").arg(id))->delay(), 50);
            d.reject();
        });
        QVERIFY(!RunCaloricExpenditureDialog(nullptr, settings));
    }

    void caloricExpenditureEventsRewriteWhatTheModelNames() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        // The weight starts at its lower limit, so that the downward step below can be seen to do
        // nothing.
        settings.WriteSettingInt("CalExp", "Current Weight", 100);
        settings.WriteSettingInt("CalExp", "Duration", 10);
        // Past the last row, 129, to show that a stored number out of range still opens on an
        // activity.
        settings.WriteSettingInt("CalExp", "Activity", 500);
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            auto* list = d.findChild<QListWidget*>(QStringLiteral("l261"));
            QCOMPARE(list->currentItem()->text(), QStringLiteral("Writing, sitting")); // 500 becomes 129
            MarkAll(d, kExpenditureTexts);
            Spin(d, 154, false); // at 100 already: nothing changes
            for (int id : kExpenditureTexts)
                QCOMPARE(TextOf(d, id), QLatin1String(kSentinel));
            // Row 63 differs from the current row 129; choosing the row already current would send
            // no change signal. The results 255 and 147 must follow, while the weight in 167 is
            // left alone.
            list->setCurrentRow(63); // "Lying still"
            QCOMPARE(TextOf(d, 255), QStringLiteral("7"));
            QCOMPARE(TextOf(d, 147), QStringLiteral("457 times."));
            QCOMPARE(TextOf(d, 167), QLatin1String(kSentinel));
            // One step up takes the duration from 10 to 11, and 11 is what OK stores.
            Spin(d, 155, true);
            QCOMPARE(TextOf(d, 254), QStringLiteral("11"));
            QCOMPARE(TextOf(d, 167), QLatin1String(kSentinel));
            Click(d, QStringLiteral("b253")); // the favourite is stored at once
            Click(d, QStringLiteral("ok"));
        });
        QVERIFY(RunCaloricExpenditureDialog(nullptr, settings));
        QCOMPARE(settings.GetSettingInt("CalExp", "Favorite Activity", -1), 63);
        // The activity is stored as the row chosen, so the 500 in the file is replaced.
        QCOMPARE(settings.GetSettingInt("CalExp", "Activity", -1), 63);
        QCOMPARE(settings.GetSettingInt("CalExp", "Duration", -1), 11);
        QCOMPARE(settings.GetSettingInt("CalExp", "Current Weight", -1), 100);
    }

    // The dialog is closed with Cancel, so a favourite found in the settings can only have been
    // stored by the double click itself.
    void doubleClickSetsTheFavouriteEvenOnCancel() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        settings.WriteSettingInt("CalExp", "Current Weight", 180);
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            auto* list = d.findChild<QListWidget*>(QStringLiteral("l261"));
            QListWidgetItem* walking = list->item(119);
            // Row 119 of 130 may lie below the visible part of the list, where a click on its
            // rectangle would miss it.
            list->scrollToItem(walking);
            // The rectangle is in the viewport's coordinates, which is why the clicks go to the
            // viewport and not to the list.
            const QRect r = list->visualItemRect(walking);
            // Qt's item views take a double click only after a press on the same item.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
            QCOMPARE(list->currentRow(), 119);
            d.reject();
        });
        QVERIFY(!RunCaloricExpenditureDialog(nullptr, settings));
        QCOMPARE(settings.GetSettingInt("CalExp", "Favorite Activity", -1), 119);
        // The current activity is stored by OK only, so after Cancel the key is still absent.
        QCOMPARE(settings.GetSettingInt("CalExp", "Activity", -1), -1);
        // The text is built from the settings, so it must pick up the new favourite and the weight
        // of 180 stored at the start.
        QCOMPARE(CaloricEquivalenceText(settings, 250),
                 std::string("Caloric equivalence: 38 minutes of Walking, normal pace, asphalt road"));
    }

    // The figures are handed in, so the texts do not depend on the machine the test runs on.
    void aboutBoxReportsTheMachine() {
        CSystemInfo info;
        info.freeMemoryKb = 2048;
        info.hasFpu = false;
        CAboutDialog about(nullptr, info);
        QCOMPARE(about.windowTitle(), QStringLiteral("Velmora\u00AE Slimwell"));
        QCOMPARE(about.memoryText(), QStringLiteral("2048 KB Free"));
        QCOMPARE(about.coprocessorText(), QStringLiteral("Not present"));
        // Nothing about the disk was filled in above, so this is the text for an unknown value.
        QCOMPARE(about.diskText(), QStringLiteral("Unavailable"));
        auto* icon = about.findChild<CDoubleIconButton*>();
        QVERIFY(icon && !icon->isEnabled());
        const int size = about.style()->pixelMetric(QStyle::PM_LargeIconSize);
        // With a large icon of 32 pixels the button is 2 * 32 + 8 = 72 pixels each way.
        QCOMPARE(icon->size(), QSize(2 * size + 8, 2 * size + 8));
        // The shadow below and to the right is dark grey; the icon itself is not blank.
        const QImage picture = icon->grab().toImage();
        // Two samples at half height: one 2 pixels in from the right edge, in the shadow, and one
        // in the middle, on the icon. In a picture 72 pixels wide these are x = 70 and x = 36.
        QCOMPARE(QColor(picture.pixel(picture.width() - 2, picture.height() / 2)), QColor(128, 128, 128));
        QVERIFY(QColor(picture.pixel(picture.width() / 2, picture.height() / 2)) != QColor(128, 128, 128));
    }

    // The amount of free memory varies, so only the ending of its text is checked. The data folder
    // must be the one passed in.
    void showAboutBoxReadsThisMachine() {
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            auto* memory = d.findChild<QLabel*>(QStringLiteral("memory"));
            QVERIFY(memory->text().endsWith(QStringLiteral(" KB Free")));
            QCOMPARE(d.findChild<QLabel*>(QStringLiteral("coprocessor"))->text(), QStringLiteral("Present"));
            QCOMPARE(d.findChild<QLabel*>(QStringLiteral("dataFolder"))->text(), QDir::tempPath());
            // Return closes the box through its default button, which lets ShowAboutBox come back.
            QTest::keyClick(&d, Qt::Key_Return);
        });
        ShowAboutBox(nullptr, QDir::tempPath().toStdString());
        QCOMPARE(drivers.pending(), 0);
    }
};

QTEST_MAIN(TestCalculatorDialogs)
#include "test_calculator_dialogs.moc"
