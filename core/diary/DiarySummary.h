#pragma once
// The summary of a stretch of days: one row per day, the averages over the days that have food,
// the best and worst day of each nutrient and the percent of goals, with the goal arithmetic of
// the analysis panel and the pyramid servings of the pyramid check.
#include "core/analysis/AnalysisGoals.h"
#include "core/common/NutrientVector.h"
#include "core/diary/DiaryDates.h"
#include "core/diet/Day.h"
#include "core/nutrients/Nutrients.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zel {

// A day to summarise: a diet file, and its date when it is a diary day.
struct CDiarySource {
    std::filesystem::path path;
    std::optional<CDiaryDate> date;
};

// The dates of a range in the diary folder, one source each.
std::vector<CDiarySource> DiarySources(const std::filesystem::path& folder, const CDiaryRange& range);

enum class DiaryDayState {
    kFood,    // the file holds at least one entry
    kEmpty,   // the file is there with no entries
    kMissing, // there is no file: no figures, never zeros
    kDamaged, // the file could not be read; `error` says why
};

struct CDiaryDay {
    CDiarySource source;
    std::string name; // the date, or the file's path for a file that is not a diary day
    DiaryDayState state = DiaryDayState::kMissing;
    std::string error;
    CNutrientVector total;   // [weight, energy, protein, carbohydrate, fat]
    CServingVector servings; // pyramid servings, fats and sweets corrected for the fat grams
    CDay content;            // the entries, for a printout that lists each day's foods
    CNutrientTotals more;    // the further nutrients
};

// The average of one further nutrient over the days with food that know it for at least one
// entry; `complete` when every entry of those days was known.
struct CMoreNutrientAverage {
    double amount = 0;
    std::size_t days = 0;
    bool complete = true;
};

// The days of one nutrient's extremes, as indices into CDiarySummary::days; no value without a
// day that has food. Best and worst measure the distance from the goal and have no value without
// goals.
struct CDiaryExtremes {
    std::optional<std::size_t> highest;
    std::optional<std::size_t> lowest;
    std::optional<std::size_t> best;
    std::optional<std::size_t> worst;
};

struct CDiarySummary {
    std::vector<CDiaryDay> days;
    std::size_t foodDays = 0;
    // Over the days that have food, truncated toward zero like every figure of the analysis; all
    // zero when no day has food.
    CNutrientVector average;
    CServingVector averageServings;
    std::array<CDiaryExtremes, NUTRIENT_COUNT> extremes;
    CAnalysisGoals goals;
    std::array<CMoreNutrientAverage, MORE_NUTRIENT_COUNT> moreAverage;

    bool HasDamagedDays() const;
};

// One source read: a missing file is kMissing, an unreadable one kDamaged with the reason.
CDiaryDay ReadDiaryDay(const CDiarySource& source);
// The summary over days already read, in their order.
CDiarySummary SummariseReadDays(std::vector<CDiaryDay> days, const CAnalysisGoals& goals);
// Reads every source in order. A missing or damaged file never stops the others.
CDiarySummary SummariseDays(const std::vector<CDiarySource>& sources, const CAnalysisGoals& goals);

} // namespace zel
