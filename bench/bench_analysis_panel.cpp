// The analysis panel's whole drawing into an image, as every paint of a diet window does it.
#include "core/analysis/AnalysisGoals.h"
#include "core/fooddb/FoodLookup.h"
#include "gui/analysis/AnalysisPanel.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// The panel is never shown: paintPanel is called directly on an image, and everything before the
// loop is set up once, outside the measured time. goals is declared before panel, so the pointer
// given to setGoals stays valid until the panel is gone.
void BM_PaintAnalysisPanel(benchmark::State& state) {
    zel::CAnalysisGoals goals;
    goals.RequirementVector = zel::CNutrientVector(1, 2649, 65, 331, 88);
    goals.PreferenceFrom = zel::CNutrientVector(0, 2384, 58, 331, 44);
    goals.PreferenceTo = zel::CNutrientVector(0, 2913, 78, 496, 88);
    zel::CAnalysisPanel panel;
    panel.setGoals(&goals);
    panel.setFoodColumn(zel::GetFoodNutrients(0, 244), "1.0 units");
    panel.setMealTotal(zel::CNutrientVector(544, 649, 28, 81, 28));
    panel.setDayTotal(zel::CNutrientVector(1544, 2900, 100, 331, 140));
    // Only the width varies, 800 to 3200 pixels; the height follows from the panel's font.
    const QRect client(0, 0, static_cast<int>(state.range(0)),
                       zel::CAnalysisPanel::panelHeight(panel.fontMetrics()));
    QImage image(client.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        panel.paintPanel(p, client);
        // Painting must end before the image's pixels are read.
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintAnalysisPanel)->Arg(800)->Arg(1600)->Arg(3200);

} // namespace
