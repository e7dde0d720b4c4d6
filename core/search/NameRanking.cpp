/*
 * Splits typed text into lower-cased words, grades candidate names by how they hold those words,
 * and returns the indices of the best ones. MakeNameQuery prepares the words once; RankNames then
 * calls MatchName for each name, which looks up the words one at a time through FindWord. The
 * comparison is byte for byte, so names must already be lower-cased as LowerAscii does it, or
 * their capitals will not match.
 */
#include "core/search/NameRanking.h"

#include <algorithm>

namespace zel {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Bytes from 0x80 up count as word characters, so the inside of a UTF-8 word is no boundary: in
// "crème" the "me" follows such a byte and is a mere substring.
bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           static_cast<unsigned char>(c) >= 0x80;
}

// kNone when the word is absent; kWordStart when one of its places starts a word.
NameMatch FindWord(std::string_view word, std::string_view name) {
    NameMatch best = NameMatch::kNone;
    // Stepping on by one byte lets a later word start beat an earlier inner hit: "ham" in "graham
    // ham" is found at 3, then at 7 after the space.
    for (std::size_t at = name.find(word); at != std::string_view::npos; at = name.find(word, at + 1)) {
        if (at == 0 || !IsWordChar(name[at - 1]))
            return NameMatch::kWordStart;
        best = NameMatch::kSubstring;
    }
    return best;
}

} // namespace

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

CNameQuery MakeNameQuery(std::string_view text) {
    CNameQuery query;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i]))
            ++i;
        std::size_t start = i;
        while (i < text.size() && !IsSpace(text[i]))
            ++i;
        if (i > start)
            query.words.push_back(LowerAscii(text.substr(start, i - start)));
    }
    return query;
}

NameMatch MatchName(const CNameQuery& query, std::string_view lowerName) {
    if (query.words.empty())
        return NameMatch::kNone;
    NameMatch all = NameMatch::kWordStart;
    for (const std::string& word : query.words) {
        NameMatch m = FindWord(word, lowerName);
        if (m == NameMatch::kNone)
            return NameMatch::kNone;
        // Relies on the enumerators rising from kNone to kWordStart: the minimum is the grade of
        // the weakest word.
        all = std::min(all, m);
    }
    return all;
}

std::vector<std::size_t> RankNames(const CNameQuery& query, std::span<const std::string> lowerNames,
                                   std::size_t limit) {
    struct Hit {
        bool substring;
        std::size_t length;
        std::size_t index;
        bool operator<(const Hit& o) const {
            if (substring != o.substring)
                return !substring;
            if (length != o.length)
                return length < o.length;
            // partial_sort is not stable, so the index has to settle ties to keep the catalogue's
            // order.
            return index < o.index;
        }
    };
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < lowerNames.size(); ++i)
        if (NameMatch m = MatchName(query, lowerNames[i]); m != NameMatch::kNone)
            hits.push_back({m == NameMatch::kSubstring, lowerNames[i].size(), i});
    const std::size_t kept = std::min(limit, hits.size());
    std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(kept), hits.end());
    std::vector<std::size_t> out;
    out.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i)
        out.push_back(hits[i].index);
    return out;
}

} // namespace zel
