/*
 * Drives the food list commands against a view and checks the rows, selection, sort state and
 * reported changes that result. A global search fills the list from the whole food table, a local
 * search narrows the rows already there, and sorting reorders them by a nutrient per 100 g. The
 * find commands work on the day's meals instead, moving the view to the entry highest or lowest in
 * a nutrient. Opening a sort or find menu comes first, since it sets the direction that the
 * following command uses. Rows are texts of the form "id;name [unit]", and the tests take them
 * apart to check matches.
 */
#include "ViewFixture.h"

#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/view/FoodListCommands.h"
#include "core/view/PersonalGroups.h"

#include <algorithm>

namespace zel::test {
namespace {

constexpr std::uint16_t kMilk = 0;
constexpr std::uint16_t kChocolateMilk = 16;

// Without a semicolon, find gives npos and adding 1 wraps to 0, so the whole row is kept.
std::string NameOf(const std::string& row) {
    return LowerCase(row.substr(row.find(';') + 1));
}

class FoodSearch : public ::testing::Test {
protected:
    ViewWorld world;
    CDay day;
    // These become ids 643 and 644. The digit in "Milkshake 3 ways" and the unit "tureen" are
    // there for searches below.
    CPersonalFoodFile personal{world.dir.Write("userfood.txt",
                                               "\"Bean soup [1 tureen]\", 300, 250, 14, 38, 5, 3\n"
                                               "\"Milkshake 3 ways [1 glass]\", 200, 300, 8, 40, 10, 2\n")};
    ScopedPersonalFoodFile scope{&personal};
    // Declaration order matters: the view is built on day and world with the personal foods
    // already in scope, and commands is built on the view.
    CDietViewLogic view{day, world.Services()};
    CFoodListCommands commands{view, world.attributes, world.settings};
};

TEST_F(FoodSearch, GlobalSearchListsEveryFoodWhoseNameHoldsTheTextInAnyCase) {
    CViewChanges c = commands.GlobalSearch("MiLk");

    const auto& rows = view.FoodListRows();
    std::size_t builtin = 0;
    // Rebuilds the expected rows in id order, cutting each name at the bracket so that a unit
    // cannot count as a match.
    for (std::uint16_t id = 0; id < BUILTIN_FOOD_COUNT; ++id) {
        std::string name = GetFoodName(id);
        if (LowerCase(name.substr(0, name.find('['))).find("milk") != std::string::npos) {
            ASSERT_LT(builtin, rows.size());
            ASSERT_EQ(rows[builtin++], name);
        }
    }
    // One more than the built-in matches: the personal milkshake, which comes last because its id
    // is the highest.
    ASSERT_EQ(rows.size(), builtin + 1);
    EXPECT_EQ(rows.back(), "644;Milkshake 3 ways [1 glass]");
    EXPECT_NE(std::find(rows.begin(), rows.end(), GetFoodName(kChocolateMilk)), rows.end());
    EXPECT_EQ(view.SelectedFoodRow(), 0);
    EXPECT_FALSE(view.SortedMode());
    EXPECT_TRUE(c.foodListRows && c.message.empty());
    EXPECT_EQ(c.focus, ViewFocus::kSearchField);
}

TEST_F(FoodSearch, GlobalSearchMatchesNoBuiltinUnitNoIdButPersonalUnits) {
    commands.GlobalSearch("cup");
    const auto& rows = view.FoodListRows();
    EXPECT_EQ(std::find(rows.begin(), rows.end(), GetFoodName(kMilk)), rows.end()) << "Milk [1 cup]";
    // Holds for personal rows too, as neither fixture food has "cup" in its unit.
    for (const std::string& row : rows)
        EXPECT_NE(NameOf(row.substr(0, row.find('['))).find("cup"), std::string::npos) << row;
    CViewChanges none = commands.GlobalSearch("zzqx");
    EXPECT_TRUE(view.FoodListRows().empty());
    EXPECT_EQ(view.SelectedFoodRow(), -1);
    EXPECT_EQ(none.message, "No entry found!");

    commands.GlobalSearch("tureen");
    EXPECT_EQ(view.FoodListRows(), std::vector<std::string>{"643;Bean soup [1 tureen]"});

    // Were ids searched, "643;Bean soup [1 tureen]" would be listed and fail the check, having a 3
    // in its id only.
    commands.GlobalSearch("3");
    ASSERT_FALSE(view.FoodListRows().empty());
    for (const std::string& row : view.FoodListRows())
        EXPECT_NE(NameOf(row).find('3'), std::string::npos) << row;
}

TEST_F(FoodSearch, NegatedSearchListsTheRestAndBareBangOrEmptyDoesNothing) {
    commands.GlobalSearch("milk");
    const std::size_t withMilk = view.FoodListRows().size();
    commands.GlobalSearch("!milk");
    // A search and its negation split the table with no overlap or gap; the 2 stands for the
    // personal foods.
    EXPECT_EQ(view.FoodListRows().size() + withMilk, BUILTIN_FOOD_COUNT + 2u);
    for (const std::string& row : view.FoodListRows())
        EXPECT_EQ(NameOf(row.substr(0, row.find('['))).find("milk"), std::string::npos) << row;

    // Text that parses to no search must leave the present rows alone, not clear them or list
    // everything.
    const auto before = view.FoodListRows();
    for (const char* nothing : {"!", ""}) {
        EXPECT_FALSE(commands.GlobalSearch(nothing).Any()) << nothing;
        EXPECT_FALSE(commands.LocalSearch(nothing).Any()) << nothing;
    }
    EXPECT_EQ(view.FoodListRows(), before);
}

TEST_F(FoodSearch, HiddenFoodsAreNotFound) {
    // Personal foods are hidden through the same attribute table, under their own ids.
    world.attributes.TestAttribute(kMilk, ATTR_HIDDEN, kAttrSet);
    world.attributes.TestAttribute(644, ATTR_HIDDEN, kAttrSet);
    commands.GlobalSearch("milk");
    const auto& rows = view.FoodListRows();
    EXPECT_EQ(std::find(rows.begin(), rows.end(), GetFoodName(kMilk)), rows.end());
    EXPECT_EQ(std::find(rows.begin(), rows.end(), "644;Milkshake 3 ways [1 glass]"), rows.end());
}

// The expected rows are filtered from the group as it stood before. Unlike a global search, this
// one looks at the units of built-in foods as well.
TEST_F(FoodSearch, LocalSearchKeepsTheMatchingRowsOfTheGroupUnitsIncluded) {
    const std::vector<std::string> group = view.FoodListRows();
    commands.LocalSearch("CUP");
    std::vector<std::string> expected;
    std::copy_if(group.begin(), group.end(), std::back_inserter(expected),
                 [](const std::string& row) { return NameOf(row).find("cup") != std::string::npos; });
    ASSERT_FALSE(expected.empty());
    // Makes sure the search had something to remove, otherwise an unfiltered list would pass.
    ASSERT_LT(expected.size(), group.size());
    EXPECT_EQ(view.FoodListRows(), expected);
    EXPECT_EQ(view.SelectedFoodRow(), 0);

    commands.LocalSearch("no food is called this");
    EXPECT_TRUE(view.FoodListRows().empty());
    EXPECT_EQ(view.SelectedFoodRow(), -1);
    EXPECT_FALSE(commands.LocalSearch("milk").Any()) << "an empty list is not searched";
}

// Narrowing rows keeps their order, so the sorted state stays true. A global search or a refill
// brings in rows in id order and must end it.
TEST_F(FoodSearch, LocalSearchKeepsASortedListSortedAndOtherFillsEndIt) {
    commands.OpenSortMenu(true);
    commands.OnSortCommand(ID_SORT_FIRST);
    ASSERT_TRUE(view.SortedMode());
    commands.LocalSearch("milk");
    EXPECT_TRUE(view.SortedMode());
    commands.GlobalSearch("milk");
    EXPECT_FALSE(view.SortedMode());
    // Sorts again, so that the refill is tested from a sorted list as well.
    commands.OnSortCommand(ID_SORT_FIRST + 1);
    view.FillFoodList();
    EXPECT_FALSE(view.SortedMode());
}

TEST_F(FoodSearch, SortingOrdersByTheNutrientPer100GramsBothWays) {
    for (bool ascending : {true, false}) {
        for (int nutrient = kEnergy; nutrient <= kFat; ++nutrient) {
            // Goes back to the unsorted group, so no pass gains from the order left by the one
            // before.
            view.FillFoodList();
            commands.OpenSortMenu(ascending);
            // Nutrients count from 1 and menu commands from 0, so the first command sorts by
            // energy.
            CViewChanges c = commands.OnSortCommand(ID_SORT_FIRST + static_cast<unsigned>(nutrient - 1));
            EXPECT_TRUE(c.foodListRows && c.sortButtons);
            const auto& rows = view.FoodListRows();
            ASSERT_EQ(rows.size(), 19u);
            for (std::size_t i = 1; i < rows.size(); ++i) {
                const std::int32_t a = SortValue(rows[i - 1], nutrient), b = SortValue(rows[i], nutrient);
                // Equal neighbours are allowed, since different foods can share a value.
                EXPECT_TRUE(ascending ? a <= b : a >= b) << rows[i - 1] << " / " << rows[i];
            }
            EXPECT_TRUE(view.SortedMode());
            EXPECT_EQ(commands.SortNutrient(), nutrient);
        }
    }
}

TEST_F(FoodSearch, TheValuePopupShowsTheSelectedFoodsValuePer100Grams) {
    EXPECT_TRUE(commands.ValuePopupTexts().empty()) << "no popup while unsorted";
    commands.OpenSortMenu(true);
    commands.SortFoodList(kEnergy);
    EXPECT_TRUE(commands.ValuePopupTexts().empty()) << "no popup without a selection";
    // Sorting leaves no row selected, so a row has to be chosen again after each sort before the
    // popup has any text.
    view.SelectFoodRow(0);
    const std::uint16_t first = static_cast<std::uint16_t>(FoodIdFromText(view.FoodListRows()[0]));
    EXPECT_EQ(commands.ValuePopupTexts(),
              (std::vector<std::string>{"Energy:",
                                        std::to_string(GetFoodNutrients(first, 100)[kEnergy]) + " Cal"}));
    commands.SortFoodList(kFat);
    view.SelectFoodRow(0);
    EXPECT_EQ(commands.ValuePopupTexts()[0], "Total Fat:");
    EXPECT_EQ(commands.ValuePopupTexts()[1].substr(commands.ValuePopupTexts()[1].size() - 2), " g");
}

TEST_F(FoodSearch, SortingOneFoodOrNoneDoesNothing) {
    view.SelectGroup(7); // six foods; hide all but the first
    const auto group = view.FoodListRows();
    for (std::size_t i = 1; i < group.size(); ++i)
        world.attributes.TestAttribute(static_cast<std::uint16_t>(FoodIdFromText(group[i])), ATTR_HIDDEN,
                                       kAttrSet);
    // Hiding a food does not touch rows already listed; the refill drops them.
    view.FillFoodList();
    ASSERT_EQ(view.FoodListRows().size(), 1u);
    EXPECT_FALSE(commands.SortFoodList(kEnergy).Any());
    EXPECT_FALSE(view.SortedMode());
    EXPECT_FALSE(commands.OnSortCommand(0).Any()) << "the popup's title items do nothing";
}

// Titles carry id 0, which the command handlers ignore. The other ids are written as numbers, so
// renumbering the commands fails here even if menu and constants change together.
TEST_F(FoodSearch, PopupItemsAreTheTitlesThenTheFourNutrients) {
    const auto sort = commands.OpenSortMenu(false);
    ASSERT_EQ(sort.size(), 6u);
    EXPECT_EQ(sort[0].text, "Sort DESCENDING:");
    EXPECT_EQ(sort[1].text, "(per 100g of food)");
    EXPECT_EQ(sort[0].id, 0u);
    EXPECT_EQ(sort[1].id, 0u);
    EXPECT_EQ(sort[2].text, "Energy");
    EXPECT_EQ(sort[5].text, "Total Fat");
    EXPECT_EQ(sort[5].id, 32839u);
    EXPECT_FALSE(commands.SortAscending());
    const auto find = commands.OpenFindMenu(false);
    ASSERT_EQ(find.size(), 5u);
    EXPECT_EQ(find[0].text, "Find food lowest in:");
    EXPECT_EQ(find[1].id, 32939u);
    EXPECT_EQ(commands.OpenFindMenu(true)[0].text, "Find food highest in:");
}

// Entries of a personal food of 100 g with 30 g protein, and one with none.
class FindExtreme : public FoodSearch {
protected:
    // Runs inside the initializer of full, so the day has its meals before that view is built on
    // it; the inherited view was built while the day was still empty. Returning the same day by
    // reference lets the call stand as the constructor argument. The new lines follow the two
    // fixture foods, giving ids 645 for the bar and 646 for the water.
    static CDay& Fill(CPersonalFoodFile& file, CDay& day) {
        const std::int32_t bar[5] = {100, 400, 30, 40, 10};
        const std::int32_t water[5] = {100, 0, 0, 0, 0};
        file.AppendPersonalLine(FormatPersonalLine("Protein bar", "1 bar", bar, 6));
        file.AppendPersonalLine(FormatPersonalLine("Water", "1 glass", water, 0));
        day.Meal(kBreakfast) = {{645, 100}};
        day.Meal(kLunch) = {{646, 100}};
        day.Meal(kDinner) = {{645, 100}};
        return day;
    }
    CDietViewLogic full{Fill(personal, day), world.Services()};
    CFoodListCommands find{full, world.attributes, world.settings};
};

TEST_F(FindExtreme, HighestMovesOnToAnEqualEntryInALaterMealThenComesBack) {
    ASSERT_TRUE(find.CanFind());
    find.OpenFindMenu(true);
    // Both bars hold 30 g protein. Repeating the command passes over the water at lunch to the
    // equal entry at dinner, then wraps round to breakfast.
    for (int expectedMeal : {kBreakfast, kDinner, kBreakfast}) {
        CViewChanges c = find.OnFindCommand(ID_FIND_FIRST + 1);
        EXPECT_EQ(full.CurrentMeal(), expectedMeal);
        EXPECT_EQ(full.SelectedMealRow(), 0);
        EXPECT_EQ(full.FoodValues()[kProtein], 30);
        EXPECT_EQ(full.AmountText(), "100g");
        EXPECT_TRUE(c.mealBox && c.mealListRows && c.mealListSelection && c.foodColumn);
        EXPECT_EQ(c.focus, ViewFocus::kAmountField);
    }
}

TEST_F(FindExtreme, ChangingTheModeStartsAgainAtBreakfast) {
    find.OpenFindMenu(true);
    find.FindExtremeEntry(kProtein);
    find.FindExtremeEntry(kProtein);
    ASSERT_EQ(find.FindMeal(), kDinner);
    find.OpenFindMenu(false);
    // Changing between highest and lowest forgets the place, and -1 means that no search has
    // begun. Lowest then finds the water at lunch, with 0 g.
    EXPECT_EQ(find.FindMeal(), -1);
    find.FindExtremeEntry(kProtein);
    EXPECT_EQ(full.CurrentMeal(), kLunch);
    find.OpenFindMenu(true);
    find.FindExtremeEntry(kProtein);
    EXPECT_EQ(full.CurrentMeal(), kBreakfast) << "not dinner, the next after lunch";
    find.OpenFindMenu(true);
    EXPECT_EQ(find.FindMeal(), kBreakfast) << "reopening the same mode keeps the place";
}

TEST_F(FoodSearch, FindingInAnEmptyDayIsDisabledAndSaysSo) {
    EXPECT_FALSE(commands.CanFind());
    commands.OpenFindMenu(false);
    // The command guards itself too: called directly while the menu is disabled, it answers with a
    // message.
    EXPECT_EQ(commands.FindExtremeEntry(kEnergy).message, "There is no food in this file!");
    EXPECT_FALSE(commands.OnFindCommand(0).Any());
}

TEST(SearchText, ParsingAndMatchText) {
    EXPECT_EQ(ParseSearchText("MILK")->text, "milk");
    EXPECT_TRUE(ParseSearchText("!Pie")->negated);
    EXPECT_EQ(ParseSearchText("!Pie")->text, "pie");
    EXPECT_FALSE(ParseSearchText("!"));
    EXPECT_FALSE(ParseSearchText(""));
    // The id and semicolon turn into blanks of the same length, "12;" into three, so digits of an
    // id cannot match. The flag decides whether the unit is kept.
    EXPECT_EQ(RowMatchText("12;Apple [1 cup]", false), "   Apple ");
    EXPECT_EQ(RowMatchText("12;Apple [1 cup]", true), "   Apple [1 cup]");
    EXPECT_EQ(RowMatchText("no id", true), "no id");
}

} // namespace
} // namespace zel::test
