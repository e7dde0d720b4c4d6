#pragma once
// The Days Report's chart: one panel for each of the five nutrients, one above the other, the
// days along the x axis under the last, each day with food a point joined to its neighbours
// (a day without food breaks the line), the preferred range as a band and the goal as a line.
// Drawn on a report canvas, so the window and the printout show the same picture.
#include "core/analysis/ReportCanvas.h"

namespace zel {

class CDaysReportModel;

// The colours, as red-green-blue with red in the low byte.
inline constexpr std::uint32_t kDaysChartBand = 0xCCEBCC; // the preferred range
inline constexpr std::uint32_t kDaysChartGoal = 0x1F7A1F; // the goal itself
inline constexpr std::uint32_t kDaysChartGrid = 0xDDDDDD;
inline constexpr std::uint32_t kDaysChartAxis = 0x404040;
std::uint32_t DaysChartSeriesColour(int nutrient);

// Draws the chart within area with the font chosen on the canvas, its labels included.
void DrawDaysChart(IReportCanvas& canvas, const CReportRect& area, const CDaysReportModel& model);

// The step of the value axis: 1, 2 or 5 times a power of ten, so that top / step is at most 4.
int DaysChartStep(int top);

} // namespace zel
