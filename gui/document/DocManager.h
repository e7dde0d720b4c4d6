#pragma once
// The document side of the File commands: numbering new days, reading and writing diet files with
// the user-facing failure messages, asking to save changes, and the recent-file list. Windows are
// the frame's business; this class only makes, loads and saves documents.
#include "core/diet/RecoveryFile.h"
#include "gui/document/RecentFileList.h"

#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace zel {

class CAppContext;
class CRecoveryKeeper;
class CZelDoc;

class CDocManager {
public:
    explicit CDocManager(CAppContext& context);

    // A new empty day titled ReriZiv1, ReriZiv2, ... in the order of creation.
    std::unique_ptr<CZelDoc> NewDocument();
    // Reads a diet file into a fresh document; on failure tells the user and returns nullptr.
    std::unique_ptr<CZelDoc> OpenDocumentFile(const QString& path);
    // A dated day of the diary: its file read as OpenDocumentFile does when it exists, else an
    // empty day under that name that is written on the first save (nothing is written before).
    std::unique_ptr<CZelDoc> OpenDiaryDay(const QString& path);
    // Moves a window's document to another diary day: asks to save a modified day as closing
    // does (false on Cancel or a failed save: nothing changed), then reads that day or starts it
    // empty; false, with the reason shown, when its file cannot be read.
    bool MoveToDiaryDay(QWidget* parent, CZelDoc& doc, const QString& path);
    // "Saturday, 2 January 2027 (2027-01-02.qd)" for a dated day, else the file's name.
    QString TitleOf(const QString& path) const;

    // The open dialog; empty when cancelled.
    QString PromptOpenFileName(QWidget* parent);

    // Save (saveAs false) or Save As. Asks for a name when the day has none yet or for Save As;
    // false when cancelled or when writing failed (the failure was shown, the day stays modified
    // and the old file is intact).
    bool DoSave(QWidget* parent, CZelDoc& doc, bool saveAs);
    // Before closing: true when the day may go (saved, not modified, or the user said No).
    bool SaveModified(QWidget* parent, CZelDoc& doc);
    // The day's file changed on disk: an unmodified day is read again (its window keeps the
    // current meal); for a modified one the user chooses between the file and the window's day.
    void CheckDiskChange(QWidget* parent, CZelDoc& doc);

    // At start-up: offers each day a crashed or killed run left unsaved ("Recovered: ReriZiv2,
    // changed 14:02"), and returns those the user chose to open, as modified days.
    std::vector<std::unique_ptr<CZelDoc>> RecoverDays(QWidget* parent);

    CRecentFileList& RecentFiles() { return m_recentFiles; }
    // Writes the recent-file list to the settings, at exit (only when it changed).
    void WriteRecentFiles();

private:
    // Asks reload-or-keep; true when the window's day was kept (the file may be overwritten).
    bool AskAboutDiskChange(QWidget* parent, CZelDoc& doc);
    std::unique_ptr<CZelDoc> UntitledDocument();
    // A document whose title follows TitleOf.
    std::unique_ptr<CZelDoc> MakeDocument(const QString& title);
    // Keeps recovery copies of the day while it is modified.
    CRecoveryKeeper& KeepRecoveryCopies(CZelDoc& doc, std::int64_t changed = 0);

    CAppContext& m_context;
    CRecentFileList m_recentFiles;
    QStringList m_storedRecentFiles; // as the settings hold it
    int m_untitledCount = 0;
    bool m_askingAboutDisk = false;
    CRecoveryStore m_recovery;
    int m_windowCount = 0;
};

} // namespace zel
