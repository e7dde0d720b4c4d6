/*
 * Checks the random menu generator, its helper rules and the calorie dialog that stores its
 * target. A seed and a target go into GenerateMenu, which refills the day through the view and
 * reports the target used, the portion level and the meal left selected. The tests compare that
 * day with independently listed pick lists, with calorie bounds and with pinned menus. The portion
 * and food group rules are also tested alone, so a failure there helps to explain a failing menu.
 * A target of 0 means that none is set, and the generator then draws its own.
 */
#include "core/common/Random.h"
#include "core/diet/DietFile.h"
#include "core/fooddb/FoodLookup.h"
#include "core/pyramid/MenuGenerator.h"
#include "support/ViewWorld.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>

namespace zel::test {
namespace {

// The day is declared before the view because members are initialised in declaration order and the
// view is built over the day. Results can therefore be read from either one and compared.
struct MenuWorld : ViewWorld {
    CDay day;
    CDietViewLogic view{day, Services()};

    // A new generator is seeded on each call, so a repeated call with the same seed gets the same
    // draws whatever ran before it.
    CMenuResult Generate(std::uint16_t seed, std::uint16_t target) {
        CRandom rng(seed);
        return GenerateMenu(view, rng, target);
    }
};

// The foods each meal's rules may pick at portion level L, including the top-up picks that go to
// that meal. The level decides several lists, so a list taken at the wrong level shows here.
std::set<std::uint16_t> AllowedFoods(int meal, int L) {
    const std::vector<int> snack = {83, 28, 55, 41, 17, 66, 22, 73, 120, 118, 47, 44};
    std::vector<int> lists;
    switch (meal) {
    case kBreakfast:
        lists = {33, 25, 71, 1, 76, 31, 15, 66, 125, 17, 27, 8, 0, 9, 106, 109, 24};
        if (L == 0)
            lists.push_back(45);
        else
            lists.insert(lists.end(), {23, 55, 7, 42});
        break;
    case kLunch: {
        // Levels do not all split at the same place: some lists change at level 2, some only at 0
        // or 3. The second entry has three variants, 51 for levels 0 and 1, 49 for level 2 and 50
        // for level 3.
        const int mains[] = {L >= 2 ? 94 : 95, L == 3 ? 50 : L == 2 ? 49 : 51,
                             L >= 2 ? 5 : 20,  L >= 2 ? 38 : 39,
                             L == 0 ? 11 : 10, L == 0 ? 61 : 58,
                             L == 3 ? 89 : 95};
        const int desserts[] = {L >= 2 ? 81 : 7, L >= 2 ? 70 : 41, L >= 2 ? 13 : 41, L >= 2 ? 53 : 52};
        lists = {82,  48, 65, 105, 102, 8, 30, 92, 119, 41, 88, 66, 109, 24, L == 3 ? 101 : 123,
                 117, 44, 67, 35};
        lists.insert(lists.end(), std::begin(mains), std::end(mains));
        lists.insert(lists.end(), std::begin(desserts), std::end(desserts));
        break;
    }
    case kDinner: {
        const int levelled[] = {L >= 2 ? 6 : 4, L == 3 ? 81 : 41, L >= 2 ? 70 : 41, L == 0 ? 41 : 13,
                                L == 0 ? 45 : 52};
        lists = {5,   36, 57,  60, 20,  122, 56, 85, 100, 113, 84, 19, 32,  99, 98,  114, 111, 59, 90, 77,
                 104, 91, 102, 30, 115, 110, 72, 86, 112, 41,  7,  88, 109, 24, 123, 117, 44,  67, 35};
        lists.insert(lists.end(), std::begin(levelled), std::end(levelled));
        if (L >= 2)
            lists.push_back(101); // the drink x only while calories remain
        break;
    }
    case kEveningSnack:
        lists = snack;
        break;
    default: // morning and afternoon snacks also take the top-up's frozen yogurt
        lists = snack;
        lists.push_back(126);
        break;
    }
    std::set<std::uint16_t> foods;
    // The picks are merged into one set, so the check tells whether a food may occur in a meal,
    // not which rule chose it or how often.
    for (int k : lists) {
        auto list = MenuPickList(k);
        // An empty list would silently narrow the allowed set and make a valid menu look wrong, so
        // it is reported here with its number.
        EXPECT_FALSE(list.empty()) << "list " << k;
        foods.insert(list.begin(), list.end());
    }
    return foods;
}

TEST(MenuGenerator, EveryRunKeepsTheRulesInvariants) {
    // Built once before the runs because the sets depend only on level and meal, while the loops
    // below generate thousands of days.
    std::set<std::uint16_t> allowed[4][MEAL_COUNT];
    for (int level = 0; level < 4; ++level)
        for (int m = 0; m < MEAL_COUNT; ++m)
            allowed[level][m] = AllowedFoods(m, level);
    // Values on both sides of the level limits 1400, 2000 and 2400 are included, so each of the
    // four levels is reached.
    const std::uint16_t targets[] = {0, 800, 1000, 1399, 1400, 1500, 1999, 2000, 2200, 2399, 2400, 3000};
    std::int32_t worstOvershoot = 0;
    for (std::uint16_t target : targets) {
        // The step of 257 gives 256 seeds from 0 to exactly 65535, both ends included. The counter
        // must be wider than 16 bits, or it would wrap and never reach the end condition.
        for (unsigned seed = 0; seed < 65536; seed += 257) {
            MenuWorld w;
            w.day.Meal(kLunch) = {{642, 100}}; // anything there before is gone after the run
            CMenuResult r = w.Generate(static_cast<std::uint16_t>(seed), target);
            SCOPED_TRACE("target " + std::to_string(target) + " seed " + std::to_string(seed));

            // Without a target the generator draws one between 1400 and 1599, which puts the run
            // at level 1. The checks below therefore use r.target and r.level, not the requested
            // value.
            if (target == 0) {
                EXPECT_GE(r.target, 1400);
                EXPECT_LE(r.target, 1599);
            } else {
                EXPECT_EQ(r.target, target);
            }
            EXPECT_EQ(r.level, MenuPortionLevel(r.target));
            std::int32_t energy = GetDayNutrients(w.day)[kEnergy];
            // A day may end at most 10 kcal short of its target. This is a signed difference, so a
            // day above the target passes here and is measured by worstOvershoot instead.
            EXPECT_LE(r.target - energy, 10);
            worstOvershoot = std::max(worstOvershoot, energy - r.target);

            for (int m = 0; m < MEAL_COUNT; ++m) {
                for (const CFood& f : w.day.Meal(m)) {
                    EXPECT_TRUE(allowed[r.level][m].count(f.foodId)) << "meal " << m << " food " << f.foodId;
                    EXPECT_GE(f.amount, 1);
                    // The full portion at the run's level is the upper bound, since a pick may be
                    // cut to fit but never enlarged; the lower bound of 1 keeps a cut from leaving
                    // an entry of nothing.
                    EXPECT_LE(f.amount, GetFoodPortionWeight(f.foodId, r.level)) << "food " << f.foodId;
                }
            }
            // Only the three main meals must hold food; a snack may stay empty, as in the second
            // pinned menu.
            EXPECT_FALSE(w.day.Meal(kBreakfast).empty());
            EXPECT_FALSE(w.day.Meal(kLunch).empty());
            EXPECT_FALSE(w.day.Meal(kDinner).empty());

            EXPECT_TRUE(r.selectedMeal == kBreakfast || r.selectedMeal == kLunch ||
                        r.selectedMeal == kDinner);
            // The view has to agree with the day after the run: a stale selection, row list or
            // total would show the user figures of the menu that was replaced.
            EXPECT_EQ(w.view.CurrentMeal(), r.selectedMeal);
            EXPECT_EQ(w.view.MealListRows().size(), w.day.Meal(r.selectedMeal).size());
            EXPECT_EQ(w.view.DayTotal(), GetDayNutrients(w.day));
            for (int m = 0; m < MEAL_COUNT; ++m)
                EXPECT_EQ(w.view.MealTotal(m), GetMealNutrients(w.day.Meal(m)));
            EXPECT_TRUE(r.changes.modified && r.changes.mealListRows && r.changes.dayColumn &&
                        r.changes.goalColumn);
            EXPECT_EQ(r.changes.focus, ViewFocus::kMealBox);
        }
    }
    // A cut pick never passes the remaining calories; only an uncut pick of at most 20 kcal, added
    // while at least 1 kcal remained, can.
    EXPECT_LE(worstOvershoot, 19);
}

// Reproducibility is checked with a given target and with a drawn one, since in the second case
// the target itself must also follow from the seed. The neighbouring seed must give another day,
// which shows that the seed is really used.
TEST(MenuGenerator, EqualSeedsGiveEqualDays) {
    for (std::uint16_t target : {std::uint16_t{0}, std::uint16_t{1800}}) {
        MenuWorld a, b, c;
        CMenuResult ra = a.Generate(4711, target);
        CMenuResult rb = b.Generate(4711, target);
        c.Generate(4712, target);
        EXPECT_EQ(SerializeDay(a.day), SerializeDay(b.day));
        EXPECT_EQ(ra.target, rb.target);
        EXPECT_EQ(ra.selectedMeal, rb.selectedMeal);
        EXPECT_NE(SerializeDay(a.day), SerializeDay(c.day));

        a.Generate(4711, target); // a second run on the same window starts from an empty day
        EXPECT_EQ(a.day, b.day);
    }
}

// Exact menus for fixed seeds over the built-in table: any change in the order of the draws, the
// rules or the portions shows here.
TEST(MenuGenerator, PinnedMenus) {
    // Calories is the requested target and target the one used, so they differ only where 0 was
    // requested: seed 42 then draws 1575 and level 1. The meals stand in meal index order with
    // each entry as food id and amount.
    struct Case {
        std::uint16_t seed, calories;
        std::int32_t target;
        int level, selectedMeal;
        std::array<CMeal, MEAL_COUNT> meals;
    };
    const Case cases[] = {
        {42,
         0,
         1575,
         1,
         2,
         {CMeal{{435, 34}, {0, 195}, {326, 48}, {617, 134}}, CMeal{{402, 11}, {469, 66}},
          CMeal{{299, 212}, {350, 32}, {485, 122}, {617, 134}, {256, 78}}, CMeal{{519, 59}, {320, 28}},
          CMeal{{79, 64}, {423, 124}, {536, 41}, {454, 113}, {613, 178}}, CMeal{{28, 21}, {343, 43}}}},
        {0,
         800,
         800,
         0,
         2,
         {CMeal{{321, 35}, {28, 14}, {469, 44}, {615, 119}}, CMeal{}, CMeal{{281, 96}, {619, 119}},
          CMeal{{478, 95}}, CMeal{{116, 44}, {415, 70}, {270, 128}, {469, 44}, {618, 119}}, CMeal{{0, 155}}}},
        {65535,
         2400,
         2400,
         3,
         4,
         {CMeal{{320, 69}, {26, 28}, {454, 151}, {620, 237}}, CMeal{{519, 78}},
          CMeal{{50, 220}, {335, 52}, {485, 163}, {623, 368}}, CMeal{{26, 28}},
          CMeal{{207, 100}, {298, 146}, {270, 255}, {42, 142}, {629, 370}}, CMeal{{0, 244}, {343, 8}}}},
    };
    for (const Case& k : cases) {
        MenuWorld w;
        CMenuResult r = w.Generate(k.seed, k.calories);
        EXPECT_EQ(r.target, k.target) << k.seed;
        EXPECT_EQ(r.level, k.level) << k.seed;
        EXPECT_EQ(r.selectedMeal, k.selectedMeal) << k.seed;
        for (int m = 0; m < MEAL_COUNT; ++m)
            EXPECT_EQ(w.day.Meal(m), k.meals[static_cast<std::size_t>(m)])
                << "seed " << k.seed << " meal " << m;
    }
}

TEST(MenuGenerator, LevelThresholds) {
    struct Case {
        std::int32_t target;
        int level;
    };
    for (Case k : {Case{800, 0}, Case{1399, 0}, Case{1400, 1}, Case{1999, 1}, Case{2000, 2}, Case{2399, 2},
                   Case{2400, 3}, Case{3000, 3}})
        EXPECT_EQ(MenuPortionLevel(k.target), k.level) << k.target;
}

TEST(MenuGenerator, APickIsCutOnlyWhenItPassesTheTargetWithMoreThan20Calories) {
    // Counts the pairs of food and level that reach the cutting branch, so that the test can't
    // pass with that branch hardly exercised.
    int checked = 0;
    for (std::uint16_t food = 0; food < 643; ++food) {
        for (int level = 0; level <= 3; ++level) {
            std::uint16_t portion = GetFoodPortionWeight(food, level);
            std::int32_t energy = GetFoodEnergy(food, portion);
            // A pick that exactly uses up the remaining calories is not cut.
            EXPECT_EQ(MenuPortion(food, level, energy), portion);
            EXPECT_EQ(MenuPortion(food, level, 100000), portion);
            // The 20 kcal are the pick's own energy, not the amount by which it passes the target.
            // A pick of 21 kcal with 10 left is cut although it would pass by only 11.
            if (energy > 20) {
                std::int32_t remaining = energy / 2;
                // The cut scales the weight by remaining over energy and rounds down: 200 g with
                // 150 kcal and 75 left becomes 100 g. The product is formed in 64 bits before the
                // division, and the result is at least 1 g.
                auto cut = static_cast<std::uint16_t>(
                    std::max<std::int64_t>(1, std::int64_t{portion} * remaining / energy));
                EXPECT_EQ(MenuPortion(food, level, remaining), cut) << food;
                ++checked;
            } else {
                EXPECT_EQ(MenuPortion(food, level, 1), portion) << "never cut: " << food;
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

TEST(MenuGenerator, MostLackingGroupRulesInOrder) {
    // Servings in order fats, milk, meat, vegetable, fruit, bread; then fat grams.
    struct Case {
        std::array<float, 6> s;
        std::int32_t fat;
        int group;
    };
    // The rules are tried in order, so each case has to fail those before the one it names. In the
    // third case half the bread, 3, reaches no other group, and then vegetable 1 <= milk 1 gives
    // group 3. Group 5 is both the answer of the first rule and the fallback, so the last case
    // must fail every rule to prove the fallback.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, 0, 5},     // an empty day lacks bread first
        {{0, 1, 1, 1, 1, 2}, 0, 5},     // half the bread reaches another group
        {{0, 1, 1, 1, 0, 6}, 0, 3},     // vegetable no more than milk
        {{0, 1, 1, 2, 1, 6}, 0, 4},     // fruit no more than meat
        {{0, 1, 0.5f, 2, 1, 6}, 80, 1}, // 80 g of fat is two fats servings: milk 1 <= 2 / 2
        {{2, 2, 1, 3, 2, 8}, 0, 2},     // meat 1 <= fats 2 / 2
        {{0, 2, 1, 3, 1.5f, 8}, 0, 4},  // bread half 4 >= twice the fruit
        {{0, 1, 1, 3, 3, 8}, 0, 1},     // vegetable 3 >= twice the milk
        {{0, 2, 1, 3, 4, 12}, 0, 3},    // bread half 6 >= twice the vegetable
        {{0, 2, 1, 3.5f, 4, 12}, 0, 5}, // no rule holds
    };
    for (const Case& k : cases) {
        CServingVector s;
        for (int i = 0; i < 6; ++i)
            s[i] = k.s[static_cast<std::size_t>(i)];
        EXPECT_EQ(MostLackingGroup(s, k.fat), k.group) << "case with bread " << k.s[5] << " fat " << k.fat;
    }
    CServingVector s;
    // Zero fruit against zero meat counts as lacking, because equal servings are enough; 1.5
    // against 1 is not.
    EXPECT_TRUE(FruitLacking(s));
    s[kFruitGroup] = 1.5f;
    s[kMeatGroup] = 1.0f;
    EXPECT_FALSE(FruitLacking(s));
}

// Zero selects the wording without a number in the menu item and the message, but the pane shows
// it as a plain 0.
TEST(MenuGenerator, TextsFollowTheTarget) {
    EXPECT_EQ(GenerateMenuItemText(0), "&Generate a random menu!");
    EXPECT_EQ(GenerateMenuItemText(1500), "&Generate a 1500-Calorie menu!");
    EXPECT_EQ(MenuStatusMessage(0), "Generating a random well-balanced menu...");
    EXPECT_EQ(MenuStatusMessage(2400), "Generating a 2400-calorie menu...");
    EXPECT_EQ(MenuStatusPane(0), "0");
    EXPECT_EQ(MenuStatusPane(2400), "2400");
}

TEST(CalorieOptions, OpensInRangeAndStoresOnlyValidTargets) {
    TempDir dir;
    CSettingsStore settings(dir / "ZEL.INI");
    EXPECT_EQ(ReadMenuCalorieTarget(settings), 0);
    // The reader returns 0 for an absent target while the dialog needs a value it would accept, so
    // it opens at its lower limit.
    EXPECT_EQ(CCalorieOptionsModel(settings).Calories(), 800) << "an absent target opens at 800";

    // The same dialog is used for all inputs, so a refused one must leave nothing behind that
    // affects the next. Whole numbers just outside the range get the range message; text that is
    // no number, a negative and the far too large 99999 get the integer message.
    CCalorieOptionsModel dialog(settings);
    struct Case {
        const char* text;
        const char* message;
    };
    for (Case k : {Case{"3001", "Please enter an integer between 800 and 3000."},
                   Case{"799", "Please enter an integer between 800 and 3000."},
                   Case{"0", "Please enter an integer between 800 and 3000."},
                   Case{"99999", "Please enter an integer."}, Case{"abc", "Please enter an integer."},
                   Case{"-900", "Please enter an integer."}, Case{"", "Please enter an integer."},
                   Case{"12a", "Please enter an integer."},
                   Case{"4294968296", "Please enter an integer."}}) { // 2^32 + 1000 must not wrap
        auto r = dialog.Ok(k.text);
        EXPECT_FALSE(r.accepted) << k.text;
        EXPECT_EQ(r.message, std::string(k.message) + "\n\nField: Calories") << k.text;
        // Read back after every refusal, since a stored but rejected value would steer the next
        // menu.
        EXPECT_EQ(ReadMenuCalorieTarget(settings), 0) << "nothing stored for " << k.text;
    }
    auto r = dialog.Ok("800");
    EXPECT_TRUE(r.accepted && r.stored);
    EXPECT_EQ(r.calories, 800);
    EXPECT_EQ(GenerateMenuItemText(ReadMenuCalorieTarget(settings)), "&Generate a 800-Calorie menu!");
    EXPECT_EQ(dialog.Ok("0001000").calories, 1000) << "leading zeros are still a whole number";
    EXPECT_TRUE(dialog.Ok(" 3000 ").accepted);
    // Surrounding blanks are accepted but not stored; the setting holds the number alone.
    EXPECT_EQ(settings.GetSettingText("Options", "Mascot calories", ""), "3000");

    // Written past the dialog's check, as a hand-edited settings file could be. The dialog brings
    // the value back to its upper limit when it opens.
    settings.WriteSettingInt("Options", "Mascot calories", 5000);
    EXPECT_EQ(CCalorieOptionsModel(settings).Calories(), 3000);
}

} // namespace
} // namespace zel::test
