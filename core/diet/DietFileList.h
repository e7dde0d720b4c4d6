#pragma once
// The diet files a dialog offers: the ordinary files of a folder whose names match the diet-file
// pattern (string 6, "*.qd"; "*.*" without it), sorted by name as a sorted list box sorts them.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// Names are matched and sorted without regard to case, as on the program's original file system.
std::vector<std::string> ListDietFiles(const std::filesystem::path& folder);
// '*' matches any run of characters and '?' any one; letters match either case.
bool MatchesFilePattern(std::string_view name, std::string_view pattern);

} // namespace zel
