// Diet documents in the frame: titles, saving and reopening, asking before a modified day
// closes, the failure messages, and the recent-file list.
#include "FrameTestSupport.h"

#include "core/common/AtomicFile.h"
#include "core/common/FileError.h"
#include "core/diet/DietFile.h"
#include "gui/document/DocManager.h"
#include "gui/document/FileMessages.h"
#include "gui/document/ZelDoc.h"
#include "gui/view/FoodListBox.h"

#include <QtTest>

#include <filesystem>

using namespace zel;
using namespace zel::test;

namespace {

// Adds food 0 to breakfast the way the program does: the logic makes the change and returns what
// happened, and ApplyChanges passes that on to the view and the document. The tests rely on the
// day counting as modified afterwards. The zero given as second argument ends up as 244 in the
// meal, which is why one call is compared with CMeal{{0, 244}} below.
void EatMilk(CDietWindow* window) {
    CZelView& view = window->View();
    view.ApplyChanges(view.Logic().AddFoodToMeal(0, 0));
}

// Reads the rows as the list widget holds them, so a test can tell that a loaded day reached the
// screen and not only the document. The list is looked up by its object name, which has to stay
// mealList for this to find it.
QStringList MealRows(CDietWindow* window) {
    return window->View().findChild<CFoodListBox*>(QStringLiteral("mealList"))->rowTexts();
}

} // namespace

// Each slot builds its own FrameFixture, so the numbering of new days starts again at 1 and the
// files lie in that fixture's folder. Answers to prompts are put into f.prompts before the command
// that asks, since RunCommand returns only after the question has been dealt with.
class DocumentsTest : public QObject {
    Q_OBJECT

private slots:
    void newDaysAreNumberedAndTheFrameShowsTheActiveTitle();
    void savedDayReopensUnmodifiedWithTheSameMeals();
    void closingAModifiedDayAsksAndCancelKeepsIt();
    void exitAsksForEveryModifiedDay();
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once
    // for each row, so the two names must change together.
    void filesThatCannotBeReadOpenNoWindow_data();
    void filesThatCannotBeReadOpenNoWindow();
    void failedSaveKeepsTheDayModified();
    void failingDeviceKeepsTheOldFileAndTheDayModified_data();
    void failingDeviceKeepsTheOldFileAndTheDayModified();
    void readOnlyFolderOffersSaveAs();
    void saveFailureMessages();
    void recentFilesSurviveARestartAndAMissingOneIsDropped();
};

void DocumentsTest::newDaysAreNumberedAndTheFrameShowsTheActiveTitle() {
    FrameFixture f;
    // With no day open the title is the program name alone; the dash and the day's title appear
    // only while a diet window is active.
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("Slimwell"));
    QVERIFY(!f.frame->ShowsDocumentMenu());
    CDietWindow* first = f.NewDay();
    CDietWindow* second = f.NewDay();
    QCOMPARE(first->Document().Title(), QStringLiteral("ReriZiv1"));
    QCOMPARE(second->Document().Title(), QStringLiteral("ReriZiv2"));
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("Slimwell - ReriZiv2"));
    QVERIFY(f.frame->ShowsDocumentMenu());
    // The entries follow the order of opening, and the ampersand makes the number the access key
    // of the entry.
    QCOMPARE(f.frame->WindowListTexts(), QStringList({"&1 ReriZiv1", "&2 ReriZiv2"}));
}

void DocumentsTest::savedDayReopensUnmodifiedWithTheSameMeals() {
    FrameFixture f;
    CDietWindow* window = f.NewDay();
    EatMilk(window);
    // A new day has no path yet, so Save has to ask for one. The answer must be in place before
    // the command runs.
    f.prompts.saveFile = f.FilePath("monday.qd");
    f.frame->RunCommand(ID_FILE_SAVE);
    // The suggestion is built from the day's title and the .qd extension in the fixture's folder:
    // ReriZiv1 becomes ReriZiv1.qd.
    QCOMPARE(f.prompts.suggestedNames, QStringList{f.FilePath("ReriZiv1.qd")});
    QCOMPARE(window->Document().Title(), QStringLiteral("monday.qd"));
    QVERIFY(!window->Document().IsModified());
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("Slimwell - monday.qd"));

    f.frame->RunCommand(ID_FILE_CLOSE);
    // The pending deletions are carried out before the window list is read, so that a window
    // already closed but not yet destroyed cannot blur the result.
    FrameFixture::FlushDeletes();
    // Saving cleared the modified state, so closing has nothing to ask. A question here would mean
    // that the save left the day marked as changed.
    QVERIFY(f.prompts.questions.isEmpty());
    QVERIFY(f.frame->DietWindows().empty());
    QVERIFY(!f.frame->ShowsDocumentMenu());
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("Slimwell"));

    f.prompts.openFile = f.FilePath("monday.qd");
    f.frame->RunCommand(ID_FILE_OPEN);
    CDietWindow* reopened = f.frame->ActiveDietWindow();
    QVERIFY(reopened);
    QCOMPARE(MealRows(reopened), QStringList{"0;Milk [1 cup]"});
    // The row text above shows what is displayed; this checks the stored food and amount. The
    // extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(reopened->Document().Day().Meal(kBreakfast), (CMeal{{0, 244}}));
    QVERIFY(!reopened->Document().IsModified());
}

void DocumentsTest::closingAModifiedDayAsksAndCancelKeepsIt() {
    FrameFixture f;
    CDietWindow* window = f.NewDay();
    EatMilk(window);

    f.prompts.saveChoices = {SaveChoice::kCancel};
    // Cancel stops the close as a whole: the question was asked once, the window is still there
    // and the day is still modified, so the same window can be closed again below.
    f.frame->RunCommand(ID_FILE_CLOSE);
    FrameFixture::FlushDeletes();
    QCOMPARE(f.prompts.questions, QStringList{"Save Changes to ReriZiv1?"});
    QCOMPARE(f.frame->DietWindows().size(), std::size_t{1});
    QVERIFY(window->Document().IsModified());

    // No lets the window go without writing anything, hence the check that no file named after the
    // title has appeared in the folder.
    f.prompts.saveChoices = {SaveChoice::kNo};
    f.frame->RunCommand(ID_FILE_CLOSE);
    FrameFixture::FlushDeletes();
    QVERIFY(f.frame->DietWindows().empty());
    QVERIFY(!std::filesystem::exists(f.dir / "ReriZiv1.qd"));
}

void DocumentsTest::exitAsksForEveryModifiedDay() {
    FrameFixture f;
    CDietWindow* first = f.NewDay();
    // The second day stays untouched, so it must be skipped: the questions name ReriZiv1 and
    // ReriZiv3 only.
    f.NewDay();
    CDietWindow* third = f.NewDay();
    EatMilk(first);
    EatMilk(third);

    // The choices are used in the order of the questions. The first day is given up with No, yet
    // the Cancel at the third stops the exit, and all three windows must remain, the first one
    // included.
    f.prompts.saveChoices = {SaveChoice::kNo, SaveChoice::kCancel};
    QVERIFY(!f.frame->close());
    QCOMPARE(f.prompts.questions, QStringList({"Save Changes to ReriZiv1?", "Save Changes to ReriZiv3?"}));
    QCOMPARE(f.frame->DietWindows().size(), std::size_t{3});

    // The second attempt asks from the start again, so the first day needs its answer once more.
    // Yes on the third day leads to the save prompt because that day has no path, which is why
    // saveFile is set too.
    f.prompts.saveChoices = {SaveChoice::kNo, SaveChoice::kYes};
    f.prompts.saveFile = f.FilePath("third.qd");
    QVERIFY(f.frame->close());
    QCOMPARE(LoadDietFile(f.dir / "third.qd").Meal(kBreakfast), (CMeal{{0, 244}}));
    QVERIFY(std::filesystem::exists(f.dir / "fad.dat"));
}

void DocumentsTest::filesThatCannotBeReadOpenNoWindow_data() {
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray()
                             << QStringLiteral("%1\nCannot find this file.\nPlease verify that "
                                               "the correct path and file name are given.");
    // The length is given because the second byte is zero; without it the array would end after
    // the first byte.
    QTest::newRow("short") << QByteArray("\x02\x00", 2) << QStringLiteral("Unexpected file format.");
    QTest::newRow("not a day") << QByteArray("plain text, not a day")
                               << QStringLiteral("Unexpected file format.");
}

void DocumentsTest::filesThatCannotBeReadOpenNoWindow() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    FrameFixture f;
    const QString path = f.FilePath("day.qd");
    // An empty content means that the file is not written, which is how the "missing" row gets its
    // case.
    if (!content.isEmpty())
        f.dir.Write("day.qd", content.toStdString());
    QVERIFY(!f.frame->OpenDocumentFile(path));
    QVERIFY(f.frame->DietWindows().empty());
    QCOMPARE(f.ask->messages.size(), std::size_t{1});
    // The path is filled in only where the text has a %1, since QString::arg prints a warning when
    // there is no place marker to replace.
    QCOMPARE(QString::fromStdString(f.ask->messages[0]),
             message.contains(QStringLiteral("%1")) ? message.arg(path) : message);
    // A file that failed to open must not enter the recent list, where it would offer the same
    // failure again.
    QVERIFY(f.frame->DocManager().RecentFiles().Files().isEmpty());
}

void DocumentsTest::failedSaveKeepsTheDayModified() {
    FrameFixture f;
    CDietWindow* window = f.NewDay();
    EatMilk(window);
    // A folder where the file should go cannot be replaced by a file.
    std::filesystem::create_directory(f.dir / "taken.qd");
    f.prompts.saveFile = f.FilePath("taken.qd");
    f.frame->RunCommand(ID_FILE_SAVE_AS);
    QCOMPARE(f.ask->messages, std::vector<std::string>{"Failed to save document."});
    QVERIFY(window->Document().IsModified());
    // Save As takes over the new name only after the write has succeeded. After a failure the day
    // keeps its old title and its empty path, so the next Save asks for a name again.
    QCOMPARE(window->Document().Title(), QStringLiteral("ReriZiv1"));
    QVERIFY(window->Document().PathName().isEmpty());
    QVERIFY(std::filesystem::is_directory(f.dir / "taken.qd"));
}

void DocumentsTest::failingDeviceKeepsTheOldFileAndTheDayModified_data() {
    // The step and the error travel as plain integers, a type the data table knows without
    // registration; the test casts the step back to WriteStep.
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message"); // %1: the file
    QTest::newRow("disk full midway")
        << int(WriteStep::Write) << ENOSPC << QStringLiteral("Destination disk drive is full.");
    QTest::newRow("fsync fails") << int(WriteStep::Sync) << EIO << QStringLiteral("Failed to save document.");
    QTest::newRow("rename fails") << int(WriteStep::Rename) << EIO
                                  << QStringLiteral("Failed to save document.");
    // The kind of message depends on the error: a read-only file system names the file, a full
    // disk has its own text, and the EIO rows fall back to the general failure.
    QTest::newRow("read-only file system")
        << int(WriteStep::Create) << EROFS
        << QStringLiteral("Unable to write to %1, it is read-only or opened by someone else.");
}

void DocumentsTest::failingDeviceKeepsTheOldFileAndTheDayModified() {
    QFETCH(int, step);
    QFETCH(int, error);
    QFETCH(QString, message);
    FrameFixture f;
    CDietWindow* window = f.NewDay();
    EatMilk(window);
    f.prompts.saveFile = f.FilePath("monday.qd");
    // The first save has to succeed, because the test is about what happens to a good file when a
    // later save over it fails. The second EatMilk then makes the day differ from the file.
    f.frame->RunCommand(ID_FILE_SAVE);
    const std::string saved = TempDir::Read(f.dir / "monday.qd");
    EatMilk(window);

    SetWriteFaultForTesting(CWriteFault{static_cast<WriteStep>(step), error, 5});
    f.frame->RunCommand(ID_FILE_SAVE);
    // The fault is global and would hit later saves as well. It is lifted before the checks,
    // because a failing QCOMPARE leaves the function at once and would skip a reset placed after
    // them.
    SetWriteFaultForTesting(std::nullopt);
    QCOMPARE(f.ask->messages, std::vector<std::string>{message.arg(f.FilePath("monday.qd")).toStdString()});
    QVERIFY(window->Document().IsModified());
    // The old content must survive byte for byte, at whichever step the write broke off.
    QCOMPARE(TempDir::Read(f.dir / "monday.qd"), saved);
    // A failed save must also clear up after itself: a name starting with a dot would be a
    // temporary left in the user's folder.
    for (const auto& entry : std::filesystem::directory_iterator(f.dir.Path()))
        QVERIFY2(!entry.path().filename().string().starts_with("."), entry.path().c_str());
}

void DocumentsTest::readOnlyFolderOffersSaveAs() {
    FrameFixture f;
    CDietWindow* window = f.NewDay();
    f.prompts.saveFile = f.FilePath("monday.qd");
    f.frame->RunCommand(ID_FILE_SAVE);
    EatMilk(window);
    const std::string saved = TempDir::Read(f.dir / "monday.qd");

    // The folder refuses the temporary though the file itself may be written.
    SetWriteFaultForTesting(CWriteFault{WriteStep::Create, EACCES, 0, f.dir / "monday.qd"});
    // The offer is declined this time, as acceptSaveAs has not been set yet. Then there is no
    // failure message on top of the offer, and both the day and the old file stay as they were.
    f.frame->RunCommand(ID_FILE_SAVE);
    const QString offer =
        QStringLiteral("Unable to save %1: the folder %2 is read-only, so no file can be "
                       "replaced or added there.\nSave the day in another folder with Save As?")
            .arg(f.FilePath("monday.qd"), QString::fromStdString(f.dir.Path().string()));
    QCOMPARE(f.prompts.saveAsOffers, QStringList{offer});
    QVERIFY(f.ask->messages.empty());
    QVERIFY(window->Document().IsModified());
    QCOMPARE(TempDir::Read(f.dir / "monday.qd"), saved);

    // Save As goes to another folder, which takes the file.
    f.prompts.acceptSaveAs = true;
    std::filesystem::create_directory(f.dir / "elsewhere");
    // The fault is still active during this save, but it was set with the path of the first
    // monday.qd, so the write into the other folder goes through.
    f.prompts.saveFile = f.FilePath("elsewhere/monday.qd");
    f.frame->RunCommand(ID_FILE_SAVE);
    SetWriteFaultForTesting(std::nullopt);
    // Save tried the old place again first and made its offer a second time; accepting it led to
    // the Save As prompt.
    QCOMPARE(f.prompts.saveAsOffers.size(), 2);
    QVERIFY(!window->Document().IsModified());
    QCOMPARE(window->Document().PathName(), f.FilePath("elsewhere/monday.qd"));
    QCOMPARE(LoadDietFile(f.dir / "elsewhere" / "monday.qd").Meal(kBreakfast), (CMeal{{0, 244}}));
    QCOMPARE(TempDir::Read(f.dir / "monday.qd"), saved);
}

void DocumentsTest::saveFailureMessages() {
    const QString path = QStringLiteral("/data/day.qd");
    // The messages are checked directly from a FileError, so no file or failing device is needed.
    // The detail text passed here must not show up in what the user reads.
    const auto message = [&](FileErrorKind kind) {
        return SaveFailureMessage(FileError(kind, path.toStdString(), "detail"), path);
    };
    QCOMPARE(message(FileErrorKind::DiskFull), QStringLiteral("Destination disk drive is full."));
    QCOMPARE(message(FileErrorKind::ReadOnly),
             QStringLiteral("Unable to write to /data/day.qd, it is read-only or opened by someone else."));
    QCOMPARE(message(FileErrorKind::WriteFailed), QStringLiteral("Failed to save document."));
    // A kind that has nothing to do with writing still gets the general text instead of an empty
    // message.
    QCOMPARE(message(FileErrorKind::BadIndex), QStringLiteral("Failed to save document."));
}

void DocumentsTest::recentFilesSurviveARestartAndAMissingOneIsDropped() {
    FrameFixture f;
    // Five files are opened although the list holds four, so the oldest, a.qd, has to drop out.
    // The order is newest first: e, d, c, b.
    for (const char* name : {"a.qd", "b.qd", "c.qd", "d.qd", "e.qd"}) {
        SaveDietFile(f.dir / name, CDay());
        QVERIFY(f.frame->OpenDocumentFile(f.FilePath(name)));
    }
    // The restart shows that the list comes back from the settings and not from memory, where
    // File1 is the newest entry.
    f.Restart();
    QCOMPARE(QString::fromStdString(f.Settings().GetSettingText("Recent File List", "File1", "")),
             f.FilePath("e.qd"));
    const QStringList expected = {f.FilePath("e.qd"), f.FilePath("d.qd"), f.FilePath("c.qd"),
                                  f.FilePath("b.qd")};
    QCOMPARE(f.frame->DocManager().RecentFiles().Files(), expected);
    QCOMPARE(f.frame->Actions().Action(ID_FILE_MRU_FILE1)->text(),
             QStringLiteral("&1 ") + f.FilePath("e.qd"));
    QVERIFY(f.frame->Actions().Action(ID_FILE_MRU_FILE1 + 3)->isEnabled());

    std::filesystem::remove(f.dir / "d.qd");
    // Entry numbers start at 0, so +1 is the second entry, d.qd, which has just been deleted.
    // Choosing it opens nothing and takes it off the list.
    f.frame->RunCommand(ID_FILE_MRU_FILE1 + 1);
    QVERIFY(f.frame->DietWindows().empty());
    QCOMPARE(f.frame->DocManager().RecentFiles().Files(),
             QStringList({f.FilePath("e.qd"), f.FilePath("c.qd"), f.FilePath("b.qd")}));
    // Three names are left, so the fourth menu entry has nothing to show and is hidden.
    QVERIFY(!f.frame->Actions().Action(ID_FILE_MRU_FILE1 + 3)->isVisible());

    // The entries moved up when d.qd went: the same command now means c.qd. Opening it moves it to
    // the front of the list.
    f.frame->RunCommand(ID_FILE_MRU_FILE1 + 1);
    QCOMPARE(f.frame->ActiveDietWindow()->Document().Title(), QStringLiteral("c.qd"));
    QCOMPARE(f.frame->DocManager().RecentFiles().Files().constFirst(), f.FilePath("c.qd"));
}

QTEST_MAIN(DocumentsTest)
#include "test_documents.moc"
