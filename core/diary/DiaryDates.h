#pragma once
// The diary's calendar: one diet file per civil date, named YYYY-MM-DD.qd, and the ranges of dates
// a summary covers. Dates are plain calendar days with no time of day or time zone, so stepping
// across a daylight-saving change can never skip or repeat a day.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

using CDiaryDate = std::chrono::year_month_day;

// "2024-02-29": exactly four digits, two and two, and a date that exists; no value otherwise.
std::optional<CDiaryDate> ParseDiaryDate(std::string_view text);
std::string FormatDiaryDate(CDiaryDate date);
// The English names of a valid date's weekday ("Monday") and month ("January").
const char* DiaryWeekdayName(CDiaryDate date);
const char* DiaryMonthName(CDiaryDate date);

// The diet file of a date in a diary folder: folder / "YYYY-MM-DD.qd".
std::filesystem::path DiaryFilePath(const std::filesystem::path& folder, CDiaryDate date);

CDiaryDate PreviousDay(CDiaryDate date);
CDiaryDate NextDay(CDiaryDate date);

// Today's date on the local calendar.
CDiaryDate LocalToday();

// An inclusive range of dates; empty when from is after to.
struct CDiaryRange {
    CDiaryDate from;
    CDiaryDate to;
};

enum class DiaryRangeKind { kThisWeek, kLastWeek, kThisMonth, kLast7Days, kLast14Days, kLast30Days };

// Weeks run Monday to Sunday; "the last N days" end with today.
CDiaryRange DiaryRangeOf(DiaryRangeKind kind, CDiaryDate today);
// "this-week", "last-week", "this-month", "last-7-days", "last-14-days", "last-30-days".
std::optional<DiaryRangeKind> ParseDiaryRangeKind(std::string_view name);

// Every date from range.from to range.to in order.
std::vector<CDiaryDate> DiaryRangeDates(const CDiaryRange& range);

} // namespace zel
