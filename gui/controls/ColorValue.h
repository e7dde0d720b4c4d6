#pragma once
// The controls take colours as plain numbers, red in the low byte, blue in the third byte, the way
// the dialogs write them ("ForeColor" = 0x00FF0000 is blue).
#include <QColor>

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

} // namespace zel
