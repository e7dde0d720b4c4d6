#pragma once
// Export of all the user's data as one zip archive (layout in BackupLayout.h).
#include <filesystem>
#include <string>
#include <vector>

namespace zel {

// Where the user's data lives.
struct CBackupSources {
    std::filesystem::path dataFolder;   // empty: the working folder
    std::filesystem::path diaryFolder;  // the diary's dated days
    std::filesystem::path settingsFile; // ZEL.INI; also names the recent files and the group names
};

struct CExportSummary {
    std::vector<std::string> entries; // every name the archive holds, README.txt first
    // Files kept without their readable copies (damaged, unreadable as their format) and files left
    // out (larger than the program reads), each naming the file and why; README.txt lists them too.
    std::vector<std::string> notes;
};

// The archive's bytes. A file that is there but cannot be read throws FileError naming it.
std::string BuildBackupArchive(const CBackupSources& sources, CExportSummary& summary);

// Writes the archive to zip atomically (the old file stays on failure); throws FileError.
CExportSummary ExportBackup(const CBackupSources& sources, const std::filesystem::path& zip);

} // namespace zel
