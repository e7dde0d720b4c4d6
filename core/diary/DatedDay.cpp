/*
 * Ties diet files to diary dates. DiaryDateOfFile tests the name first and turns to the folder
 * comparison after that; ReadPreviousDayMeal goes the other way, from a date to the file of the
 * day before, and turns a missing or unreadable file and an empty meal into message texts.
 */
#include "core/diary/DatedDay.h"

#include "core/common/FileError.h"
#include "core/common/StringTable.h"
#include "core/common/Text.h"
#include "core/diet/DietFile.h"

#include <system_error>

namespace zel {

namespace {

// Gives different spellings of one folder the same path, for comparison. When the links cannot be
// resolved, the path is made absolute and tidied by its text alone.
std::filesystem::path Resolved(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    if (ec)
        resolved = std::filesystem::absolute(path, ec).lexically_normal();
    // "/a/b/" and "/a/b" are one folder.
    if (!resolved.has_filename() && resolved.has_parent_path())
        resolved = resolved.parent_path();
    return resolved;
}

} // namespace

std::optional<CDiaryDate> DiaryDateOfFile(const std::filesystem::path& file,
                                          const std::filesystem::path& diaryFolder) {
    const std::string name = file.filename().string();
    // Ten characters of date and three of extension; the comparison is case-sensitive, so
    // 2027-01-02.QD does not match.
    if (name.size() != 13 || name.compare(10, 3, ".qd") != 0)
        return std::nullopt;
    const std::optional<CDiaryDate> date = ParseDiaryDate(std::string_view(name).substr(0, 10));
    if (!date || diaryFolder.empty())
        return std::nullopt;
    // Made absolute first, since a bare file name has an empty parent path.
    if (Resolved(std::filesystem::absolute(file).parent_path()) != Resolved(diaryFolder))
        return std::nullopt;
    return date;
}

std::string DiaryDayTitle(CDiaryDate date) {
    return Concat({DiaryWeekdayName(date), ", ", std::to_string(static_cast<unsigned>(date.day())), " ",
                   DiaryMonthName(date), " ", std::to_string(static_cast<int>(date.year()))});
}

CPreviousDayMeal ReadPreviousDayMeal(const std::filesystem::path& diaryFolder, CDiaryDate date, int meal) {
    const CDiaryDate previous = PreviousDay(date);
    const std::filesystem::path file = DiaryFilePath(diaryFolder, previous);
    const std::string day = DiaryDayTitle(previous);
    CPreviousDayMeal result;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        result.message =
            Concat({"There is no diary day for ", day, ":\n", file.string(), " does not exist."});
        return result;
    }
    // Exceptions other than FileError pass on to the caller.
    try {
        result.meal = LoadDietFile(file).Meal(meal);
    } catch (const FileError& error) {
        result.message =
            Concat({"The day before, ", day, ", cannot be read:\n", file.string(), "\n", error.Detail()});
        return result;
    }
    // Meal 2, for example, takes its name from text 702.
    if (result.meal.empty())
        result.message = Concat({LoadString(IDS_MEAL_NAME_BASE + static_cast<unsigned>(meal)), " of ", day,
                                 " is empty: there is nothing to repeat."});
    return result;
}

} // namespace zel
