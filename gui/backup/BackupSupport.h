#pragma once
// The one door to export and restore of all data. The archive code and libarchive live in the
// backup module, opened when the user first exports or restores, so a run that never does
// never loads them. Nothing thrown crosses this door: every call catches inside the module and
// hands back what went wrong as a CBackupFailure.
#include "core/backup/BackupExport.h"
#include "core/backup/BackupRestore.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zel {

// What went wrong, as the core's FileError says it: the file it concerns (raw bytes) and why.
// An empty detail means nothing went wrong.
struct CBackupFailure {
    std::string path;
    std::string detail;
    bool Failed() const { return !detail.empty(); }
};

// A backup read and checked, its files unpacked beside the data folder (CRestorePlan).
class IBackupRestore {
public:
    virtual ~IBackupRestore() = default;
    virtual const std::vector<CRestoreItem>& Items() const = 0;
    // Moves the files in; the folder of the replaced files' copies (empty when none) or the failure.
    virtual std::filesystem::path Apply(bool withSettings, CBackupFailure& failure) = 0;
};

class IBackupSupport {
public:
    virtual ~IBackupSupport() = default;

    // Writes the archive atomically; the summary, or the failure with the old file left as it was.
    virtual CExportSummary Export(const CBackupSources& sources, const std::filesystem::path& zip,
                                  CBackupFailure& failure) = 0;
    // Reads the whole archive; nullptr with the failure when it is not a backup that can go back.
    virtual std::unique_ptr<IBackupRestore> Read(const std::filesystem::path& zip,
                                                 const std::filesystem::path& dataFolder,
                                                 const std::filesystem::path& settingsFile,
                                                 CBackupFailure& failure) = 0;
    // DiaryElsewhere of core/backup/BackupRestore.h.
    virtual std::string DiaryElsewhere(const std::vector<CRestoreItem>& items,
                                       const std::filesystem::path& dataFolder,
                                       const std::filesystem::path& diaryFolder) = 0;
};

} // namespace zel

// The module's one exported symbol: the run's backup support.
extern "C" zel::IBackupSupport* zel_backup_support();
