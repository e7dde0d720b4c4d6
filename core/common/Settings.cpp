/*
 * Reads and writes the settings as lines of an INI text, leaving comments, unknown keys and the
 * order of lines in place. Lookups go through FindValue, which prefers values still held in memory
 * after a failed write and then searches the lines that Lines() keeps cached while the file's stat
 * data stays the same. Writes go through WriteValue, which reloads the file, applies the held
 * values and the new one, and replaces the file as a whole. The two functions on bytes use the
 * same line helpers without a store, so both follow the same rules.
 */
#include "core/common/Settings.h"

#include "core/common/AtomicFile.h"
#include "core/common/FileError.h"
#include "core/common/Text.h"

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

namespace zel {

namespace {

// A settings file larger than this is not ours: it reads as empty and is never overwritten.
constexpr std::size_t kMaxSettingsBytes = 4u << 20;
// Lines read from a file changed less than this long before are read again next time: file times
// advance in ticks of the kernel's coarse clock (or of whole seconds on some file systems), so a
// second change within the tick of the first could leave the times as they were.
constexpr long long kSettledNs = 2'000'000'000;

long long Nanoseconds(const timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Only ASCII letters are folded, whatever the locale; other bytes must match exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Lines end at LF only, so the CR of a CR LF file stays in the line and is written back by Joined.
// A last line without LF still counts, and an empty file gives no lines.
std::vector<std::string> SplitLines(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (std::uint8_t b : bytes) {
        if (b == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(b);
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// The section name of a "[name]" line.
bool SectionOf(std::string_view line, std::string_view& name) {
    line = TrimBlanks(line);
    if (line.size() < 2 || line.front() != '[')
        return false;
    std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return false;
    // Anything after the closing bracket is ignored, so "[Diary] old" still opens the section
    // Diary.
    name = TrimBlanks(line.substr(1, close - 1));
    return true;
}

// Keys are found without their surrounding blanks; a value is everything after the equals sign,
// blanks and all (text is stored unchanged), less the carriage return of a CR LF line end.
bool KeyOf(std::string_view line, std::string_view& key, std::string_view& value) {
    // The first equals sign splits the line, so a value may contain more of them: "a=b=c" has the
    // key "a" and the value "b=c".
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    key = TrimBlanks(line.substr(0, eq));
    value = line.substr(eq + 1);
    if (!value.empty() && value.back() == '\r')
        value.remove_suffix(1);
    // A line whose key would begin with a semicolon is a comment, so ";Key=1" never matches. The
    // two views are set even when the result is false.
    return !key.empty() && key.front() != ';';
}

// Missing and Unusable must stay apart: a writer may start a new file for the first but must leave
// the second alone. For readers both mean that there are no lines.
enum class LoadState { Missing, Loaded, Unusable };

LoadState LoadLines(const std::filesystem::path& path, std::vector<std::string>& lines,
                    std::string* why = nullptr) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return LoadState::Missing;
    try {
        // ReadFileBytes throws before the assignment, so `lines` keeps its old content when the
        // file is unusable.
        lines = SplitLines(ReadFileBytes(path, kMaxSettingsBytes));
        return LoadState::Loaded;
    } catch (const FileError& e) {
        if (why)
            *why = e.what();
        return LoadState::Unusable;
    }
}

std::optional<std::string> ValueIn(const std::vector<std::string>& lines, std::string_view section,
                                   std::string_view key) {
    // The search goes on through later sections of the same name, and the first matching key wins.
    // SetLine works in the first such section only, so what it inserts there is found before a
    // copy further down.
    bool inSection = false;
    for (const std::string& line : lines) {
        std::string_view name, k, v;
        if (SectionOf(line, name)) {
            inSection = SameName(name, section);
        } else if (inSection && KeyOf(line, k, v) && SameName(k, key)) {
            return std::string(v);
        }
    }
    return std::nullopt;
}

// Sets one key in the lines, in place when it exists, else at the end of its section (which is
// added at the end when it is new).
void SetLine(std::vector<std::string>& lines, std::string_view section, std::string_view key,
             std::string_view value) {
    std::string newLine = Concat({key, "=", value});
    bool inSection = false;
    bool sectionSeen = false;
    // This becomes the place after the last line of the section that is not blank, which keeps the
    // blank lines before the next section where they are. In "[A]", "x=1", "", "[B]" a new key of
    // A goes in at index 2, right after "x=1".
    std::size_t insertAt = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view name, k, v;
        if (SectionOf(lines[i], name)) {
            if (inSection)
                break; // the key is not in its section: insert before the next one
            inSection = SameName(name, section);
            if (inSection) {
                sectionSeen = true;
                insertAt = i + 1;
            }
        } else if (inSection) {
            if (KeyOf(lines[i], k, v) && SameName(k, key)) {
                lines[i] = newLine;
                return;
            }
            if (!TrimBlanks(lines[i]).empty())
                insertAt = i + 1;
        }
    }
    if (sectionSeen) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), newLine);
        return;
    }
    // A blank line sets the new section apart, unless the file is empty or already ends with one.
    if (!lines.empty() && !TrimBlanks(lines.back()).empty())
        lines.emplace_back();
    lines.push_back(Concat({"[", section, "]"}));
    lines.push_back(newLine);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text.append(line).push_back('\n');
    return text;
}

} // namespace

std::optional<std::string> FindSettingInText(const std::vector<std::uint8_t>& bytes, std::string_view section,
                                             std::string_view key) {
    return ValueIn(SplitLines(bytes), section, key);
}

std::string SetSettingInText(const std::vector<std::uint8_t>& bytes, std::string_view section,
                             std::string_view key, std::string_view value) {
    // Other lines keep their bytes; the only further change is an LF after a last line that had
    // none.
    std::vector<std::string> lines = SplitLines(bytes);
    SetLine(lines, section, key, value);
    return Joined(lines);
}

// Writes every value held in memory and the new one; on failure the new one joins those held in
// memory, and the first failure of the run is reported.
bool CSettingsStore::WriteValue(std::string_view section, std::string_view key, std::string_view value) {
    std::vector<std::string> lines;
    std::string why;
    // The file is loaded anew instead of taken from the cache, so changes another program has made
    // meanwhile are kept. A missing file simply starts with no lines.
    if (LoadLines(m_path, lines, &why) != LoadState::Unusable) {
        // Held values go in first, so that the new value wins when the same key is already held.
        for (const Unsaved& u : m_unsaved)
            SetLine(lines, u.section, u.key, u.value);
        SetLine(lines, section, key, value);
        try {
            std::error_code ec;
            // The error code only keeps create_directories from throwing a filesystem_error, which
            // the catch for FileError would not take.
            if (!m_path.parent_path().empty())
                std::filesystem::create_directories(m_path.parent_path(), ec);
            WriteFileAtomic(m_path, Joined(lines));
            // Cleared only once the write has succeeded; after an exception the held values are
            // all still there for the next attempt.
            m_unsaved.clear();
            return true;
        } catch (const FileError& e) {
            why = e.what();
        }
    } else {
        why += " (it is not read as settings, so it is not overwritten)";
    }
    // Each key is held once at most. FindUnsaved returns the first match, so a second entry would
    // leave the older value visible.
    if (Unsaved* held = FindUnsaved(section, key))
        held->value = std::string(value);
    else
        m_unsaved.push_back({std::string(section), std::string(key), std::string(value)});
    if (!m_failureReported) {
        // Set before the callback runs, so a callback that itself fails to write a setting does
        // not cause a second report.
        m_failureReported = true;
        if (m_onWriteFailure)
            m_onWriteFailure("The settings file cannot be written:\n" + why +
                             "\nChanged settings are kept until the program ends.");
    }
    return false;
}

const CSettingsStore::Unsaved* CSettingsStore::FindUnsaved(std::string_view section,
                                                           std::string_view key) const {
    // The returned pointer goes into m_unsaved and holds only until that vector changes.
    for (const Unsaved& u : m_unsaved)
        if (SameName(u.section, section) && SameName(u.key, key))
            return &u;
    return nullptr;
}

CSettingsStore::Unsaved* CSettingsStore::FindUnsaved(std::string_view section, std::string_view key) {
    return const_cast<Unsaved*>(std::as_const(*this).FindUnsaved(section, key));
}

// Returns null when the file is missing or unusable. Otherwise the pointer leads to m_cachedLines,
// whose content is replaced by a later call that has to read the file again.
const std::vector<std::string>* CSettingsStore::Lines() const {
    struct stat st {};
    std::optional<Version> version;
    // The stat comes before the read. If the file changes in between, the older version is
    // remembered, the next comparison fails and the file is read again. Anything but a regular
    // file gets no version and is never taken from the cache.
    if (::stat(m_path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        version =
            Version{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
                    static_cast<long long>(st.st_size), Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
        if (m_cachedVersion == version)
            return &m_cachedLines;
    }
    // Forgotten before loading, so that a failed read cannot leave old lines passing as current.
    m_cachedVersion.reset();
    std::vector<std::string> lines;
    if (LoadLines(m_path, lines) != LoadState::Loaded)
        return nullptr;
    m_cachedLines = std::move(lines);
    timespec clock{};
    ::clock_gettime(CLOCK_REALTIME, &clock);
    const long long readAt = Nanoseconds(clock);
    // A file changed one second ago is used now but not remembered, so the next call reads it
    // again. A file time in the future gives a negative age and is not remembered either.
    if (version && readAt - version->modified > kSettledNs && readAt - version->changed > kSettledNs)
        m_cachedVersion = version;
    return &m_cachedLines;
}

bool CSettingsStore::FindValue(std::string_view section, std::string_view key, std::string& value) const {
    // Memory comes first because, after a failed write, the file still has the older value or
    // none.
    if (const Unsaved* held = FindUnsaved(section, key)) {
        value = held->value;
        return true;
    }
    const std::vector<std::string>* lines = Lines();
    if (!lines)
        return false;
    std::optional<std::string> found = ValueIn(*lines, section, key);
    if (!found)
        return false;
    value = std::move(*found);
    return true;
}

std::int32_t LeadingNumber(std::string_view text) {
    const CLeadingDigits number = SplitLeadingNumber(text);
    // Accumulate modulo 2^32 so hostile digit strings cannot overflow; callers narrow further.
    std::uint32_t value = 0;
    for (char c : number.digits)
        value = value * 10u + static_cast<std::uint32_t>(c - '0');
    // Negating in unsigned arithmetic is defined for every value: 5 becomes 4294967291, which
    // converts to -5. Without digits the result is 0.
    if (number.negative)
        value = 0u - value;
    return static_cast<std::int32_t>(value);
}

std::int16_t CSettingsStore::GetSettingInt(std::string_view section, std::string_view key,
                                           int defaultValue) const {
    std::string value;
    // The default stands in only for a key that is not found; a key with an empty value does not
    // bring it back. Default and stored number alike are cut to their low 16 bits, so 40000 is
    // returned as -25536.
    if (!FindValue(section, key, value))
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(defaultValue));
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(LeadingNumber(value)));
}

std::string CSettingsStore::GetSettingText(std::string_view section, std::string_view key,
                                           std::string_view defaultText) const {
    std::string value;
    if (!FindValue(section, key, value))
        return std::string(defaultText);
    return value;
}

bool CSettingsStore::WriteSettingInt(std::string_view section, std::string_view key, int value) {
    // Cut the same way as in GetSettingInt, so the text in the file is the number that will be
    // read back: 70000 is stored as 4464.
    auto v16 = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return WriteValue(section, key, std::to_string(v16));
}

bool CSettingsStore::WriteSettingText(std::string_view section, std::string_view key, std::string_view text) {
    std::string clean(text);
    // A line break inside a value would end its line, and the rest would be read as a line of its
    // own, perhaps as another key or section. Each such character becomes one blank, so the length
    // stays the same.
    for (char& c : clean)
        if (c == '\n' || c == '\r')
            c = ' ';
    return WriteValue(section, key, clean);
}

std::filesystem::path DefaultSettingsPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    // A relative XDG_CONFIG_HOME is ignored. Without HOME the settings lie under .config in the
    // working folder.
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : ".") / ".config";
    }
    return base / "velmora" / "ZEL.INI";
}

} // namespace zel
