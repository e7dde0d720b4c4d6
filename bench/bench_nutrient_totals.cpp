// One edit of a 100-entry day (an entry's grams changed) with every further nutrient's day total
// kept incrementally: remove the old entry, add the new one. Must stay well under 20 us.
#include "core/nutrients/MoreNutrientsModel.h"
#include "core/nutrients/Nutrients.h"

#include <benchmark/benchmark.h>

namespace {

zel::CDay HundredEntryDay() {
    zel::CDay day;
    for (int i = 0; i < 100; ++i)
        day.Meal(i % zel::MEAL_COUNT)
            .push_back({static_cast<std::uint16_t>(i * 37 % zel::BUILTIN_FOOD_COUNT),
                        static_cast<std::uint16_t>(50 + i)});
    return day;
}

void BM_NutrientTotalsEdit(benchmark::State& state) {
    zel::CDay day = HundredEntryDay();
    zel::CNutrientTotals totals = zel::GetDayNutrientTotals(day);
    zel::CFood& entry = day.Meal(zel::kLunch)[3];
    for (auto _ : state) {
        zel::CFood edited{entry.foodId, static_cast<std::uint16_t>(entry.amount % 400 + 1)};
        totals.Remove(entry);
        entry = edited;
        totals.Add(entry);
        benchmark::DoNotOptimize(totals.Amount(zel::VITAMIN_A_RAE));
    }
}
BENCHMARK(BM_NutrientTotalsEdit);

// The same totals recomputed from scratch, for comparison.
void BM_NutrientTotalsWholeDay(benchmark::State& state) {
    zel::CDay day = HundredEntryDay();
    for (auto _ : state)
        benchmark::DoNotOptimize(zel::GetDayNutrientTotals(day).Amount(0));
}
BENCHMARK(BM_NutrientTotalsWholeDay);

// What the More Nutrients window does on each keystroke or edit of the day it follows: copy the
// day, sum it afresh, look up the references and sort by percent, then list the top sources of
// the chosen nutrient. It must stay far inside a frame (16 ms).
void BM_MoreNutrientsWindowEdit(benchmark::State& state) {
    zel::CDay day = HundredEntryDay();
    zel::CMoreNutrientsModel model;
    model.SetLifeStage(zel::kWoman31);
    model.Sort(zel::kNutrientPercent, true);
    zel::CFood& entry = day.Meal(zel::kLunch)[3];
    const int iron = *zel::FindNutrient("iron_mg");
    for (auto _ : state) {
        entry.amount = static_cast<std::uint16_t>(entry.amount % 400 + 1);
        model.SetDay(day, zel::kLunch, 3);
        benchmark::DoNotOptimize(model.Sources(iron, 10).size());
    }
}
BENCHMARK(BM_MoreNutrientsWindowEdit);

} // namespace
