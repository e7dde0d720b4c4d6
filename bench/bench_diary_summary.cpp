// A year of diary days summarised: every day read, totalled, checked against the goals and the
// pyramid. The days are generated menus, so their size is that of a real day.
#include "core/common/Random.h"
#include "core/common/Settings.h"
#include "core/diary/DaysReportModel.h"
#include "core/diary/DiarySummary.h"
#include "core/diet/DietFile.h"
#include "core/pyramid/MenuGenerator.h"
#include "core/view/DetachedDietView.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

// Owns a temporary folder with one saved diet file per date of the range. The files exist only as
// long as the object, so a benchmark keeps it alive while anything still reads them.
class YearOfDays {
public:
    YearOfDays() {
        std::random_device rd;
        // The random suffix keeps runs on the same machine out of each other's folders.
        m_folder = std::filesystem::temp_directory_path() / ("zel-bench-diary-" + std::to_string(rd()));
        std::filesystem::create_directories(m_folder);
        zel::CSettingsStore settings{std::filesystem::path{}};
        zel::CDetachedDietView detached{settings};
        // A fixed seed starts each YearOfDays from the same random sequence, so runs stay
        // comparable. The one generator runs on through all the dates instead of restarting for
        // each.
        zel::CRandom rng(7);
        // 2024 is a leap year, so 1 January to 30 December is 365 days, counting both ends.
        m_range = {*zel::ParseDiaryDate("2024-01-01"), *zel::ParseDiaryDate("2024-12-30")};
        for (zel::CDiaryDate date : zel::DiaryRangeDates(m_range)) {
            // The menu is generated through the view and lands in detached.day, which is reused
            // for every date and saved before the next menu is made.
            zel::GenerateMenu(detached.view, rng, 0);
            zel::SaveDietFile(zel::DiaryFilePath(m_folder, date), detached.day);
        }
    }
    ~YearOfDays() {
        // With an error code, a file system failure is not thrown out of the destructor; the
        // folder is then simply left behind.
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    // A copy would delete the same folder a second time, and under the other object's feet.
    YearOfDays(const YearOfDays&) = delete;
    YearOfDays& operator=(const YearOfDays&) = delete;

    std::vector<zel::CDiarySource> Sources() const { return zel::DiarySources(m_folder, m_range); }
    const std::filesystem::path& Folder() const { return m_folder; }
    const zel::CDiaryRange& Range() const { return m_range; }

private:
    std::filesystem::path m_folder;
    zel::CDiaryRange m_range{};
};

void BM_SummariseYear(benchmark::State& state) {
    YearOfDays year;
    // The list of sources is made once, outside the loop, so only SummariseDays is timed.
    const auto sources = year.Sources();
    zel::CAnalysisGoals goals;
    goals.RequirementVector = zel::CNutrientVector(1, 2000, 50, 300, 70);
    goals.PreferenceFrom = zel::CNutrientVector(0, 1800, 40, 250, 50);
    goals.PreferenceTo = zel::CNutrientVector(0, 2200, 60, 350, 80);
    for (auto _ : state) {
        zel::CDiarySummary s = zel::SummariseDays(sources, goals);
        benchmark::DoNotOptimize(s.average);
    }
    state.counters["days"] = static_cast<double>(sources.size());
}
BENCHMARK(BM_SummariseYear)->Unit(benchmark::kMillisecond);

// What the Days Report window does to open a year: every day read (with its further nutrients),
// then every cell of the table, the extremes and the further nutrients' lines made.
void BM_OpenDaysReportYear(benchmark::State& state) {
    YearOfDays year;
    zel::CAnalysisGoals goals;
    goals.RequirementVector = zel::CNutrientVector(1, 2000, 50, 300, 70);
    goals.PreferenceFrom = zel::CNutrientVector(0, 1800, 40, 250, 50);
    goals.PreferenceTo = zel::CNutrientVector(0, 2200, 60, 350, 80);
    for (auto _ : state) {
        // A new model on each pass, so no day read in an earlier pass can be reused.
        zel::CDaysReportModel model(year.Folder(), goals, year.Range().to);
        model.ChooseDates(year.Range().from, year.Range().to);
        model.Read([](std::size_t, std::size_t) { return true; });
        // Adding up the text sizes gives every cell's result a use, so the compiler cannot drop
        // the work of making it.
        std::size_t text = 0;
        for (int row = 0; row < model.RowCount(); ++row)
            for (int column = 0; column < zel::DAYS_COLUMN_COUNT; ++column)
                text += model.Cell(row, column).text.size();
        for (int n = 0; n < zel::NUTRIENT_COUNT; ++n)
            for (int column = 0; column < zel::CDaysReportModel::kExtremeColumns; ++column)
                text += model.ExtremeCell(n, column).size();
        text += model.MoreNutrientLines().size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["days"] = static_cast<double>(year.Sources().size());
}
BENCHMARK(BM_OpenDaysReportYear)->Unit(benchmark::kMillisecond);

} // namespace
