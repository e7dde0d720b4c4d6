#include "core/common/Settings.h"

#include "core/common/AtomicFile.h"
#include "core/common/FileError.h"
#include "core/common/Text.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace zel {

namespace {

// A settings file larger than this is not ours: it reads as empty and is never overwritten.
constexpr std::size_t kMaxSettingsBytes = 4u << 20;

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
    name = TrimBlanks(line.substr(1, close - 1));
    return true;
}

bool KeyOf(std::string_view line, std::string_view& key, std::string_view& value) {
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    key = TrimBlanks(line.substr(0, eq));
    value = TrimBlanks(line.substr(eq + 1));
    return !key.empty() && key.front() != ';';
}

enum class LoadState { Missing, Loaded, Unusable };

LoadState LoadLines(const std::filesystem::path& path, std::vector<std::string>& lines) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return LoadState::Missing;
    try {
        lines = SplitLines(ReadFileBytes(path, kMaxSettingsBytes));
        return LoadState::Loaded;
    } catch (const FileError&) {
        return LoadState::Unusable;
    }
}

std::optional<std::string> ValueIn(const std::vector<std::string>& lines, std::string_view section,
                                   std::string_view key) {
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

bool FindValue(const std::filesystem::path& path, std::string_view section, std::string_view key,
               std::string& value) {
    std::vector<std::string> lines;
    if (LoadLines(path, lines) != LoadState::Loaded)
        return false;
    std::optional<std::string> found = ValueIn(lines, section, key);
    if (!found)
        return false;
    value = std::move(*found);
    return true;
}

std::string TextWith(std::vector<std::string> lines, std::string_view section, std::string_view key,
                     std::string_view value) {
    std::string newLine = Concat({key, "=", value});
    bool inSection = false;
    bool sectionSeen = false;
    std::size_t insertAt = lines.size();
    bool written = false;
    for (std::size_t i = 0; i < lines.size() && !written; ++i) {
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
                written = true;
            } else if (!TrimBlanks(lines[i]).empty()) {
                insertAt = i + 1;
            }
        }
    }
    if (!written) {
        if (sectionSeen) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), newLine);
        } else {
            if (!lines.empty() && !TrimBlanks(lines.back()).empty())
                lines.emplace_back();
            lines.push_back(Concat({"[", section, "]"}));
            lines.push_back(newLine);
        }
    }
    std::string text;
    for (const std::string& line : lines)
        text.append(line).push_back('\n');
    return text;
}

bool WriteValue(const std::filesystem::path& path, std::string_view section, std::string_view key,
                std::string_view value) {
    std::vector<std::string> lines;
    if (LoadLines(path, lines) == LoadState::Unusable)
        return false;
    const std::string text = TextWith(std::move(lines), section, key, value);
    try {
        std::error_code ec;
        if (!path.parent_path().empty())
            std::filesystem::create_directories(path.parent_path(), ec);
        WriteFileAtomic(path, text);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

} // namespace

std::optional<std::string> FindSettingInText(const std::vector<std::uint8_t>& bytes, std::string_view section,
                                             std::string_view key) {
    return ValueIn(SplitLines(bytes), section, key);
}

std::string SetSettingInText(const std::vector<std::uint8_t>& bytes, std::string_view section,
                             std::string_view key, std::string_view value) {
    return TextWith(SplitLines(bytes), section, key, value);
}

std::int32_t LeadingNumber(std::string_view text) {
    const CLeadingDigits number = SplitLeadingNumber(text);
    // Accumulate modulo 2^32 so hostile digit strings cannot overflow; callers narrow further.
    std::uint32_t value = 0;
    for (char c : number.digits)
        value = value * 10u + static_cast<std::uint32_t>(c - '0');
    if (number.negative)
        value = 0u - value;
    return static_cast<std::int32_t>(value);
}

std::int16_t CSettingsStore::GetSettingInt(std::string_view section, std::string_view key,
                                           int defaultValue) const {
    std::string value;
    if (!FindValue(m_path, section, key, value))
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(defaultValue));
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(LeadingNumber(value)));
}

std::string CSettingsStore::GetSettingText(std::string_view section, std::string_view key,
                                           std::string_view defaultText) const {
    std::string value;
    if (!FindValue(m_path, section, key, value))
        return std::string(defaultText);
    return value;
}

bool CSettingsStore::WriteSettingInt(std::string_view section, std::string_view key, int value) {
    auto v16 = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return WriteValue(m_path, section, key, std::to_string(v16));
}

bool CSettingsStore::WriteSettingText(std::string_view section, std::string_view key, std::string_view text) {
    std::string clean(text);
    for (char& c : clean)
        if (c == '\n' || c == '\r')
            c = ' ';
    return WriteValue(m_path, section, key, clean);
}

std::filesystem::path DefaultSettingsPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : ".") / ".config";
    }
    return base / "velmora" / "ZEL.INI";
}

} // namespace zel
