/*
 * Checks the path from a typed quick-add line to a food entry: the text is split into a name and
 * an amount, the amount becomes whole grams, the catalogue turns both into ranked rows, and taking
 * a USDA row adds it to the personal foods. The fixture tests share attributes, a three-line
 * personal food file and a recent-foods list, and build a new catalogue for each query. Personal
 * ids run on from BUILTIN_FOOD_COUNT in line order, so moving a fixture line changes the ids
 * expected here. The recent-foods list is also tested alone, for its order, its limit and its
 * saved text.
 */
#include "ViewFixture.h"

#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/view/QuickAddList.h"

namespace zel::test {
namespace {

// One serving is 244 g, the base of the gram values below: "2x" gives 488.
constexpr std::uint16_t kMilk = 0;
constexpr std::uint16_t kMilk2 = 1; // "Milk, reduced fat, 2%"

TEST(QuickAddText, ReadsTheAmountAtTheEnd) {
    using U = AmountUnit;
    struct Case {
        const char* text;
        const char* name;
        // Set when a known unit or an x follows the last number; the name then loses that part.
        std::optional<CTypedAmount> amount;
        // Set when the text ends in a plain number. That number may belong to the food's name, so
        // name keeps it: "milk 200" stays whole, with 200 g offered beside it.
        std::optional<CTypedAmount> bare;
    };
    const Case cases[] = {
        {"milk", "milk", {}, {}},
        {"  milk  200g ", "milk", CTypedAmount{200, U::kGrams}, {}},
        {"milk 200 g", "milk", CTypedAmount{200, U::kGrams}, {}},
        {"milk 200 grams", "milk", CTypedAmount{200, U::kGrams}, {}},
        {"apple 2x", "apple", CTypedAmount{2, U::kServings}, {}},
        {"apple 1.5 X", "apple", CTypedAmount{1.5, U::kServings}, {}},
        {"cheese 3 oz", "cheese", CTypedAmount{3, U::kOunces}, {}},
        {"200 g", "", CTypedAmount{200, U::kGrams}, {}},
        {"3oz", "", CTypedAmount{3, U::kOunces}, {}},
        {"milk 200", "milk 200", {}, CTypedAmount{200, U::kGrams}},
        {"milk 2", "milk 2", {}, CTypedAmount{2, U::kGrams}},
        {"milk 2%", "milk 2%", {}, {}},
        {"milk g", "milk g", {}, {}},
        {"milk 2kg", "milk 2kg", {}, {}},
        {"milk 1.2.3", "milk 1.2.3", {}, {}},
        {"7up", "7up", {}, {}},
        {"", "", {}, {}},
    };
    for (const Case& c : cases) {
        CQuickAddText read = ParseQuickAddText(c.text);
        EXPECT_EQ(read.name, c.name) << c.text;
        EXPECT_EQ(read.amount, c.amount) << c.text;
        EXPECT_EQ(read.bareNumber, c.bare) << c.text;
    }
    EXPECT_EQ(ParseQuickAddText("milk 200").nameBeforeNumber, "milk");
}

// Results are whole grams from 1 to 10000. Rounding comes before the lower limit: 0.5 servings of
// 245 g is 122.5 and gives 123, while 0.4 g becomes 0 and is refused.
TEST(QuickAddText, AmountGramsRoundsAndRefusesWhatNoEntryHolds) {
    EXPECT_EQ(AmountGrams({200, AmountUnit::kGrams}, 244), 200);
    EXPECT_EQ(AmountGrams({3, AmountUnit::kOunces}, 244), 85); // 85.05
    EXPECT_EQ(AmountGrams({2, AmountUnit::kServings}, 244), 488);
    EXPECT_EQ(AmountGrams({0.5, AmountUnit::kServings}, 245), 123);
    EXPECT_EQ(AmountGrams({0, AmountUnit::kGrams}, 244), std::nullopt);
    EXPECT_EQ(AmountGrams({0.4, AmountUnit::kGrams}, 244), std::nullopt);
    EXPECT_EQ(AmountGrams({10001, AmountUnit::kGrams}, 244), std::nullopt);
    // The limit has to be tested while the value is still a double, because converting one this
    // large to an integer is undefined.
    EXPECT_EQ(AmountGrams({1e300, AmountUnit::kServings}, 244), std::nullopt);
}

class QuickAdd : public ::testing::Test {
protected:
    ViewWorld world;
    // Ids 643, 644 and 645 in file order. It needs world.dir, so world must be declared first;
    // scope points here, so it must come after and be destroyed earlier.
    CPersonalFoodFile personal{world.dir.Write("userfood.txt",
                                               "\"Milk kefir [1 glass]\", 200, 300, 8, 40, 10, 2\n"
                                               "\"Hidden milk [1 cup]\", 100, 100, 1, 1, 1, 1\n"
                                               "\"(deleted) []\", 0, 0, 0, 0, 0, NA \n")};
    ScopedPersonalFoodFile scope{&personal};
    CRecentFoods recent;

    // A new catalogue for each call means that attributes and foods changed earlier in a test are
    // in place when it is built.
    std::vector<CQuickAddRow> Rows(std::string_view text) {
        return CQuickAddCatalogue(world.attributes).Rows(text, recent);
    }
};

TEST_F(QuickAdd, ListsMatchingFoodsBestFirstWithTheirServingAndLeavesHiddenOnesOut) {
    world.attributes.TestAttribute(BUILTIN_FOOD_COUNT + 1, ATTR_HIDDEN, 1);
    world.attributes.TestAttribute(kMilk2, ATTR_HIDDEN, 1);
    const auto rows = Rows("MILK");
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0].foodId, kMilk);
    // Zero grams asks GetFoodEnergy for one serving, which has to agree with the 244 g shown.
    EXPECT_EQ(QuickAddRowText(rows[0], false),
              "Milk [1 cup] \u2014 244 g, " + std::to_string(GetFoodEnergy(kMilk, 0)) + " kcal");
    bool kefir = false;
    for (const CQuickAddRow& row : rows) {
        EXPECT_NE(row.foodId, kMilk2);
        EXPECT_NE(row.foodId, BUILTIN_FOOD_COUNT + 1);
        // Leaving out the first letter lets both "Milk" and "milk" pass.
        EXPECT_NE(row.name.find("ilk"), std::string::npos) << row.name;
        kefir = kefir || row.foodId == BUILTIN_FOOD_COUNT;
    }
    EXPECT_TRUE(kefir);
    EXPECT_LE(rows.size(), CQuickAddCatalogue::kMaxRows);
    // Units are looked at for personal foods only, as the food search does.
    EXPECT_EQ(Rows("glass").size(), 1u);
    // One word without a match is enough to rule a food out, even though the other two fit milk.
    EXPECT_TRUE(Rows("cup milk zzz").empty());
    // A deleted food keeps its line (and its id) but is no food to eat.
    EXPECT_TRUE(Rows("deleted").empty());
}

TEST_F(QuickAdd, ABareLastNumberIsAnAmountOnlyWhenTheWholeTextNamesNoFood) {
    auto first = Rows("milk 2");
    ASSERT_FALSE(first.empty());
    // The whole text matches "Milk, reduced fat, 2%", so the 2 counts as part of the name and the
    // row keeps its normal serving weight.
    EXPECT_EQ(first[0].foodId, kMilk2);
    EXPECT_EQ(first[0].grams, GetFoodServingWeight(kMilk2));

    first = Rows("milk 200");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].foodId, kMilk);
    EXPECT_EQ(first[0].grams, 200);
    EXPECT_EQ(QuickAddRowText(first[0], true),
              "Milk [1 cup] \u2014 200 g, " + std::to_string(GetFoodEnergy(kMilk, 200)) + " kcal");

    first = Rows("milk 2x");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].foodId, kMilk);
    EXPECT_EQ(first[0].grams, 488);

    first = Rows("milk 0 g");
    ASSERT_FALSE(first.empty());
    // A typed amount out of range still lists the food, but without grams, and the row text gives
    // the reason.
    EXPECT_EQ(first[0].grams, std::nullopt);
    EXPECT_EQ(QuickAddRowText(first[0], true), "Milk [1 cup] \u2014 amount out of range (1 to 10000 g)");
}

TEST_F(QuickAdd, AnEmptyNameListsTheRecentFoodsWithTheirLastAmount) {
    recent.Add(kMilk, 100);
    recent.Add(BUILTIN_FOOD_COUNT, 150);
    recent.Add(40000, 10); // a personal food that is gone
    recent.Add(kMilk2, 50);
    world.attributes.TestAttribute(kMilk2, ATTR_HIDDEN, 1);

    auto rows = Rows("  ");
    // Most recent first, the list is 1, 40000, 643, 0. The hidden food and the missing one drop
    // out, leaving two rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].foodId, BUILTIN_FOOD_COUNT);
    EXPECT_EQ(rows[0].grams, 150);
    EXPECT_EQ(rows[1].foodId, kMilk);
    EXPECT_EQ(QuickAddRowText(rows[1], false),
              "Milk [1 cup] \u2014 100 g, " + std::to_string(GetFoodEnergy(kMilk, 100)) + " kcal");

    rows = Rows("2x");
    ASSERT_EQ(rows.size(), 2u);
    // An amount without a name replaces the remembered one: 2 times 244 g, not the 100 g added
    // above.
    EXPECT_EQ(rows[1].grams, 488);
}

TEST(RecentFoods, KeepsFiftyFoodsOnceEachMostRecentFirst) {
    CRecentFoods recent;
    for (std::uint16_t id = 0; id < 60; ++id)
        recent.Add(id, 100);
    // Adding a listed food moves it to the front with its new amount. Ids 10 to 59 were left after
    // the loop, so the count stays at 50 and 10 stays last.
    recent.Add(30, 7);
    ASSERT_EQ(recent.Foods().size(), CRecentFoods::kMaxFoods);
    EXPECT_EQ(recent.Foods()[0], (CRecentFood{30, 7}));
    EXPECT_EQ(recent.Foods()[1], (CRecentFood{59, 100}));
    EXPECT_EQ(recent.Foods().back(), (CRecentFood{10, 100}));
    EXPECT_EQ(CRecentFoods::Parse(recent.Serialize()).Foods(), recent.Foods());
}

TEST(RecentFoods, ParseKeepsOnlyWellFormedLines) {
    struct Case {
        std::string bytes;
        std::vector<CRecentFood> expected;
    };
    // The first line must match exactly, version included. Ids must fit 16 bits and grams lie in 1
    // to 10000; of two lines for one food the first wins, as it is the more recent. The case with
    // a NUL passes its length, since a plain C string would end there.
    const Case cases[] = {
        {"velmora recent foods 1\n5 100\n7 20\n", {{5, 100}, {7, 20}}},
        {"velmora recent foods 1\r\n5 100\r\n7 20", {{5, 100}, {7, 20}}},
        {"velmora recent foods 1\n5 100\n5 30\n", {{5, 100}}},
        {"velmora recent foods 1\n65536 10\n9 0\n9 10001\n-1 5\n 9 5\n9  5\n9 5x\nabc\n\n9 5\n", {{9, 5}}},
        {"velmora recent foods 2\n5 100\n", {}},
        {"velmora recent foods 1", {}},
        {"", {}},
        {std::string("velmora recent foods 1\n5\0 100\n", 31), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRecentFoods::Parse(c.bytes).Foods(), c.expected) << c.bytes;
}

TEST(RecentFoods, SavesIntoANewFolderAndLoadsBack) {
    TempDir dir;
    const auto path = dir / "state" / "velmora" / "recent-foods";
    // A missing file loads as an empty list, and Save has to create both missing folders.
    EXPECT_TRUE(CRecentFoods::Load(path).Foods().empty());
    CRecentFoods recent;
    recent.Add(3, 40);
    recent.Save(path);
    EXPECT_EQ(CRecentFoods::Load(path).Foods(), recent.Foods());
}

} // namespace
} // namespace zel::test

namespace zel::test {
namespace {

TEST_F(QuickAdd, CatalogueMatchesComeBelowAndEnterTakesThemOnce) {
    const std::string query = "salmon atlantic wild raw";
    auto rows = CQuickAddCatalogue(world.attributes, /*withUsda=*/true).Rows(query, recent);
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(CQuickAddCatalogue(world.attributes).Rows(query, recent).empty()); // only when asked for
    // Copied, because rows is assigned again before this row is taken.
    const CQuickAddRow salmon = rows[0];
    EXPECT_EQ(salmon.ndb, std::optional<std::uint32_t>(15076));
    // Zero is also the id of kMilk, so ndb must be looked at before foodId to tell a catalogue row
    // from a food.
    EXPECT_EQ(salmon.foodId, 0);
    EXPECT_EQ(QuickAddRowText(salmon, false),
              "Fish, salmon, Atlantic, wild, raw [0.5 fillet] (USDA) \u2014 198 g, 281 kcal");

    // Own and built-in matches first.
    rows = CQuickAddCatalogue(world.attributes, true).Rows("milk", recent);
    ASSERT_EQ(rows.size(), CQuickAddCatalogue::kMaxRows);
    EXPECT_FALSE(rows[0].ndb);
    EXPECT_TRUE(rows.back().ndb);
    // Fails if a food without an ndb number follows a row that has one.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_FALSE(rows[i - 1].ndb && !rows[i].ndb) << i;

    std::string message;
    EXPECT_EQ(TakeQuickAddRow(salmon, personal, message), std::optional<std::uint16_t>(646));
    EXPECT_EQ(message, "");
    EXPECT_EQ(GetFoodName(646), "646;Fish, salmon, Atlantic, wild, raw [0.5 fillet]");
    // The same food and measure again is the food already taken, not a second line.
    EXPECT_EQ(TakeQuickAddRow(salmon, personal, message), std::optional<std::uint16_t>(646));
    // Three fixture lines, the deleted one included, plus the one salmon line.
    EXPECT_EQ(personal.GetPersonalFoodCount(), 4);
    // A popup opened now lists it once, as the personal food.
    rows = CQuickAddCatalogue(world.attributes, true).Rows(query, recent);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].foodId, 646);
    EXPECT_FALSE(rows[0].ndb);
    for (const CQuickAddRow& row : rows)
        EXPECT_NE(row.ndb, std::optional<std::uint32_t>(15076));

    // A typed amount is read for catalogue rows too.
    rows = CQuickAddCatalogue(world.attributes, true).Rows("salmon chum raw 100 g", recent);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].grams, 100);
    EXPECT_EQ(rows[0].kcal, 120);
}

} // namespace
} // namespace zel::test
