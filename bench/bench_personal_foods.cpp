// Looking up a personal food: through the file object, which keeps the parsed lines while the
// file is unchanged, beside re-reading the file from its start up to the food's line, as a lookup
// without a cache has to.
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

constexpr int kFoods = 4000;

// A personal food file of kFoods lines in a folder of its own, removed at exit.
class FoodFile {
public:
    FoodFile() {
        std::random_device rd;
        m_dir = std::filesystem::temp_directory_path() / ("zel-bench-foods-" + std::to_string(rd()));
        std::filesystem::create_directories(m_dir);
        std::ofstream out(Path(), std::ios::binary);
        for (int i = 0; i < kFoods; ++i) {
            const std::int32_t values[5] = {100 + i % 300, 50 + i % 700, i % 40, i % 90, i % 30};
            out << zel::FormatPersonalLine("Recipe number " + std::to_string(i), "1 serving", values, i % 7);
        }
    }
    ~FoodFile() {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    std::filesystem::path Path() const { return m_dir / "userfood.txt"; }

private:
    std::filesystem::path m_dir;
};

const FoodFile& Foods() {
    static const FoodFile file;
    return file;
}

void BM_CachedLookup(benchmark::State& state) {
    zel::CPersonalFoodFile file(Foods().Path(), false);
    zel::ScopedPersonalFoodFile guard(&file);
    auto id = static_cast<std::uint16_t>(zel::BUILTIN_FOOD_COUNT + state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(zel::GetFoodNutrients(id, 0));
        benchmark::DoNotOptimize(zel::GetFoodName(id));
    }
}
BENCHMARK(BM_CachedLookup)->Arg(0)->Arg(kFoods - 1);

void BM_RereadToLine(benchmark::State& state) {
    const auto index = state.range(0);
    const auto path = Foods().Path();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        for (std::int64_t i = 0; i <= index; ++i)
            if (!std::getline(in, line))
                break;
        zel::CPersonalFood food = zel::ParsePersonalLine(line);
        std::string name = std::to_string(zel::BUILTIN_FOOD_COUNT + index) + ";" + food.nameWithUnit;
        benchmark::DoNotOptimize(food);
        benchmark::DoNotOptimize(name);
    }
}
BENCHMARK(BM_RereadToLine)->Arg(0)->Arg(kFoods - 1);

} // namespace
