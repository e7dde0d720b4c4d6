#include "core/common/DataFolder.h"
#include "core/common/FileError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace zel;
using zel::test::TempDir;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST(DataFolder, XdgFolderIsCreatedUnderXdgDataHomeOrTheHomeFallback) {
    TempDir dir;
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir / "data").c_str());
        EXPECT_EQ(XdgDataFolder(), dir / "data" / "velmora");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "data" / "velmora"));
        EXPECT_EQ(XdgDataFolder(), dir / "data" / "velmora"); // a second run finds it
    }
    // A relative XDG_DATA_HOME is ignored, as the base directory rules say.
    ScopedEnv xdg("XDG_DATA_HOME", "relative");
    ScopedEnv home("HOME", dir.Path().c_str());
    EXPECT_EQ(XdgDataFolder(), dir / ".local" / "share" / "velmora");
    EXPECT_TRUE(std::filesystem::is_directory(dir / ".local" / "share" / "velmora"));
}

TEST(DataFolder, XdgFolderThatCannotBeMadeNamesIt) {
    TempDir dir;
    dir.Write("velmora", "a file in the way");
    ScopedEnv xdg("XDG_DATA_HOME", dir.Path().c_str());
    try {
        XdgDataFolder();
        FAIL() << "expected a FileError";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Path(), (dir / "velmora").string());
    }
    ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
    ScopedEnv noHome("HOME", nullptr);
    EXPECT_THROW(XdgDataFolder(), FileError);
}

TEST(DataFolder, ExplicitFolderMustExistAndIsMadeAbsolute) {
    TempDir dir;
    std::filesystem::create_directories(dir / "days");
    dir.Write("file.txt", "x");
    EXPECT_EQ(ExplicitDataFolder(dir / "days" / ".." / "days"), dir / "days");

    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    EXPECT_EQ(ExplicitDataFolder("days"), dir / "days");
    EXPECT_EQ(WorkingDataFolder(), dir.Path());
    std::filesystem::current_path(old);

    for (const std::filesystem::path& bad : {dir / "missing", dir / "file.txt", std::filesystem::path()})
        EXPECT_THROW(ExplicitDataFolder(bad), FileError) << bad;
}
