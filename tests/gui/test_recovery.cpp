// Unsaved days survive a crash: a modified day is copied a little after each change, the copy
// goes when the day is saved or closed, and what a killed run left is offered at the next start.
#include "FrameTestSupport.h"

#include "core/common/AtomicFile.h"
#include "core/diet/DietFile.h"
#include "core/diet/RecoveryFile.h"
#include "gui/app/CommandLine.h"
#include "gui/document/RecoveryKeeper.h"
#include "gui/document/ZelDoc.h"

#include <QDateTime>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace zel;
using namespace zel::test;

namespace {

// The delay before a copy is written plus 3 seconds for a slow machine. It is an upper limit: the
// waiting checks return as soon as the file appears.
constexpr int kWaitMs = CRecoveryKeeper::kDelayMs + 3000;

// A copy is named after the process and the window, so window 1 of process 4321 has "4321-1.zrec".
// The process number lets the next start tell a dead run's copy from a live one's.
std::filesystem::path OwnCopy(const FrameFixture& f, int window) {
    return f.dir / "recovery" / (std::to_string(::getpid()) + "-" + std::to_string(window) + ".zrec");
}

// Reads at most 1 MiB (1 << 20 bytes), far more than a day in these tests needs.
CRecoveredDay ReadCopy(const std::filesystem::path& file) {
    return ParseRecovery(ReadFileBytes(file, 1 << 20));
}

// Gives the number of a process that has surely ended. The child leaves through _exit, so it runs
// none of the parent's exit handlers, and waitpid reaps it; until then the number would still
// count as a process.
pid_t DeadPid() {
    pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Applies the change through the view, as the program does, so that the document becomes modified
// and the recovery delay starts.
void EatMilk(CDietWindow* window) {
    CZelView& view = window->View();
    view.ApplyChanges(view.Logic().AddFoodToMeal(0, 0));
}

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT

private slots:
    void aModifiedDayIsCopiedUntilSavedOrClosed();
    // QtTest pairs this with the slot of the same name without "_data" and runs that slot once for
    // each row.
    void whatAKilledRunLeftIsOffered_data();
    void whatAKilledRunLeftIsOffered();
    void aRecoveredDayWhoseFileChangedSinceAsksBeforeSaving();
};

void RecoveryTest::aModifiedDayIsCopiedUntilSavedOrClosed() {
    FrameFixture f;
    CDietWindow* window = f.NewDay();
    const auto copy = OwnCopy(f, 1);
    EatMilk(window);
    QVERIFY(!std::filesystem::exists(copy)); // not at once: a few seconds after the last change
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(copy), kWaitMs);
    const CRecoveredDay kept = ReadCopy(copy);
    // The day has no file yet, so the copy carries the window's title.
    QCOMPARE(kept.title, std::string("ReriZiv1"));
    QVERIFY(kept.day == window->Document().Day());
    QVERIFY(std::abs(kept.changed - QDateTime::currentSecsSinceEpoch()) < 10);

    // Answers the file name question that saving a new day brings up. The copy must be gone as
    // soon as the command returns, without a wait.
    f.prompts.saveFile = f.FilePath("monday.qd");
    f.frame->RunCommand(ID_FILE_SAVE);
    QVERIFY(!std::filesystem::exists(copy));

    EatMilk(window);
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(copy), kWaitMs);
    // Now that the day has a file, the copy records its path too.
    QCOMPARE(ReadCopy(copy).path, f.FilePath("monday.qd").toStdString());
    f.prompts.saveChoices = {SaveChoice::kNo};
    f.frame->RunCommand(ID_FILE_CLOSE);
    // The closed window is deleted later, so pending deletions are carried out before looking for
    // its copy.
    FrameFixture::FlushDeletes();
    QVERIFY(!std::filesystem::exists(copy));
    // The file still holds the one milk that was saved. The second was in memory and in the copy,
    // and answering No dropped both.
    QCOMPARE(LoadDietFile(f.dir / "monday.qd").Meal(kBreakfast).size(), std::size_t{1});
}

void RecoveryTest::whatAKilledRunLeftIsOffered_data() {
    // The choice travels as an int, a type QFETCH can read without registering the enum.
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("saved"); // the day had a file
    QTest::newRow("open a new day") << int(RecoveryChoice::kOpen) << false;
    QTest::newRow("open a saved day") << int(RecoveryChoice::kOpen) << true;
    QTest::newRow("discard") << int(RecoveryChoice::kDiscard) << false;
    QTest::newRow("later") << int(RecoveryChoice::kLater) << true;
}

void RecoveryTest::whatAKilledRunLeftIsOffered() {
    QFETCH(int, choice);
    QFETCH(bool, saved);
    FrameFixture f;
    const CDay onDisk;
    SaveDietFile(f.dir / "monday.qd", onDisk);
    CDietWindow* window = saved ? f.frame->OpenDocumentFile(f.FilePath("monday.qd")) : f.NewDay();
    EatMilk(window);
    // Kept by value, because the restart below destroys the window and its document.
    const CDay edited = window->Document().Day();
    const auto copy = OwnCopy(f, 1);
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(copy), kWaitMs);
    // What a run killed now leaves: its copy, under a process that no longer runs.
    const auto left = f.dir / "recovery" / (std::to_string(DeadPid()) + "-1.zrec");
    // The copy is duplicated before the restart, since closing the window in an orderly way
    // removes the original.
    std::filesystem::copy_file(copy, left);
    const std::int64_t changed = ReadCopy(copy).changed;
    // The restart closes a modified day, so the question about saving needs an answer.
    f.prompts.saveChoices = {SaveChoice::kNo};
    f.Restart();
    QVERIFY(!std::filesystem::exists(copy));

    f.prompts.recoveryChoices = {static_cast<RecoveryChoice>(choice)};
    f.frame->Start(CStartupRequest{StartupAction::kWait, {}});
    const QString title = saved ? QStringLiteral("monday.qd") : QStringLiteral("ReriZiv1");
    QString question =
        QStringLiteral("Recovered: %1, changed %2")
            .arg(title, QDateTime::fromSecsSinceEpoch(changed).toString(QStringLiteral("HH:mm")));
    // The second line of the question appears only for a day that had a file, and it names that
    // file.
    if (saved)
        question += QStringLiteral("\n(unsaved changes to %1)").arg(f.FilePath("monday.qd"));
    QCOMPARE(f.prompts.recoveryQuestions,
             QStringList{question + QStringLiteral("\n\nOpen it as an unsaved day, or discard it?")});
    // Never does a recovered day replace the saved file by itself.
    QVERIFY(LoadDietFile(f.dir / "monday.qd") == onDisk);

    // Opening and discarding both use up the left copy; only "later" keeps it for the next start.
    QCOMPARE(std::filesystem::exists(left), choice == int(RecoveryChoice::kLater));
    if (choice != int(RecoveryChoice::kOpen)) {
        QVERIFY(f.frame->DietWindows().empty());
        return;
    }
    CDietWindow* recovered = f.frame->ActiveDietWindow();
    QVERIFY(recovered);
    QVERIFY(recovered->Document().Day() == edited);
    QVERIFY(recovered->Document().IsModified());
    QCOMPARE(recovered->Document().Title(), title);
    // A recovered day keeps its link to the file, so Save writes back to monday.qd without asking
    // for a name. A day that never had a file has an empty path.
    QCOMPARE(recovered->Document().PathName(), saved ? f.FilePath("monday.qd") : QString());
    QVERIFY(std::filesystem::exists(OwnCopy(f, 1))); // a second crash loses nothing either

    // Used only in the row without a file. With a file this answer stays unused and monday.qd gets
    // the edits.
    f.prompts.saveFile = f.FilePath("tuesday.qd");
    f.frame->RunCommand(ID_FILE_SAVE);
    QVERIFY(LoadDietFile(f.dir / (saved ? "monday.qd" : "tuesday.qd")) == edited);
    // monday.qd has not been touched since the copy was made, so overwriting it needs no question.
    QVERIFY(f.prompts.changedFileQuestions.isEmpty());
    QVERIFY(!std::filesystem::exists(OwnCopy(f, 1)));
}

void RecoveryTest::aRecoveredDayWhoseFileChangedSinceAsksBeforeSaving() {
    FrameFixture f;
    SaveDietFile(f.dir / "monday.qd", CDay());
    // The copy is dated an hour back while monday.qd was written just now, so the file counts as
    // changed after the copy was made.
    CRecoveredDay left{
        "monday.qd", f.FilePath("monday.qd").toStdString(), QDateTime::currentSecsSinceEpoch() - 3600, {}};
    left.day.Meal(kLunch) = {{3, 100}};
    // WriteBytes puts a file into this folder, and no run has created it yet.
    std::filesystem::create_directories(f.dir / "recovery");
    const auto bytes = SerializeRecovery(left);
    f.dir.WriteBytes("recovery/" + std::to_string(DeadPid()) + "-1.zrec", bytes);

    f.prompts.recoveryChoices = {RecoveryChoice::kOpen};
    f.frame->Start(CStartupRequest{StartupAction::kWait, {}});
    QVERIFY(f.frame->ActiveDietWindow());
    // The user chooses to keep the recovered day, so after exactly one question the file must hold
    // its 100 g entry and no longer the empty day.
    f.prompts.changedFileChoice = ChangedFileChoice::kKeep;
    f.frame->RunCommand(ID_FILE_SAVE);
    QCOMPARE(f.prompts.changedFileQuestions.size(), 1);
    QVERIFY(LoadDietFile(f.dir / "monday.qd") == left.day);
}

QTEST_MAIN(RecoveryTest)
#include "test_recovery.moc"
