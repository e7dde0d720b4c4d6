// The desktop program's start-up to the first painted diet window, against a bare Qt main window,
// and one eat with the repaint it causes, on the offscreen platform.
#include "bench/SilentUser.h"
#include "gui/app/MainFrame.h"
#include "gui/shell/AppContext.h"
#include "gui/view/DietWindow.h"
#include "gui/view/ZelView.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using zel::bench::NoPrompts;
using zel::bench::NoQuestions;
using zel::bench::WriteReturningUser;

// The member order matters: context is built with prompts and frame with context, and destruction
// runs the other way, so the frame goes first.
struct Program {
    explicit Program(const zel::test::TempDir& dir)
        : context(
              zel::CAppPaths{dir / "ZEL.INI", dir.Path()},
              [](zel::CAnalysisGoals&) { return std::make_unique<NoQuestions>(); }, prompts),
          frame(context) {
        frame.resize(1280, 800);
        frame.show();
    }
    NoPrompts prompts;
    zel::CAppContext context;
    zel::CMainFrame frame;
};

// The window is both built and destroyed inside the timed loop, as Program is in the start-up
// benchmark, and has the same 1280 by 800 size, so the two times can be compared.
void BM_BareMainWindowFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        window.setCentralWidget(new QLabel(QStringLiteral("Slimwell")));
        // The first call creates the status bar.
        window.statusBar();
        window.resize(1280, 800);
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_BareMainWindowFirstPaint)->Unit(benchmark::kMillisecond);

void BM_StartupToFirstPaintedDietWindow(benchmark::State& state) {
    zel::test::TempDir dir;
    WriteReturningUser(dir / "ZEL.INI");
    for (auto _ : state) {
        Program program(dir);
        program.frame.NewDocument();
        benchmark::DoNotOptimize(program.frame.grab());
        state.PauseTiming();
        // No event loop runs here, so objects waiting on deleteLater would pile up from pass to
        // pass; they are deleted now, with the clock stopped.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstPaintedDietWindow)->Unit(benchmark::kMillisecond);

void BM_EatAndRepaint(benchmark::State& state) {
    zel::test::TempDir dir;
    WriteReturningUser(dir / "ZEL.INI");
    Program program(dir);
    zel::CZelView& view = program.frame.NewDocument()->View();
    int eaten = 0;
    for (auto _ : state) {
        view.ApplyChanges(view.Logic().AddFoodToMeal(zel::CDietViewLogic::kFromFoodList, 0));
        // repaint paints at once, whereas update would only post a request that nothing here
        // delivers.
        view.repaint();
        // Clearing after every 50 eats, off the clock, keeps the meal short: a timed eat finds 0
        // to 49 entries from earlier passes, however many passes are run.
        if (++eaten == 50) {
            state.PauseTiming();
            view.ApplyChanges(view.Logic().ClearCurrentMeal());
            eaten = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_EatAndRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
