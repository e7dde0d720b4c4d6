/*
 * Lays out and paints stacked nutrient panels over one shared day axis. DrawDaysChart derives the
 * margins, the panel height and the spacing of the dates from the canvas font, then calls
 * DrawPanel for each nutrient and DrawDays once under the last. Within a panel, XOf and YOf map
 * days and values to pixels, and the value axis is scaled to that panel's own data, so heights
 * cannot be compared between panels.
 */
#include "core/diary/DaysChart.h"

#include "core/common/StringTable.h"
#include "core/common/Text.h"
#include "core/diary/DaysReportModel.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zel {

namespace {

struct Panel {
    CReportRect plot;
    int nutrient = 0;
    std::size_t labelEvery = 1; // days between two dates on the axis
};

// The middle of the day's slot, with the width shared equally: 3 days over 300 pixels stand at 50,
// 150 and 250. The count must not be 0; DrawDaysChart returns before that can happen.
int XOf(const CReportRect& plot, std::size_t day, std::size_t count) {
    return plot.left + static_cast<int>((2 * static_cast<std::int64_t>(day) + 1) * (plot.right - plot.left) /
                                        (2 * static_cast<std::int64_t>(count)));
}

// With personal preferences the goal is the upper end of the preferred range.
std::int32_t GoalOf(const CAnalysisGoals& goals, int nutrient) {
    return goals.UsePersonalPreference ? goals.PreferenceTo[nutrient] : goals.RequirementVector[nutrient];
}

// Canvas y grows downwards, so the height is taken off the bottom. Values outside 0..top are held
// at the plot's edges, and top must be at least 1.
int YOf(const CReportRect& plot, std::int64_t value, int top) {
    const std::int64_t height = plot.bottom - plot.top;
    return plot.bottom - static_cast<int>(std::clamp<std::int64_t>(value, 0, top) * height / top);
}

void DrawPanel(IReportCanvas& canvas, const Panel& panel, const CDaysReportModel& model, int w) {
    const CDiarySummary& s = model.Summary();
    const CReportRect& plot = panel.plot;
    const int n = panel.nutrient;
    const std::size_t count = s.days.size();
    const bool band = model.HasPreferredRange(n);
    // A goal of 0 means that no goal line is drawn; weight never has one.
    const std::int32_t goal = n == kWeight || !model.HasGoals() ? 0 : GoalOf(s.goals, n);

    std::int64_t highest = 0;
    for (const CDiaryDay& d : s.days)
        if (d.state == DiaryDayState::kFood)
            highest = std::max<std::int64_t>(highest, d.total[n]);
    if (band)
        highest = std::max<std::int64_t>(highest, s.goals.PreferenceTo[n]);
    highest = std::max<std::int64_t>(highest, goal);
    // Room above the highest point for the panel's title.
    highest += highest / 5;
    // With a highest value of 2000 the room above makes it 2400, the step is 1000 and top becomes
    // 3000.
    const int step = DaysChartStep(static_cast<int>(std::min<std::int64_t>(highest, 1'000'000'000)));
    // At least one step, so that a panel of zeros still has a top above 0 for YOf to divide by.
    const int top = static_cast<int>(std::max<std::int64_t>(1, (highest + step - 1) / step) * step);

    // Painted from back to front: background, band, grid, goal, axes, then the points.
    canvas.FillRect(plot, 0xFFFFFF);
    if (band)
        canvas.FillRect({plot.left, YOf(plot, s.goals.PreferenceTo[n], top), plot.right,
                         YOf(plot, s.goals.PreferenceFrom[n], top)},
                        kDaysChartBand);
    const int h = canvas.CharHeight();
    for (int v = 0; v <= top; v += step) {
        const int y = YOf(plot, v, top);
        // Zero gets its label but no grid line, as the axis is drawn there.
        if (v > 0)
            canvas.Line(plot.left, y, plot.right, y, kDaysChartGrid, 1);
        canvas.DrawText({plot.left - 8 * w, y - h / 2, plot.left - w / 2, y + h}, std::to_string(v),
                        TextAlign::kRight, false);
    }
    for (std::size_t i = 0; i < count; i += panel.labelEvery)
        canvas.Line(XOf(plot, i, count), plot.top, XOf(plot, i, count), plot.bottom, kDaysChartGrid, 1);
    if (goal > 0) {
        const int y = YOf(plot, goal, top);
        canvas.Line(plot.left, y, plot.right, y, kDaysChartGoal, std::max(1, w / 5));
    }
    canvas.Line(plot.left, plot.top, plot.left, plot.bottom, kDaysChartAxis, 1);
    canvas.Line(plot.left, plot.bottom, plot.right, plot.bottom, kDaysChartAxis, 1);

    const std::uint32_t colour = DaysChartSeriesColour(n);
    const int thick = std::max(1, w / 4);
    const int mark = std::max(2, w / 3);
    // The last point drawn, empty at the start and after a day without food. A single day between
    // two gaps therefore shows as a mark with no line.
    std::optional<std::pair<int, int>> previous;
    for (std::size_t i = 0; i < count; ++i) {
        const CDiaryDay& d = s.days[i];
        if (d.state != DiaryDayState::kFood) {
            previous.reset();
            continue;
        }
        const int x = XOf(plot, i, count);
        const int y = YOf(plot, d.total[n], top);
        if (previous)
            canvas.Line(previous->first, previous->second, x, y, colour, thick);
        canvas.FillRect({x - mark, y - mark, x + mark, y + mark}, colour);
        previous = {x, y};
    }

    const std::string title = Concat({LoadString(IDS_NUTRIENT_NAME + static_cast<unsigned>(n)), " (",
                                      LoadString(IDS_NUTRIENT_UNIT + static_cast<unsigned>(n)), ")"});
    canvas.DrawText({plot.left + w, plot.top + h / 4, plot.right, plot.top + 2 * h}, title, TextAlign::kLeft,
                    false);
}

void DrawDays(IReportCanvas& canvas, const Panel& last, const CDaysReportModel& model, int w) {
    const std::size_t count = model.Summary().days.size();
    const int label = canvas.TextWidth("00-00") + 2 * w;
    for (std::size_t i = 0; i < count; i += last.labelEvery) {
        const int x = XOf(last.plot, i, count);
        canvas.DrawText(
            {x - label, last.plot.bottom + w / 2, x + label, last.plot.bottom + 2 * canvas.CharHeight()},
            model.AxisLabel(i), TextAlign::kCentre, false);
    }
}

} // namespace

std::uint32_t DaysChartSeriesColour(int nutrient) {
    // Grey, red, blue, orange, purple.
    static constexpr std::uint32_t kColours[NUTRIENT_COUNT] = {0x707070, 0x2828C8, 0xC05A1E, 0x0A8CE6,
                                                               0x993C8C};
    // A number outside the range takes the first or last colour.
    return kColours[std::clamp(nutrient, 0, NUTRIENT_COUNT - 1)];
}

// Tries 1, 2, 5, 10, 20 and so on. For 2400 the step 500 reaches just 2000, so 1000 is taken. The
// product is 64-bit because 4 times the largest step tried exceeds an int; at a power of
// 1'000'000'000 the first candidate already covers any int, so the larger ones are not computed.
int DaysChartStep(int top) {
    int step = 1;
    for (int power = 1;; power *= 10) {
        for (int k : {1, 2, 5}) {
            step = k * power;
            if (top <= 4LL * step)
                return step;
        }
        if (power > 100'000'000)
            return step;
    }
}

void DrawDaysChart(IReportCanvas& canvas, const CReportRect& area, const CDaysReportModel& model) {
    const int h = std::max(1, canvas.CharHeight());
    const int w = std::max(1, canvas.AverageCharWidth());
    const int left = area.left + canvas.TextWidth("000000") + 2 * w;
    const int right = area.right - w;
    const int bottomRoom = 2 * h;
    const int gap = h;
    // Five panels have four gaps between them; the dates get their own room at the bottom.
    const int panelHeight = std::max(2 * h, (area.bottom - area.top - bottomRoom - 4 * gap) / NUTRIENT_COUNT);
    const std::size_t count = model.Summary().days.size();
    if (count == 0)
        return;
    const auto label = static_cast<std::size_t>(canvas.TextWidth("00-00") + 2 * w);
    const auto width = static_cast<std::size_t>(std::max(1, right - left));
    // Rounded up so that neighbouring dates do not run into each other: 31 labels of 60 pixels
    // over 600 give every 4th day.
    const std::size_t every = std::max<std::size_t>(1, (label * count + width - 1) / width);
    int top = area.top;
    // Declared outside the loop because DrawDays needs the last panel's plot.
    Panel panel;
    for (int n = 0; n < NUTRIENT_COUNT; ++n) {
        panel = {{left, top, right, top + panelHeight}, n, every};
        DrawPanel(canvas, panel, model, w);
        top += panelHeight + gap;
    }
    DrawDays(canvas, panel, model, w);
}

} // namespace zel
