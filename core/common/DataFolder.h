#pragma once
// Where the program's own data files (userfood.txt, fad.dat, wt.dat, dt.dat) are read and
// written: the folder chosen on the command line, the user's XDG data folder, or the working
// folder, in that order.
#include <filesystem>

namespace zel {

class CSettingsStore;

// `dataDir` when not empty; else, with `xdg`, $XDG_DATA_HOME/velmora when XDG_DATA_HOME is an
// absolute path, or $HOME/.local/share/velmora; else (or without either variable) the working
// folder as an empty path, so that `folder / "userfood.txt"` stays the plain name. Nothing is
// created: CreateDataFolder does that before the first file is written.
std::filesystem::path ResolveDataFolder(const std::filesystem::path& dataDir, bool xdg);

// The diary's dated days: the folder the user chose (ZEL.INI, section DIARY_FOLDER_SECTION, key
// DIARY_FOLDER_KEY: an absolute path; empty or relative values are ignored), else the "diary"
// folder of the XDG data folder above (~/.local/share/velmora/diary), wherever the program was
// started; "diary" in the working folder without HOME.
inline constexpr const char* DIARY_FOLDER_SECTION = "Diary";
inline constexpr const char* DIARY_FOLDER_KEY = "DiaryFolder";
std::filesystem::path ResolveDiaryFolder(const CSettingsStore& settings);
// The same through the user's own ZEL.INI (DefaultSettingsPath).
std::filesystem::path ResolveDiaryFolder();
// The folder without a choice of the user's.
std::filesystem::path DefaultDiaryFolder();

// The program's state that is not the user's data (recovery copies, recent foods):
// $XDG_STATE_HOME/velmora when XDG_STATE_HOME is an absolute path, else $HOME/.local/state/velmora,
// else .local/state/velmora in the working folder.
std::filesystem::path ResolveStateFolder();

// Creates the folder and its parents when missing; throws FileError naming it when that fails
// or when it is something other than a folder. An empty path (the working folder) is left alone.
void CreateDataFolder(const std::filesystem::path& folder);

} // namespace zel
