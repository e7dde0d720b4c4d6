// The SR24 catalogue: one keystroke's search over its 7,879 foods (the aim is under 2 ms) and
// reading the catalogue the first time it is used (under 150 ms).
#include "core/catalogue/Catalogue.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// What a user types, one keystroke at a time, looking for two foods.
constexpr std::array<const char*, 16> kKeystrokes = {
    "c",         "ch",         "chi",         "chic", "chick", "chicke", "chicken", "chicken ",
    "chicken r", "chicken ro", "chicken roa", "s",    "sa",    "sal",    "salm",    "salmon",
};

void BM_CatalogueKeystroke(benchmark::State& state) {
    const zel::CCatalogue& catalogue = zel::GetCatalogue();
    std::size_t i = 0;
    for (auto _ : state) {
        auto found = catalogue.Search(kKeystrokes[i++ % kKeystrokes.size()], 200);
        benchmark::DoNotOptimize(found);
    }
    state.counters["foods"] = static_cast<double>(catalogue.Size());
}
BENCHMARK(BM_CatalogueKeystroke)->Unit(benchmark::kMicrosecond);

void BM_CatalogueFirstLoad(benchmark::State& state) {
    const std::filesystem::path path = zel::DefaultCataloguePath();
    for (auto _ : state) {
        zel::CCatalogue catalogue = zel::CCatalogue::Load(path);
        benchmark::DoNotOptimize(catalogue);
    }
}
BENCHMARK(BM_CatalogueFirstLoad)->Unit(benchmark::kMillisecond);

} // namespace
