// The Tools calculators, the weight control planner, the pyramid analysis and the calorie
// options driven through their widgets: what they show when they open, that an event rewrites
// exactly the fields its model names, that OK stores and that Cancel stores nothing.
#include "core/analysis/ReportCanvas.h"
#include "core/calculators/BodyMassIndexModel.h"
#include "core/calculators/WeightControlPlanner.h"
#include "core/common/Settings.h"
#include "core/diet/Day.h"
#include "gui/DialogProbes.h"
#include "gui/calculators/ToolDialogs.h"
#include "gui/common/ModalRunner.h"
#include "gui/controls/Graph.h"
#include "gui/controls/SpinButton.h"
#include "gui/controls/ThreeDPanel.h"
#include "gui/printing/ReportPrinting.h"
#include "gui/pyramid/PyramidDialogs.h"
#include "support/DayFiles.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>

using namespace zel;
using namespace zel::test;

namespace {

// The name must belong to an existing widget of the dialog, as the result of the lookup is used at
// once.
bool Enabled(QWidget& d, const QString& name) {
    return d.findChild<QWidget*>(name)->isEnabled();
}

using DialogRun = std::function<bool(QWidget*, CSettingsStore&)>;

// Fixed metrics, and every text kept with where it went: 10 units a line, 6 a character.
class RecordingCanvas : public IReportCanvas {
public:
    // One entry for each text drawn. The text is copied, because the view handed to the canvas
    // need not outlive the call.
    struct Text {
        int left;
        int right; // the box's right edge; -1 for text placed at a point
        int top;
        std::string text;
    };
    // Most tests vary only the width; the height of 1100 is what the page-break test measures its
    // lowest text against.
    explicit RecordingCanvas(int width, int height = 1100) : m_page{width, height, 100, 100} {}
    CReportPage Page() const override { return m_page; }
    int DefaultCharHeight() const override { return 10; }
    // Fonts are recorded but change no metric, so positions come out the same whichever font the
    // layout selects.
    void SelectFont(const CReportFont& font) override { fonts.push_back(font); }
    int CharHeight() const override { return 10; }
    int AverageCharWidth() const override { return 6; }
    // "Weight" comes to 36 units and "Protein" to 42, a difference the narrow printout below
    // relies on.
    int TextWidth(std::string_view text) const override { return 6 * static_cast<int>(text.size()); }
    // Whatever the width, a text counts as one line of 10 units, so wrapping does not move
    // anything in these layouts.
    int WrappedHeight(std::string_view, int) const override { return 10; }
    // Keeps the box and drops the alignment: the left edge recorded for a right-aligned figure is
    // that of its column, not that of its first digit.
    void DrawText(const CReportRect& box, std::string_view text, TextAlign, bool) override {
        texts.push_back({box.left, box.right, box.top, std::string(text)});
    }
    void DrawTextAt(int x, int y, std::string_view text) override {
        texts.push_back({x, -1, y, std::string(text)});
    }
    // Bars and rules are counted without their place, while filled rectangles and lines leave no
    // trace at all.
    void FillBar(const CReportRect&) override { ++bars; }
    void Rule(int, int, int) override { ++rules; }
    void FillRect(const CReportRect&, std::uint32_t) override {}
    void Line(int, int, int, int, std::uint32_t, int) override {}

    // Returns the first exact match in drawing order, or null if the text was not drawn. The
    // pointer leads into the vector and holds only until another text is recorded.
    const Text* Find(const std::string& text) const {
        for (const Text& t : texts)
            if (t.text == text)
                return &t;
        return nullptr;
    }
    // Exact matches over all pages together, since a new page does not clear the record.
    int Count(const std::string& text) const {
        return static_cast<int>(
            std::count_if(texts.begin(), texts.end(), [&](const Text& t) { return t.text == text; }));
    }

    // Kept in drawing order, so the front is the first text of the printout and the back its last.
    std::vector<Text> texts;
    std::vector<CReportFont> fonts;
    int bars = 0;
    int rules = 0;

private:
    CReportPage m_page;
};

// All rows have the same figures and differ only in the name, from day0.qd upwards, so counting
// "2000" counts the rows printed. With 0 rows the heading texts and the conclusion are still
// filled in.
CPlanPrintout SamplePrintout(int rows) {
    CPlanPrintout printout;
    printout.title = "Velmora - Weight Control Planner";
    printout.status = {{"Your current weight: ", "180 lbs."}, {"Average fat content of plan: ", "31%."}};
    printout.willText = "With this plan, on average, you will";
    printout.direction = "LOSE";
    printout.change = {"1.1 lbs. per week.", "4.9 lbs. per month.", "14 lbs. per quarter."};
    printout.conclusion = "In other words, you should weigh 171 lbs. in 60 days.";
    for (int i = 0; i < rows; ++i)
        printout.rows.push_back({"day" + std::to_string(i) + ".qd", CNutrientVector(100, 2000, 80, 250, 70)});
    return printout;
}

} // namespace

// The dialogs block their caller, so the checks on open widgets sit in drivers pushed before the
// dialog is run. Dialogs take the drivers in the order they open, a message box inside a dialog
// included, and each driver has to end its own dialog or the run would not return.
class TestToolDialogs : public QObject {
    Q_OBJECT

private slots:
    void healthyWeightOpensWithDefaultsAndStoresOnOk() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("HEALTHY WEIGHT"));
            // Metric values are cut, not rounded: 68 inches are 172.7 cm and read 172, and 180
            // lbs. are 81.6 kg and read 81.
            QCOMPARE(TextOf(d, 160), QStringLiteral("5'8\"   or   172 cm."));
            QCOMPARE(TextOf(d, 167), QStringLiteral("148 - 180 lbs.    or    67 - 81 kg."));
            QCOMPARE(TextOf(d, 168), QStringLiteral("132 - 165 lbs.    or    59 - 74 kg."));
            QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("r162"))->isChecked());
            QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("r257"))->isChecked());
            auto* spin = d.findChild<CSpinButton*>(QStringLiteral("s161"));
            QCOMPARE(spin->delay(), 150);
            QCOMPARE(spin->foreColorValue(), 0xFF00FF);
            // The sex and the age group are separate choices.
            Click(d, QStringLiteral("r163"));
            QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("r257"))->isChecked());
            QCOMPARE(TextOf(d, 167), QStringLiteral("141 - 170 lbs.    or    63 - 77 kg."));
            const QString line1996 = TextOf(d, 168);
            // The marks make a rewrite visible even where the new value equals the old one. Text
            // 168 is such a case: it must have lost its mark and show its former line again.
            MarkAll(d, {160, 167, 168});
            Click(d, QStringLiteral("r256")); // the age group changes only the 1989 line's value
            QCOMPARE(TextOf(d, 160), QLatin1String(kSentinel));
            QVERIFY(TextOf(d, 167) != QLatin1String(kSentinel));
            QCOMPARE(TextOf(d, 168), line1996);
            Click(d, QStringLiteral("ok"));
        });
        QVERIFY(RunHealthyWeightDialog(nullptr, settings));
        // The default of -1 would show up if the key had not been stored. The two 1s below come
        // from the last clicks, r256 for the age and r163 for the sex.
        QCOMPARE(settings.GetSettingInt("Recommended Weight", "Height", -1), 68);
        QCOMPARE(settings.GetSettingInt("Recommended Weight", "Age", -1), 1);
        QCOMPARE(settings.GetSettingInt("Recommended Weight", "Sex", -1), 1);
    }

    // Each spin rewrites the texts its model names and no others; Cancel then stores nothing.
    void spinsRewriteWhatTheModelNames_data() {
        // An index into the array of dialog functions in the test itself: 0 is the healthy weight,
        // 1 the body mass index and 2 the target heart rate.
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("seed"); // section/key=value
        QTest::addColumn<int>("spin");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QList<int>>("texts");
        QTest::addColumn<QList<int>>("rewritten");
        // These lists name the texts that get marked in each dialog. The last column of a row is
        // the part of them that one spin must rewrite; the rest must keep the mark.
        const QList<int> hw = {160, 167, 168};
        const QList<int> bmi = {167, 256, 160, 200, 173, 226, 227};
        const QList<int> thr = {168, 1000, 229, 228, 227};
        // Height moves all three texts. In the next row it already stands at its limit of 80, so
        // its own text stays untouched while the two weight lines are still rewritten.
        QTest::newRow("height") << 0 << QString() << 161 << true << hw << QList<int>{160, 167, 168};
        QTest::newRow("height at 80")
            << 0 << "Recommended Weight/Height=80" << 161 << true << hw << QList<int>{167, 168};
        QTest::newRow("bmi weight") << 1 << QString() << 154 << true << bmi
                                    << QList<int>{167, 256, 173, 226, 227};
        // At its limit of 50 the weight rewrites nothing at all, unlike the height above, which
        // still refreshes the texts that depend on it.
        QTest::newRow("bmi weight at 50") << 1 << "BMI/Weight=50" << 154 << false << bmi << QList<int>{};
        QTest::newRow("bmi height") << 1 << QString() << 161 << false << bmi
                                    << QList<int>{160, 200, 173, 226, 227};
        QTest::newRow("age") << 2 << QString() << 169 << true << thr << QList<int>{168, 1000, 229};
        // The age at its limit behaves like the height: its own text keeps the mark, the two
        // ranges are rewritten. The pulse at 34 behaves like the weight and leaves all five alone.
        QTest::newRow("age at 15") << 2 << "THR/Age=15" << 169 << false << thr << QList<int>{1000, 229};
        QTest::newRow("pulse") << 2 << QString() << 225 << true << thr << QList<int>{228, 227};
        QTest::newRow("pulse at 34") << 2 << "THR/Pulse=34" << 225 << true << thr << QList<int>{};
    }
    void spinsRewriteWhatTheModelNames() {
        QFETCH(int, dialog);
        QFETCH(QString, seed);
        QFETCH(int, spin);
        QFETCH(bool, up);
        QFETCH(QList<int>, texts);
        QFETCH(QList<int>, rewritten);
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        // Gives the settings file some content even in the rows without a seed, so that the
        // comparison after Cancel has something to hold on to.
        settings.WriteSettingInt("Other", "Kept", 1);
        if (!seed.isEmpty()) {
            // "THR/Age=15" falls into the section "THR", the key "Age" and the value 15.
            const QStringList parts = seed.split(QRegularExpression(QStringLiteral("[/=]")));
            settings.WriteSettingInt(parts[0].toStdString(), parts[1].toStdString(), parts[2].toInt());
        }
        const std::string before = test::TempDir::Read(dir / "ZEL.INI");
        const DialogRun runs[] = {RunHealthyWeightDialog, RunBodyMassIndexDialog, RunTargetHeartRateDialog};
        ScopedDialogDrivers drivers;
        drivers.push([&](QDialog& d) {
            MarkAll(d, texts);
            Spin(d, spin, up);
            // The comparison works both ways: a listed text that kept its mark fails, and so does
            // an unlisted one that lost it. The message gives the number of the widget.
            for (int id : texts)
                QVERIFY2((TextOf(d, id) != QLatin1String(kSentinel)) == rewritten.contains(id),
                         qPrintable(QString::number(id)));
            d.reject();
        });
        QVERIFY(!runs[dialog](nullptr, settings));
        // The whole file is compared, so Cancel may neither change a value nor add a key.
        QCOMPARE(test::TempDir::Read(dir / "ZEL.INI"), before);
    }

    void bodyMassIndexShowsTheIndexGraphAndRatio() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        QTemporaryDir pdfDir;
        const QString pdf = pdfDir.filePath(QStringLiteral("bmi.pdf"));
        // Sends the graph's printing to a PDF file, so that no printer dialog gets in the way of
        // the drivers.
        PrintGraphsTo(pdf);
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Body Mass Index"));
            QCOMPARE(TextOf(d, 167), QStringLiteral("225"));
            QCOMPARE(TextOf(d, 256), QStringLiteral("102"));
            QCOMPARE(TextOf(d, 160), QStringLiteral("5'6\""));
            QCOMPARE(TextOf(d, 200), QStringLiteral("167 cm"));
            // 225 lbs. are 102.06 kg and 66 inches are 1.6764 m, and 102.06 divided by the square
            // of 1.6764 gives 36.32.
            QCOMPARE(TextOf(d, 173), QStringLiteral("36.32"));
            QCOMPARE(TextOf(d, 226), QStringLiteral("159"));
            QCOMPARE(TextOf(d, 227), QStringLiteral("187"));
            auto* graph = d.findChild<CGraph*>(QStringLiteral("g138"));
            QCOMPARE(graph->graphType(), 3);
            QCOMPARE(graph->numPoints(), 3);
            QCOMPARE(graph->value(1, 1), 22.7f);
            QCOMPARE(graph->value(1, 2), 26.1f);
            QCOMPARE(graph->seriesColor(2), CGraph::colorFromData(8));
            // Series and points count from 1. The third point is the user's own bar, and labelText
            // answers for the point selected here.
            graph->setThisPoint(3);
            QCOMPARE(graph->labelText(), QStringLiteral("You"));
            Click(d, QStringLiteral("r163"));
            QCOMPARE(TextOf(d, 226), QStringLiteral("164"));
            QCOMPARE(TextOf(d, 227), QStringLiteral("189"));
            QCOMPARE(graph->value(1, 1), 22.1f);
            // The other sex moves the first bar from 22.7 to 22.1 but not the user's own, which
            // depends on weight and height alone.
            QCOMPARE(graph->value(1, 3), BodyMassIndex(225, 66));
            auto* cause = d.findChild<QComboBox*>(QStringLiteral("c225"));
            QCOMPARE(cause->count(), 6);
            cause->setCurrentIndex(3); // "Diabetes", female, band 6
            QCOMPARE(TextOf(d, 227), QStringLiteral("790"));
            // Prints the graph, which has to happen before OK closes the dialog.
            Click(d, QStringLiteral("b222"));
            Click(d, QStringLiteral("ok"));
        });
        QVERIFY(RunBodyMassIndexDialog(nullptr, settings));
        // The chooser is static and would stay in force for the tests that follow, so it is
        // replaced by one that offers no printer.
        CGraph::setPrinterChooser([](QWidget*) { return std::unique_ptr<QPrinter>(); });
        // A lower limit on the size shows that something was printed, not what the page looks
        // like.
        QVERIFY(QFileInfo(pdf).size() > 500);
        QCOMPARE(settings.GetSettingInt("BMI", "Weight", -1), 225);
        QCOMPARE(settings.GetSettingInt("BMI", "Height", -1), 66);
        QCOMPARE(settings.GetSettingInt("BMI", "Mortality", -1), 3);
        // Stored as 0 with r163 chosen, whereas the healthy weight dialog stores 1 for its own
        // r163. The two sections number the sexes in opposite order, so a value cannot be carried
        // from one to the other.
        QCOMPARE(settings.GetSettingInt("BMI", "Sex", -1), 0);
    }

    void bodyMassIndexWithAStoredCauseOutsideTheListShowsNoRatio() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        // The list has 6 entries, so an index of 9 points past its end.
        settings.WriteSettingInt("BMI", "Mortality", 9);
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("c225"))->currentIndex(), -1);
            QCOMPARE(TextOf(d, 227), QString());
            // Choosing a listed cause brings the ratio back, with no need to reopen the dialog.
            d.findChild<QComboBox*>(QStringLiteral("c225"))->setCurrentIndex(0);
            QCOMPARE(TextOf(d, 227), QStringLiteral("187"));
            d.reject();
        });
        QVERIFY(!RunBodyMassIndexDialog(nullptr, settings));
        // The stored value is neither corrected on opening nor replaced by the choice made before
        // the Cancel.
        QCOMPARE(settings.GetSettingInt("BMI", "Mortality", -1), 9);
    }

    void heartRatePanelFollowsThePulse() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Target Heart Rate"));
            QCOMPARE(TextOf(d, 168), QStringLiteral("40"));
            QCOMPARE(TextOf(d, 1000), QStringLiteral("117 - 152"));
            QCOMPARE(TextOf(d, 229), QStringLiteral("19 - 25"));
            QCOMPARE(TextOf(d, 228), QStringLiteral("22"));
            // The pulse of 22 stands for ten seconds and the rate for a minute: 22 times 6 is 132.
            QCOMPARE(TextOf(d, 227), QStringLiteral("132"));
            QCOMPARE(d.findChild<CSpinButton*>(QStringLiteral("s169"))->delay(), 80);
            auto* panel = d.findChild<CThreeDPanel*>(QStringLiteral("p226"));
            // The flood is the rate as a share of 180, cut to a whole percent: 132 gives 73, the
            // 108 after four steps down gives 60, and the 156 after eight steps up gives 86. The
            // colour goes by the range 117 - 152: green inside it, yellow below, red above.
            QCOMPARE(panel->floodPercent(), 73);
            QCOMPARE(panel->floodColorValue(), 0x00FF00);
            Spin(d, 225, false, 4);
            QCOMPARE(TextOf(d, 227), QStringLiteral("108"));
            QCOMPARE(panel->floodPercent(), 60);
            // Colour values have red in the lowest byte, so 0x00FFFF is yellow and 0x0000FF is
            // red.
            QCOMPARE(panel->floodColorValue(), 0x00FFFF); // yellow
            Spin(d, 225, true, 8);
            QCOMPARE(panel->floodPercent(), 86);
            QCOMPARE(panel->floodColorValue(), 0x0000FF); // red
            Click(d, QStringLiteral("ok"));
        });
        QVERIFY(RunTargetHeartRateDialog(nullptr, settings));
        QCOMPARE(settings.GetSettingInt("THR", "Age", -1), 40);
        // The start of 22, less 4 and plus 8, makes 26.
        QCOMPARE(settings.GetSettingInt("THR", "Pulse", -1), 26);
    }

    void plannerBuildsAPlanAndStoresItsInputsOnDone() {
        test::DayFiles days;
        // The first day's 2000 calories lie below the 2520 the planner shows for the default
        // weight, so a plan made of it loses weight; the second day's 2920 lie above.
        days.Write("lose.qd", 2000, 80, 250, 70);
        days.Write("gain.qd", 2920, 100, 350, 110);
        CSettingsStore settings(days / "ZEL.INI");
        QStringList messages;
        ScopedDialogDrivers drivers;
        drivers.push([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("WEIGHT CONTROL PLANNER"));
            QCOMPARE(TextOf(d, 145), QStringLiteral("180"));
            QCOMPARE(TextOf(d, 146), QStringLiteral("5"));
            QCOMPARE(TextOf(d, 147), QStringLiteral("2520"));
            QCOMPARE(TextOf(d, 152), QStringLiteral("60"));
            QCOMPARE(TextOf(d, 158), QStringLiteral("0"));
            QCOMPARE(TextOf(d, 156), QString());
            QVERIFY(!Enabled(d, QStringLiteral("b136")));
            auto* files = d.findChild<QListWidget*>(QStringLiteral("l129"));
            auto* plan = d.findChild<QListWidget*>(QStringLiteral("l142"));
            QCOMPARE(files->count(), 2);
            // Sorted by name and not by the order of writing, which makes lose.qd row 1 in the
            // steps below.
            QCOMPARE(files->item(0)->text(), QStringLiteral("gain.qd"));
            QCOMPARE(d.findChild<CSpinButton*>(QStringLiteral("s155"))->delay(), 150);

            // This click opens a message box, answered by the second driver. The one after it must
            // stay silent, and the single message checked at the end covers that as well.
            Click(d, QStringLiteral("b218")); // no plan entry selected
            Click(d, QStringLiteral("b131")); // no file selected: nothing happens
            QCOMPARE(plan->count(), 0);
            files->setCurrentRow(1);
            Click(d, QStringLiteral("b131"));
            QCOMPARE(plan->count(), 1);
            QVERIFY(Enabled(d, QStringLiteral("b136")));
            QCOMPARE(TextOf(d, 159), QStringLiteral("LOSE"));
            QCOMPARE(TextOf(d, 148), QStringLiteral("1.1"));
            QCOMPARE(TextOf(d, 149), QStringLiteral("4.9"));
            QCOMPARE(TextOf(d, 150), QStringLiteral("14"));
            QCOMPARE(TextOf(d, 151), QStringLiteral("171"));
            QCOMPARE(TextOf(d, 158), QStringLiteral("1"));

            const QList<int> texts = {145, 146, 147, 148, 149, 150, 151, 152, 156, 157, 158, 159};
            MarkAll(d, texts);
            // The days go from 60 to 61, the value stored on OK.
            Spin(d, 134, true); // the days change only the target weight
            for (int id : texts)
                QVERIFY2((TextOf(d, id) != QLatin1String(kSentinel)) == (id == 151 || id == 152),
                         qPrintable(QString::number(id)));

            // A double click adds too; the same file twice counts two days.
            const QRect r = files->visualItemRect(files->item(1));
            // The single click only selects the file. One double click adds one entry, which
            // brings the plan to 2.
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, r.center());
            QCOMPARE(plan->count(), 2);
            QCOMPARE(TextOf(d, 158), QStringLiteral("2"));
            plan->setCurrentRow(0);
            Click(d, QStringLiteral("b130"));
            // The row is selected anew before each removal, so the test does not depend on what
            // the list selects after an entry has gone.
            plan->setCurrentRow(0);
            Click(d, QStringLiteral("b130"));
            QCOMPARE(plan->count(), 0);
            // With the plan empty again there is no target weight to show, and b136 is disabled as
            // it was at the start.
            QCOMPARE(TextOf(d, 151), QString());
            QVERIFY(!Enabled(d, QStringLiteral("b136")));
            // Two steps down from 180 give the 178 stored below.
            Spin(d, 154, false, 2);
            Click(d, QStringLiteral("ok"));
        });
        // Pushed second because its message box opens while the first driver is still at work in
        // the planner.
        drivers.push(Answer(messages));
        CPrintSetup printing;
        QVERIFY(RunWeightControlPlannerDialog(nullptr, settings, printing, days.Path()));
        QCOMPARE(messages, QStringList{QStringLiteral("Please select an item in your plan first.")});
        QCOMPARE(settings.GetSettingInt("Weight Control Plan", "Current Weight", -1), 178);
        QCOMPARE(settings.GetSettingInt("Weight Control Plan", "Activity Level", -1), 5);
        QCOMPARE(settings.GetSettingInt("Weight Control Plan", "Days", -1), 61);
    }

    // Whatever the target weight reads, the days' spin button beside it stays where it is.
    void plannerDaysSpinStaysPutAsTheTargetChanges() {
        test::DayFiles days;
        CSettingsStore settings(days / "ZEL.INI");
        ScopedDialogDrivers drivers;
        drivers.push([&](QDialog& d) {
            auto* target = d.findChild<QLabel*>(QStringLiteral("t151"));
            auto* spin = d.findChild<QWidget*>(QStringLiteral("s134"));
            QList<int> xs;
            // From an empty text to one of six characters, so that a label sized by its content
            // would push the button along.
            for (const QString& text : {QString(), QStringLiteral("NA "), QStringLiteral("98.5"),
                                        QStringLiteral("171"), QStringLiteral("4321.9")}) {
                target->setText(text);
                // Setting a text only posts a layout request. Without this call the position would
                // be read before the layout had reacted.
                d.layout()->activate();
                // Measured against the dialog, because the button's own x is relative to its
                // parent and would hide a move of that parent.
                xs << spin->mapTo(&d, QPoint()).x();
            }
            QVERIFY2(
                std::all_of(xs.begin(), xs.end(), [&](int x) { return x == xs.front(); }),
                qPrintable(
                    QStringLiteral("%1 %2 %3 %4 %5").arg(xs[0]).arg(xs[1]).arg(xs[2]).arg(xs[3]).arg(xs[4])));
            d.reject();
        });
        CPrintSetup printing;
        // The driver rejects the dialog, so the result says nothing new; the check below it proves
        // that the driver ran.
        RunWeightControlPlannerDialog(nullptr, settings, printing, days.Path());
        QCOMPARE(drivers.pending(), 0);
    }

    void plannerShowsAPlanDayPrintsAndRefusesADamagedFile() {
        test::DayFiles days;
        days.Write("gain.qd", 2920, 100, 350, 110);
        days.Dir().Write("bad.qd", "not a diet file");
        CSettingsStore settings(days / "ZEL.INI");
        settings.WriteSettingInt("Weight Control Plan", "Days", 30);
        QTemporaryDir pdfDir;
        const QString pdf = pdfDir.filePath(QStringLiteral("plan.pdf"));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The chooser hands out the address of the local printer, so it is replaced once the
        // dialog has returned, before that printer goes out of scope.
        SetPlanPrinterChooser([&](QWidget*, CPrintSetup&) { return &printer; });
        // Read after the 30 days are written, so that the comparison at the end shows what the
        // dialog itself did to the file.
        const std::string before = test::TempDir::Read(days / "ZEL.INI");
        QStringList messages;
        ScopedDialogDrivers drivers;
        drivers.push([&](QDialog& d) {
            auto* files = d.findChild<QListWidget*>(QStringLiteral("l129"));
            auto* plan = d.findChild<QListWidget*>(QStringLiteral("l142"));
            QCOMPARE(files->item(0)->text(), QStringLiteral("bad.qd"));
            // The damaged file is listed like the others and is turned away only when it is added:
            // a message names it and the plan stays empty.
            files->setCurrentRow(0);
            Click(d, QStringLiteral("b131"));
            QCOMPARE(plan->count(), 0);
            QCOMPARE(TextOf(d, 158), QStringLiteral("0"));
            files->setCurrentRow(1);
            Click(d, QStringLiteral("b131"));
            QCOMPARE(TextOf(d, 159), QStringLiteral("GAIN"));
            // 2920 calories are more than is needed, so over the 30 days set above the weight goes
            // up from 180 to 183.
            QCOMPARE(TextOf(d, 151), QStringLiteral("183"));
            plan->setCurrentRow(0);
            // With an entry selected this button opens the two graphs instead of the message. They
            // come after the message about bad.qd, so their driver is the third one pushed.
            Click(d, QStringLiteral("b218"));
            Click(d, QStringLiteral("b136"));
            d.reject();
        });
        drivers.push(Answer(messages));
        drivers.push([](QDialog& graphs) {
            QCOMPARE(graphs.findChild<CGraph*>(QStringLiteral("leftGraph"))->graphTitle(),
                     QStringLiteral("2920 calories"));
            QCOMPARE(graphs.findChild<CGraph*>(QStringLiteral("rightGraph"))->graphTitle(),
                     QStringLiteral("Nutrients from gain.qd"));
            graphs.accept();
        });
        CPrintSetup printing;
        QVERIFY(!RunWeightControlPlannerDialog(nullptr, settings, printing, days.Path()));
        SetPlanPrinterChooser([](QWidget*, CPrintSetup&) { return nullptr; });
        QCOMPARE(drivers.pending(), 0);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("bad.qd")), qPrintable(messages[0]));
        QVERIFY(QFileInfo(pdf).size() > 500);
        QCOMPARE(test::TempDir::Read(days / "ZEL.INI"), before);
    }

    // The enabled columns only, right-aligned in their boxes from a quarter of the width; short
    // names where a name is wider than its column.
    void planPrintoutPrintsTheEnabledColumns() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        // One digit for each column in the order weight, energy, protein, carbohydrates, fat:
        // "10100" leaves weight and protein.
        settings.WriteSettingText("Options", "Print nutrients", "10100");
        RecordingCanvas wide(850);
        const CReportFont font{"Courier", 30, 700, false};
        // The layout returns the number of pages.
        QCOMPARE(LayOutPlanPrintout(wide, SamplePrintout(1), PrintColumnEnabled(settings), font), 1);
        QCOMPARE(wide.fonts.front(), font);
        // Margins 80 and 60; usable width 690; columns from 252, 258 wide.
        QCOMPARE(wide.texts.front().text, std::string("Velmora - Weight Control Planner"));
        QCOMPARE(wide.texts.front().left, 80);
        QCOMPARE(wide.texts.front().top, 60);
        // 850 less two margins of 80 leaves 690. A quarter of that, 172, puts the first column at
        // 80 + 172 = 252. The other three quarters, 517, shared by two columns give 258 each, so
        // the second runs from 510 to 768.
        QCOMPARE(wide.Find("Weight")->left, 252);
        QCOMPARE(wide.Find("Protein")->left, 510);
        QCOMPARE(wide.Find("Protein")->right, 768);
        QVERIFY(!wide.Find("Energy") && !wide.Find("Total Fat"));
        QCOMPARE(wide.Find("100")->left, 252);
        QCOMPARE(wide.Find("80")->left, 510);
        // The file name and its figures stand on the same line.
        QCOMPARE(wide.Find("day0.qd")->top, wide.Find("100")->top);
        QCOMPARE(wide.bars, 1);
        QCOMPARE(wide.rules, 2);
        // The direction shares the monthly line; the conclusion ends the page.
        QCOMPARE(wide.Find("LOSE")->top, wide.Find("4.9 lbs. per month.")->top);
        QCOMPARE(wide.Find("4.9 lbs. per month.")->left, 252);
        QCOMPARE(wide.texts.back().text, SamplePrintout(0).conclusion);

        // 400 less the margins leaves 240, and three quarters of that shared by five columns is 36
        // each. At 6 units a character "Weight" and "Energy" just fit, while "Protein" needs 42
        // and is shortened to "Pro".
        RecordingCanvas narrow(400); // columns of 36 units
        // A settings file that does not exist leaves all five columns enabled.
        LayOutPlanPrintout(narrow, SamplePrintout(1), PrintColumnEnabled(CSettingsStore(dir / "none.ini")),
                           font);
        for (const char* shown : {"Weight", "Energy", "Pro", "Car", "Fat"})
            QVERIFY2(narrow.Find(shown), shown);
        QVERIFY(!narrow.Find("Protein"));
    }

    // A plan longer than a page goes on to the next ones under the heading again.
    void planPrintoutRunsOnToMorePages() {
        const PrintColumns all = {true, true, true, true, true};
        RecordingCanvas shortPlan(850);
        int newPages = 0;
        QCOMPARE(LayOutPlanPrintout(shortPlan, SamplePrintout(3), all, {}, [&] { ++newPages; }), 1);
        QCOMPARE(newPages, 0);
        // 250 rows of 10 units need 2500, and a page offers at most 1100 less two margins of 60,
        // or 980. That makes at least 3 pages.
        RecordingCanvas longPlan(850);
        const int pages = LayOutPlanPrintout(longPlan, SamplePrintout(250), all, {}, [&] { ++newPages; });
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        // The callback runs between pages, not before the first one, so it is called once less
        // than there are pages.
        QCOMPARE(newPages, pages - 1);
        // The heading appears once a page, and each row exactly once in all: none is lost or
        // repeated where a page ends.
        QCOMPARE(longPlan.Count("File name"), pages);
        QCOMPARE(longPlan.Count("2000"), 250);
        // A line is 10 units high, so the lowest one may start at 1030 and still end above the
        // bottom margin.
        for (const RecordingCanvas::Text& t : longPlan.texts)
            QVERIFY2(t.top + 10 <= 1100 - 60, t.text.c_str());
    }

    void pyramidAnalysisOpensOnTheFirstGroupOutOfRange() {
        CDay day;
        // 488 g are two cups of 244 g, which the milk group below counts as 2 servings.
        day.Meal(kBreakfast).push_back({0, 488}); // milk only
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Food Pyramid Analysis"));
            auto* groups = d.findChild<QComboBox*>(QStringLiteral("c1010"));
            QCOMPARE(groups->count(), 6);
            // The two entries before this one are within their ranges on a day of milk, so the
            // dialog opens on the third, where 0 servings miss the 2 - 3 asked for.
            QCOMPARE(groups->currentText(), QStringLiteral("3 - Meat, Poultry, Fish, Eggs"));
            QCOMPARE(TextOf(d, 1011), QStringLiteral("2 - 3 servings"));
            QCOMPARE(TextOf(d, 1012), QStringLiteral("0 servings"));
            auto panel = [&](int id) { return d.findChild<CThreeDPanel*>(QStringLiteral("p%1").arg(id)); };
            QCOMPARE(panel(1002)->floodPercent(), 20);
            QCOMPARE(panel(1002)->floodColorValue(), 0xFFFFFF);
            QCOMPARE(panel(1000)->floodPercent(), 2);
            // The panels 1000 and 1001 fill in opposite directions, which is why the direction is
            // checked for each.
            QCOMPARE(panel(1000)->floodType(), int(CThreeDPanel::kRightToLeft));
            QCOMPARE(panel(1001)->floodType(), int(CThreeDPanel::kLeftToRight));
            QCOMPARE(panel(1000)->caption(), QStringLiteral("Fats and"));
            QCOMPARE(panel(1009)->floodColorValue(), 0x0000FF); // red of the meat group
            QCOMPARE(panel(1009)->floodPercent(), 90);
            // Choosing another group rewrites the servings and recolours panel 1009, from the red
            // of the meat group to white.
            groups->setCurrentIndex(1);
            QCOMPARE(TextOf(d, 1012), QStringLiteral("2 servings"));
            QCOMPARE(panel(1009)->floodColorValue(), 0xFFFFFF);
            groups->setCurrentIndex(0);
            QCOMPARE(TextOf(d, 1011), QStringLiteral("Eat sparingly."));
            QCOMPARE(TextOf(d, 1012), QStringLiteral("0.4 servings"));
            Click(d, QStringLiteral("ok"));
        });
        RunPyramidAnalysisDialog(nullptr, day);
        // The dialog function gives no result to check, so the used-up driver is the proof that it
        // opened.
        QCOMPARE(drivers.pending(), 0);
    }

    void calorieOptionsAcceptOnlyATargetInRange() {
        test::TempDir dir;
        CSettingsStore settings(dir / "ZEL.INI");
        // 0 stands for no target yet. The dialog offers its lower limit of 800 instead, and the
        // variable changes only with OK.
        std::uint16_t target = 0;
        QStringList messages;
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("SET VELMORA OPTIONS for Daderor Udid Idud Izuduvodi"));
            auto* calories = d.findChild<QLineEdit*>(QStringLiteral("e227"));
            QCOMPARE(calories->text(), QStringLiteral("800")); // nothing stored yet: raised to 800
            // Not a number, then a number above 3000, then a valid one with blanks around it. The
            // first two each open a message box and leave the dialog on the screen; the third is
            // accepted and closes it.
            for (const char* typed : {"12a", "5000", " 1500 "}) {
                calories->setText(QLatin1String(typed));
                Click(d, QStringLiteral("ok"));
                QCOMPARE(d.isVisible(), QLatin1String(typed) != QLatin1String(" 1500 "));
            }
        });
        // One answer for each refused entry, in the order the boxes open.
        drivers.push(Answer(messages));
        drivers.push(Answer(messages));
        QVERIFY(RunCalorieOptionsDialog(nullptr, settings, target));
        QCOMPARE(messages,
                 QStringList(
                     {QStringLiteral("Please enter an integer.\n\nField: Calories"),
                      QStringLiteral("Please enter an integer between 800 and 3000.\n\nField: Calories")}));
        QCOMPARE(target, 1500);
        // Stored without the blanks that were typed around it.
        QCOMPARE(settings.GetSettingText("Options", "Mascot calories", ""), std::string("1500"));

        // The second run starts from the accepted 1500. Its Cancel must leave both the caller's
        // variable and the stored text as they were, although 2000 would have been a valid entry.
        drivers.push([](QDialog& d) {
            QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("e227"))->text(), QStringLiteral("1500"));
            d.findChild<QLineEdit*>(QStringLiteral("e227"))->setText(QStringLiteral("2000"));
            d.reject();
        });
        QVERIFY(!RunCalorieOptionsDialog(nullptr, settings, target));
        QCOMPARE(target, 1500);
        QCOMPARE(settings.GetSettingText("Options", "Mascot calories", ""), std::string("1500"));
    }
};

QTEST_MAIN(TestToolDialogs)
#include "test_tool_dialogs.moc"
