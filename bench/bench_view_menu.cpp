// The menu generator from seed to finished day, and one eat with its bookkeeping.
#include "core/common/Random.h"
#include "core/common/Settings.h"
#include "core/pyramid/MenuGenerator.h"
#include "core/view/DetachedDietView.h"

#include <benchmark/benchmark.h>

namespace {

struct Window {
    zel::CSettingsStore settings{std::filesystem::path{}};
    zel::CDetachedDietView detached{settings};
    zel::CDietViewLogic& view = detached.view;
};

void BM_GenerateMenu(benchmark::State& state) {
    Window w;
    auto seed = static_cast<std::uint16_t>(state.range(0));
    for (auto _ : state) {
        zel::CRandom rng(seed);
        zel::CMenuResult r = zel::GenerateMenu(w.view, rng, static_cast<std::uint16_t>(state.range(1)));
        benchmark::DoNotOptimize(r.target);
    }
}
BENCHMARK(BM_GenerateMenu)->Args({42, 0})->Args({42, 3000})->Unit(benchmark::kMicrosecond);

void BM_AddFoodToMeal(benchmark::State& state) {
    Window w;
    std::size_t added = 0;
    for (auto _ : state) {
        // Keep the meal at a typical size, so the cost measured is one eat, not a growing list.
        if (++added % 32 == 0) {
            state.PauseTiming();
            w.view.ClearCurrentMeal();
            state.ResumeTiming();
        }
        zel::CViewChanges c = w.view.AddFoodToMeal(zel::CDietViewLogic::kFromFoodList, 0);
        benchmark::DoNotOptimize(c.modified);
    }
}
BENCHMARK(BM_AddFoodToMeal)->Unit(benchmark::kNanosecond);

} // namespace
