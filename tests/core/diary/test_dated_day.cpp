/*
 * Checks the link between a diary day and its file: which paths count as dated days, how a day is
 * titled, how a meal is fetched from the day before, and which folder holds the diary. The files
 * are real ones in a TempDir, written with SaveDietFile or as raw bytes where damage is wanted.
 * The folder test also changes an environment variable of the whole process and has to put it
 * back.
 */
#include "core/common/DataFolder.h"
#include "core/common/Settings.h"
#include "core/diary/DatedDay.h"
#include "core/diet/DietFile.h"

#include "support/DiaryGoals.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace zel;
using zel::test::D;
using zel::test::TempDir;

TEST(DatedDay, OnlyADatedNameInTheDiaryFolderItselfIsADatedDay) {
    TempDir dir;
    const auto diary = dir / "diary";
    // The subfolder has to exist for the path through "sub/.." to lead anywhere on disk.
    std::filesystem::create_directories(diary / "sub");
    std::filesystem::create_symlink(diary, dir / "link");
    struct Case {
        std::filesystem::path file;
        const char* date; // nullptr: not a dated day
    };
    // The name has to be exactly a real date and a lower-case ".qd", and the folder is compared by
    // where it leads and not by its spelling.
    const Case cases[] = {
        {diary / "2027-01-02.qd", "2027-01-02"},
        {diary / "sub" / ".." / "2024-02-29.qd", "2024-02-29"},
        {dir / "link" / "2025-12-31.qd", "2025-12-31"}, // the same folder through a link
        {diary / "2027-01-02.qd.qd", nullptr},
        {diary / "2027-1-02.qd", nullptr},
        {diary / "2023-02-29.qd", nullptr}, // no such date
        {diary / "2027-01-02.QD", nullptr},
        {diary / "2027-01-02", nullptr},
        {diary / "sub" / "2027-01-02.qd", nullptr}, // a subfolder is elsewhere
        {dir / "2027-01-02.qd", nullptr},
    };
    for (const Case& c : cases) {
        const auto got = DiaryDateOfFile(c.file, diary);
        if (c.date) {
            // ASSERT ends the test on an empty result, so the next line never dereferences one.
            ASSERT_TRUE(got) << c.file;
            EXPECT_EQ(FormatDiaryDate(*got), c.date) << c.file;
        } else {
            EXPECT_FALSE(got) << c.file;
        }
    }
    // The folder named with a trailing slash, and a folder that does not exist yet.
    EXPECT_TRUE(DiaryDateOfFile(diary / "2027-01-02.qd", diary.string() + "/"));
    EXPECT_TRUE(DiaryDateOfFile(dir / "new" / "2027-01-02.qd", dir / "new"));
    // An empty folder path matches no file, not even one with a proper dated name.
    EXPECT_FALSE(DiaryDateOfFile(diary / "2027-01-02.qd", {}));
}

TEST(DatedDay, TitleNamesTheWeekdayAcrossMonthAndYearEnds) {
    EXPECT_EQ(DiaryDayTitle(D("2027-01-02")), "Saturday, 2 January 2027");
    EXPECT_EQ(DiaryDayTitle(PreviousDay(D("2027-01-01"))), "Thursday, 31 December 2026");
    EXPECT_EQ(DiaryDayTitle(NextDay(D("2024-02-28"))), "Thursday, 29 February 2024");
    // The Sunday clocks change in Europe and the United States.
    EXPECT_EQ(DiaryDayTitle(NextDay(D("2026-03-28"))), "Sunday, 29 March 2026");
    // In a United States time zone 1 November 2026 has 25 hours. Adding 24 hours to its local
    // midnight would end at 23:00 on the same Sunday, so the step has to count calendar days.
    EXPECT_EQ(DiaryDayTitle(NextDay(D("2026-11-01"))), "Monday, 2 November 2026");
}

TEST(DatedDay, PreviousDayMealComesFromTheFileOfTheDayBefore) {
    TempDir dir;
    CDay before;
    // The second entry, with 0 as its second value, has to survive saving and reading like the
    // first.
    before.Meal(kLunch) = {{10, 150}, {20, 0}};
    SaveDietFile(dir / "2026-12-31.qd", before);
    // The date passed is the day being filled in, and the file read is that of the day before:
    // 2027-01-01 leads to 2026-12-31.qd. An empty message is the sign of success.
    const CPreviousDayMeal lunch = ReadPreviousDayMeal(dir.Path(), D("2027-01-01"), kLunch);
    EXPECT_EQ(lunch.message, "");
    EXPECT_EQ(lunch.meal, before.Meal(kLunch));

    const CPreviousDayMeal empty = ReadPreviousDayMeal(dir.Path(), D("2027-01-01"), kBreakfast);
    EXPECT_TRUE(empty.meal.empty());
    EXPECT_EQ(empty.message, "BREAKFAST of Thursday, 31 December 2026 is empty: there is nothing to repeat.");

    // A missing file is told through the message, with the day and the full path, and not through
    // an exception.
    const CPreviousDayMeal missing = ReadPreviousDayMeal(dir.Path(), D("2026-12-31"), kLunch);
    EXPECT_TRUE(missing.meal.empty());
    EXPECT_NE(missing.message.find("Wednesday, 30 December 2026"), std::string::npos) << missing.message;
    EXPECT_NE(missing.message.find((dir / "2026-12-30.qd").string()), std::string::npos) << missing.message;

    dir.Write("2026-03-08.qd", "\x02"); // ends inside the first meal
    const CPreviousDayMeal damaged = ReadPreviousDayMeal(dir.Path(), D("2026-03-09"), kLunch);
    EXPECT_TRUE(damaged.meal.empty());
    EXPECT_NE(damaged.message.find("cannot be read"), std::string::npos) << damaged.message;
    EXPECT_NE(damaged.message.find((dir / "2026-03-08.qd").string()), std::string::npos) << damaged.message;
}

TEST(DatedDay, DiaryFolderIsTheChosenAbsoluteFolderElseTheXdgOne) {
    TempDir dir;
    // The pointer from getenv may go stale once setenv runs, so the text is copied. Afterwards the
    // pointer only tells whether the variable was set at all, which keeps an unset variable apart
    // from an empty one.
    const char* saved = std::getenv("XDG_DATA_HOME");
    std::string keep = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/data", 1);
    CSettingsStore settings(dir / "ZEL.INI");
    EXPECT_EQ(ResolveDiaryFolder(settings), std::filesystem::path("/data/velmora/diary"));
    settings.WriteSettingText(DIARY_FOLDER_SECTION, DIARY_FOLDER_KEY, "/home/me/Diary");
    EXPECT_EQ(ResolveDiaryFolder(settings), std::filesystem::path("/home/me/Diary"));
    // The store is still alive here, so the setting must reach the disk with the write itself and
    // not when the store is destroyed.
    EXPECT_EQ(TempDir::Read(dir / "ZEL.INI"), "[Diary]\nDiaryFolder=/home/me/Diary\n");
    // A relative path would depend on the working directory; it is passed over and the XDG folder
    // is used again.
    settings.WriteSettingText(DIARY_FOLDER_SECTION, DIARY_FOLDER_KEY, "relative/Diary");
    EXPECT_EQ(ResolveDiaryFolder(settings), std::filesystem::path("/data/velmora/diary"));
    if (saved)
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

} // namespace
