#pragma once
// Copies of unsaved days, kept so that a crash or a kill loses nothing. One file per diet window
// in the recovery folder, named "<pid>-<window>.zrec" after the process that keeps it:
//
//   ZELRECOVERY 1\n
//   title=<window title>\n
//   path=<the day's file, or nothing for a day never saved>\n
//   changed=<seconds since 1970 of the last change>\n
//   \n
//   <the day as a diet file>
//
// The files of a process that no longer runs are what a crash left; the next start offers them.
#include "core/diet/Day.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace zel {

struct CRecoveredDay {
    std::string title;
    std::string path;
    std::int64_t changed = 0; // seconds since 1970
    CDay day;
};

std::vector<std::uint8_t> SerializeRecovery(const CRecoveredDay& recovered);
// Throws FileError (BadFormat, or the diet file's own failures) for anything that is not such a
// file, naming fileName.
CRecoveredDay ParseRecovery(std::span<const std::uint8_t> bytes, const std::string& fileName = {});

class CRecoveryStore {
public:
    // An empty folder keeps no copies (Write and Remove do nothing, Orphans finds nothing).
    explicit CRecoveryStore(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    const std::filesystem::path& Folder() const { return m_folder; }

    // Writes (atomically) the copy of this process's window; creates the folder (mode 0700).
    // Throws FileError.
    void Write(int window, const CRecoveredDay& recovered) const;
    // Removes the copy of this process's window, if any.
    void Remove(int window) const;

    struct Orphan {
        std::filesystem::path file;
        CRecoveredDay recovered;
    };
    // The readable copies of processes that no longer run, oldest change first. Damaged files are
    // left alone, as are those of a program still running.
    std::vector<Orphan> Orphans() const;

private:
    std::filesystem::path FileOf(int window) const;

    std::filesystem::path m_folder;
};

// $XDG_STATE_HOME/velmora/recovery, else ~/.local/state/velmora/recovery.
std::filesystem::path DefaultRecoveryFolder();

} // namespace zel
