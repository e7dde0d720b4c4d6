/*
 * Holds one day in memory and ties it to a file on disk. Loading, reloading, switching and saving
 * each record the file's state in m_diskState, and a later difference from that state counts as a
 * change by another program. Watcher events only start a timer; when it runs out, the file is
 * compared and changedOnDisk may be emitted. The modified flag reports through signals, which
 * other objects such as the recovery keeper follow.
 */
#include "gui/document/ZelDoc.h"

#include "core/diet/DietFile.h"
#include "gui/common/FilePath.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

#include <sys/stat.h>

namespace zel {

namespace {

constexpr int kSettleMs = 300;

} // namespace

CZelDoc::CZelDoc(const QString& title, QObject* parent) : QObject(parent), m_title(title) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        // The watch is renewed before the comparison, because a replaced file has lost its old
        // one. While the states differ, each later burst of events emits changedOnDisk again,
        // until the file is read, saved or accepted.
        WatchFile();
        if (ChangedOnDisk())
            emit changedOnDisk();
    });
}

void CZelDoc::SetTitle(const QString& title) {
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged(m_title);
}

void CZelDoc::SetPathName(const QString& path) {
    m_pathName = AbsoluteFilePath(path);
    RefreshTitle();
    WatchFile();
}

void CZelDoc::RefreshTitle() {
    if (!m_pathName.isEmpty())
        SetTitle(m_titleRule ? m_titleRule(m_pathName) : DisplayFileName(m_pathName));
}

void CZelDoc::SetModifiedFlag(bool modified) {
    // Sent for every change, also when the flag is already set, and before the flag is updated: on
    // the first change a listener still sees IsModified() as false.
    if (modified)
        emit edited();
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(m_modified);
}

void CZelDoc::Load(const QString& path) {
    // A failed read throws before anything is assigned, so the old day, path and flag remain.
    m_day = LoadDietFile(PathToBytes(path));
    SetPathName(path);
    m_diskState = ReadDiskState(m_pathName);
    SetModifiedFlag(false);
}

void CZelDoc::Reload() {
    CDay day = LoadDietFile(PathToBytes(m_pathName));
    m_day = std::move(day);
    m_diskState = ReadDiskState(m_pathName);
    SetModifiedFlag(false);
    emit reloaded();
}

void CZelDoc::SwitchTo(const QString& path) {
    // Read into a local first, so that a throw leaves day and path untouched. For a missing file
    // the recorded state says "does not exist", and a file that turns up there later counts as
    // changed.
    CDay day = PathExists(path) ? LoadDietFile(PathToBytes(path)) : CDay{};
    m_day = std::move(day);
    SetPathName(path);
    m_diskState = ReadDiskState(m_pathName);
    SetModifiedFlag(false);
    emit reloaded();
}

void CZelDoc::Save(const QString& path) {
    // Neither the path nor the modified flag is touched here. If writing throws, the recorded disk
    // state stays the old one.
    SaveDietFile(PathToBytes(path), m_day);
    // The saved file becomes the document's file (the caller sets the path).
    m_diskState = ReadDiskState(path);
}

bool CZelDoc::ChangedOnDisk() const {
    if (m_pathName.isEmpty())
        return false;
    const DiskState now = ReadDiskState(m_pathName);
    // A deleted file is not reported as changed, since there is nothing to read again.
    return now.exists && now != m_diskState;
}

void CZelDoc::AcceptDiskVersion() {
    m_diskState = ReadDiskState(m_pathName);
}

void CZelDoc::AdoptRecoveredDay(const CDay& day, const QString& path, std::int64_t changed) {
    m_day = day;
    if (!path.isEmpty()) {
        SetPathName(path);
        // The file is still what the changes were made to (not written after the last change, to
        // the second): saving may replace it unasked.
        const DiskState state = ReadDiskState(m_pathName);
        // With a last change at second 100, a file written at 100.9 s divides down to 100 and is
        // accepted; one written at 101 s is not, and the recorded state stays as it was.
        if (state.exists && state.modifiedNs / 1000000000 <= changed)
            m_diskState = state;
    }
    SetModifiedFlag(true);
}

CZelDoc::DiskState CZelDoc::ReadDiskState(const QString& path) {
    DiskState state;
    struct stat st {};
    // An empty path and a failed stat both give the default state, with exists false.
    if (path.isEmpty() || ::stat(PathToBytes(path).c_str(), &st) != 0)
        return state;
    state.exists = true;
    state.device = st.st_dev;
    // Device and inode reveal a file replaced by another one, even when size and time happen to
    // agree.
    state.inode = st.st_ino;
    state.size = static_cast<std::uint64_t>(st.st_size);
    state.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return state;
}

void CZelDoc::WatchFile() {
    if (m_pathName.isEmpty())
        return;
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &CZelDoc::OnWatchedChange);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &CZelDoc::OnWatchedChange);
    }
    // The folder too: a replaced file is a new file, which the old watch no longer sees.
    const QString folder = QFileInfo(m_pathName).absolutePath();
    for (const QString& path : {m_pathName, folder}) {
        if (!m_watcher->files().contains(path) && !m_watcher->directories().contains(path) &&
            PathExists(path))
            m_watcher->addPath(path);
    }
    // What is left after taking out the current file and folder belongs to an earlier path, whose
    // events no longer matter.
    QStringList stale = m_watcher->files() + m_watcher->directories();
    stale.removeAll(m_pathName);
    stale.removeAll(folder);
    if (!stale.isEmpty())
        m_watcher->removePaths(stale);
}

void CZelDoc::OnWatchedChange() {
    // Restarts the wait, so the check runs 300 ms after the last event. Events for other files in
    // the folder arrive here too, and ChangedOnDisk() sorts them out.
    m_settle.start();
}

} // namespace zel
