/*
 * Checks how a typed query is matched against food names and how the matches are ordered.
 * MakeNameQuery prepares the text once, MatchName grades one name by its weakest query word, and
 * RankNames returns the positions of matching names in the list, best first and limited in number.
 */
#include "core/search/NameRanking.h"

#include <gtest/gtest.h>

#include <vector>

namespace zel {
namespace {

TEST(NameRanking, MatchTellsWordStartsFromSubstringsWithWordsInAnyOrder) {
    // Every query word must occur, in any order and letter case. One word found only inside
    // another lowers the whole result to kSubstring, and a query without words matches nothing.
    struct Case {
        const char* query;
        const char* name;
        NameMatch expected;
    };
    const Case cases[] = {
        {"milk", "milk, reduced fat, 2%", NameMatch::kWordStart},
        {"FAT milk", "milk, reduced fat, 2%", NameMatch::kWordStart},
        {"milk 2", "milk, reduced fat, 2%", NameMatch::kWordStart},
        {"ilk", "milk", NameMatch::kSubstring},
        {"milk", "buttermilk", NameMatch::kSubstring},
        {"milk shake", "buttermilk shake", NameMatch::kSubstring}, // one word inside a word
        {"milk", "chocolate milk", NameMatch::kWordStart},
        {"milk", "buttermilk, milk", NameMatch::kWordStart}, // a later place starts a word
        {"milk egg", "milk", NameMatch::kNone},
        {"", "milk", NameMatch::kNone},
        {"   ", "milk", NameMatch::kNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchName(MakeNameQuery(c.query), c.name), c.expected) << c.query << " / " << c.name;
}

TEST(NameRanking, RanksWordStartsFirstThenShorterNamesThenCatalogueOrder) {
    const std::vector<std::string> names = {
        "buttermilk",          // 0: substring
        "milk, reduced fat",   // 1: word start, 17
        "egg",                 // 2: no match
        "chocolate milk",      // 3: word start, 14
        "milk",                // 4: word start, 4
        "soy milk drink mix",  // 5: word start, 18
        "goat milk, whole xx", // 6: word start, 19
        "oat mlk",             // 7: no match
        "rice milk, plain xx", // 8: word start, 19, after 6
    };
    // The grade outranks length: buttermilk, with 10 letters, still comes after names of 19.
    EXPECT_EQ(RankNames(MakeNameQuery("Milk"), names, 100), (std::vector<std::size_t>{4, 3, 1, 5, 6, 8, 0}));
    // The limit cuts the ranked list, not the names searched, so the best two remain.
    EXPECT_EQ(RankNames(MakeNameQuery("milk"), names, 2), (std::vector<std::size_t>{4, 3}));
    EXPECT_TRUE(RankNames(MakeNameQuery(""), names, 100).empty());
}

} // namespace
} // namespace zel
