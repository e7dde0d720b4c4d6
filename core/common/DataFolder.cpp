/*
 * Turns the command line's choice, the environment and the settings into folder paths, creating
 * nothing until CreateDataFolder is called. Each resolver tries its sources in order of preference
 * and returns the first usable one. The diary lookup rests on ResolveDataFolder, and the user's
 * own choice comes before it. Callers pass the resulting path to CreateDataFolder before they
 * write.
 */
#include "core/common/DataFolder.h"

#include "core/common/FileError.h"
#include "core/common/Settings.h"

#include <cstdlib>
#include <system_error>

namespace zel {

std::filesystem::path ResolveDataFolder(const std::filesystem::path& dataDir, bool xdg) {
    if (!dataDir.empty())
        return dataDir;
    if (!xdg)
        return {};
    // The base-directory rule: a relative XDG_DATA_HOME is ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / "velmora";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home) / ".local" / "share" / "velmora";
    return {};
}

std::filesystem::path DefaultDiaryFolder() {
    return ResolveDataFolder({}, true) / "diary";
}

std::filesystem::path ResolveDiaryFolder(const CSettingsStore& settings) {
    const std::string chosen = settings.GetSettingText(DIARY_FOLDER_SECTION, DIARY_FOLDER_KEY, "");
    if (!chosen.empty() && chosen.front() == '/')
        return std::filesystem::path(chosen);
    return DefaultDiaryFolder();
}

std::filesystem::path ResolveDiaryFolder() {
    return ResolveDiaryFolder(CSettingsStore(DefaultSettingsPath()));
}

std::filesystem::path ResolveStateFolder() {
    const char* xdg = std::getenv("XDG_STATE_HOME");
    if (xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "velmora";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "state" / "velmora";
}

void CreateDataFolder(const std::filesystem::path& folder) {
    if (folder.empty())
        return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw FileError(FileErrorKind::WriteFailed, folder.string(),
                        "cannot create the folder (" + ec.message() + ")");
    // An existing folder is no error to create_directories, so this confirms what the path really
    // is. Passing ec again makes a failed query come back as false instead of a filesystem_error,
    // so callers of this check meet only FileError.
    if (!std::filesystem::is_directory(folder, ec))
        throw FileError(FileErrorKind::WriteFailed, folder.string(), "not a folder");
}

} // namespace zel
