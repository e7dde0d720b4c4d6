// The food lists of the diet window, from the command to the painted window on the offscreen
// platform: 4,000 personal foods listed, a search that matches every one of the 643 + 4,000
// foods, and an eat into a meal of 1,000 entries. A frame is 16 ms.
#include "bench/SilentUser.h"
#include "core/common/AskUser.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/view/DietViewLogic.h"
#include "core/view/FoodListCommands.h"
#include "gui/app/MainFrame.h"
#include "gui/shell/AppContext.h"
#include "gui/view/DietWindow.h"
#include "gui/view/ZelView.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

namespace {

using zel::bench::NoPrompts;
using zel::bench::NoQuestions;

constexpr int kPersonalFoods = 4000;
constexpr int kMealEntries = 1000;

// A returning user with kPersonalFoods recipes of one to three lines in a narrow list.
void WriteUserFiles(const zel::test::TempDir& dir) {
    zel::bench::WriteReturningUser(dir / "ZEL.INI");
    static const char* const kDishes[] = {"Soup", "Stew of beans, rice and garden vegetables", "Oat porridge",
                                          "Roast chicken with potatoes, carrots and a gravy of its juices",
                                          "Apple pie"};
    std::ofstream out(dir / "userfood.txt", std::ios::binary);
    for (int i = 0; i < kPersonalFoods; ++i) {
        const std::int32_t values[5] = {100 + i % 300, 50 + i % 700, i % 40, i % 90, i % 30};
        out << zel::FormatPersonalLine(std::string(kDishes[i % 5]) + " no. " + std::to_string(i), "1 serving",
                                       values, 0);
    }
}

struct Program {
    Program() : context(zel::CAppPaths{dir / "ZEL.INI", dir.Path()}, MakeAsk, prompts), frame(context) {
        frame.resize(1280, 800);
        frame.show();
        view = &frame.NewDocument()->View();
        QCoreApplication::processEvents();
    }
    static std::unique_ptr<zel::IAskUser> MakeAsk(zel::CAnalysisGoals&) {
        return std::make_unique<NoQuestions>();
    }

    // The command's changes, then the window painted as the event loop would.
    void Apply(const zel::CViewChanges& changes) {
        view->ApplyChanges(changes);
        QCoreApplication::sendPostedEvents();
        view->repaint();
    }

    zel::test::TempDir dir;
    bool written = (WriteUserFiles(dir), true);
    NoPrompts prompts;
    zel::CAppContext context;
    zel::CMainFrame frame;
    zel::CZelView* view = nullptr;
};

void BM_ListPersonalFoods(benchmark::State& state) {
    Program program;
    for (auto _ : state) {
        program.Apply(program.view->ListCommands().ShowPersonalFoods());
        state.PauseTiming();
        program.Apply(program.view->Logic().SelectGroup(0));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListPersonalFoods)->Unit(benchmark::kMillisecond);

void BM_SearchEveryFood(benchmark::State& state) {
    Program program;
    for (auto _ : state) {
        // A blank matches every name, the database's and the personal ones.
        program.Apply(program.view->ListCommands().GlobalSearch(" "));
        state.PauseTiming();
        program.Apply(program.view->Logic().SelectGroup(0));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SearchEveryFood)->Unit(benchmark::kMillisecond);

void BM_EatIntoLongMeal(benchmark::State& state) {
    Program program;
    zel::CDietViewLogic& logic = program.view->Logic();
    program.Apply(logic.SelectGroup(0));
    logic.SelectFoodRow(0);
    for (int i = 0; i < kMealEntries; ++i)
        logic.AddFoodToMeal(zel::CDietViewLogic::kFromFoodList, 0);
    program.Apply(logic.FillMealList());
    for (auto _ : state) {
        program.Apply(logic.AddFoodToMeal(zel::CDietViewLogic::kFromFoodList, 0));
        state.PauseTiming();
        program.Apply(logic.DeleteMealEntry());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EatIntoLongMeal)->Unit(benchmark::kMillisecond);

} // namespace
