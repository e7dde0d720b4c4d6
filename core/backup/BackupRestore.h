#pragma once
// Restore of a backup archive (layout in BackupLayout.h) into a data folder, in two steps: the
// plan reads and checks every entry and unpacks the files into a temporary folder beside the data
// folder, so it can say what would be replaced while nothing has changed; Apply then moves them in.
#include <filesystem>
#include <string>
#include <vector>

namespace zel {

struct CRestoreItem {
    std::string entry;                 // the archive's name ("data/monday.qd")
    std::filesystem::path destination; // where it goes
    bool replaces = false;             // a different file is there now
    bool unchanged = false;            // the same bytes are there now: nothing to do
    bool settings = false;             // ZEL.INI, restored only when asked for
};

// The diary's days go back into the data folder's "diary" folder. When the restored items hold
// diary days and the user's diary is another folder, a sentence saying where they went and where
// the diary is; empty otherwise.
std::string DiaryElsewhere(const std::vector<CRestoreItem>& items, const std::filesystem::path& dataFolder,
                           const std::filesystem::path& diaryFolder);

class CRestorePlan {
public:
    // Reads the whole archive. Throws FileError naming the archive and what is wrong with it (not a
    // zip, damaged, not a backup of this program, an entry refused by ZipFile.h's checks or the
    // layout's, too large); then the data folder and the settings are as they were.
    CRestorePlan(const std::filesystem::path& zip, std::filesystem::path dataFolder,
                 std::filesystem::path settingsFile);
    // Removes the unpacked files that were not moved in.
    ~CRestorePlan();
    CRestorePlan(const CRestorePlan&) = delete;
    CRestorePlan& operator=(const CRestorePlan&) = delete;

    // The files in archive order, the settings last.
    const std::vector<CRestoreItem>& Items() const { return m_items; }
    bool HasSettings() const;

    // Moves the files in (all but the unchanged): days of data/ and elsewhere/ and the data files into the
    // data folder, diary/ into its "diary" folder, ZEL.INI into the settings file only with withSettings. The
    // files they replace are first copied into a new folder "restore-backup-YYYYMMDD-HHMMSS" of the
    // data folder, which is returned (empty when nothing was replaced). Throws FileError: before
    // the first move nothing has changed; a move that fails later says how many went in and where
    // the replaced files are kept. Runs once.
    std::filesystem::path Apply(bool withSettings);

private:
    std::filesystem::path m_dataFolder;
    std::filesystem::path m_settingsFile;
    std::filesystem::path m_unpacked; // the temporary folder
    std::vector<CRestoreItem> m_items;
    std::vector<std::filesystem::path> m_files; // the unpacked file of each item
    bool m_applied = false;
};

} // namespace zel
