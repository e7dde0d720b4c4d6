#pragma once
// One ranking of names for every search that finds a food by typing a few letters: the typed
// words may come in any order and each must occur in the name; names where every word starts a
// word come before names where some word only occurs inside one, then shorter names, then the
// catalogue's own order.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// The typed words, lower-cased (ASCII letters only); empty when the text holds no word.
struct CNameQuery {
    std::vector<std::string> words;
};

CNameQuery MakeNameQuery(std::string_view text);
std::string LowerAscii(std::string_view text);

enum class NameMatch { kNone, kSubstring, kWordStart };

// How a lower-cased name holds every word of the query; an empty query matches nothing.
NameMatch MatchName(const CNameQuery& query, std::string_view lowerName);

// The indices of the lower-cased names that match, best first, at most limit of them.
std::vector<std::size_t> RankNames(const CNameQuery& query, std::span<const std::string> lowerNames,
                                   std::size_t limit);

} // namespace zel
