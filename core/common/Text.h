#pragma once
// Small text helpers shared by the readers of the program's text files.
#include <cstdint>
#include <string_view>

namespace zel {

// The text without leading blanks and tabs and without trailing blanks, tabs and carriage returns.
inline std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The leading decimal number of a text (blanks and tabs skipped, an optional sign, digits up to the
// first other character; no digits read 0), its size held at `limit` so that no digit string can
// overflow or wrap back into range.
inline std::int64_t SaturatedLeadingNumber(std::string_view text, std::int64_t limit) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > limit)
            value = limit;
    }
    return negative ? -value : value;
}

} // namespace zel
