/*
 * Makes, loads, saves and recovers documents, and turns file errors into messages or questions for
 * the user. New, opened and recovered documents come from MakeDocument, which installs the title
 * rule, and are then given a recovery keeper. Saving goes through DoSave, which settles the path,
 * checks the copy on disk, writes, and only then clears the modified flag; SaveModified leads
 * there when a day is about to be closed or replaced. One manager's documents share its counters,
 * recent-file list and recovery store.
 */
#include "gui/document/DocManager.h"

#include "core/common/AskUser.h"
#include "core/common/DataFolder.h"
#include "core/common/FileError.h"
#include "core/diary/DatedDay.h"
#include "gui/common/FilePath.h"
#include "gui/document/DocumentPrompts.h"
#include "gui/document/FileMessages.h"
#include "gui/document/RecoveryKeeper.h"
#include "gui/document/ZelDoc.h"
#include "gui/shell/AppContext.h"

#include <QDateTime>
#include <QDir>

namespace zel {

namespace {

constexpr const char* kDocumentName = "ReriZiv";

} // namespace

CDocManager::CDocManager(CAppContext& context) : m_context(context), m_recovery(context.RecoveryFolder()) {
    m_recentFiles.ReadList(context.Settings());
    m_storedRecentFiles = m_recentFiles.Files();
}

// The title rule captures this manager, so the manager must outlive the documents it makes.
std::unique_ptr<CZelDoc> CDocManager::MakeDocument(const QString& title) {
    auto doc = std::make_unique<CZelDoc>(title);
    doc->SetTitleRule([this](const QString& path) { return TitleOf(path); });
    return doc;
}

// The counter starts at 0 and is raised first, giving ReriZiv1, then ReriZiv2. It never goes down,
// so a number is not reused after its window closes; recovered days without a path draw from it
// too.
std::unique_ptr<CZelDoc> CDocManager::UntitledDocument() {
    ++m_untitledCount;
    return MakeDocument(QString::fromLatin1(kDocumentName) + QString::number(m_untitledCount));
}

QString CDocManager::TitleOf(const QString& path) const {
    const QString name = DisplayFileName(path);
    if (const std::optional<CDiaryDate> date = m_context.DiaryDateOf(PathToBytes(path)))
        return QStringLiteral("%1 (%2)").arg(QString::fromStdString(DiaryDayTitle(*date)), name);
    return name;
}

// A day without a file is not put on the recent-file list here, since the entry would lead
// nowhere; DoSave adds it once the file is written.
std::unique_ptr<CZelDoc> CDocManager::OpenDiaryDay(const QString& path) {
    if (PathExists(path))
        return OpenDocumentFile(path);
    auto doc = MakeDocument(QString());
    doc->SwitchTo(path);
    KeepRecoveryCopies(*doc);
    return doc;
}

// The question about saving must come before SwitchTo, which replaces the day in the document.
// After a No the changes are dropped by the switch.
bool CDocManager::MoveToDiaryDay(QWidget* parent, CZelDoc& doc, const QString& path) {
    if (!SaveModified(parent, doc))
        return false;
    try {
        doc.SwitchTo(path);
    } catch (const FileError& error) {
        m_context.Ask().ShowMessage(OpenFailureMessage(error, path).toStdString());
        return false;
    }
    if (PathExists(path))
        m_recentFiles.Add(doc.PathName());
    return true;
}

std::unique_ptr<CZelDoc> CDocManager::NewDocument() {
    auto doc = UntitledDocument();
    KeepRecoveryCopies(*doc);
    return doc;
}

// The recent-file entry and the recovery keeper come only after a successful load, so a failed one
// leaves neither behind.
std::unique_ptr<CZelDoc> CDocManager::OpenDocumentFile(const QString& path) {
    auto doc = MakeDocument(QString());
    try {
        doc->Load(path);
    } catch (const FileError& error) {
        m_context.Ask().ShowMessage(OpenFailureMessage(error, path).toStdString());
        return nullptr;
    }
    m_recentFiles.Add(doc->PathName());
    KeepRecoveryCopies(*doc);
    return doc;
}

// Each keeper gets its own number, counting from 1. RecoverDays passes the time of the recovered
// change; other callers leave it at 0.
CRecoveryKeeper& CDocManager::KeepRecoveryCopies(CZelDoc& doc, std::int64_t changed) {
    return *new CRecoveryKeeper(m_recovery, ++m_windowCount, doc, changed);
}

std::vector<std::unique_ptr<CZelDoc>> CDocManager::RecoverDays(QWidget* parent) {
    std::vector<std::unique_ptr<CZelDoc>> opened;
    for (const CRecoveryStore::Orphan& orphan : m_recovery.Orphans()) {
        const CRecoveredDay& found = orphan.recovered;
        const QDateTime changed = QDateTime::fromSecsSinceEpoch(found.changed);
        // A change made today shows only its time, such as 14:02; an older one needs the date as
        // well, such as 2027-01-02 14:02.
        const QString when = changed.date() == QDate::currentDate()
                                 ? changed.toString(QStringLiteral("HH:mm"))
                                 : changed.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        QString text =
            QStringLiteral("Recovered: %1, changed %2").arg(QString::fromStdString(found.title), when);
        const QString path = PathFromBytes(found.path);
        if (!path.isEmpty())
            text += QStringLiteral("\n(unsaved changes to %1)").arg(DisplayPath(path));
        text += QStringLiteral("\n\nOpen it as an unsaved day, or discard it?");
        // With an error code, remove does not throw, so a copy that cannot be deleted does not
        // stop the remaining days from being offered.
        std::error_code ec;
        switch (m_context.Prompts().AskRecoverDay(parent, text)) {
        case RecoveryChoice::kOpen: {
            // A day that never had a file gets a fresh number as its title; one with a path starts
            // untitled and is handed that path along with the recovered day.
            std::unique_ptr<CZelDoc> doc = path.isEmpty() ? UntitledDocument() : MakeDocument(QString());
            doc->AdoptRecoveredDay(found.day, path, found.changed);
            // Its own copy first, so that a second crash loses nothing either.
            KeepRecoveryCopies(*doc, found.changed).WriteNow();
            std::filesystem::remove(orphan.file, ec);
            opened.push_back(std::move(doc));
            break;
        }
        case RecoveryChoice::kDiscard:
            std::filesystem::remove(orphan.file, ec);
            break;
        // Nothing is removed, so the copy stays on disk.
        case RecoveryChoice::kLater:
            break;
        }
    }
    return opened;
}

QString CDocManager::PromptOpenFileName(QWidget* parent) {
    return m_context.Prompts().ChooseOpenFile(parent,
                                              QString::fromStdString(m_context.WorkingDirectory().string()));
}

bool CDocManager::DoSave(QWidget* parent, CZelDoc& doc, bool saveAs) {
    QString path = doc.PathName();
    if (saveAs || path.isEmpty()) {
        QString suggested = path;
        if (suggested.isEmpty()) {
            // An unnamed day is offered under its title in the working directory, for example
            // ReriZiv2.qd.
            QDir dir(QString::fromStdString(m_context.WorkingDirectory().string()));
            suggested = dir.filePath(doc.Title() + QStringLiteral(".qd"));
        }
        path = m_context.Prompts().ChooseSaveFile(parent, suggested);
        if (path.isEmpty())
            return false;
    }
    // Never over a newer file another program wrote, unless the user says so.
    if (AbsoluteFilePath(path) == doc.PathName() && doc.ChangedOnDisk() && !AskAboutDiskChange(parent, doc))
        return false;
    try {
        // The diary's folder is made with its first day.
        if (m_context.DiaryDateOf(PathToBytes(path)))
            CreateDataFolder(m_context.DiaryFolder());
        doc.Save(path);
    } catch (const FileError& error) {
        const QString message = SaveFailureMessage(error, path);
        // Save As starts over with a new name, and may land here again if that folder is read-only
        // too; it ends when the user declines, cancels or a save succeeds.
        if (error.Kind() == FileErrorKind::FolderReadOnly)
            return m_context.Prompts().OfferSaveAs(parent, message) && DoSave(parent, doc, true);
        m_context.Ask().ShowMessage(message.toStdString());
        return false;
    }
    doc.SetModifiedFlag(false);
    // Paths are compared in absolute form. After Save As the document takes its new path before
    // the list entry is made, so the list gets the new name.
    if (AbsoluteFilePath(path) != doc.PathName())
        doc.SetPathName(path);
    m_recentFiles.Add(doc.PathName());
    return true;
}

bool CDocManager::SaveModified(QWidget* parent, CZelDoc& doc) {
    if (!doc.IsModified())
        return true;
    switch (
        m_context.Prompts().AskSaveChanges(parent, QStringLiteral("Save Changes to %1?").arg(doc.Title()))) {
    case SaveChoice::kYes:
        return DoSave(parent, doc, false);
    // The modified flag stays set: true only means that the caller may go on and drop the changes.
    case SaveChoice::kNo:
        return true;
    case SaveChoice::kCancel:
        break;
    }
    return false;
}

void CDocManager::CheckDiskChange(QWidget* parent, CZelDoc& doc) {
    // While the question is open, a further check returns at once instead of asking a second time.
    if (m_askingAboutDisk || !doc.ChangedOnDisk())
        return;
    if (doc.IsModified()) {
        AskAboutDiskChange(parent, doc);
        return;
    }
    try {
        doc.Reload();
    } catch (const FileError&) {
        // Perhaps still being written; the next change or save looks again.
    }
}

bool CDocManager::AskAboutDiskChange(QWidget* parent, CZelDoc& doc) {
    m_askingAboutDisk = true;
    const ChangedFileChoice choice = m_context.Prompts().AskReloadChangedFile(
        parent,
        QStringLiteral("%1\nwas changed by another program.\n\nReload it and lose the changes made in "
                       "this window, or keep this window's day (saving it then replaces the "
                       "file)?")
            .arg(DisplayPath(doc.PathName())));
    m_askingAboutDisk = false;
    if (choice == ChangedFileChoice::kKeep) {
        doc.AcceptDiskVersion();
        return true;
    }
    try {
        doc.Reload();
    } catch (const FileError& error) {
        m_context.Ask().ShowMessage(OpenFailureMessage(error, doc.PathName()).toStdString());
    }
    // False even after a successful reload: the window's changes are gone, so the DoSave that
    // asked must give up rather than write.
    return false;
}

void CDocManager::WriteRecentFiles() {
    m_recentFiles.WriteList(m_context.Settings());
}

} // namespace zel
