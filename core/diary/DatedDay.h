#pragma once
// A diet file as one of the diary's dated days: its date when it is named YYYY-MM-DD.qd and lies
// in the diary folder itself, the title that date shows, and the meal of the day before that
// Repeat from Previous Day copies.
#include "core/diary/DiaryDates.h"
#include "core/diet/Day.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zel {

// The date of `file` when its name is exactly YYYY-MM-DD.qd (a real date) and its folder is
// `diaryFolder` (compared after resolving links and "." and ".."); no value otherwise, so a file
// of that name elsewhere is an ordinary diet file.
std::optional<CDiaryDate> DiaryDateOfFile(const std::filesystem::path& file,
                                          const std::filesystem::path& diaryFolder);

// "Saturday, 2 January 2027".
std::string DiaryDayTitle(CDiaryDate date);

struct CPreviousDayMeal {
    CMeal meal;
    // Empty when `meal` may be copied; otherwise why not, naming the day and its file.
    std::string message;
};

// Meal `meal` (0..5) of the day before `date`, read from its file in `diaryFolder` through the
// diet file reader. A missing file, a file that cannot be read and an empty meal each give a
// message instead.
CPreviousDayMeal ReadPreviousDayMeal(const std::filesystem::path& diaryFolder, CDiaryDate date, int meal);

} // namespace zel
