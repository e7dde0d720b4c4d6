#pragma once
// The data folder: where userfood.txt, fad.dat, wt.dat and dt.dat are read and written and where
// new days are saved by default. Without an option it is the working folder; --xdg-data makes it
// $XDG_DATA_HOME/velmora (so a program started from the menu keeps its files together) and
// --data-dir names it. Each function returns an absolute path or throws FileError naming the folder.
#include <filesystem>

namespace zel {

// The current working folder.
std::filesystem::path WorkingDataFolder();

// $XDG_DATA_HOME/velmora, or ~/.local/share/velmora when XDG_DATA_HOME is unset or relative (as
// the base directory rules say); created with its parents when missing.
std::filesystem::path XdgDataFolder();

// The folder the user named, made absolute against the working folder; it must exist already, so a
// mistyped name is reported rather than silently creating a new, empty data folder.
std::filesystem::path ExplicitDataFolder(const std::filesystem::path& folder);

} // namespace zel
