#pragma once
// Small text helpers shared by the readers of the program's text files.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zel {

// The pieces appended into one string. GCC 12 at -O3 reports a false -Wrestrict overlap for an
// operator+ chain that starts with a short literal, so lines of the text files are built with this.
inline std::string Concat(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces)
        text.append(piece);
    return text;
}

// The text without leading blanks and tabs and without trailing blanks, tabs and carriage returns.
inline std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Where a text's leading decimal number stands: after blanks and tabs, an optional sign, then the
// run of digits up to the first other character (empty when there is none).
struct CLeadingDigits {
    bool negative = false;
    std::string_view digits;
};
inline CLeadingDigits SplitLeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    CLeadingDigits number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        number.negative = text[i] == '-';
        ++i;
    }
    std::size_t end = i;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    number.digits = text.substr(i, end - i);
    return number;
}

// The leading decimal number of a text (no digits read 0), its size held at `limit` so that no
// digit string can overflow or wrap back into range.
inline std::int64_t SaturatedLeadingNumber(std::string_view text, std::int64_t limit) {
    const CLeadingDigits number = SplitLeadingNumber(text);
    std::int64_t value = 0;
    for (char c : number.digits) {
        value = value * 10 + (c - '0');
        if (value > limit)
            value = limit;
    }
    return number.negative ? -value : value;
}

} // namespace zel
