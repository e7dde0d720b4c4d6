#pragma once
// The limits and steps the calculator dialogs share: a stored 16-bit value is limited with
// unsigned comparisons (a stored -5 counts as 65531), and a spin step at a limit sets the value to
// the limit and reports that nothing changed.
#include "core/common/DialogUpdate.h"

#include <cstdint>

namespace zel {

inline std::uint16_t LimitStored(std::int16_t stored, std::uint16_t low, std::uint16_t high) {
    auto v = static_cast<std::uint16_t>(stored);
    return v < low ? low : v > high ? high : v;
}

// One step of `step` within [low, high], stopping at the limit; false when already at it.
inline bool SpinStep(std::uint16_t& value, SpinDirection direction, std::uint16_t low, std::uint16_t high,
                     std::uint16_t step = 1) {
    if (direction == SpinDirection::kUp) {
        if (value >= high) {
            value = high;
            return false;
        }
        value = static_cast<std::uint16_t>(high - value < step ? high : value + step);
    } else {
        if (value <= low) {
            value = low;
            return false;
        }
        value = static_cast<std::uint16_t>(value - low < step ? low : value - step);
    }
    return true;
}

} // namespace zel
