#pragma once
// The controls take colours as plain numbers, red in the low byte, blue in the third byte, the way
// the dialogs write them ("ForeColor" = 0x00FF0000 is blue).
#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zel {

inline QColor ColorFromValue(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    return QColor(static_cast<int>(v & 0xFFu), static_cast<int>((v >> 8) & 0xFFu),
                  static_cast<int>((v >> 16) & 0xFFu));
}

inline std::int32_t ValueFromColor(const QColor& color) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(color.red()) |
                                     (static_cast<std::uint32_t>(color.green()) << 8) |
                                     (static_cast<std::uint32_t>(color.blue()) << 16));
}

// The contrast ratio of two colours by the WCAG formula, from 1 (the same) to 21 (black on white);
// text needs 4.5 to be read easily.
inline double ContrastRatio(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline constexpr double kReadableContrast = 4.5;

} // namespace zel
