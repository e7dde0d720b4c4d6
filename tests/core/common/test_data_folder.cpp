/*
 * Checks how the data folder is chosen from an explicit setting, XDG_DATA_HOME and HOME, in that
 * order, and how it is created on disk.
 */
#include "core/common/DataFolder.h"
#include "core/common/FileError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace zel;
using zel::test::TempDir;

TEST(DataFolder, ChosenFolderThenXdgThenWorkingFolder) {
    struct Case {
        const char* dataDir;
        bool xdg;
        const char* xdgDataHome; // nullptr: unset
        const char* home;
        const char* expected;
    };
    // A relative XDG_DATA_HOME is passed over as if it were unset. Without HOME as well, the
    // result is the empty path, which means the working folder.
    const Case cases[] = {
        {"", false, "/x", "/home/u", ""},
        {"mine", true, "/x", "/home/u", "mine"},
        {"", true, "/x", "/home/u", "/x/velmora"},
        {"", true, "relative", "/home/u", "/home/u/.local/share/velmora"},
        {"", true, nullptr, "/home/u", "/home/u/.local/share/velmora"},
        {"", true, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // Both variables are set or removed for each case, so that none sees the values of the
        // case before.
        c.xdgDataHome ? setenv("XDG_DATA_HOME", c.xdgDataHome, 1) : unsetenv("XDG_DATA_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(ResolveDataFolder(c.dataDir, c.xdg), std::filesystem::path(c.expected))
            << c.dataDir << " " << c.xdg << " " << (c.xdgDataHome ? c.xdgDataHome : "-");
    }
    // Joining a name to the empty path adds no slash, so the file name stays relative.
    EXPECT_EQ(ResolveDataFolder("", false) / "userfood.txt", std::filesystem::path("userfood.txt"));
}

TEST(DataFolder, CreatedWithItsParentsAndRefusedWhenAFileIsInTheWay) {
    TempDir dir;
    CreateDataFolder(dir / "a" / "velmora");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "velmora"));
    CreateDataFolder(dir / "a" / "velmora"); // a second time is no fault
    dir.Write("file", "x");
    EXPECT_THROW(CreateDataFolder(dir / "file"), FileError);
    EXPECT_THROW(CreateDataFolder(dir / "file" / "velmora"), FileError);
    // The empty path stands for the working folder, so there is nothing to create.
    EXPECT_NO_THROW(CreateDataFolder({}));
}
