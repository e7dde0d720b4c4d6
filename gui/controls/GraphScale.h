#pragma once
// The arithmetic of a chart's axes, apart from its painting: the range and step of the value axis,
// and how many point labels the category axis can show without them running into each other.
#include <span>

namespace zel::graph_scale {

struct CValueAxis {
    double lo = 0.0;
    double hi = 1.0;
    double step = 0.2; // the distance between value labels and grid lines
};

// A round step (1, 2 or 5 times a power of ten) that cuts the span into about `count` parts.
double NiceStep(double span, int count);

// `tops`: every height the chart reaches (a point's value, or the top of its pile). The axis
// style is the control's: 0 from zero, 1 fitted to the data with a margin, 2 from fixedMin to
// fixedMax. A percentage chart always runs from 0 to 100. The margin of a fitted axis never
// carries data that cannot be negative below 0 (nor data that cannot be positive above 0), and
// a chart with no data, or only zeros, runs from 0 to 1.
CValueAxis FitValueAxis(std::span<const double> tops, int axisStyle, double fixedMin, double fixedMax,
                        bool percentage);

// Every how many points a label is drawn (1, 2, 5, 10, 20, 50, ...), starting with the first, so
// that labels up to `widest` wide, centred on slots `slot` wide, keep at least `gap` between them.
int PointLabelStep(int points, double slot, double widest, double gap);

} // namespace zel::graph_scale
