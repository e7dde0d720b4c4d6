// The diary's dated days in the desktop: File > Today, the day before and after, the title,
// Repeat from Previous Day and the diary folder setting.
#include "FrameTestSupport.h"

#include "core/common/DataFolder.h"
#include "core/diary/DatedDay.h"
#include "core/diet/DietFile.h"
#include "gui/document/ZelDoc.h"
#include "gui/view/FoodListBox.h"
#include "support/DiaryGoals.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace zel;
using namespace zel::test;

namespace {

// Sends the key to the frame, so it arrives as a shortcut and takes the same way as a user's key
// press. Qt matches shortcuts against the active window, so the frame must be active first.
void Key(FrameFixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(f.frame.get(), key, modifiers);
}

// A frame whose diary is a folder of the test's own, not yet made.
struct DiaryFixture : FrameFixture {
    // The member diary is declared further down but already has its value here: the base class,
    // with dir, and the member initialisers are finished before this body runs.
    DiaryFixture() {
        context->SetDiaryFolder(diary);
        // Without an active window the shortcuts sent by Key would not reach their actions.
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    }
    // Asks the frame afresh each time, because a command may bring another window to the front.
    CDietWindow* Window() { return frame->ActiveDietWindow(); }
    // Just a path. Tests that put files here make the folder first, and others rely on its
    // absence.
    std::filesystem::path diary = dir / "diary";
};

} // namespace

// Each test builds its own DiaryFixture, so windows, prompts and settings do not carry over from
// one test to the next.
class DiaryDaysTest : public QObject {
    Q_OBJECT

private slots:
    void todayOpensOnceAndIsWrittenOnlyBySaving();
    void previousAndNextAskToSaveAsCloseDoes();
    void onlyDatedDaysOfTheDiaryFolderStep();
    void repeatFromPreviousDayIsOneUndoStep();
    void diaryFolderIsAStoredChoice();
    void diaryMenusKeepTheirMnemonicsApart();
};

void DiaryDaysTest::todayOpensOnceAndIsWrittenOnlyBySaving() {
    DiaryFixture f;
    // There is no diet window yet, so Today has to work on an empty frame.
    QVERIFY(Action(f, ID_FILE_TODAY)->isEnabled());
    QVERIFY(f.frame->ToolBar()->actions().contains(Action(f, ID_FILE_TODAY)));
    Key(f, Qt::Key_T, Qt::ControlModifier);
    CDietWindow* window = f.Window();
    QVERIFY(window);
    const CDiaryDate today = LocalToday();
    const std::filesystem::path file = DiaryFilePath(f.diary, today);
    // The document has its full path from the start, although the file does not exist; that is how
    // the first save can do without a file dialog.
    QCOMPARE(window->Document().PathName(), Q(file));
    // The form is the written-out date followed by the file name in brackets, as in "Friday, 1
    // January 2027 (2027-01-01.qd)".
    const QString title = QStringLiteral("%1 (%2.qd)")
                              .arg(QString::fromStdString(DiaryDayTitle(today)),
                                   QString::fromStdString(FormatDiaryDate(today)));
    QCOMPARE(window->windowTitle(), title);
    QVERIFY(f.frame->windowTitle().endsWith(QStringLiteral(" - ") + title));
    QVERIFY(!window->Document().IsModified());
    QVERIFY2(!std::filesystem::exists(f.diary), "opening writes nothing, not even the folder");

    // Today again shows the same window.
    f.frame->NewDocument();
    // The new document has become the active window, so the command must find the day's window and
    // bring it forward. Two windows in all, the untitled one and today's, show that no third was
    // opened.
    Key(f, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(f.Window(), window);
    QCOMPARE(f.frame->DietWindows().size(), std::size_t{2});

    // The first save writes the day under its name, without asking for one.
    EatFirstFood(window->View());
    Key(f, Qt::Key_S, Qt::ControlModifier);
    // An empty list means the save dialog was not asked for a name.
    QVERIFY(f.prompts.suggestedNames.isEmpty());
    QVERIFY(!window->Document().IsModified());
    QCOMPARE(LoadDietFile(file), window->Document().Day());
    QCOMPARE(window->windowTitle(), title);

    // A day whose file exists opens from it.
    window->close();
    // The closed window has to be gone before Today is used again, so that the day comes from the
    // file and not from a window still in memory. The pointer window must not be used after this.
    FrameFixture::FlushDeletes();
    Key(f, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(f.Window()->Document().Day(), LoadDietFile(file));
}

void DiaryDaysTest::previousAndNextAskToSaveAsCloseDoes() {
    DiaryFixture f;
    std::filesystem::create_directories(f.diary);
    CDay newYear;
    newYear.Meal(kBreakfast) = {{5, 200}};
    SaveDietFile(f.diary / "2027-01-01.qd", newYear);
    CDietWindow* window = f.frame->OpenDiaryDay(D("2027-01-01"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Friday, 1 January 2027 (2027-01-01.qd)"));
    // Both buttons are looked up once and used again after stepping, which works because a step
    // changes the day within the same window and view.
    auto* previous = window->View().findChild<QToolButton*>(QStringLiteral("previousDayButton"));
    auto* next = window->View().findChild<QToolButton*>(QStringLiteral("nextDayButton"));
    QVERIFY(previous->isVisible() && next->isVisible());
    QCOMPARE(previous->accessibleName(), QStringLiteral("Previous Day"));
    QCOMPARE(next->accessibleName(), QStringLiteral("Next Day"));

    // Back over the year end to a day without a file: an empty day under its name.
    Key(f, Qt::Key_Left, Qt::AltModifier);
    // Stepping reuses the window: 1 January 2027 less one day is 31 December 2026, shown where the
    // new year was.
    QCOMPARE(f.Window(), window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Thursday, 31 December 2026 (2026-12-31.qd)"));
    QVERIFY(window->Document().Day().IsEmpty());
    QCOMPARE(window->View().Logic().DayTotal(), CNutrientVector());
    EatFirstFood(window->View());
    // A copy for the checks below. The same first food is eaten again later, so the saved file can
    // be compared with this day.
    const CDay eaten = window->Document().Day();

    // Cancel stays with the changes, No drops them, Yes writes them, as Close asks.
    f.prompts.saveChoices = {SaveChoice::kCancel};
    QTest::mouseClick(next, Qt::LeftButton);
    // Comparing the whole list also shows that the step back to this day, made without changes,
    // asked nothing.
    QCOMPARE(f.prompts.questions,
             QStringList{QStringLiteral("Save Changes to Thursday, 31 December 2026 (2026-12-31.qd)?")});
    QVERIFY(window->Document().IsModified());
    QCOMPARE(window->Document().Day(), eaten);

    f.prompts.saveChoices = {SaveChoice::kNo};
    Key(f, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(window->Document().Day(), newYear);
    QVERIFY(!window->Document().IsModified());
    // Answering No must leave no file behind, not even an empty one for the day.
    QVERIFY(!std::filesystem::exists(f.diary / "2026-12-31.qd"));
    // An undo kept from 31 December would otherwise apply its change to 1 January.
    QVERIFY2(!Action(f, ID_EDIT_UNDO)->isEnabled(), "each day starts its own history");

    // The changes were dropped, so 31 December opens empty again, and eating the first food gives
    // the same day as eaten.
    f.frame->RunCommand(ID_PREVIOUS_DAY);
    EatFirstFood(window->View());
    f.prompts.saveChoices = {SaveChoice::kYes};
    f.frame->RunCommand(ID_NEXT_DAY);
    QCOMPARE(LoadDietFile(f.diary / "2026-12-31.qd"), eaten);
    QCOMPARE(window->Document().PathName(), Q(f.diary / "2027-01-01.qd"));

    // Month ends, leap days and the spring clock change step by calendar days.
    const std::pair<const char*, const char*> steps[] = {
        {"2024-02-28", "2024-02-29"}, {"2024-02-29", "2024-03-01"}, {"2026-03-28", "2026-03-29"},
        {"2026-03-29", "2026-03-30"}, {"2026-10-25", "2026-10-26"}, {"2026-04-30", "2026-05-01"}};
    // Each pair is walked forwards and back. Adding 24 hours would fail where a day has 25: with a
    // clock change on 2026-10-25, midnight plus 24 hours is still the 25th at 23:00. Stepping back
    // also leaves each window on its first date, so it does not hold the day the next pair wants
    // to step to.
    for (const auto& [from, to] : steps) {
        f.frame->OpenDiaryDay(D(from));
        f.frame->RunCommand(ID_NEXT_DAY);
        QCOMPARE(f.Window()->Document().PathName(), Q(f.diary / (std::string(to) + ".qd")));
        f.frame->RunCommand(ID_PREVIOUS_DAY);
        QCOMPARE(f.Window()->Document().PathName(), Q(f.diary / (std::string(from) + ".qd")));
    }

    // A day open in another window is shown there rather than twice.
    CDietWindow* first = f.frame->OpenDiaryDay(D("2027-03-01"));
    // 2027 is not a leap year, so the day after 28 February is 1 March, which the first window
    // already shows.
    CDietWindow* second = f.frame->OpenDiaryDay(D("2027-02-28"));
    QVERIFY(first != second);
    f.frame->RunCommand(ID_NEXT_DAY);
    QCOMPARE(f.Window(), first);
    // The window the command came from keeps its own day; only the active window changes.
    QCOMPARE(second->Document().PathName(), Q(f.diary / "2027-02-28.qd"));

    // A damaged neighbour is named and the window stays where it was.
    f.dir.Write("diary/2027-03-02.qd", "\x02");
    f.frame->RunCommand(ID_NEXT_DAY);
    // The neighbour has to be read before the window gives up its present day, or a failed read
    // would leave it without one.
    QCOMPARE(first->Document().PathName(), Q(f.diary / "2027-03-01.qd"));
    QVERIFY(!f.ask->messages.empty());
    QVERIFY(QString::fromStdString(f.ask->messages.back()).contains(QStringLiteral("2027-03-02.qd")));
}

void DiaryDaysTest::onlyDatedDaysOfTheDiaryFolderStep() {
    DiaryFixture f;
    CDietWindow* untitled = f.NewDay();
    // An untitled day has no date to step from, so the repeat command is off together with the two
    // steps.
    for (int id : {ID_PREVIOUS_DAY, ID_NEXT_DAY, ID_REPEAT_PREVIOUS_DAY})
        QVERIFY(!Action(f, id)->isEnabled());
    QVERIFY(!untitled->View().findChild<QToolButton*>(QStringLiteral("previousDayButton"))->isVisible());
    // A dated name outside the diary folder is an ordinary diet file.
    SaveDietFile(f.dir / "2027-01-01.qd", CDay{});
    CDietWindow* elsewhere = f.frame->OpenDocumentFile(f.FilePath("2027-01-01.qd"));
    QCOMPARE(elsewhere->windowTitle(), QStringLiteral("2027-01-01.qd"));
    QVERIFY(!Action(f, ID_NEXT_DAY)->isEnabled());
    // The shortcut is tried as well as the action's state: with the action disabled the key must
    // leave the document alone.
    Key(f, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(elsewhere->Document().PathName(), f.FilePath("2027-01-01.qd"));
    // Saving an untitled day into the diary under a dated name makes it a dated day, and makes the
    // diary's folder with it.
    f.prompts.saveFile = Q(f.diary / "2027-01-05.qd");
    // Save As works on the active window, which until now is the file opened from elsewhere.
    f.frame->MdiArea()->setActiveSubWindow(untitled);
    f.frame->RunCommand(ID_FILE_SAVE_AS);
    QCOMPARE(untitled->windowTitle(), QStringLiteral("Tuesday, 5 January 2027 (2027-01-05.qd)"));
    QVERIFY(std::filesystem::exists(f.diary / "2027-01-05.qd"));
    // Command and buttons follow the new name at once, without the day being opened again.
    QVERIFY(Action(f, ID_NEXT_DAY)->isEnabled());
    QVERIFY(untitled->View().findChild<QToolButton*>(QStringLiteral("nextDayButton"))->isVisible());
}

void DiaryDaysTest::repeatFromPreviousDayIsOneUndoStep() {
    DiaryFixture f;
    std::filesystem::create_directories(f.diary);
    CDay before;
    // One of the three foods has the amount 0, to show that such an entry is repeated like the
    // others.
    before.Meal(kLunch) = {{5, 200}, {7, 0}, {9, 50}};
    SaveDietFile(f.diary / "2027-02-28.qd", before);
    // This day has no file of its own; repeating needs just the file of the day before, 28
    // February.
    CDietWindow* window = f.frame->OpenDiaryDay(D("2027-03-01"));
    CZelView& view = window->View();
    QCOMPARE(Action(f, ID_REPEAT_PREVIOUS_DAY)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+R")));
    QVERIFY(Action(f, ID_REPEAT_PREVIOUS_DAY)->isEnabled());
    // The meal chosen in the box decides which meal is repeated, and here also where the first
    // food goes.
    view.findChild<QComboBox*>(QStringLiteral("mealBox"))->setCurrentIndex(kLunch);
    EatFirstFood(view);
    const CMeal own = window->Document().Day().Meal(kLunch);

    Key(f, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    // Repeated foods are added after those already eaten, in their old order: one own food and
    // then the three of the day before. Nothing is replaced.
    CMeal expected = own;
    expected.insert(expected.end(), before.Meal(kLunch).begin(), before.Meal(kLunch).end());
    QCOMPARE(window->Document().Day().Meal(kLunch), expected);
    // The total kept by the view must equal one worked out anew from the whole day, so the repeat
    // has to update it.
    QCOMPARE(view.Logic().DayTotal(), GetDayNutrients(window->Document().Day()));
    QCOMPARE(Action(f, ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Repeat from Previous Day\tCtrl+Z"));
    Key(f, Qt::Key_Z, Qt::ControlModifier);
    // A single undo takes back all three foods together and leaves the one eaten before them.
    QCOMPARE(window->Document().Day().Meal(kLunch), own);

    // An empty meal, a missing day and a damaged day each say so and change nothing.
    view.findChild<QComboBox*>(QStringLiteral("mealBox"))->setCurrentIndex(kDinner);
    f.frame->RunCommand(ID_REPEAT_PREVIOUS_DAY);
    QCOMPARE(f.ask->messages.back(), std::string("DINNER of Sunday, 28 February 2027 is empty: there is "
                                                 "nothing to repeat."));
    // The food eaten at lunch is still unsaved, so the first step asks and is told No. The second
    // step leaves an unchanged day and needs no answer.
    f.prompts.saveChoices = {SaveChoice::kNo};
    f.frame->RunCommand(ID_NEXT_DAY);
    f.frame->RunCommand(ID_NEXT_DAY);
    // The window is now on 3 March, and the file of 2 March was never written, so the message has
    // to name the missing path.
    f.frame->RunCommand(ID_REPEAT_PREVIOUS_DAY);
    QVERIFY(QString::fromStdString(f.ask->messages.back()).contains(Q(f.diary / "2027-03-02.qd")));
    f.dir.Write("diary/2027-03-02.qd", "\x02");
    // The damaged file appeared while the window was open, so the command must look at the disk
    // again each time.
    f.frame->RunCommand(ID_REPEAT_PREVIOUS_DAY);
    QVERIFY(QString::fromStdString(f.ask->messages.back()).contains(QStringLiteral("cannot be read")));
    // Neither failure may leave foods behind or mark the day as changed, or closing it would ask
    // about saving.
    QVERIFY(window->Document().Day().IsEmpty());
    QVERIFY(!window->Document().IsModified());
}

void DiaryDaysTest::diaryFolderIsAStoredChoice() {
    DiaryFixture f;
    CDietWindow* window = f.frame->OpenDiaryDay(D("2027-01-02"));
    // An empty answer stands for a cancelled dialog, which was opened at the present folder and
    // must leave the setting as it is.
    f.prompts.diaryFolder.clear(); // cancelled
    f.frame->RunCommand(ID_DIARY_FOLDER);
    QCOMPARE(f.prompts.folderDialogsAt, QStringList{Q(f.diary)});
    QCOMPARE(f.context->DiaryFolder(), f.diary);

    std::filesystem::create_directories(f.dir / "elsewhere");
    f.prompts.diaryFolder = Q(f.dir / "elsewhere");
    f.frame->RunCommand(ID_DIARY_FOLDER);
    QCOMPARE(f.Settings().GetSettingText(DIARY_FOLDER_SECTION, DIARY_FOLDER_KEY, ""),
             (f.dir / "elsewhere").string());
    // zel-cli and every other reader of the settings find the same folder.
    QCOMPARE(ResolveDiaryFolder(CSettingsStore(f.SettingsPath())), f.dir / "elsewhere");
    // The open day is no longer one of the diary's.
    QCOMPARE(window->windowTitle(), QStringLiteral("2027-01-02.qd"));
    // The window keeps its old path, which now lies outside the diary folder, so stepping is
    // switched off for it.
    QVERIFY(!Action(f, ID_PREVIOUS_DAY)->isEnabled());
    f.frame->RunCommand(ID_FILE_TODAY);
    QCOMPARE(f.Window()->Document().PathName(), Q(DiaryFilePath(f.dir / "elsewhere", LocalToday())));
    // After a restart the folder can come only from the stored setting, not from what the earlier
    // context held.
    f.Restart();
    QCOMPARE(f.context->DiaryFolder(), f.dir / "elsewhere");
}

void DiaryDaysTest::diaryMenusKeepTheirMnemonicsApart() {
    DiaryFixture f;
    const auto check = [&] {
        for (QAction* top : f.frame->menuBar()->actions()) {
            // The menus that took the diary's items.
            if (!QStringList{"&File", "Ed&it", "&Options"}.contains(top->text()))
                continue;
            // A new set for each menu, because a letter has to be unique only within its own menu.
            QSet<QChar> keys;
            for (QAction* item : top->menu()->actions()) {
                const QString text = item->text();
                // The letter after the first & is the mnemonic: "&Undo" gives u. Items without
                // one, or with the & at the very end, are passed over, and lower case makes S and
                // s count as the same key.
                const qsizetype amp = text.indexOf(QLatin1Char('&'));
                if (item->isSeparator() || amp < 0 || amp + 1 >= text.size())
                    continue;
                const QChar key = text.at(amp + 1).toLower();
                QVERIFY2(!keys.contains(key), qPrintable(top->text() + QStringLiteral(": ") + text));
                keys.insert(key);
            }
        }
    };
    // Checked once without a diet window and once with one, after the actions are brought up to
    // date, because item texts such as that of Undo change with the state.
    check();
    f.NewDay();
    f.frame->UpdateActions();
    check();
}

QTEST_MAIN(DiaryDaysTest)
#include "test_diary_days.moc"
