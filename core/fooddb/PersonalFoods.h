#pragma once
// The personal food file (userfood.txt): one line per food the user added, so a line's position is
// its food id (643 + line index). Lines are appended, rewritten in place or marked deleted, never
// removed: a removed line would move every later food to another id.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

inline constexpr std::size_t PERSONAL_LINE_MAX = 298;
inline constexpr int MAX_PERSONAL_FOODS_WITH_ATTRIBUTES = 4000;
// Nobody types 64 MiB of personal foods; a larger file is not ours and is refused, not loaded.
inline constexpr std::size_t PERSONAL_FILE_MAX_BYTES = 64u << 20;
// A deleted food's line, without its line feed: still a line (so the id stays taken), and a food
// with no values for a reader that does not know the mark.
inline constexpr std::string_view DELETED_PERSONAL_LINE = "\"(deleted) []\", 0, 0, 0, 0, 0, NA ";
// The name and unit that would write a line looking like the mark; the Add and Edit dialogs refuse them.
inline constexpr std::string_view DELETED_PERSONAL_NAME = "(deleted)";

// One parsed line. p[0] is the serving weight (never 0), p[1..4] energy, protein, carbohydrate, fat
// for one serving (never negative); group 1..6 names pyramid group group-1, anything else none.
struct CPersonalFood {
    std::string nameWithUnit; // "Name [unit]", UTF-8 by TextAsUtf8
    std::int32_t p[5] = {100, 0, 0, 0, 0};
    std::int16_t group = 0;
    bool deleted = false; // the line is DELETED_PERSONAL_LINE: the food is gone, its id stays taken
    bool HasPyramidGroup() const { return group >= 1 && group <= 6; }
};

// Splits "Name [unit]" at its last " [" (the unit is what lies between it and the closing "]");
// without one the whole text is the name and the unit is empty.
void SplitNameAndUnit(std::string_view nameWithUnit, std::string& name, std::string& unit);

// Parses one line by the file's rules: the name runs from after the first character to the next
// double quote; then comma-separated numbers (blanks skipped, optional sign, digits up to the first
// other character, no digits read 0). Only the first PERSONAL_LINE_MAX characters count.
CPersonalFood ParsePersonalLine(std::string_view line);

// The line the Add dialog writes: "\"Name [unit]\", w, e, p, c, f, g\n". Quotes, square brackets and
// line breaks in name and unit become blanks; negative values and a group below 0 are written "NA ".
std::string FormatPersonalLine(std::string_view name, std::string_view unit, const std::int32_t values[5],
                               int group);

class CPersonalFoodFile {
public:
    // Opens path; when create is set a missing file is created empty (as the program does at
    // start-up), otherwise a missing file simply has no foods.
    explicit CPersonalFoodFile(std::filesystem::path path, bool create = true);

    const std::filesystem::path& Path() const { return m_path; }
    int GetPersonalFoodCount() const;
    // The raw line (without its line end), or empty when there is no such line.
    std::string ReadPersonalLine(int index) const;
    // nullptr when there is no such line.
    const CPersonalFood* Food(int index) const;
    // Every food by line, after one check of the file: for loops over all of them.
    const std::vector<CPersonalFood>& Foods() const;
    // Why the file that is there could not be read (too large, unreadable), naming it; empty when
    // it was read or is missing. Such a file counts no foods.
    std::string ReadProblem() const;
    // Appends one line (given with or without its line feed) by replacing the file atomically.
    // Throws FileError; the file and the count stay as they were on failure.
    void AppendPersonalLine(std::string_view text);
    // Replaces line index (0 <= index < count; given with or without its line feed) by replacing the
    // file atomically; every other byte stays as it was. Throws FileError (BadIndex when there is no
    // such line); the file stays as it was on failure.
    void ReplacePersonalLine(int index, std::string_view text);
    // Replaces line index by DELETED_PERSONAL_LINE, as ReplacePersonalLine.
    void DeletePersonalLine(int index);

private:
    void Refresh() const;

    std::filesystem::path m_path;
    // Parsed lines, kept in step with the file: every lookup first checks that the file is unchanged
    // since it was read (size, modification time, inode), so answers equal a fresh read.
    mutable std::vector<std::string> m_lines;
    mutable std::vector<CPersonalFood> m_foods;
    mutable std::uintmax_t m_size = 0;
    mutable std::int64_t m_mtimeNs = -1;
    mutable std::uint64_t m_inode = 0;
    mutable bool m_loaded = false;
    mutable std::string m_readProblem;
};

} // namespace zel
