// File > Export All Data and File > Restore from Backup: the frame's side of core/backup, which
// it reaches through the backup module (gui/backup/BackupModule.h), opened at the first use.
#include "gui/app/MainFrame.h"

#include "core/common/DataFolder.h"
#include "gui/backup/BackupModule.h"
#include "gui/common/FilePath.h"
#include "gui/common/ModalRunner.h"
#include "gui/common/QtText.h"
#include "gui/document/DocManager.h"
#include "gui/document/RestoreDialog.h"
#include "gui/document/ZelDoc.h"
#include "gui/shell/AppContext.h"
#include "gui/view/DietWindow.h"
#include "gui/view/ZelView.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>

#include <set>

namespace zel {

namespace {

// Saves the user's data to one zip archive and brings it back, with the dialogs and messages
// around both. Each action follows the same path: open the backup module, ask for an archive, let
// the module do the file work, then test a CBackupFailure before reporting. Export only reads what
// is on disk, so edits still held in open windows are left out and merely mentioned. Restore works
// in two stages, a plan that is read and shown first and an Apply that replaces files, after which
// the data already loaded is brought back in line with the disk.
const QString kZipFilter = QStringLiteral("Zip archives (*.zip);;All files (*)");

// The three values go into one arg() call, which fills all places in a single pass, so a percent
// sign inside the detail or the path is not taken for another place marker.
QString FailureText(const QString& what, const CBackupFailure& failure) {
    return QStringLiteral("%1\n%2\n\n%3")
        .arg(what, Qs(failure.detail), DisplayPath(PathFromBytes(failure.path)));
}

} // namespace

void CMainFrame::ExportAllData() {
    // Without the module there is nothing to ask a file for.
    IBackupSupport* backup = BackupSupport(this);
    if (!backup)
        return;
    // The ISO form puts year, month and day in that order, so archives made on different days sort
    // by age in a folder listing.
    const QString suggested = QDir::home().filePath(
        QStringLiteral("velmora-backup-%1.zip").arg(QDate::currentDate().toString(Qt::ISODate)));
    QFileDialog dialog(this, QStringLiteral("Export All Data"), suggested, kZipFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets .zip.
    dialog.setDefaultSuffix(QStringLiteral("zip"));
    dialog.selectFile(suggested);
    // An empty path means the dialog was cancelled; nothing has been written up to here.
    const QString path = RunFileDialog(dialog);
    if (path.isEmpty())
        return;
    // The archive takes the recent-file list as the settings hold it.
    m_docManager->WriteRecentFiles();
    CBackupFailure failure;
    const CExportSummary summary = backup->Export(
        {m_context.WorkingDirectory(), ResolveDiaryFolder(m_context.Settings()), m_context.Settings().Path()},
        PathToBytes(path), failure);
    if (failure.Failed()) {
        ShowMessageBox(this, FailureText(QStringLiteral("The archive could not be written:"), failure));
        return;
    }
    QString text = QStringLiteral("All your data is in\n%1\n(%2 files; README.txt in it says what each is).")
                       .arg(DisplayPath(path))
                       .arg(summary.entries.size());
    // One modified window is enough for the note, so the loop stops at the first and the sentence
    // appears once at most.
    for (CDietWindow* window : DietWindows())
        if (window->Document().IsModified()) {
            text += QStringLiteral("\n\nDays with changes not yet saved are in it as they were last saved.");
            break;
        }
    for (const std::string& note : summary.notes)
        text += QStringLiteral("\n\n") + Qs(note);
    ShowMessageBox(this, text);
}

void CMainFrame::RestoreFromBackup() {
    IBackupSupport* backup = BackupSupport(this);
    if (!backup)
        return;
    QFileDialog dialog(this, QStringLiteral("Restore from Backup"), QDir::homePath(), kZipFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString path = RunFileDialog(dialog);
    if (path.isEmpty())
        return;
    const QString nothingRestored = QStringLiteral("Nothing was restored from this archive:");
    CBackupFailure failure;
    // Reading yields a plan, or null with the reason in failure. The plan must outlive Apply,
    // since its items are used again for the refresh and the final message.
    const std::unique_ptr<IBackupRestore> plan =
        backup->Read(PathToBytes(path), m_context.WorkingDirectory(), m_context.Settings().Path(), failure);
    if (!plan) {
        ShowMessageBox(this, FailureText(nothingRestored, failure));
        return;
    }
    bool withSettings = false;
    // Last point at which the user can back out: Apply has not run yet. The dialog also fills
    // withSettings, which decides whether the settings item counts below.
    if (!RunRestoreDialog(this, plan->Items(), path, withSettings))
        return;
    const std::filesystem::path kept = plan->Apply(withSettings, failure);
    if (failure.Failed()) {
        ShowMessageBox(this, FailureText(nothingRestored, failure));
        return;
    }
    // ComparablePath is applied to both sides of the later lookup, so two spellings of one path
    // can match.
    std::set<QString> replaced;
    std::size_t restored = 0;
    // Counts what was really replaced. With ten items, one of them settings and three others
    // unchanged, leaving the settings out gives six.
    for (const CRestoreItem& item : plan->Items())
        if ((withSettings || !item.settings) && !item.unchanged) {
            replaced.insert(ComparablePath(PathFromBytes(item.destination.string())));
            ++restored;
        }
    // What the run holds in memory follows the files: the attributes, the open days, the names of
    // personal foods and, with the settings, the goals.
    const std::string attributeProblem = m_context.Attributes().Load(m_context.AttributeFilePath());
    if (withSettings)
        m_context.Goals().RequirementsChanged = true;
    // Every open window is refreshed, even one whose own file was not replaced, because the
    // attributes and food names it shows may have changed. The disk check applies only to
    // documents that have a path and whose file is in the replaced set.
    for (CDietWindow* window : DietWindows()) {
        CZelDoc& doc = window->Document();
        if (!doc.PathName().isEmpty() && replaced.contains(ComparablePath(doc.PathName())))
            m_docManager->CheckDiskChange(this, doc);
        CZelView& view = window->View();
        // Both sets of changes are merged first so that the view is updated once per window.
        CViewChanges changes = view.Logic().DayReplaced();
        changes |= view.Logic().FillFoodList();
        view.ApplyChanges(changes);
    }
    RefreshAllViews();
    QString text = QStringLiteral("%1 files were restored into the data folder\n%2.")
                       .arg(restored)
                       .arg(DisplayPath(PathFromBytes(m_context.WorkingDirectory().string())));
    if (!kept.empty())
        text += QStringLiteral("\n\nThe files they replaced are kept in\n%1")
                    .arg(DisplayPath(PathFromBytes(kept.string())));
    if (std::string diary = backup->DiaryElsewhere(plan->Items(), m_context.WorkingDirectory(),
                                                   ResolveDiaryFolder(m_context.Settings()));
        !diary.empty())
        text += QStringLiteral("\n\n") + Qs(diary);
    if (!attributeProblem.empty())
        text += QStringLiteral("\n\n") + Qs(attributeProblem);
    ShowMessageBox(this, text);
}

} // namespace zel
