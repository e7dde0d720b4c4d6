/*
 * Turns a list of diet files into one record per day and figures over the whole stretch.
 * SummariseDays reads each source with ReadDiaryDay, which records a missing or unreadable file as
 * a state, and passes the days to SummariseReadDays. That averages the days in state kFood, then
 * lets FindExtremes and AverageMoreNutrients fill their parts of the same summary. Days in other
 * states stay in the list but enter no average and no extreme.
 */
#include "core/diary/DiarySummary.h"

#include "core/analysis/Analysis.h"
#include "core/diet/DietFile.h"
#include "core/pyramid/PyramidAnalysis.h"

#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace zel {

std::vector<CDiarySource> DiarySources(const std::filesystem::path& folder, const CDiaryRange& range) {
    std::vector<CDiarySource> sources;
    for (CDiaryDate date : DiaryRangeDates(range))
        sources.push_back({DiaryFilePath(folder, date), date});
    return sources;
}

bool CDiarySummary::HasDamagedDays() const {
    for (const CDiaryDay& d : days)
        if (d.state == DiaryDayState::kDamaged)
            return true;
    return false;
}

CDiaryDay ReadDiaryDay(const CDiarySource& source) {
    CDiaryDay day;
    day.source = source;
    day.name = source.date ? FormatDiaryDate(*source.date) : source.path.string();
    std::error_code ec;
    // Missing means the check itself worked and found nothing. If it fails with an error, the load
    // below is still tried, and its exception marks the day as damaged.
    if (!std::filesystem::exists(source.path, ec) && !ec) {
        day.state = DiaryDayState::kMissing;
        return day;
    }
    try {
        CDay content = LoadDietFile(source.path);
        day.state = content.IsEmpty() ? DiaryDayState::kEmpty : DiaryDayState::kFood;
        day.total = GetDayNutrients(content);
        day.servings = GetAnalysisServings(content);
        day.more = GetDayNutrientTotals(content);
        // Moved last, because the state and the three results above are all worked out from
        // content.
        day.content = std::move(content);
    } catch (const std::exception& e) {
        // Replaces a state already set when the failure came after the load. The exception stops
        // here, so one bad file costs only its own day.
        day.state = DiaryDayState::kDamaged;
        day.error = e.what();
    }
    return day;
}

namespace {

bool HasGoal(const CAnalysisGoals& goals, int nutrient) {
    // The 100 is only a probe to see whether a percentage exists. GoalDistance takes the value
    // without testing for it, so FindExtremes asks here first.
    return nutrient != kWeight && PercentOfGoal(goals, 100, nutrient).has_value();
}

// How far a day's total lies from the goal, in the panel's percent.
std::int64_t GoalDistance(const CAnalysisGoals& goals, std::int32_t total, int nutrient) {
    // Too little and too much count alike: 80 and 120 percent are both 20 away.
    return std::llabs(static_cast<long long>(*PercentOfGoal(goals, total, nutrient)) - 100);
}

void FindExtremes(CDiarySummary& s) {
    for (int n = 0; n < NUTRIENT_COUNT; ++n) {
        CDiaryExtremes& e = s.extremes[static_cast<std::size_t>(n)];
        const bool goal = HasGoal(s.goals, n);
        // The index counts days of every state, because the extremes are looked up in s.days
        // itself.
        for (std::size_t i = 0; i < s.days.size(); ++i) {
            const CDiaryDay& d = s.days[i];
            if (d.state != DiaryDayState::kFood)
                continue;
            // Ties go to the earliest day.
            if (!e.highest || d.total[n] > s.days[*e.highest].total[n])
                e.highest = i;
            if (!e.lowest || d.total[n] < s.days[*e.lowest].total[n])
                e.lowest = i;
            if (!goal)
                continue;
            // With distances of 10, 25 and 10, best is the first day and worst the second. A
            // single day with food is both.
            const std::int64_t distance = GoalDistance(s.goals, d.total[n], n);
            if (!e.best || distance < GoalDistance(s.goals, s.days[*e.best].total[n], n))
                e.best = i;
            if (!e.worst || distance > GoalDistance(s.goals, s.days[*e.worst].total[n], n))
                e.worst = i;
        }
    }
}

void AverageMoreNutrients(CDiarySummary& s) {
    for (int n = 0; n < MORE_NUTRIENT_COUNT; ++n) {
        CMoreNutrientAverage& a = s.moreAverage[static_cast<std::size_t>(n)];
        double sum = 0;
        for (const CDiaryDay& d : s.days) {
            if (d.state != DiaryDayState::kFood)
                continue;
            const int known = d.more.KnownCount(n);
            // A partly known day still adds the amount it knows, but the average is marked as
            // incomplete.
            if (known < d.more.EntryCount())
                a.complete = false;
            // A day that knows nothing of this nutrient is left out of the divisor too, so unknown
            // never counts as zero: 10, unknown and 20 average 15 over two days.
            if (known == 0)
                continue;
            sum += d.more.Amount(n);
            ++a.days;
        }
        a.amount = a.days > 0 ? sum / static_cast<double>(a.days) : 0;
    }
}

} // namespace

CDiarySummary SummariseDays(const std::vector<CDiarySource>& sources, const CAnalysisGoals& goals) {
    std::vector<CDiaryDay> days;
    days.reserve(sources.size());
    for (const CDiarySource& source : sources)
        days.push_back(ReadDiaryDay(source));
    return SummariseReadDays(std::move(days), goals);
}

CDiarySummary SummariseReadDays(std::vector<CDiaryDay> days, const CAnalysisGoals& goals) {
    CDiarySummary s;
    s.goals = goals;
    s.days = std::move(days);
    // Summed in 64 bits, since many days together may exceed what one day's 32-bit total can hold.
    std::array<std::int64_t, NUTRIENT_COUNT> sums{};
    std::array<double, PYRAMID_GROUP_COUNT> servingSums{};
    for (const CDiaryDay& d : s.days) {
        if (d.state != DiaryDayState::kFood)
            continue;
        ++s.foodDays;
        for (int n = 0; n < NUTRIENT_COUNT; ++n)
            sums[static_cast<std::size_t>(n)] += d.total[n];
        for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
            servingSums[static_cast<std::size_t>(g)] += d.servings[g];
    }
    if (s.foodDays > 0) {
        const auto count = static_cast<std::int64_t>(s.foodDays);
        // Integer division drops the remainder: 2000 and 2001 average 2000. The mean lies between
        // the smallest and largest day, so it fits 32 bits again.
        for (int n = 0; n < NUTRIENT_COUNT; ++n)
            s.average[n] = static_cast<std::int32_t>(sums[static_cast<std::size_t>(n)] / count);
        for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
            s.averageServings[g] =
                static_cast<float>(servingSums[static_cast<std::size_t>(g)] / static_cast<double>(count));
    }
    // Reads s.goals and s.days, so both must be in place by now; later changes to the order of
    // days would make the stored indices wrong.
    FindExtremes(s);
    AverageMoreNutrients(s);
    return s;
}

} // namespace zel
