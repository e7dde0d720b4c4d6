#pragma once
// The core's text is UTF-8 in std::string; the widgets take QString. Bytes that are not UTF-8
// become replacement characters rather than being read in some other encoding.
#include <QString>

#include <string_view>

namespace zel {

inline QString Qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace zel
