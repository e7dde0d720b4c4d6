/*
 * Drives the diet window's logic without a window and checks it against the day it edits. A view
 * is built on a CDay and the world's services, reads both when it is constructed, and then answers
 * each operation with a CViewChanges that says which parts of the window need refreshing. The
 * tests compare those flags, the texts and totals the view reports, and the entries stored in the
 * day, because each of the three could be wrong on its own. Anything the constructor reads must
 * therefore be set up before the view is built.
 */
#include "ViewFixture.h"

#include "core/diet/DietFile.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"

#include <random>

namespace zel::test {
namespace {

// Zero is a real food id here, so a test for "no food" cannot rely on the id being nonzero.
constexpr std::uint16_t kMilk = 0;
constexpr std::uint16_t kDryMilk = 2;
constexpr std::uint16_t kChocolateMilk = 16;
constexpr std::uint16_t kApplePie = 376;
constexpr std::uint16_t kCookie = 400;

// The view is not a member: each test builds its own, after it has put entries, attributes or
// settings in place.
class DietViewLogic : public ::testing::Test {
protected:
    ViewWorld world;
    CDay day;
};

TEST_F(DietViewLogic, EatingMilkFromTheFoodListAddsOneServingAndShowsIt) {
    CDietViewLogic view(day, world.Services());
    // A new view already has row 0 selected, which is why the add below works without selecting a
    // food first.
    ASSERT_EQ(view.SelectedFoodRow(), 0);
    ASSERT_EQ(view.FoodListRows()[0], "0;Milk [1 cup]");

    // kFromFoodList takes the food from the selected list row, and amount 0 means one serving. The
    // day stores the resolved 244 g, never the 0.
    CViewChanges c = view.AddFoodToMeal(CDietViewLogic::kFromFoodList, 0);

    EXPECT_TRUE(c.modified && c.mealListRows && c.foodColumn && c.mealColumn && c.dayColumn && c.goalColumn);
    EXPECT_TRUE(c.fatIndicator && c.amountField && c.equivalence);
    ASSERT_EQ(day.Meal(kBreakfast), Entries({{kMilk, 244}}));
    EXPECT_EQ(view.MealListRows(), std::vector<std::string>{"0;Milk [1 cup]"});
    EXPECT_EQ(view.SelectedMealRow(), 0);
    EXPECT_EQ(view.AmountText(), "244g");
    EXPECT_EQ(view.FoodServingText(), "1 unit ");
    EXPECT_EQ(view.FoodValues(), CNutrientVector(244, 149, 8, 11, 8));
    EXPECT_EQ(view.MealTotal(kBreakfast), CNutrientVector(244, 149, 8, 11, 8));
    EXPECT_EQ(view.DayTotal(), CNutrientVector(244, 149, 8, 11, 8));
    EXPECT_EQ(view.EquivalenceCalories(), 149);
    // 8 g of fat in 149 kcal is a 49% fat share, above the default warning level of 30.
    EXPECT_EQ(view.FatIndicatorState(), FatIndicator::kWarning);
}

TEST_F(DietViewLogic, AddingByIdLeavesTheFoodColumnAlone) {
    CDietViewLogic view(day, world.Services());
    CViewChanges c = view.AddFoodToMeal(kDryMilk, 100);
    EXPECT_FALSE(c.foodColumn || c.amountField || c.fatIndicator);
    EXPECT_TRUE(c.mealColumn && c.dayColumn && c.goalColumn && c.equivalence && c.modified);
    EXPECT_FALSE(view.FoodColumnShown());
    EXPECT_EQ(day.Meal(kBreakfast), Entries({{kDryMilk, 100}}));
    // The equivalence follows the food just added even though the Food column stays hidden.
    EXPECT_EQ(view.EquivalenceCalories(), GetFoodEnergy(kDryMilk, 100));
    // Amount 0 stands for one serving, stored as its weight.
    view.AddFoodToMeal(kMilk, 0);
    EXPECT_EQ(day.Meal(kBreakfast).back(), (CFood{kMilk, 244}));
}

TEST_F(DietViewLogic, NothingHappensWithoutASelection) {
    CDietViewLogic view(day, world.Services());
    // Row -1 clears the initial selection; without this the next add would store a cup of milk.
    view.SelectFoodRow(-1);
    EXPECT_FALSE(view.AddFoodToMeal(CDietViewLogic::kFromFoodList, 0).Any());
    // 70000 does not fit a 16-bit food id. Cut to 16 bits it would become 4464, so the range has
    // to be checked before any narrowing.
    EXPECT_FALSE(view.AddFoodToMeal(70000, 10).Any());
    EXPECT_FALSE(view.DeleteMealEntry().Any());
    EXPECT_FALSE(view.ApplyAmount("50").Any());
    EXPECT_FALSE(view.ShowMealEntry().Any());
    EXPECT_FALSE(view.ApplyQuickAmount(ID_GRAM_FIRST).Any());
    // Empty change flags alone would not prove that nothing was stored, so the day is checked as
    // well.
    EXPECT_TRUE(day.IsEmpty());
}

TEST_F(DietViewLogic, TypedAmountsTakeTheLeadingNumberOfFourCharacters) {
    struct Case {
        const char* text;
        std::uint16_t grams;
    };
    // Reading stops at the first character that is no digit or after four characters, so the
    // view's own "244g" can be applied again and 9999 is the largest amount. Text that gives no
    // positive number falls back to 100 g.
    for (Case k : {Case{"12345", 1234}, Case{"244g", 244}, Case{" 75", 75}, Case{"0", 100}, Case{"-5", 100},
                   Case{"abc", 100}, Case{"", 100}, Case{"9999", 9999}, Case{"+12", 12}}) {
        // A fresh day per case keeps entry 0 the one under test, with no amount left from the case
        // before.
        CDay d;
        CDietViewLogic view(d, world.Services());
        view.AddFoodToMeal(CDietViewLogic::kFromFoodList, 0);
        // The amount goes to the selected meal entry, which is the one the add has just selected.
        CViewChanges c = view.ApplyAmount(k.text);
        EXPECT_EQ(d.Meal(kBreakfast)[0].amount, k.grams) << k.text;
        EXPECT_EQ(view.AmountText(), std::to_string(k.grams) + "g");
        EXPECT_TRUE(c.modified && c.foodColumn && c.mealColumn && c.dayColumn && c.goalColumn &&
                    c.equivalence);
        EXPECT_FALSE(c.fatIndicator) << "the fat pictures stay as they are";
        EXPECT_EQ(view.FoodValues(), GetFoodNutrients(kMilk, k.grams));
        ExpectTotalsMatchDay(view);
    }
}

TEST_F(DietViewLogic, SelectingAnEntryShowsItsServingCount) {
    // One cup of milk is 244 g: 25 / 244 = 0.102 shows as 0.1, and 366 / 244 is 1.5. Whole counts
    // such as 12 are shown without a decimal.
    day.Meal(kBreakfast) = Entries({{kMilk, 25}, {kMilk, 366}, {kCookie, 60}});
    CDietViewLogic view(day, world.Services());
    struct Case {
        int row;
        const char* servings;
    };
    for (Case k : {Case{0, "0.1 units"}, Case{1, "1.5 units"}, Case{2, "12 units"}}) {
        CViewChanges c = view.SelectMealEntry(k.row);
        EXPECT_TRUE(c.foodColumn && c.fatIndicator && c.amountField && c.equivalence);
        // Selecting is not an edit: the day stays unmodified and the sums need no refresh.
        EXPECT_FALSE(c.modified || c.mealColumn || c.dayColumn);
        EXPECT_EQ(view.FoodServingText(), k.servings);
    }
    view.SelectMealEntry(0);
    // Values are cut, not rounded: at 3.34 g of fat per 100 g, 25 g of milk holds 0.84 g and
    // counts as 0.
    EXPECT_EQ(view.FoodValues(), CNutrientVector(25, 15, 0, 1, 0));
    EXPECT_EQ(view.AmountText(), "25g");
    EXPECT_EQ(view.FatIndicatorState(), FatIndicator::kNormal) << "no fat gram, no warning";
}

TEST_F(DietViewLogic, DeletingTheOnlyEntryEmptiesTheMealAndTheFoodColumn) {
    CDietViewLogic view(day, world.Services());
    view.AddFoodToMeal(CDietViewLogic::kFromFoodList, 0);
    CViewChanges c = view.DeleteMealEntry();
    EXPECT_TRUE(c.modified && c.foodColumn && c.mealColumn && c.dayColumn && c.goalColumn);
    EXPECT_EQ(c.focus, ViewFocus::kDeleteButton);
    EXPECT_EQ(view.MealTotal(kBreakfast), CNutrientVector{});
    EXPECT_EQ(view.DayTotal(), CNutrientVector{});
    EXPECT_FALSE(view.FoodColumnShown());
    EXPECT_EQ(view.AmountText(), "");
    EXPECT_EQ(view.FatIndicatorState(), FatIndicator::kHidden);
    // -1 means that no food is shown, which keeps it apart from a food with 0 kcal.
    EXPECT_EQ(view.EquivalenceCalories(), -1);
    EXPECT_TRUE(view.MealListRows().empty());
    EXPECT_EQ(view.SelectedMealRow(), -1);
}

TEST_F(DietViewLogic, ADayOpensWithBreakfastCurrentAndAllMealsInTheDayTotal) {
    day.Meal(kBreakfast) = Entries({{kMilk, 244}});
    day.Meal(kDinner) = Entries({{kApplePie, 120}, {kChocolateMilk, 250}});
    CDietViewLogic view(day, world.Services());
    EXPECT_EQ(view.CurrentMeal(), kBreakfast);
    EXPECT_EQ(view.MealListRows().size(), 1u);
    EXPECT_EQ(view.CurrentMealTotal(), GetMealNutrients(day.Meal(kBreakfast)));
    ExpectTotalsMatchDay(view);
    // Summing the day runs through all meals, and the food values are left at the entry summed
    // last, here the second one of dinner.
    EXPECT_EQ(view.FoodValues(), GetFoodNutrients(kChocolateMilk, 250)) << "the last entry read";

    // Changing the meal replaces its rows and its total, but the day's sum is the same whichever
    // meal is current.
    CViewChanges c = view.SelectMeal(kDinner);
    EXPECT_TRUE(c.mealBox && c.mealListRows && c.mealColumn && c.foodColumn);
    EXPECT_FALSE(c.dayColumn || c.modified);
    EXPECT_EQ(view.MealListRows(),
              (std::vector<std::string>{GetFoodName(kApplePie), GetFoodName(kChocolateMilk)}));
    // Row numbers belong to one meal, so the selection is dropped on a change instead of pointing
    // at an unrelated entry.
    EXPECT_EQ(view.SelectedMealRow(), -1);
}

TEST_F(DietViewLogic, ClearingTheCurrentMealKeepsTheOthers) {
    day.Meal(kBreakfast) = Entries({{kMilk, 244}});
    day.Meal(kLunch) = Entries({{kApplePie, 120}, {kCookie, 5}});
    CDietViewLogic view(day, world.Services());
    // Clearing acts on the current meal, which is breakfast in a new view.
    view.SelectMeal(kLunch);
    CViewChanges c = view.ClearCurrentMeal();
    EXPECT_TRUE(c.modified && c.mealColumn && c.dayColumn && c.goalColumn && c.foodColumn);
    EXPECT_TRUE(day.Meal(kLunch).empty());
    EXPECT_EQ(view.DayTotal(), GetFoodNutrients(kMilk, 244));
    ExpectTotalsMatchDay(view);

    c = view.ClearDay();
    EXPECT_TRUE(c.modified && c.mealColumn && c.dayColumn && c.goalColumn);
    EXPECT_TRUE(day.IsEmpty());
    EXPECT_EQ(view.DayTotal(), CNutrientVector{});
    ExpectTotalsMatchDay(view);
}

TEST_F(DietViewLogic, ReversedGroupOrderStartsWithAlcoholicBeverages) {
    CDietViewLogic view(day, world.Services());
    EXPECT_EQ(view.GroupBoxItems().front(), "Milk, Yogurt, Cream, Milk Drink");
    EXPECT_FALSE(view.SetGroupOrder(true).Any()) << "already in normal order";

    // Toggling refills the group box and moves to its first item, so the food list changes along
    // with it.
    CViewChanges c = view.ToggleGroupOrder();
    EXPECT_TRUE(c.groupBox && c.groupOrderButtons && c.foodListRows && c.sortButtons);
    EXPECT_FALSE(view.NormalGroupOrder());
    EXPECT_EQ(view.GroupBoxItems().front(), "Beverages, alcoholic");
    EXPECT_EQ(view.SelectedGroup(), 0);
    // The group holds foods 633 to 642, which makes 642 - 633 + 1 = 10 rows.
    ASSERT_EQ(view.FoodListRows().size(), 10u);
    EXPECT_EQ(FoodIdFromText(view.FoodListRows().front()), 633);
    EXPECT_EQ(view.FoodListRows().back(), GetFoodName(642));

    // SelectGroup takes a position in the box, not a group number: in reversed order position 29
    // is group 0.
    view.SelectGroup(29);
    EXPECT_EQ(view.FoodListRows().front(), "0;Milk [1 cup]") << "the last item is the first group";
}

TEST_F(DietViewLogic, HiddenFoodsAreLeftOutOfTheirGroup) {
    // The attributes are set first because the constructor fills the food list.
    world.attributes.TestAttribute(kMilk, ATTR_HIDDEN, kAttrSet);
    world.attributes.TestAttribute(kChocolateMilk, ATTR_HIDDEN, kAttrSet);
    CDietViewLogic view(day, world.Services());
    ASSERT_EQ(view.FoodListRows().size(), static_cast<std::size_t>(FoodListGroupTable[0].count - 2));
    for (const auto& row : view.FoodListRows())
        EXPECT_TRUE(FoodIdFromText(row) != kMilk && FoodIdFromText(row) != kChocolateMilk) << row;
    // With food 0 hidden, row 0 holds food 1. A row's position is no food id, so the id has to be
    // read from the row's text.
    EXPECT_EQ(FoodIdFromText(view.FoodListRows()[0]), 1);
}

TEST_F(DietViewLogic, EveryFoodListFillLeavesTheSortedState) {
    CDietViewLogic view(day, world.Services());
    view.SetSortedMode(true);
    CViewChanges c = view.SelectGroup(3);
    EXPECT_TRUE(c.sortButtons && c.foodListRows);
    EXPECT_FALSE(view.SortedMode());
    view.SetSortedMode(true);
    // The rows can also be handed in from outside. Their texts need not be the foods' real names,
    // but the number before the semicolon must be the food id.
    view.SetFoodList({"2;Milk", "16;Chocolate"}, 1);
    EXPECT_FALSE(view.SortedMode());
    EXPECT_EQ(view.SelectedFoodRow(), 1);
    // Row 1 is selected, so id 16 is read from "16;Chocolate" and one serving of 250 g is stored.
    view.AddFoodToMeal(CDietViewLogic::kFromFoodList, 0);
    EXPECT_EQ(day.Meal(kBreakfast), Entries({{kChocolateMilk, 250}}));
    EXPECT_EQ(view.MealListRows().back(), "16;Chocolate") << "the meal row is the food row as shown";
}

TEST_F(DietViewLogic, TheFatIndicatorFollowsTheWarningLevel) {
    // Must precede the view, whose constructor copies this setting into the shared goals.
    world.settings.WriteSettingInt("Options", "Fat Warning Percent", 50);
    CDietViewLogic view(day, world.Services());
    EXPECT_EQ(world.goals.FatWarningPercent, 50) << "every new window reads the level";
    EXPECT_EQ(view.FatWarningPercent(), 50);
    view.AddFoodToMeal(CDietViewLogic::kFromFoodList, 0);
    EXPECT_EQ(view.FatIndicatorState(), FatIndicator::kNormal) << "49% is below 50%";
    // The view is not told of this change; it compares with the new level when the entry is shown
    // again.
    world.goals.FatWarningPercent = 49; // the fat warning dialog, for every window
    view.ShowMealEntry();
    EXPECT_EQ(view.FatIndicatorState(), FatIndicator::kWarning) << "a share equal to the level warns";
}

// Random edit sequences: whatever the order of operations, the running totals stay those of the
// day, the meal list mirrors the current meal, and the Food column's values are the selected entry's.
TEST_F(DietViewLogic, RunningTotalsAlwaysEqualAFreshSumOfTheDay) {
    const std::uint16_t foods[] = {kMilk, kDryMilk, kChocolateMilk, 246, 300, kApplePie, kCookie, 642,
                                   5,     640};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // The fixed seed lets a failure reported with its seed and step be run again.
        std::mt19937 rng(seed);
        // Gives 0 to n - 1. n must not be 0, which would be a division by zero; hence the check of
        // rows in case 1.
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        CDay d;
        // Dinner starts with an entry while breakfast is current, so the day total differs from
        // the meal total from the first step.
        d.Meal(kDinner) = Entries({{kApplePie, 120}});
        CDietViewLogic view(d, world.Services());
        for (int step = 0; step < 200; ++step) {
            int rows = static_cast<int>(view.MealListRows().size());
            switch (pick(12)) {
            case 0:
                view.SelectMeal(pick(MEAL_COUNT));
                break;
            case 1:
                view.SelectMealEntry(rows ? pick(rows) : -1);
                break;
            case 2:
                view.SelectGroup(pick(FOOD_LIST_GROUP_COUNT));
                view.SelectFoodRow(pick(5));
                break;
            case 3:
                view.AddFoodToMeal(CDietViewLogic::kFromFoodList, 0);
                break;
            case 4:
                // Amounts run from 0 to 399, so the "one serving" meaning of 0 is drawn too.
                view.AddFoodToMeal(foods[pick(10)], static_cast<std::uint16_t>(pick(400)));
                break;
            case 5:
                view.DeleteMealEntry();
                break;
            case 6:
                // Texts run from "-100" to "11899", which covers the fallback to 100 g and the cut
                // after four characters. There may be no selected entry, and then nothing may
                // change.
                view.ApplyAmount(std::to_string(pick(12000) - 100));
                break;
            case 7:
                view.ApplyQuickAmount(ID_SERVING_FIRST + static_cast<unsigned>(pick(SERVING_FACTOR_COUNT)));
                break;
            case 8:
                // Seven draws in eight copy and one clears, so the meals have time to grow.
                pick(8) ? view.CopyMeal() : view.ClearCurrentMeal();
                break;
            case 9:
                view.PasteMeal();
                break;
            case 10:
                pick(2) ? view.CutMeal() : view.ClearMeal();
                break;
            default:
                // Draw 11 is the one left for this branch, and a tenth of those clear the day:
                // about 200 / 120, fewer than two per sequence.
                if (pick(10) == 0)
                    view.ClearDay();
                break;
            }
            // A fatal failure inside the helper returns from the helper alone; the macro makes the
            // test stop at this step as well.
            ASSERT_NO_FATAL_FAILURE(ExpectTotalsMatchDay(view)) << "seed " << seed << " step " << step;
            const CMeal& meal = d.Meal(view.CurrentMeal());
            ASSERT_EQ(view.MealListRows().size(), meal.size());
            for (std::size_t i = 0; i < meal.size(); ++i)
                ASSERT_EQ(FoodIdFromText(view.MealListRows()[i]), meal[i].foodId);
            // Without a selection the food values may still be those of an earlier entry, so there
            // is nothing to compare.
            if (view.SelectedMealRow() >= 0) {
                ASSERT_EQ(view.FoodValues(),
                          GetFoodNutrients(meal[static_cast<std::size_t>(view.SelectedMealRow())]));
            }
        }
    }
}

TEST_F(DietViewLogic, NoEntryOrPasteGoesPastWhatADietFileHolds) {
    // The limit of 32,765 counts the entries of all meals. Dinner takes 32,763 and the first add
    // makes 32,764, which leaves room for one more.
    day.Meal(kDinner).assign(MAX_DAY_ENTRIES - 2, CFood{0, 244});
    world.clipboard.Fill({{0, 244}, {2, 100}});
    CDietViewLogic view(day, world.Services());
    EXPECT_TRUE(view.AddFoodToMeal(0, 0).message.empty());

    // Pasting is all or nothing: one of the two foods would still fit, but neither is stored.
    CViewChanges c = view.PasteMeal();
    EXPECT_NE(c.message.find("Pasting these 2 foods would give this day more than 32,765 foods"),
              std::string::npos)
        << c.message;
    EXPECT_FALSE(c.modified);
    EXPECT_TRUE(view.AddFoodToMeal(CDietViewLogic::kFromFoodList, 0).message.empty());

    // The add before this one filled the last place, so this one is refused and breakfast stays at
    // two entries.
    c = view.AddFoodToMeal(CDietViewLogic::kFromFoodList, 0);
    EXPECT_NE(c.message.find("already holds 32,765 foods"), std::string::npos) << c.message;
    EXPECT_FALSE(c.modified || c.mealListRows);
    EXPECT_EQ(day.Meal(kBreakfast).size(), 2u);
    ExpectTotalsMatchDay(view);
    EXPECT_NO_THROW(SerializeDay(day)) << "the full day still saves";
}

} // namespace
} // namespace zel::test
