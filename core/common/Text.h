#pragma once
// Small text helpers shared by the readers of the program's text files.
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

} // namespace zel
