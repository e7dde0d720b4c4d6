#pragma once
// One diet document: the day of six meals, its file path, its title and the modified flag. The
// diet window's view makes every change to the day and marks the document modified.
//
// The document also watches its file: when another program (a sync tool, a second computer
// sharing the folder) replaces or rewrites it, changedOnDisk is emitted. What the file looked like
// when this document last read or wrote it tells a change from our own save.
#include "core/diet/Day.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>

class QFileSystemWatcher;

namespace zel {

class CZelDoc : public QObject {
    Q_OBJECT

public:
    explicit CZelDoc(const QString& title, QObject* parent = nullptr);

    CDay& Day() { return m_day; }
    const CDay& Day() const { return m_day; }

    const QString& Title() const { return m_title; }
    void SetTitle(const QString& title);
    // Empty until the day is saved or was opened from a file.
    const QString& PathName() const { return m_pathName; }
    // The absolute path; the title becomes the file's name (or what the title rule makes of it).
    void SetPathName(const QString& path);
    // How the title follows from the path; by default the file's name.
    using TitleRule = std::function<QString(const QString& path)>;
    void SetTitleRule(TitleRule rule) { m_titleRule = std::move(rule); }
    // The rule's title again, after what it depends on changed.
    void RefreshTitle();

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true);

    // Reads the day from a diet file (throws FileError); the document is then not modified.
    void Load(const QString& path);
    // Reads the day again from its own file (throws FileError and keeps the day on failure);
    // emits reloaded.
    void Reload();
    // The window moves to another file: its day when the file exists (throws FileError and keeps
    // everything as it was on failure), else an empty day that is saved there on the first Save.
    // Not modified afterwards; emits reloaded.
    void SwitchTo(const QString& path);
    // Writes the day (throws FileError; the old file is then unchanged).
    void Save(const QString& path);

    // True when the file exists and is no longer the one this document last read or wrote.
    bool ChangedOnDisk() const;
    // The user chose to keep this day over the file as it now is: only a later change counts.
    void AcceptDiskVersion();
    // A day recovered after a crash, modified; with the path of its file when it had one. A file
    // rewritten after `changed` (seconds since 1970) counts as changed on disk.
    void AdoptRecoveredDay(const CDay& day, const QString& path, std::int64_t changed);

signals:
    void titleChanged(const QString& title);
    void modifiedChanged(bool modified);
    // A change of the day (every SetModifiedFlag(true)).
    void edited();
    // The day was replaced by the file's content.
    void reloaded();
    // The file changed on disk (ChangedOnDisk() holds); sent once things settle.
    void changedOnDisk();

private:
    struct DiskState {
        bool exists = false;
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modifiedNs = 0;
        bool operator==(const DiskState&) const = default;
    };
    static DiskState ReadDiskState(const QString& path);
    void WatchFile();
    void OnWatchedChange();

    CDay m_day;
    QString m_title;
    QString m_pathName;
    TitleRule m_titleRule;
    bool m_modified = false;
    DiskState m_diskState;
    QFileSystemWatcher* m_watcher = nullptr;
    // A save by another program is a burst of changes; the day is looked at once it is over.
    QTimer m_settle;
};

} // namespace zel
