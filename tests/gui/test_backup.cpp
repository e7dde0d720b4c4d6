// File > Export All Data and File > Restore from Backup through the frame: the archive goes out,
// comes back over a changed day (whose open window reads it again), keeps what it replaced, and a
// foreign file or a cancelled restore changes nothing.
#include "FrameTestSupport.h"

#include "core/diet/DietFile.h"
#include "gui/backup/BackupModule.h"
#include "gui/common/ModalRunner.h"
#include "gui/document/DocManager.h"
#include "gui/document/ZelDoc.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QtTest>

using namespace zel;
using namespace zel::test;

// Drives the export and restore commands by queueing answers for their dialogs before the command
// runs, then comparing files on disk byte for byte with the fixtures. The queue is used up in the
// order the dialogs appear, so a file choice is pushed before the message that reports on it.
// Three tests go through a frame and its temporary folder; one calls the loaded module directly
// and reads its failure object instead of a message box. The module in use is set for the whole
// program, so the test that takes it away also puts it back.
class BackupTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void exportThenRestoreBringsTheDayBackIntoItsWindow();
    void aForeignFileOrACancelChangesNothing();
    void backupModuleOpensFromItsFolderAndKeepsItsErrorsInside();
    void missingBackupModuleIsToldAndNothingIsWritten();
};

namespace {

// The text written into a test's folder and the text expected later both come from here, so the
// comparisons are against the same bytes.
std::string Fixture(const char* name) {
    return TempDir::Read(std::filesystem::path(ZEL_FIXTURES_DIR) / "cli" / name);
}

// The path is captured by value because the driver runs later, when a temporary such as `f.dir /
// "real.zip"` at the call is already gone.
DialogDriver ChooseFile(const std::filesystem::path& path) {
    return [path](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        // A failed check returns from this lambda alone; the test function that queued it carries
        // on, with the failure recorded.
        QVERIFY(files);
        files->selectFile(QString::fromStdString(path.string()));
        // accept() is protected in QFileDialog, so it is reached by name through the meta-object.
        // The direct connection makes it run before the driver returns.
        QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection);
    };
}

// The string is captured by reference: it must outlive the queued driver, and a second message
// overwrites the first.
DialogDriver ReadMessage(QString& text) {
    return [&text](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        QVERIFY(box);
        text = box->text();
        box->accept();
    };
}

// Adds up the entries of all meals. The tests use the total as a quick mark of which day a window
// is showing.
int EntryCount(const CDay& day) {
    int n = 0;
    for (int m = 0; m < MEAL_COUNT; ++m)
        n += static_cast<int>(day.Meal(m).size());
    return n;
}

// Every file under the folder with its bytes.
std::map<std::string, std::string> Files(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        files[entry.path().string()] = entry.is_regular_file() ? TempDir::Read(entry.path()) : "";
    return files;
}

} // namespace

// QtTest calls this before each test function, so the variable is set before a frame is built. The
// folder is static because the variable goes on pointing at it from one test to the next.
void BackupTest::init() {
    // The diary is looked for in the XDG data folder: never the user's own.
    static TempDir xdg;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(xdg.Path().string()));
}

void BackupTest::exportThenRestoreBringsTheDayBackIntoItsWindow() {
    FrameFixture f;
    f.dir.Write("userfood.txt", Fixture("userfood.txt"));
    f.dir.Write("monday.qd", Fixture("example.qd"));
    const std::filesystem::path zip = f.dir / "all.zip";
    QVERIFY(f.frame->OpenDocumentFile(f.FilePath("monday.qd")));
    CDietWindow* window = f.frame->DietWindows().front();
    // Counted before anything changes; the same number has to come back after the restore.
    const int entries = EntryCount(window->View().Logic().Day());

    ScopedDialogDrivers drivers;
    QString message;
    drivers.push(ChooseFile(zip));
    drivers.push(ReadMessage(message));
    f.frame->RunCommand(ID_EXPORT_ALL_DATA);
    // Nothing pending means both the file dialog and the message box really came up.
    QCOMPARE(drivers.pending(), 0);
    QVERIFY2(message.startsWith("All your data is in"), qPrintable(message));
    QVERIFY(std::filesystem::is_regular_file(zip));

    // The day changes on disk after the export and the window shows the change.
    f.dir.Write("monday.qd", Fixture("personal.qd"));
    // Writing the file does not go through the window, so the document is told to look at the disk
    // again.
    f.frame->DocManager().CheckDiskChange(f.frame.get(), window->Document());
    // This also shows that the two fixtures differ in their number of entries. If they did not,
    // the count checked after the restore would prove nothing.
    QVERIFY(EntryCount(window->View().Logic().Day()) != entries);

    drivers.push(ChooseFile(zip));
    drivers.push([](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Restore from Backup"));
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("cRestoreFiles"));
        QVERIFY(list);
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        // The pattern is anchored at both ends: one row must start with "Replace " and end in
        // monday.qd. The whole list is printed if it does not.
        QVERIFY2(rows.filter(QRegularExpression("^Replace .*monday\\.qd$")).size() == 1,
                 qPrintable(rows.join('\n')));
        auto* settings = dialog.findChild<QCheckBox*>(QStringLiteral("bRestoreSettings"));
        // The settings can be restored but are not ticked, so accepting the dialog as it stands
        // leaves them out.
        QVERIFY(settings && settings->isEnabled() && !settings->isChecked());
        dialog.accept();
    });
    drivers.push(ReadMessage(message));
    f.frame->RunCommand(ID_RESTORE_BACKUP);
    QCOMPARE(drivers.pending(), 0);
    QVERIFY2(message.contains("restore-backup-"), qPrintable(message));
    // The file is checked first and the open window after it, since the file could be right while
    // the window still showed the replaced day.
    QCOMPARE(TempDir::Read(f.dir / "monday.qd"), Fixture("example.qd"));
    QCOMPARE(EntryCount(window->View().Logic().Day()), entries);
    // The day read back counts as saved, not as an edit of the user's.
    QVERIFY(!window->Document().IsModified());
    // The replaced day is kept.
    bool kept = false;
    // The folder's full name is not known here, so it is found by its prefix. With no such folder
    // `kept` stays false.
    for (const auto& entry : std::filesystem::directory_iterator(f.dir.Path()))
        if (entry.path().filename().string().starts_with("restore-backup-"))
            kept = TempDir::Read(entry.path() / "monday.qd") == Fixture("personal.qd");
    QVERIFY(kept);
}

void BackupTest::aForeignFileOrACancelChangesNothing() {
    FrameFixture f;
    f.dir.Write("monday.qd", Fixture("example.qd"));
    f.dir.Write("not-a-backup.zip", "just text\n");
    ScopedDialogDrivers drivers;
    QString message;
    drivers.push(ChooseFile(f.dir / "real.zip"));
    drivers.push(ReadMessage(message));
    f.frame->RunCommand(ID_EXPORT_ALL_DATA);
    // After the export the day differs from the one in the archive, so a cancelled restore that
    // wrote it anyway would show up in the snapshot.
    f.dir.Write("monday.qd", Fixture("personal.qd"));
    // Taken once both archives and the changed day are in place, so both attempts are measured
    // against the same state.
    const auto before = Files(f.dir.Path());

    drivers.push(ChooseFile(f.dir / "not-a-backup.zip"));
    drivers.push(ReadMessage(message));
    f.frame->RunCommand(ID_RESTORE_BACKUP);
    QVERIFY2(message.startsWith("Nothing was restored") && message.contains("not a zip archive"),
             qPrintable(message));
    QCOMPARE(Files(f.dir.Path()), before);

    drivers.push(ChooseFile(f.dir / "real.zip"));
    // The second dialog of a restore is the list of files; rejecting it is the cancel. No message
    // is queued after it.
    drivers.push([](QDialog& dialog) { dialog.reject(); });
    f.frame->RunCommand(ID_RESTORE_BACKUP);
    QCOMPARE(drivers.pending(), 0);
    QCOMPARE(Files(f.dir.Path()), before);
}

void BackupTest::backupModuleOpensFromItsFolderAndKeepsItsErrorsInside() {
    QString error;
    IBackupSupport* found =
        OpenBackupModule({QStringLiteral("/nonexistent"), QStringLiteral(ZEL_BACKUP_MODULE_DIR)}, error);
    QVERIFY2(found, qPrintable(error));
    // The core's FileError stays in the module and comes back as a failure naming the archive.
    TempDir dir;
    dir.Write("not-a-backup.zip", "just text\n");
    CBackupFailure failure;
    QVERIFY(!found->Read(dir / "not-a-backup.zip", dir.Path(), dir / "ZEL.INI", failure));
    QVERIFY2(failure.Failed() && failure.path == (dir / "not-a-backup.zip").string(), failure.detail.c_str());
    found->Export({dir.Path(), dir / "diary", dir / "ZEL.INI"}, dir / "missing" / "out.zip", failure);
    QVERIFY(failure.Failed());

    QVERIFY(!OpenBackupModule({QStringLiteral("/nonexistent")}, error));
    // The error must name both the file looked for and the folder searched, so the user can tell
    // what to put where.
    QVERIFY2(error.contains(BackupModuleFileName()) && error.contains(QStringLiteral("/nonexistent")),
             qPrintable(error));
}

void BackupTest::missingBackupModuleIsToldAndNothingIsWritten() {
    FrameFixture f;
    f.dir.Write("monday.qd", Fixture("example.qd"));
    // The test program's folder has no backup module.
    UseBackupSupport(nullptr);
    QString message;
    {
        // Told at once, before any file is asked for.
        ScopedDialogDrivers drivers;
        drivers.push(ReadMessage(message));
        f.frame->RunCommand(ID_EXPORT_ALL_DATA);
        QCOMPARE(drivers.pending(), 0);
        // A single title means that the message was the only dialog: no file dialog came before or
        // after it.
        QCOMPARE(drivers.titles().size(), 1);
    }
    // Put back before the message is checked, because a failing QVERIFY leaves the function at
    // once.
    UseBackupSupport(zel_backup_support());
    QVERIFY2(message.startsWith(QStringLiteral("Export and restore are not available")) &&
                 message.contains(BackupModuleFileName()),
             qPrintable(message));
    QVERIFY(!std::filesystem::exists(f.dir / "real.zip"));
}

QTEST_MAIN(BackupTest)
#include "test_backup.moc"
