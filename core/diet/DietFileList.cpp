/*
 * Lists the ordinary files of a folder that match a wildcard pattern, sorted by name. The pattern
 * comes from the string table, with a fallback when that gives nothing. Matching and sorting both
 * compare through Fold, so they treat case alike.
 */
#include "core/diet/DietFileList.h"

#include "core/common/StringTable.h"

#include <algorithm>
#include <cctype>

namespace zel {

namespace {

constexpr unsigned IDS_DIET_FILE_PATTERN = 6;

char Fold(char c) {
    // tolower is undefined for most negative values, so a char above 127 has to pass through
    // unsigned char.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    auto folded = [](char x, char y) { return Fold(x) < Fold(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded))
        return false;
    return a < b; // names that differ only in case keep one fixed order
}

} // namespace

bool MatchesFilePattern(std::string_view name, std::string_view pattern) {
    // Iterative matching with one backtrack point: linear in practice, never recursive.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the latest star takes one more character and the pattern after it is
            // tried again. With "*.qd" and "a.b.qd" the first dot fits but 'b' is no 'q', so the
            // star grows until it covers "a.b".
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up; leftover stars may stand for nothing, but any other leftover is a
    // failure, as with "ab" and "ab?".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<std::string> ListDietFiles(const std::filesystem::path& folder) {
    std::string pattern = LoadString(IDS_DIET_FILE_PATTERN);
    if (pattern.empty())
        pattern = "*.*";
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and an error on the way ends the list
    // early; neither throws.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so an entry whose type cannot be read is skipped without ending the
        // loop.
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        std::string name = it->path().filename().string();
        if (MatchesFilePattern(name, pattern))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

} // namespace zel
