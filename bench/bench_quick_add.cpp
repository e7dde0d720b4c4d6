// Quick Add over the 643 built-in and 4,000 personal foods: one keystroke's new list in the core,
// the same with the popup repainted on the offscreen platform, and opening the popup. Each
// keystroke must stay well under a frame (16 ms); the aim is under 2 ms.
#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/view/QuickAddList.h"
#include "gui/view/QuickAddPopup.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>

namespace {

constexpr int kPersonalFoods = 4000;

// What a user types, one keystroke at a time: a built-in food with an amount, then a personal one.
constexpr std::array<const char*, 14> kKeystrokes = {
    "m",        "mi", "mil", "milk", "milk ", "milk 2", "milk 20",
    "milk 200", "a",  "ap",  "app",  "appl",  "apple",  "no. 12",
};

// kPersonalFoods recipes, written as the food lists benchmark writes them.
std::filesystem::path WritePersonalFoods(const zel::test::TempDir& dir) {
    static const char* const kDishes[] = {"Soup", "Stew of beans, rice and garden vegetables", "Oat porridge",
                                          "Roast chicken with potatoes, carrots and a gravy of its juices",
                                          "Apple pie"};
    const std::filesystem::path path = dir / "userfood.txt";
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < kPersonalFoods; ++i) {
        const std::int32_t values[5] = {100 + i % 300, 50 + i % 700, i % 40, i % 90, i % 30};
        out << zel::FormatPersonalLine(std::string(kDishes[i % 5]) + " no. " + std::to_string(i), "1 serving",
                                       values, 0);
    }
    return path;
}

struct Foods {
    zel::test::TempDir dir;
    zel::CPersonalFoodFile personal{WritePersonalFoods(dir)};
    zel::ScopedPersonalFoodFile scope{&personal};
    zel::CFoodAttributeDatabase attributes;
};

void BM_QuickAddKeystrokeCore(benchmark::State& state) {
    Foods foods;
    const zel::CQuickAddCatalogue catalogue(foods.attributes);
    const zel::CRecentFoods recent;
    std::size_t key = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(catalogue.Rows(kKeystrokes[key], recent));
        key = (key + 1) % kKeystrokes.size();
    }
    state.counters["foods"] = static_cast<double>(catalogue.Size());
}
BENCHMARK(BM_QuickAddKeystrokeCore)->Unit(benchmark::kMicrosecond);

// Types the keystrokes one at a time into the shown popup, the list refilled and painted after each.
void TypeAndRepaint(benchmark::State& state, zel::CQuickAddPopup& popup) {
    QCoreApplication::processEvents();
    std::size_t key = 0;
    for (auto _ : state) {
        popup.Field()->setText(QString::fromLatin1(kKeystrokes[key]));
        QCoreApplication::sendPostedEvents();
        popup.repaint();
        key = (key + 1) % kKeystrokes.size();
    }
}

void BM_QuickAddKeystrokeRepaint(benchmark::State& state) {
    Foods foods;
    zel::CQuickAddPopup popup(
        foods.attributes, foods.dir / "recent-foods",
        [](std::uint16_t, std::uint16_t) { return std::uint16_t{0}; }, nullptr);
    popup.setAttribute(Qt::WA_DeleteOnClose, false);
    popup.show();
    TypeAndRepaint(state, popup);
}
BENCHMARK(BM_QuickAddKeystrokeRepaint)->Unit(benchmark::kMicrosecond);

// The same with the SR24 catalogue's 7,879 foods listed below the others.
void BM_QuickAddKeystrokeRepaintWithCatalogue(benchmark::State& state) {
    Foods foods;
    zel::CQuickAddPopup popup(
        foods.attributes, foods.dir / "recent-foods",
        [](std::uint16_t, std::uint16_t) { return std::uint16_t{0}; }, nullptr,
        [](const zel::CQuickAddRow&) { return std::optional<std::uint16_t>(); });
    popup.setAttribute(Qt::WA_DeleteOnClose, false);
    popup.show();
    popup.Field()->setText(QStringLiteral("x")); // the catalogue is read at the first typed name
    TypeAndRepaint(state, popup);
}
BENCHMARK(BM_QuickAddKeystrokeRepaintWithCatalogue)->Unit(benchmark::kMicrosecond);

void BM_QuickAddOpen(benchmark::State& state) {
    Foods foods;
    for (auto _ : state)
        benchmark::DoNotOptimize(zel::CQuickAddCatalogue(foods.attributes).Size());
}
BENCHMARK(BM_QuickAddOpen)->Unit(benchmark::kMicrosecond);

} // namespace
