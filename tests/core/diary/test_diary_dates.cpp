/*
 * Pins down the calendar rules of the diary: the strict text form of a date, steps from day to
 * day, named ranges and the list of days in a range. Most checks run over tables of dates chosen
 * at the edges, such as leap days, year ends and the first and last day of a week. Dates go in and
 * out as text, through D and FormatDiaryDate, so a failure shows a readable date.
 */
#include "core/common/DataFolder.h"
#include "core/diary/DiaryDates.h"

#include "support/DiaryGoals.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace zel;
using zel::test::D;

TEST(DiaryDates, ParsesOnlyRealDatesInTheFileNameForm) {
    EXPECT_EQ(FormatDiaryDate(D("2024-02-29")), "2024-02-29");
    // The year keeps its leading zero, so the name stays ten characters long.
    EXPECT_EQ(FormatDiaryDate(D("0999-01-05")), "0999-01-05");
    // The entries fail for different reasons: no such day or month, wrong width, wrong separator,
    // text left over. "+024-01-01" has the right length and would slip past a number parser that
    // accepts a sign.
    for (const char* bad : {"2023-02-29", "2024-13-01", "2024-04-31", "2024-00-10", "2024-1-01", "24-01-01",
                            "2024/01/01", "2024-01-01x", "", "2024-01-0a", "+024-01-01"})
        EXPECT_FALSE(ParseDiaryDate(bad)) << bad;
    EXPECT_EQ(DiaryFilePath("/d", D("2025-03-09")), std::filesystem::path("/d/2025-03-09.qd"));
}

TEST(DiaryDates, StepsAcrossMonthYearAndLeapDays) {
    struct Case {
        const char* day;
        const char* next;
    };
    // 1900 is not a leap year and 2000 is, by the rule for centuries. The last two rows lie at the
    // European clock changes of 2024, where a day has 23 or 25 hours.
    const Case cases[] = {
        {"2024-01-31", "2024-02-01"}, {"2024-02-28", "2024-02-29"}, {"2024-02-29", "2024-03-01"},
        {"2023-02-28", "2023-03-01"}, {"2024-12-31", "2025-01-01"}, {"1900-02-28", "1900-03-01"},
        {"2000-02-28", "2000-02-29"}, {"2024-03-30", "2024-03-31"}, {"2024-10-27", "2024-10-28"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDiaryDate(NextDay(D(c.day))), c.next) << c.day;
        // Each row is also walked backwards, so the two steps have to undo one another.
        EXPECT_EQ(FormatDiaryDate(PreviousDay(D(c.next))), c.day) << c.next;
    }
}

TEST(DiaryDates, RangesRunMondayToSundayAndEndToday) {
    struct Case {
        DiaryRangeKind kind;
        const char* today;
        const char* from;
        const char* to;
    };
    // Weeks and months are whole and may run past today, while the "last" ranges of days end today
    // and count it. For 14 days up to 2024-01-05 that is 5 days in January and 9 in December,
    // hence 2023-12-23.
    const Case cases[] = {
        // 2025-01-01 is a Wednesday: the week straddles the year end.
        {DiaryRangeKind::kThisWeek, "2025-01-01", "2024-12-30", "2025-01-05"},
        {DiaryRangeKind::kThisWeek, "2024-12-30", "2024-12-30", "2025-01-05"}, // a Monday
        {DiaryRangeKind::kThisWeek, "2025-01-05", "2024-12-30", "2025-01-05"}, // a Sunday
        {DiaryRangeKind::kLastWeek, "2025-01-01", "2024-12-23", "2024-12-29"},
        {DiaryRangeKind::kThisMonth, "2024-02-10", "2024-02-01", "2024-02-29"},
        {DiaryRangeKind::kThisMonth, "2023-02-10", "2023-02-01", "2023-02-28"},
        {DiaryRangeKind::kLast7Days, "2024-03-03", "2024-02-26", "2024-03-03"},
        {DiaryRangeKind::kLast14Days, "2024-01-05", "2023-12-23", "2024-01-05"},
        {DiaryRangeKind::kLast30Days, "2024-03-15", "2024-02-15", "2024-03-15"},
    };
    for (const Case& c : cases) {
        CDiaryRange r = DiaryRangeOf(c.kind, D(c.today));
        EXPECT_EQ(FormatDiaryDate(r.from), c.from) << c.today;
        EXPECT_EQ(FormatDiaryDate(r.to), c.to) << c.today;
    }
    // 15 days of February and 15 of March: both ends belong to the range.
    EXPECT_EQ(DiaryRangeDates(DiaryRangeOf(DiaryRangeKind::kLast30Days, D("2024-03-15"))).size(), 30u);
    EXPECT_EQ(ParseDiaryRangeKind("last-14-days"), DiaryRangeKind::kLast14Days);
    // An unknown name gives an empty result, not some default range.
    EXPECT_FALSE(ParseDiaryRangeKind("last-8-days"));
}

TEST(DiaryDates, RangeDatesAreEveryDayOnceAndEmptyWhenReversed) {
    // Two days of February, the leap day at index 2, then two days of March.
    auto dates = DiaryRangeDates({D("2024-02-27"), D("2024-03-02")});
    ASSERT_EQ(dates.size(), 5u);
    EXPECT_EQ(FormatDiaryDate(dates[2]), "2024-02-29");
    EXPECT_EQ(FormatDiaryDate(dates[4]), "2024-03-02");
    // A range with its ends reversed is not swapped here but has no days.
    EXPECT_TRUE(DiaryRangeDates({D("2024-03-02"), D("2024-03-01")}).empty());
    EXPECT_EQ(DiaryRangeDates({D("2024-12-31"), D("2024-12-31")}).size(), 1u);
}

TEST(DiaryDates, DiaryFolderSitsInTheXdgDataFolder) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before setenv can make the pointer stale; the variable belongs to the whole process
    // and is put back below for later tests.
    std::string keep = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DefaultDiaryFolder(), std::filesystem::path("/data/velmora/diary"));
    if (saved)
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

} // namespace
