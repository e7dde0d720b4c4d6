#pragma once
// The layout of a backup archive, which export writes and restore insists on:
//   README.txt              what each file is; its first line says this is our backup
//   data/NAME               the data folder's files: diet days, userfood.txt, fad.dat, wt.dat, dt.dat
//   diary/YYYY-MM-DD.qd     the diary's days
//   elsewhere/NAME.qd       days of the recent-file list kept outside both folders
//   settings/ZEL.INI        the settings
//   readable/...            JSON and CSV copies for people and other programs; never restored
// A restore puts data/ and elsewhere/ into the data folder, diary/ into its "diary" folder, and
// ZEL.INI into the settings folder when asked; an entry of any other name is no backup of ours.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

inline constexpr std::string_view BACKUP_README = "README.txt";
// The first line of README.txt.
inline constexpr std::string_view BACKUP_SIGNATURE = "Velmora Nutrition Series: a backup of the user's data";
inline constexpr std::string_view BACKUP_DIARY_FOLDER = "diary";
inline constexpr std::string_view BACKUP_SETTINGS_ENTRY = "settings/ZEL.INI";

enum class BackupPart { kReadme, kData, kDiary, kElsewhere, kSettings, kReadable };

// Where an entry of the archive belongs.
struct CBackupEntryPlace {
    BackupPart part = BackupPart::kReadable;
    // The file's path relative to the data folder ("userfood.txt", "diary/2026-01-02.qd");
    // empty for the README, the settings and the readable copies.
    std::string relative;
    // The most bytes the entry may hold: what the program's reader of that file takes.
    std::uint64_t maxBytes = 0;
};

// The place of a file entry by its (already checked) name; no value and `why` set for a name the
// layout has no place for.
std::optional<CBackupEntryPlace> PlaceBackupEntry(std::string_view name, std::string& why);
// Whether a folder entry belongs to the layout (data, diary, elsewhere, settings, readable/...).
bool IsBackupFolder(std::string_view name);
// A diet file name as a backup holds it: one part, not starting with '.', ending in ".qd" in any case.
bool IsBackupDayName(std::string_view name);

} // namespace zel
