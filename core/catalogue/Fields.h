#pragma once
// The cells of the catalogue's and the sources table's tab-separated lines.
#include <cstddef>
#include <string_view>
#include <vector>

namespace zel {

// The pieces of text between separators, in order: n separators make n + 1 pieces, empty ones
// included, and an empty text is one empty piece.
inline std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        cells.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return cells;
        start = at + 1;
    }
}

} // namespace zel
