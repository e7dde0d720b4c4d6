#pragma once
// The program's private settings file (ZEL.INI): sections of key=value lines, names compared
// without regard to case. Every read sees the file as it is, so a value written anywhere is seen by
// the next read everywhere: the lines last read are used again only while the file is the same
// file, of the same size, with the same change times, and was last changed well before it was
// read (so no change can have come within the same tick of the file system's clock). Writes
// replace the file atomically and keep every other line as it was.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class CSettingsStore {
public:
    explicit CSettingsStore(std::filesystem::path path) : m_path(std::move(path)) {}
    const std::filesystem::path& Path() const { return m_path; }

    // A value the file could not take is kept in memory, read back in its place for the rest of
    // the run and written with the next write that succeeds. The first such failure is reported
    // once, with a message naming the file and the reason.
    using WriteFailureHandler = std::function<void(const std::string& message)>;
    void SetWriteFailureHandler(WriteFailureHandler handler) { m_onWriteFailure = std::move(handler); }

    // The leading decimal number of the value as 16 bits; a value that is no number reads 0,
    // an absent key (or a missing or unreadable file) the default.
    std::int16_t GetSettingInt(std::string_view section, std::string_view key, int defaultValue) const;
    std::string GetSettingText(std::string_view section, std::string_view key,
                               std::string_view defaultText) const;
    // Writes "%d" of the value taken as a signed 16-bit number. False when the file cannot be
    // written (the value is then kept in memory).
    bool WriteSettingInt(std::string_view section, std::string_view key, int value);
    // The text is stored unchanged, blanks included, except that line breaks are stored as blanks,
    // so a value can never add lines of its own.
    bool WriteSettingText(std::string_view section, std::string_view key, std::string_view text);

private:
    struct Unsaved {
        std::string section;
        std::string key;
        std::string value;
    };
    bool WriteValue(std::string_view section, std::string_view key, std::string_view value);
    bool FindValue(std::string_view section, std::string_view key, std::string& value) const;
    const Unsaved* FindUnsaved(std::string_view section, std::string_view key) const;
    Unsaved* FindUnsaved(std::string_view section, std::string_view key);

    // What identifies one version of the file, by its status.
    struct Version {
        unsigned long long device = 0, inode = 0;
        long long size = 0, modified = 0, changed = 0; // times in ns
        bool operator==(const Version&) const = default;
    };
    // The file's lines, from the cache while it is the cached version.
    const std::vector<std::string>* Lines() const;

    std::filesystem::path m_path;
    mutable std::optional<Version> m_cachedVersion;
    mutable std::vector<std::string> m_cachedLines;
    std::vector<Unsaved> m_unsaved;
    WriteFailureHandler m_onWriteFailure;
    bool m_failureReported = false;
};

// The store's reading and editing over a settings file's bytes, without the file: the value of
// the key, and the whole text with the key set (every other line kept as it was).
std::optional<std::string> FindSettingInText(const std::vector<std::uint8_t>& bytes, std::string_view section,
                                             std::string_view key);
std::string SetSettingInText(const std::vector<std::uint8_t>& bytes, std::string_view section,
                             std::string_view key, std::string_view value);

// $XDG_CONFIG_HOME/velmora/ZEL.INI, else ~/.config/velmora/ZEL.INI.
std::filesystem::path DefaultSettingsPath();

// The leading decimal number of a text, as 32 bits, with an optional sign after leading blanks;
// no digits give 0. Settings and preference values are read this way.
std::int32_t LeadingNumber(std::string_view text);

} // namespace zel
