// The settings file: any content reads without failing, and a value written into it reads back.
#include "core/common/Settings.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const std::filesystem::path& SettingsPath() {
    static const std::filesystem::path path = [] {
        std::string dir = (std::filesystem::temp_directory_path() / "zel-fuzz-settings-XXXXXX").string();
        if (!::mkdtemp(dir.data()))
            std::abort();
        return std::filesystem::path(dir) / "ZEL.INI";
    }();
    return path;
}

void RemoveSettingsFolder() {
    std::error_code ec;
    std::filesystem::remove_all(SettingsPath().parent_path(), ec);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& path = SettingsPath();
    // Registered after the path exists, so it runs before the path is destroyed.
    static const int cleanup = std::atexit(RemoveSettingsFolder);
    (void)cleanup;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    zel::CSettingsStore store(path);
    (void)store.GetSettingInt("Options", "Fat Warning Percent", 30);
    (void)store.GetSettingInt("color", "view lw", -1);
    (void)store.GetSettingText("FoodGroups", "1", "Personal list 1");
    (void)store.GetSettingText("NIP", "F1", "");
    if (store.WriteSettingInt("Color", "View LW", -32768) &&
        store.GetSettingInt("Color", "View LW", 0) != -32768)
        std::abort();
    return 0;
}
