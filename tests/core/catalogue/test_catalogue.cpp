/*
 * Checks the food catalogue along the way its data takes: tab-separated text is parsed into foods,
 * a food is found by number or by search, and a food with an amount becomes a serving and then a
 * line to store. Tests of real foods share the one catalogue from GetCatalogue(), so their
 * expected numbers depend on the data it loads. The search and damaged-row tests instead build
 * short texts with Header() and Row() and parse each into a catalogue of its own. The text and
 * rounding helpers that the stored lines rely on are also tested directly.
 */
#include "core/catalogue/Catalogue.h"
#include "core/catalogue/CatalogueAdd.h"
#include "core/catalogue/CatalogueServing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zel {
namespace {

// The value columns come from CatalogueValueKeys(), so the header follows the key list when that
// changes. A header that differs makes Parse() return no foods, which would fail the tests below
// for the wrong reason.
std::string Header() {
    std::string header = "ndb\tsr_group\tname";
    for (std::string_view key : CatalogueValueKeys())
        header += "\t" + std::string(key);
    return header + "\tmeasures\n";
}

// A row with the four main values given and the rest unknown.
std::string Row(const std::string& ndb, const std::string& name, const std::string& main4,
                const std::string& measures) {
    // The number is passed as text so that a test can give it the wrong count of digits. main4
    // holds four values already joined by tabs.
    std::string row = ndb + "\t01\t" + name + "\t" + main4;
    // One tab per remaining value leaves an empty cell, which reads as unknown rather than zero.
    for (int k = CATALOGUE_MAIN_COUNT; k < CATALOGUE_VALUE_COUNT; ++k)
        row += "\t";
    // Without measures the row ends one column short of the header, and the parser must accept
    // that.
    return row + (measures.empty() ? "" : "\t" + measures) + "\n";
}

TEST(Catalogue, TheProgramsCatalogueHoldsEverySr24Food) {
    const CCatalogue& catalogue = GetCatalogue();
    EXPECT_EQ(catalogue.Problem(), "");
    // The exact size together with zero skipped rows shows that the parser's checks refuse no row
    // of the real data.
    EXPECT_EQ(catalogue.Size(), 7879u);
    EXPECT_EQ(catalogue.SkippedRows(), 0);
    const CCatalogueFood* butter = catalogue.Find(1001);
    ASSERT_NE(butter, nullptr);
    EXPECT_EQ(butter->name, "Butter, salted");
    EXPECT_EQ(butter->measures.size(), 4u);
    // Values are optionals in key order, so a known value is dereferenced and an unknown one tests
    // false.
    EXPECT_EQ(*butter->values[14], 714.0); // sodium_mg
    EXPECT_FALSE(butter->values[6]);       // starch: SR24 has no value
    EXPECT_EQ(catalogue.Find(1000), nullptr);
}

// Stored lines of real SR24 foods, worked out by hand from their SR24 rows.
TEST(Catalogue, StoredLinesOfRealFoods) {
    // The five values are grams, energy, protein, carbohydrate and fat. The unknown count covers
    // the main values only: butter has no starch value and still expects 0.
    struct Case {
        std::uint32_t ndb;
        CCatalogueAmount amount;
        std::array<std::int32_t, 5> values;
        const char* name;
        const char* unit;
        int group;
        std::size_t unknown;
    };
    // Grams are rounded first and the values are then scaled from the rounded weight. One
    // tablespoon of butter weighs 14.2 g, stored as 14, so its energy is 717 x 14 / 100 = 100;
    // scaling from 14.2 would give 102. An amount is either an index into the food's measures or,
    // with nullopt, a typed weight.
    const Case cases[] = {
        // 14.2 g -> 14; 717 x 14 / 100 = 100.38; 0.85 -> 0.119; 0.06 -> 0.0084; 81.11 -> 11.3554
        {1001, {1, 0}, {14, 100, 0, 0, 11}, "Butter, salted", "1 tbsp", 1, 0},
        // 130 x 15 / 100 = 19.5, a half, away from zero; 2.96 -> 0.444; 4.3 -> 0.645; 11.5 -> 1.725
        {1049, {1, 0}, {15, 20, 0, 1, 2}, "Cream, fluid, half and half", "1 tbsp", 2, 0},
        // "0.5 fillet=198.0": 142 x 1.98 = 281.16; 19.84 -> 39.28; 6.34 -> 12.55
        {15076, {0, 0}, {198, 281, 39, 0, 13}, "Fish, salmon, Atlantic, wild, raw", "0.5 fillet", 3, 0},
        // a typed weight: 52 x 1.5 = 78; 13.81 -> 20.715
        {9003, {std::nullopt, 150}, {150, 78, 0, 21, 0}, "Apples, raw, with skin", "150 g", 5, 0},
        // 149.5 g typed rounds to 150
        {9003, {std::nullopt, 149.5}, {150, 78, 0, 21, 0}, "Apples, raw, with skin", "150 g", 5, 0},
        // no measures in SR24: 100 g
        {1171, {std::nullopt, 100}, {100, 148, 12, 1, 10}, "Egg, whole, raw, frozen", "100 g", 3, 0},
        // every value unknown: stored 0 and named
        {23999,
         {std::nullopt, 100},
         {100, 0, 0, 0, 0},
         "Beef, ground beef calculator - user selects lean/fat percentage",
         "100 g",
         0,
         4},
        // a 123-character name cut at the last blank before 80
        {3830,
         {0, 0},
         {31, 41, 1, 4, 2},
         "Infant formula, MEAD JOHNSON, ENFAMIL, LACTOFREE, LIPIL, with iron, liquid",
         "1 fl oz",
         0,
         0},
        // quotes become blanks; a long unit is cut at a blank
        {1001, {2, 0}, {5, 36, 0, 0, 4}, "Butter, salted", "1 pat (1  sq, 1/3", 1, 0},
    };
    for (const Case& c : cases) {
        const CCatalogueFood* food = GetCatalogue().Find(c.ndb);
        // The pointer is dereferenced next, so a missing food has to end the test here.
        ASSERT_NE(food, nullptr) << c.ndb;
        std::optional<CCatalogueLine> line = MakeCatalogueLine(*food, c.amount);
        ASSERT_TRUE(line) << c.ndb;
        EXPECT_EQ(line->serving.values, c.values) << c.ndb;
        EXPECT_EQ(line->name, c.name) << c.ndb;
        EXPECT_EQ(line->unit, c.unit) << c.ndb;
        EXPECT_EQ(line->group, c.group) << c.ndb;
        EXPECT_EQ(line->serving.unknown.size(), c.unknown) << c.ndb;
    }
}

TEST(Catalogue, AmountsThatMakeNoServing) {
    const CCatalogueFood& butter = *GetCatalogue().Find(1001);
    // Butter has four measures, so 3 is the last valid index and 4 the first one outside.
    EXPECT_FALSE(MakeCatalogueServing(butter, {4, 0}));            // measure out of range
    EXPECT_FALSE(MakeCatalogueServing(butter, {std::nullopt, 0})); // not positive
    EXPECT_FALSE(MakeCatalogueServing(butter, {std::nullopt, -5}));
    EXPECT_FALSE(MakeCatalogueServing(butter, {std::nullopt, 10000}));
    // Comparisons with NaN are false, so a plain "not positive" or "too large" test would let it
    // through.
    EXPECT_FALSE(MakeCatalogueServing(butter, {std::nullopt, std::numeric_limits<double>::quiet_NaN()}));
    // Under half a gram still makes a serving of 1 g.
    EXPECT_EQ(MakeCatalogueServing(butter, {std::nullopt, 0.2})->grams, 1);
}

TEST(Catalogue, TextRules) {
    // Only zeros after the decimal point are dropped, and the point goes with them when nothing is
    // left behind it. "10.0" therefore becomes "10" and not "1", and a label without a leading
    // number stays as it is.
    EXPECT_EQ(PlainMeasureLabel("1.0 cup"), "1 cup");
    EXPECT_EQ(PlainMeasureLabel("0.5 fillet"), "0.5 fillet");
    EXPECT_EQ(PlainMeasureLabel("2.50 oz"), "2.5 oz");
    EXPECT_EQ(PlainMeasureLabel("10.0 fl oz"), "10 fl oz");
    EXPECT_EQ(PlainMeasureLabel("3 oz"), "3 oz");
    EXPECT_EQ(PlainMeasureLabel("serving"), "serving");
    // Each quote or bracket becomes exactly one blank. A stored line puts the name in quotes and
    // the unit in square brackets, so these characters inside the text would blur where the parts
    // end.
    EXPECT_EQ(StoredFoodText("a \"b\" [c]", 20), "a  b   c ");
    // The text has 14 characters and the limit is 12, so the cut goes back to the blank after the
    // tenth.
    EXPECT_EQ(StoredFoodText("abcdefghij klm", 12), "abcdefghij");
    EXPECT_EQ(StoredFoodText("abcdefghijklmn", 12), "abcdefghijkl"); // no blank: cut at the limit
    EXPECT_EQ(StoredFoodText("abcdefghijk lmn", 11), "abcdefghijk"); // the blank right at the limit
    EXPECT_EQ(StoredFoodText("abcdefghij\u00e9\u00e9", 11), "abcdefghij\u00e9"); // characters, not bytes
    EXPECT_EQ(StoredFoodText("\u00e9\u00e9 \u00e9\u00e9", 4), "\u00e9\u00e9");
    std::string accents;
    for (int i = 0; i < 85; ++i)
        accents += "\u00e9";
    EXPECT_EQ(StoredFoodText(accents, 80), accents.substr(0, 160)); // 80 characters, 160 bytes
    // The first argument is the value per 100 g in millionths: 2'500'000 at 100 g is 2.5 and gives
    // 3. As an integer it holds a half exactly, so 2'499'999 stays clearly below it.
    EXPECT_EQ(ServingValue(-1'500'000, 100), -2);                   // halves away from zero
    EXPECT_EQ(ServingValue(2'500'000, 100), 3);
    EXPECT_EQ(ServingValue(2'499'999, 100), 2);
}

TEST(Catalogue, SearchRanksWordStartsThenShorterNames) {
    // The numbers rise from row to row because the parser skips a row that does not come after the
    // one before it. The order of the names differs from the expected ranking, so file order
    // cannot pass the test by chance.
    const std::string text = Header() + Row("00001", "Milk, whole", "1\t1\t1\t1", "") +
                             Row("00002", "Buttermilk", "1\t1\t1\t1", "") +
                             Row("00003", "Milk", "1\t1\t1\t1", "") +
                             Row("00004", "Cheese, whole milk", "1\t1\t1\t1", "");
    CCatalogue catalogue = CCatalogue::Parse(text);
    auto names = [&](std::string_view query) {
        std::vector<std::string> out;
        for (const CCatalogueFood* food : catalogue.Search(query, 10))
            out.push_back(food->name);
        return out;
    };
    // "Buttermilk" is shorter than "Cheese, whole milk" but comes last, because a match at the
    // start of a word outranks one inside a word. Length only decides between equal matches.
    EXPECT_EQ(names("milk"),
              (std::vector<std::string>{"Milk", "Milk, whole", "Cheese, whole milk", "Buttermilk"}));
    // Every query word must match, in either case, and "mil" is enough to match "milk".
    EXPECT_EQ(names("WHOLE mil"), (std::vector<std::string>{"Milk, whole", "Cheese, whole milk"}));
    EXPECT_TRUE(names("  ").empty());
}

TEST(Catalogue, HostileInputIsLeftOutNotTrusted) {
    // Most cases pair a bad row with this good one, so a result of one food and one skipped row
    // proves that parsing goes on after the bad row.
    const std::string good = Row("00005", "Good", "10\t1\t1\t1", "1.0 cup=24.0");
    struct Case {
        const char* what;
        std::string text;
        std::size_t foods;
        int skipped;
    };
    // A wrong header yields no foods and no skipped rows, since the rows are not judged at all.
    // Numbers must rise strictly: the second copy of a repeated row is skipped, and so is 00004
    // after 00005. In the last case the carriage return must not become part of the final
    // measure's grams.
    const Case cases[] = {
        {"not our header", "ndb\tname\n" + good, 0, 0},
        {"empty", "", 0, 0},
        {"short row", Header() + "00001\t01\tShort\t1\n" + good, 1, 1},
        {"four-digit ndb", Header() + Row("0001", "x", "1\t1\t1\t1", "") + good, 1, 1},
        {"negative value", Header() + Row("00001", "x", "-1\t1\t1\t1", "") + good, 1, 1},
        {"exponent", Header() + Row("00001", "x", "1e9\t1\t1\t1", "") + good, 1, 1},
        {"huge value", Header() + Row("00001", "x", "9999999\t1\t1\t1", "") + good, 1, 1},
        {"measure without grams", Header() + Row("00001", "x", "1\t1\t1\t1", "1.0 cup") + good, 1, 1},
        {"zero grams", Header() + Row("00001", "x", "1\t1\t1\t1", "1.0 cup=0") + good, 1, 1},
        {"out of order", Header() + good + Row("00004", "x", "1\t1\t1\t1", ""), 1, 1},
        {"repeated", Header() + good + good, 1, 1},
        {"empty name", Header() + Row("00001", "", "1\t1\t1\t1", "") + good, 1, 1},
        {"CRLF and no final line feed", Header() + good.substr(0, good.size() - 1) + "\r", 1, 0},
    };
    for (const Case& c : cases) {
        CCatalogue catalogue = CCatalogue::Parse(c.text);
        EXPECT_EQ(catalogue.Size(), c.foods) << c.what;
        EXPECT_EQ(catalogue.SkippedRows(), c.skipped) << c.what;
    }
    // This row is valid up to its measures, so the hundred added below are the only reason for it
    // to be refused.
    std::string many = "00001\t01\tx\t1\t1\t1\t1";
    for (int k = CATALOGUE_MAIN_COUNT; k < CATALOGUE_VALUE_COUNT; ++k)
        many += "\t";
    for (int i = 0; i < 100; ++i)
        many += "\t1 a=1";
    EXPECT_EQ(CCatalogue::Parse(Header() + many + "\n").Size(), 0u);
    // A file that cannot be read is reported through Problem() and gives a catalogue object all
    // the same.
    EXPECT_NE(CCatalogue::Load("/nonexistent/usda-catalogue.tsv").Problem(), "");
}

} // namespace
} // namespace zel
