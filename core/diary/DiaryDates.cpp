/*
 * Converts diary dates between text, file names and calendar days, and turns a named range into
 * concrete dates. Day arithmetic goes through sys_days, a plain count of days, so month and year
 * ends roll over by themselves. A range name passes through ParseDiaryRangeKind, DiaryRangeOf and
 * DiaryRangeDates in that order. The parser hands out only dates that exist, and the functions
 * that take a date rely on that without checking again.
 */
#include "core/diary/DiaryDates.h"

#include <cstdio>
#include <ctime>

namespace zel {

using namespace std::chrono;

std::optional<CDiaryDate> ParseDiaryDate(std::string_view text) {
    // The length test comes first, so every fixed position read here and below is within the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // Gives -1 for anything but digits, a value no run of digits can yield, so a month of "+1" or
    // " 1" is refused.
    auto number = [&](std::size_t at, std::size_t length) {
        int n = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            n = n * 10 + (text[i] - '0');
        }
        return n;
    };
    int y = number(0, 4), m = number(5, 2), d = number(8, 2);
    if (y < 0 || m < 0 || d < 0)
        return std::nullopt;
    CDiaryDate date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // Digits alone do not make a date: "2023-02-29" gets this far and is refused here, by month
    // length and leap year.
    if (!date.ok())
        return std::nullopt;
    return date;
}

std::string FormatDiaryDate(CDiaryDate date) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return buf;
}

const char* DiaryWeekdayName(CDiaryDate date) {
    static constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"};
    // c_encoding counts from Sunday as 0, so the table must start with Sunday; the iso_encoding in
    // DiaryRangeOf has Sunday as 7.
    return kWeekdays[weekday{sys_days{date}}.c_encoding()];
}

const char* DiaryMonthName(CDiaryDate date) {
    static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
    // Months count from 1. A month of 0 or above 12 would read outside the table.
    return kMonths[static_cast<unsigned>(date.month()) - 1];
}

std::filesystem::path DiaryFilePath(const std::filesystem::path& folder, CDiaryDate date) {
    return folder / (FormatDiaryDate(date) + ".qd");
}

CDiaryDate PreviousDay(CDiaryDate date) {
    return CDiaryDate{sys_days{date} - days{1}};
}

CDiaryDate NextDay(CDiaryDate date) {
    return CDiaryDate{sys_days{date} + days{1}};
}

CDiaryDate LocalToday() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0: 124 and 1 mean February 2024.
    return CDiaryDate{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                      day{static_cast<unsigned>(local.tm_mday)}};
}

CDiaryRange DiaryRangeOf(DiaryRangeKind kind, CDiaryDate today) {
    const sys_days t{today};
    // Days since Monday: Monday 0 .. Sunday 6.
    const days sinceMonday{(weekday{t}.iso_encoding() - 1)};
    switch (kind) {
    case DiaryRangeKind::kThisWeek:
        // For Thursday 2024-02-29 sinceMonday is 3, so this week is 02-26 to 03-03 and last week
        // 02-19 to 02-25.
        return {CDiaryDate{t - sinceMonday}, CDiaryDate{t - sinceMonday + days{6}}};
    case DiaryRangeKind::kLastWeek:
        return {CDiaryDate{t - sinceMonday - days{7}}, CDiaryDate{t - sinceMonday - days{1}}};
    case DiaryRangeKind::kThisMonth:
        // Runs to the month's real last day, even when that lies after today.
        return {today.year() / today.month() / 1, CDiaryDate{today.year() / today.month() / last}};
    case DiaryRangeKind::kLast7Days:
        // Today is one of the seven, hence six days back; the longer ranges count the same way.
        return {CDiaryDate{t - days{6}}, today};
    case DiaryRangeKind::kLast14Days:
        return {CDiaryDate{t - days{13}}, today};
    case DiaryRangeKind::kLast30Days:
        return {CDiaryDate{t - days{29}}, today};
    }
    return {today, today};
}

std::optional<DiaryRangeKind> ParseDiaryRangeKind(std::string_view name) {
    struct Named {
        std::string_view name;
        DiaryRangeKind kind;
    };
    static constexpr Named kNames[] = {
        {"this-week", DiaryRangeKind::kThisWeek},      {"last-week", DiaryRangeKind::kLastWeek},
        {"this-month", DiaryRangeKind::kThisMonth},    {"last-7-days", DiaryRangeKind::kLast7Days},
        {"last-14-days", DiaryRangeKind::kLast14Days}, {"last-30-days", DiaryRangeKind::kLast30Days},
    };
    for (const Named& n : kNames)
        if (n.name == name)
            return n.kind;
    return std::nullopt;
}

std::vector<CDiaryDate> DiaryRangeDates(const CDiaryRange& range) {
    std::vector<CDiaryDate> dates;
    // Both ends are included: 2024-02-28 to 2024-03-01 gives three dates. With from after to the
    // loop never runs.
    for (sys_days d{range.from}; d <= sys_days{range.to}; d += days{1})
        dates.emplace_back(d);
    return dates;
}

} // namespace zel
