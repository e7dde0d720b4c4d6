// The compiled built-in food table keeps the shape the rest of the program relies on: the
// food-list ranges, the "id;Name [unit]" texts, sane weights, the documented rows and the kinds of
// food the menu generator's pick lists expect at fixed ids.
#include "core/fooddb/FoodTables.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace zel;

namespace {

// The pieces of one table text without their separators. All three are empty when SplitText
// rejects the text.
struct TextParts {
    std::string id;
    std::string name;
    std::string unit;
};

// Splits "id;Name [unit]"; an empty id means the text does not have that form.
TextParts SplitText(std::string_view text) {
    // The id ends at the first semicolon, but the unit starts at the last " [", so an earlier
    // bracket stays part of the name.
    const auto semi = text.find(';');
    const auto open = text.rfind(" [");
    // The npos tests must come first, because adding to npos wraps round to a small number. The
    // next condition rejects an empty name and a bracket ahead of the semicolon, whose substr
    // length would wrap. The size test demands a space, a bracket, at least one character of unit
    // and the closing bracket.
    if (semi == std::string_view::npos || open == std::string_view::npos || open <= semi + 1 ||
        text.size() < open + 4 || text.back() != ']')
        return {};
    // For "0;Milk [1 cup]" semi is 1, open is 6 and the size 14: the name is 4 characters from 2,
    // "Milk", and the unit 14 - 6 - 3 = 5 characters from 8, "1 cup".
    return {std::string(text.substr(0, semi)), std::string(text.substr(semi + 1, open - semi - 1)),
            std::string(text.substr(open + 2, text.size() - open - 3))};
}

std::string Lower(std::string s) {
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF, which bytes above 0x7F are where char is signed.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

TEST(FoodTableStructure, ListGroupsCoverAllIdsInOrder) {
    int next = 0;
    for (const CFoodListGroup& g : FoodListGroupTable) {
        // Each group must begin where the one before ended. A gap would leave foods out of the
        // lists, and an overlap would show them twice.
        EXPECT_EQ(g.first, next);
        EXPECT_GT(g.count, 0);
        next = g.first + g.count;
    }
    EXPECT_EQ(next, BUILTIN_FOOD_COUNT);
    EXPECT_EQ(FoodListGroupTable[3].first, 53);   // beef
    EXPECT_EQ(FoodListGroupTable[9].count, 43);   // fish and shellfish from 130
    EXPECT_EQ(FoodListGroupTable[29].first, 633); // alcoholic beverages
}

TEST(FoodTableStructure, EveryTextHasTheListFormAndAUniqueName) {
    std::set<std::string> names;
    for (int id = 0; id < BUILTIN_FOOD_COUNT; ++id) {
        const std::string text = FoodTextTable[id];
        SCOPED_TRACE(text);
        const TextParts parts = SplitText(text);
        // A text SplitText rejects has an empty id and fails here too. The assertion ends the test
        // at the first bad row, so the checks below always work on real parts.
        ASSERT_EQ(parts.id, std::to_string(id));
        EXPECT_LE(text.size(), 93u);
        EXPECT_FALSE(parts.name.empty());
        EXPECT_FALSE(parts.unit.empty());
        // Brackets and semicolons are the separators SplitText searches for. Inside a name or unit
        // they would move the place where the text is cut.
        for (const std::string* s : {&parts.name, &parts.unit})
            EXPECT_EQ(s->find_first_of("\"[];\t"), std::string::npos);
        // Names are compared without case and without units, so the same food listed with two
        // different units counts as a repeat.
        EXPECT_TRUE(names.insert(Lower(parts.name)).second) << "name repeats";
    }
}

TEST(FoodTableStructure, WeightsAreUsableAndEveryRowIsTraceable) {
    for (int id = 0; id < BUILTIN_FOOD_COUNT; ++id) {
        SCOPED_TRACE(FoodTextTable[id]);
        // Column 0 is the weight of one serving in grams. Serving counts are an amount divided by
        // it, so it must not be 0.
        EXPECT_GE(FoodNutrientTable[id][0], 3);
        // Columns 6 to 8 are the weights of the three portion sizes. Unlike the group columns
        // before them, they may not be 0.
        for (int level = 6; level < 9; ++level)
            EXPECT_GE(FoodPyramidTable[id][level], 1);
        // A real SR24 food number: 5 digits, food group code 01 to 93.
        EXPECT_GE(FoodNdbTable[id], 1000u);
        // The lower bound has four digits because a number of group 01 loses its leading zero as
        // an integer: 01001 is held as 1001.
        EXPECT_LE(FoodNdbTable[id], 99999u);
    }
}

TEST(FoodTableStructure, DocumentedRowsAreExact) {
    struct Row {
        int id;
        const char* text;
        // The serving weight in grams, then energy per 1000 g, then three values per 10,000 g.
        // Milk has 244 g, so a serving gives 244 * 614 / 1000 = 149 kcal and 244 * 329 / 10000 = 8
        // of the first of the three.
        std::array<std::uint16_t, 5> nutrients;
        // Columns 0 to 5 hold the grams that make one serving of each pyramid group, 0 meaning the
        // food does not count there. In food 246 the 500 in column 1 makes its 114 g serving 114 /
        // 500 = 0.228 of a milk serving.
        std::array<std::uint16_t, 9> pyramid;
    };
    const Row rows[] = {
        {0, "0;Milk [1 cup]", {244, 614, 329, 466, 334}, {0, 244, 0, 0, 0, 0, 195, 195, 244}},
        {2,
         "2;Milk, dry, reconstituted [1 cup]",
         {245, 333, 326, 485, 7},
         {0, 245, 0, 0, 0, 0, 123, 196, 245}},
        {16,
         "16;Milk, chocolate, whole milk-based [1 cup]",
         {250, 834, 317, 1034, 339},
         {0, 0, 0, 0, 0, 0, 200, 125, 250}},
        {246,
         "246;Broccoli casserole [1 serving]",
         {114, 1324, 536, 1271, 684},
         {0, 500, 0, 140, 0, 240, 57, 57, 114}},
        {300,
         "300;Stewed rice (arroz quisado) [1 cup]",
         {170, 2256, 396, 3462, 753},
         {0, 0, 0, 0, 0, 85, 85, 85, 85}},
        {376,
         "376;Pie, apple, one crust [1 pie]",
         {1203, 2468, 180, 4000, 942},
         {1621, 0, 0, 0, 405, 250, 60, 60, 120}},
        {400,
         "400;Cookie, sesame [1 cookie]",
         {5, 4570, 610, 7090, 1690},
         {175, 0, 0, 0, 0, 200, 10, 10, 20}},
        {642, "642;Wine, table, dry [1 wine glass]", {100, 700, 20, 140, 0}, {0, 0, 0, 0, 0, 0, 50, 50, 100}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        // The strings are compared by their characters; EXPECT_EQ on two char pointers would
        // compare addresses.
        EXPECT_STREQ(FoodTextTable[r.id], r.text);
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(FoodNutrientTable[r.id][c], r.nutrients[static_cast<std::size_t>(c)]);
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(FoodPyramidTable[r.id][c], r.pyramid[static_cast<std::size_t>(c)]);
    }
}

// Generated menus read like meals only if the pick lists' ids hold the foods they name.
TEST(FoodTableStructure, PickListIdsHoldTheFoodsTheListsName) {
    // One word and the ids whose names must all contain it. The word has to be in lower case,
    // since the name is lowered before the search and the word is not.
    struct Kind {
        std::vector<int> ids;
        const char* word; // case-insensitive, somewhere in the name
    };
    // An id may stand under several words and must then match each of them: 16 needs both "milk"
    // and "chocolate". Whoever inserts, removes or reorders built-in foods shifts the ids and has
    // to bring these lists along.
    const Kind kinds[] = {
        {{76}, "bacon"},
        {{320, 321}, "bagel"},
        {{55, 56, 57, 58, 59, 60, 61, 62}, "beef"},
        {{0, 1, 2, 3, 4, 16}, "milk"},
        {{7}, "yogurt, plain"},
        {{16}, "chocolate"},
        {{26, 28}, "cheese"},
        {{31}, "cottage"},
        {{46, 47, 49, 50, 51}, "egg"},
        {{48}, "soup, egg drop"},
        {{173, 174, 175, 176, 177}, "burger"},
        {{173}, "quarter-pound cheeseburger"},
        {{121}, "frankfurter, chicken"},
        {{178}, "hot dog"},
        {{37, 182, 183, 184, 185, 186, 188, 189, 281, 502}, "sandwich"},
        {{37}, "cheese"},
        {{502}, "peanut butter"},
        {{179, 181}, "pizza"},
        {{343}, "english muffin"},
        {{5, 6}, "frozen yogurt"},
        {{19, 21, 22}, "ice cream"},
        {{21}, "sundae cone"},
        {{454}, "grapes"},
        {{459}, "orange"},
        {{469}, "tangerine"},
        {{503}, "peanuts"},
        {{514}, "broccoli"},
        {{519}, "carrots"},
        {{556}, "turnip greens"},
        {{557}, "water chestnuts"},
        {{622}, "carbonated water"},
        {{613, 614, 615, 616, 617}, "coffee"},
        {{618, 619, 620, 621}, "tea"},
        {{623, 626, 627, 629, 631, 632}, "soft drink"},
        {{427, 429, 431, 432, 433, 435, 438, 439, 440, 441, 442}, "cereal"},
        {{418, 419, 420}, "oat"},
        {{421, 422, 423}, "rice"},
        {{415}, "macaroni"},
        {{417}, "noodles, egg"},
        {{424, 299}, "spaghetti"},
        {{323, 324, 325, 326, 327, 328, 331, 332, 334, 335, 336, 337}, "bread"},
        {{341, 342, 343, 344, 345, 346}, "muffin"},
        {{347, 348, 350, 351}, "roll"},
        {{339}, "croissant"},
        {{306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 317, 318}, "soup"},
        {{353, 354, 356, 357, 358, 359, 360, 361, 365, 367, 369, 370}, "cake"},
        {{377, 379, 382, 386, 388}, "pie"},
        {{371}, "doughnut"},
        {{390}, "strudel"},
        {{391}, "turnover"},
        {{402, 403, 404, 405, 406}, "crackers"},
        {{407}, "pancake"},
        {{411}, "waffle"},
        {{42}, "pudding"},
        {{88, 89, 91, 92, 94, 95, 96, 98, 99, 101, 102, 103, 105}, "chicken"},
        {{107, 108, 109, 110}, "turkey"},
        {{112}, "duck"},
        {{113}, "cornish game hen"},
        {{74, 75}, "ham"},
        {{64, 65, 66, 67, 68, 69, 70, 71, 72}, "pork"},
        {{77, 78, 79, 217}, "lamb"},
        {{80, 81, 82}, "veal"},
        {{86}, "venison"},
        {{115, 116, 117, 218}, "liver"},
        {{133, 135, 137, 138, 140, 142, 143, 144, 146, 147, 148, 150,
          151, 152, 153, 154, 157, 158, 159, 160, 161, 162, 163},
         "fish"},
        {{168}, "crayfish"},
        {{172}, "shrimp"},
        {{190, 191, 192, 193, 194, 195, 196, 197, 198, 209, 220, 221, 305}, "beef"},
        {{287, 288}, "lasagna"},
        {{277, 278}, "burrito"},
        {{283, 284}, "enchilada"},
        {{302}, "taco"},
        {{216, 219, 484, 485}, "salad"},
        {{239, 240}, "stew"},
        {{256}, "salad greens"},
        {{470, 471, 472, 473, 475, 478}, "juice"},
        {{476}, "nectar"},
        {{200, 202, 203, 204, 205, 207, 208, 236, 238}, "chicken"},
        {{201, 206, 237}, "turkey"},
        {{199, 214, 223, 224}, "pork"},
        {{169, 211}, "clams"},
        {{170, 212}, "oysters"},
        {{171, 226}, "scallops"},
        {{228, 229, 230, 231}, "shrimp"},
        {{210}, "fish"},
        {{285, 298}, "rice"},
        {{289}, "spaghetti"},
        {{290}, "ravioli"},
        {{269, 270}, "tomatoes"},
        {{408, 410}, "popcorn"},
        {{409}, "rice cake"},
        {{352}, "muffin"},
        {{374}, "fritter"},
        {{375}, "crisp"},
    };
    for (const Kind& k : kinds) {
        for (int id : k.ids) {
            // Only the name is searched, so a unit such as "1 sandwich" cannot satisfy a word. A
            // text of the wrong form yields an empty name and fails for every word.
            const std::string name = Lower(SplitText(FoodTextTable[id]).name);
            // A plain substring is enough: "burger" is found in "quarter-pound cheeseburger".
            EXPECT_NE(name.find(k.word), std::string::npos) << FoodTextTable[id] << " is not " << k.word;
        }
    }
}
