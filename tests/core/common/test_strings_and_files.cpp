/*
 * Checks the string lookup and the file helpers that replace a file in one step and read one under
 * a size limit. The string test first proves the numbers unique, then compares chosen texts. The
 * file tests each work in a TempDir of their own and judge WriteFileAtomic by what it leaves on
 * disk: contents, links and leftover temporaries. Two of them fork a child, once to get a process
 * number that is no longer in use and once to save as another user.
 */
#include "core/common/AtomicFile.h"
#include "core/common/FileError.h"
#include "core/common/StringTable.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <set>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zel;
using zel::test::TempDir;

TEST(StringTable, NumbersAreUniqueAndLookupsWork) {
    std::set<unsigned> seen;
    for (const auto& e : AllStrings())
        EXPECT_TRUE(seen.insert(e.id).second) << "string " << e.id << " is defined twice";
    EXPECT_EQ(LoadString(IDS_APP_TITLE), "Velmora Nutrition Series");
    EXPECT_EQ(LoadString(IDS_MEAL_NAME_BASE + 5), "SNACK - Evening");
    EXPECT_EQ(LoadString(IDS_FOOD_GROUP_BASE + 29), "Beverages, alcoholic");
    EXPECT_EQ(LoadString(IDS_NUTRIENT_SHORT + 3), "Carbohy");
    EXPECT_EQ(LoadString(IDS_FOOD_DELETED), "9999;Food has been deleted from personal database!");
    // Texts whose blanks and separators are part of what the program shows or splits.
    EXPECT_EQ(LoadString(20094), "Calories from fat:   ");
    // Splitting at the newlines gives seven pieces, the first one empty because the text starts
    // with a newline. Losing that newline would move each later piece up by one.
    EXPECT_EQ(LoadString(4), "\nReriZiv\nReriZiv Document\nVelmora (*.qd)\n.qd\nVMQD\nSlimwell");
    EXPECT_EQ(LoadString(32936), "Find food lowest in a nutrient"); // a command's status-bar prompt
    EXPECT_EQ(FindString(1), nullptr);
}

TEST(AtomicFile, ReplacesWholeAndAMissingFolderLeavesNothing) {
    TempDir dir;
    auto path = dir / "day.qd";
    WriteFileAtomic(path, std::string_view("first"));
    WriteFileAtomic(path, std::string_view("second version"));
    EXPECT_EQ(TempDir::Read(path), "second version");
    // A folder that does not exist cannot take the temporary file: an error, and nothing written.
    EXPECT_THROW(WriteFileAtomic(dir / "missing" / "x.qd", std::string_view("x")), FileError);
    // No temporary files are left behind.
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.Path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(AtomicFile, ASymbolicLinkStaysALinkToTheReplacedFile) {
    TempDir dir;
    std::filesystem::create_directory(dir / "elsewhere");
    auto real = dir.Write("elsewhere/ZEL.INI", "old");
    std::filesystem::create_symlink(real, dir / "ZEL.INI");
    // The save is given the link's path. Renaming a temporary over that path would turn the link
    // into an ordinary file and leave the old text in elsewhere/ZEL.INI.
    WriteFileAtomic(dir / "ZEL.INI", std::string_view("new"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "ZEL.INI"));
    EXPECT_EQ(TempDir::Read(real), "new");
}

TEST(AtomicFile, ASaveRemovesOnlyTheStaleTemporariesOfItsOwnFile) {
    TempDir dir;
    // The child exits at once and waitpid reaps it, which leaves its number without a process, as
    // after a save that was killed.
    pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    const std::string prefix = TemporaryPrefix(dir / "day.qd");
    EXPECT_EQ(prefix, ".day.qd.zel-tmp-");
    // The process number and six more characters follow the prefix, as in
    // .day.qd.zel-tmp-4321-a1b2c3 for process 4321.
    const std::string stale = prefix + dead + "-a1b2c3";
    dir.Write(stale, "left by a killed save");
    // Kept: a live process's save, one still locked, another file's, and names not quite ours.
    const std::vector<std::string> kept = {prefix + "1-a1b2c3",
                                           prefix + dead + "-locked",
                                           ".other.qd.zel-tmp-" + dead + "-a1b2c3",
                                           ".day.qd.a1b2c3",
                                           prefix + dead,
                                           prefix + "x" + dead + "-a1b2c3",
                                           prefix + dead + "-toolong12",
                                           "day.qd.zel-tmp-" + dead + "-a1b2c3"};
    for (const auto& name : kept)
        dir.Write(name, "not ours to remove");
    // This name has the stale form and a dead process, so only the lock protects it. flock belongs
    // to the open file description, so it also holds against a second open in the same process.
    int locked = ::open((dir / (prefix + dead + "-locked")).c_str(), O_RDONLY);
    ASSERT_EQ(::flock(locked, LOCK_EX), 0);
    // Name and dead process fit the stale form here too; the entry has to survive because it is a
    // link.
    const std::string link = prefix + dead + "-link00";
    std::filesystem::create_symlink(dir / kept[0], dir / link);

    WriteFileAtomic(dir / "day.qd", std::string_view("saved"));
    ::close(locked);
    EXPECT_FALSE(std::filesystem::exists(dir / stale));
    for (const auto& name : kept)
        EXPECT_EQ(TempDir::Read(dir / name), "not ours to remove") << name;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / link));
    EXPECT_EQ(TempDir::Read(dir / "day.qd"), "saved");
}

TEST(AtomicFile, AWritableFileInAFolderOfSomeoneElseReportsTheFolder) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to play another user";
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        GTEST_SKIP() << "no user nobody";
    TempDir dir;
    // Others may enter the folder but not create files in it, while mode 0666 below lets them
    // write the file itself. The refusal can therefore only come from the folder.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0755));
    const auto path = dir.Write("day.qd", "old");
    std::filesystem::permissions(path, std::filesystem::perms(0666));
    pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, since after setuid the process may no longer change it. _exit
        // hands the outcome to the parent as a number and skips the child's destructors.
        if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
            ::_exit(3);
        try {
            WriteFileAtomic(path, std::string_view("new"));
        } catch (const FileError& e) {
            ::_exit(e.Kind() == FileErrorKind::FolderReadOnly ? 0 : 1);
        }
        ::_exit(2);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another kind, 2: no error, 3: could not become nobody";
    EXPECT_EQ(TempDir::Read(path), "old");
}

TEST(AtomicFile, ReadRefusesOversizedAndMissingFiles) {
    TempDir dir;
    auto path = dir.Write("big", std::string(100, 'x'));
    // The limit is inclusive: 100 bytes pass with a limit of 100 and fail with 99.
    EXPECT_EQ(ReadFileBytes(path, 100).size(), 100u);
    try {
        ReadFileBytes(path, 99);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.Kind(), FileErrorKind::BadFormat);
    }
    try {
        ReadFileBytes(dir / "none", 10);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.Kind(), FileErrorKind::CannotOpen);
        EXPECT_EQ(e.Path(), (dir / "none").string());
    }
}
