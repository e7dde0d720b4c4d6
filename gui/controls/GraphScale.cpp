/*
 * Turns the heights of a chart into a value axis whose ends are whole multiples of a round step,
 * and thins out point labels until they fit. FitValueAxis picks the raw range and lets NiceStep
 * round its step; PointLabelStep works alone, and nothing here keeps state.
 */
#include "gui/controls/GraphScale.h"

#include <algorithm>
#include <cmath>

namespace zel::graph_scale {

double NiceStep(double span, int count) {
    // The negated test also catches NaN, which would otherwise reach log10.
    if (!(span > 0.0))
        return 1.0;
    const double raw = span / count;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double r = raw / magnitude;
    const double nice = r <= 1.0 ? 1.0 : r <= 2.0 ? 2.0 : r <= 5.0 ? 5.0 : 10.0;
    return nice * magnitude;
}

CValueAxis FitValueAxis(std::span<const double> tops, int axisStyle, double fixedMin, double fixedMax,
                        bool percentage) {
    double lo = 0.0;
    double hi = 0.0;
    if (!tops.empty()) {
        const auto [mn, mx] = std::minmax_element(tops.begin(), tops.end());
        lo = *mn;
        hi = *mx;
    }
    if (percentage) {
        lo = 0.0;
        hi = 100.0;
    } else if (axisStyle == 2 && fixedMax > fixedMin) {
        lo = fixedMin;
        hi = fixedMax;
    } else if (axisStyle == 1 && !tops.empty()) {
        // Data from 100 to 140 gets a margin of 4 (the larger of 4 and 3.8), so 96 to 144; the
        // step becomes 10 and the axis 90 to 150.
        const double margin = std::max((hi - lo) * 0.1, std::abs(hi) * 0.02 + 1.0);
        lo = lo >= 0.0 ? std::max(0.0, lo - margin) : lo - margin;
        hi = hi <= 0.0 && lo < 0.0 ? std::min(0.0, hi + margin) : hi + margin;
    } else {
        lo = std::min(lo, 0.0);
        hi = std::max(hi, 0.0);
    }
    if (hi <= lo)
        hi = lo + 1.0;
    CValueAxis axis;
    axis.step = NiceStep(hi - lo, 5);
    axis.lo = std::floor(lo / axis.step) * axis.step;
    axis.hi = std::ceil(hi / axis.step) * axis.step;
    return axis;
}

int PointLabelStep(int points, double slot, double widest, double gap) {
    const double needed = widest + gap;
    // Ends at the latest when the step reaches the number of points, where only the first label
    // remains.
    for (int magnitude = 1;; magnitude *= 10)
        for (int mantissa : {1, 2, 5})
            if (const int step = mantissa * magnitude; step >= points || step * slot >= needed)
                return step;
}

} // namespace zel::graph_scale
