/*
 * Builds a one-day menu by drawing foods at random from numbered pick lists and adding them to the
 * view's day until the calorie target is nearly met. GenerateMenu starts a CMenuRun, which clears
 * the day, fills the three main meals, then the snacks, and then tops up whichever group the day
 * lacks most. The steps read running totals back from the view, so earlier picks shape later ones,
 * and the order of the draws decides the menu. The remaining functions supply the stored target,
 * the menu and status texts, and the checks behind the calorie dialog.
 */
#include "core/pyramid/MenuGenerator.h"

#include "core/common/DialogUpdate.h"
#include "core/common/Random.h"
#include "core/common/Settings.h"
#include "core/fooddb/FoodLookup.h"
#include "core/pyramid/PyramidAnalysis.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace zel {

namespace {

// The pick lists: numbered lists of built-in foods, each kept in its own order.
// bacon
constexpr std::uint16_t kList0[] = {76};
// bagels
constexpr std::uint16_t kList1[] = {320, 321};
// beef cuts
constexpr std::uint16_t kList4[] = {57, 59, 60, 61, 62};
// beef dishes
constexpr std::uint16_t kList5[] = {220, 221, 209, 190, 191, 192, 193, 194, 195, 196, 197, 198, 305};
// beef steaks and cuts
constexpr std::uint16_t kList6[] = {55, 56, 57, 59, 60, 61, 62};
// grapes
constexpr std::uint16_t kList7[] = {454};
// breads
constexpr std::uint16_t kList8[] = {323, 324, 325, 326, 327, 328, 331, 332, 334, 335, 336, 337};
// rolls, toaster muffin, croissant
constexpr std::uint16_t kList9[] = {351, 348, 352, 339};
// burritos
constexpr std::uint16_t kList10[] = {277, 278};
// burrito with pork and beans
constexpr std::uint16_t kList11[] = {278};
// cakes
constexpr std::uint16_t kList13[] = {353, 354, 356, 357, 358, 359, 360, 361, 365, 367, 369, 370};
// oat cereals, cooked
constexpr std::uint16_t kList15[] = {418, 419, 420};
// cheeses
constexpr std::uint16_t kList17[] = {26, 28};
// chicken
constexpr std::uint16_t kList19[] = {88, 89, 91, 92, 94, 95, 96, 98, 99, 101, 102, 103, 105};
// chicken or turkey dishes
constexpr std::uint16_t kList20[] = {200, 201, 202, 203, 204, 205, 206, 207, 208};
// chocolate milk
constexpr std::uint16_t kList22[] = {16};
// orange, tangelo
constexpr std::uint16_t kList23[] = {459, 469};
// coffees
constexpr std::uint16_t kList24[] = {615, 617, 613, 614, 616};
// cold cereals
constexpr std::uint16_t kList25[] = {427, 429, 431, 432, 433, 435, 438, 439, 440, 441, 442};
// cottage cheese
constexpr std::uint16_t kList27[] = {31};
// crackers
constexpr std::uint16_t kList28[] = {402, 403, 404, 405, 406};
// dinner rolls
constexpr std::uint16_t kList30[] = {347, 350, 351, 348};
// doughnut, fritter, crispa
constexpr std::uint16_t kList31[] = {371, 374, 375};
// duck, game hen
constexpr std::uint16_t kList32[] = {112, 113};
// eggs
constexpr std::uint16_t kList33[] = {46, 47, 49, 50, 51};
// fish
constexpr std::uint16_t kList35[] = {133, 135, 137, 138, 140, 142, 143, 144, 146, 147, 148, 150,
                                     151, 152, 153, 154, 157, 158, 159, 160, 161, 162, 163};
// fish and seafood dishes
constexpr std::uint16_t kList36[] = {228, 226, 210, 211, 212};
// frankfurters
constexpr std::uint16_t kList38[] = {121, 178};
// chicken frankfurter
constexpr std::uint16_t kList39[] = {121};
// grapes, tangelo
constexpr std::uint16_t kList41[] = {454, 469};
// tangelo
constexpr std::uint16_t kList42[] = {469};
// orange, tangelo
constexpr std::uint16_t kList44[] = {459, 469};
// tangelo
constexpr std::uint16_t kList45[] = {469};
// English muffin, bagel
constexpr std::uint16_t kList47[] = {343, 320};
// ham
constexpr std::uint16_t kList48[] = {74, 75};
// burgers
constexpr std::uint16_t kList49[] = {173, 174, 176, 177};
// quarter-pound cheeseburger
constexpr std::uint16_t kList50[] = {173};
// smaller burgers
constexpr std::uint16_t kList51[] = {174, 175, 176};
// ice cream
constexpr std::uint16_t kList52[] = {22, 19};
// ice cream, sundae cone
constexpr std::uint16_t kList53[] = {19, 21, 22};
// juices and nectars
constexpr std::uint16_t kList55[] = {470, 471, 472, 473, 475, 476, 478};
// lamb
constexpr std::uint16_t kList56[] = {77, 78, 79};
// lamb stew
constexpr std::uint16_t kList57[] = {217};
// lasagna
constexpr std::uint16_t kList58[] = {287, 288};
// liver
constexpr std::uint16_t kList59[] = {218, 115, 116, 117};
// shellfish
constexpr std::uint16_t kList60[] = {169, 170, 171};
// meat and lobster salads
constexpr std::uint16_t kList61[] = {216, 219};
// tacos, enchiladas
constexpr std::uint16_t kList65[] = {302, 283, 284};
// milk
constexpr std::uint16_t kList66[] = {0};
// milk, yogurt, cheese
constexpr std::uint16_t kList67[] = {0, 7, 26};
// grapes, tangelo
constexpr std::uint16_t kList70[] = {454, 469};
// muffins
constexpr std::uint16_t kList71[] = {341, 342, 343, 344, 345, 346};
// egg noodles
constexpr std::uint16_t kList72[] = {417};
// peanuts
constexpr std::uint16_t kList73[] = {503};
// pancake, waffle
constexpr std::uint16_t kList76[] = {407, 411};
// macaroni
constexpr std::uint16_t kList77[] = {415};
// pies
constexpr std::uint16_t kList81[] = {377, 379, 382, 386, 388};
// pizzas
constexpr std::uint16_t kList82[] = {179, 181};
// popcorn and rice cakes
constexpr std::uint16_t kList83[] = {408, 409, 410};
// pork
constexpr std::uint16_t kList84[] = {64, 65, 66, 67, 68, 69, 70, 71, 72};
// pork dishes
constexpr std::uint16_t kList85[] = {223, 224, 199, 214};
// potatoes
constexpr std::uint16_t kList86[] = {563, 564, 565, 566, 567, 568, 569};
// pudding
constexpr std::uint16_t kList88[] = {42};
// omelets
constexpr std::uint16_t kList89[] = {49, 50};
// rice
constexpr std::uint16_t kList90[] = {421, 422, 423};
// rice dishes
constexpr std::uint16_t kList91[] = {285, 298, 300};
// salads
constexpr std::uint16_t kList92[] = {216, 485, 484};
// sandwiches
constexpr std::uint16_t kList94[] = {37, 281, 502, 182, 183, 184, 185, 186, 188, 189};
// sandwiches without sardine
constexpr std::uint16_t kList95[] = {37, 281, 502, 182, 183, 184, 185, 186, 189};
// crayfish
constexpr std::uint16_t kList98[] = {168};
// shrimp
constexpr std::uint16_t kList99[] = {172};
// shrimp and other main dishes
constexpr std::uint16_t kList100[] = {229, 230, 231, 235, 236, 237, 238};
// soft drinks
constexpr std::uint16_t kList101[] = {623, 626, 627, 629, 631, 632};
// soups
constexpr std::uint16_t kList102[] = {48, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 317, 318};
// vermicelli, spaghetti
constexpr std::uint16_t kList104[] = {424, 299};
// pasta dishes
constexpr std::uint16_t kList105[] = {289, 290, 299};
// strudel, turnover
constexpr std::uint16_t kList106[] = {390, 391};
// teas
constexpr std::uint16_t kList109[] = {618, 619, 620, 621};
// tomato dishes
constexpr std::uint16_t kList110[] = {269, 270};
// turkey
constexpr std::uint16_t kList111[] = {108, 109, 110, 107};
// turnip greens
constexpr std::uint16_t kList112[] = {556};
// veal
constexpr std::uint16_t kList113[] = {80, 81, 82};
// veal and venison stews
constexpr std::uint16_t kList114[] = {239, 240};
// vegetables
constexpr std::uint16_t kList115[] = {273, 276, 274, 275, 506, 507, 508, 510, 511, 512, 513, 514, 515, 516,
                                      520, 521, 522, 523, 524, 525, 527, 528, 529, 530, 531, 534, 535, 536,
                                      537, 538, 539, 540, 541, 542, 545, 548, 550, 551, 553, 556};
// mixed salad greens
constexpr std::uint16_t kList117[] = {256};
// water chestnut
constexpr std::uint16_t kList118[] = {557};
// broccoli
constexpr std::uint16_t kList119[] = {514};
// carrots
constexpr std::uint16_t kList120[] = {519};
// venison
constexpr std::uint16_t kList122[] = {86};
// carbonated water
constexpr std::uint16_t kList123[] = {622};
// plain yogurt
constexpr std::uint16_t kList125[] = {7};
// frozen yogurt
constexpr std::uint16_t kList126[] = {5, 6};

struct PickList {
    int key;
    std::span<const std::uint16_t> foods;
};
// The numbers have gaps (1 is followed by 4), so MenuPickList searches by key instead of indexing
// by position. A list number used in a meal method needs a row here: AddPick would otherwise get
// an empty span and take a remainder by zero.
constexpr PickList kPickLists[] = {
    {0, kList0},     {1, kList1},     {4, kList4},     {5, kList5},     {6, kList6},     {7, kList7},
    {8, kList8},     {9, kList9},     {10, kList10},   {11, kList11},   {13, kList13},   {15, kList15},
    {17, kList17},   {19, kList19},   {20, kList20},   {22, kList22},   {23, kList23},   {24, kList24},
    {25, kList25},   {27, kList27},   {28, kList28},   {30, kList30},   {31, kList31},   {32, kList32},
    {33, kList33},   {35, kList35},   {36, kList36},   {38, kList38},   {39, kList39},   {41, kList41},
    {42, kList42},   {44, kList44},   {45, kList45},   {47, kList47},   {48, kList48},   {49, kList49},
    {50, kList50},   {51, kList51},   {52, kList52},   {53, kList53},   {55, kList55},   {56, kList56},
    {57, kList57},   {58, kList58},   {59, kList59},   {60, kList60},   {61, kList61},   {65, kList65},
    {66, kList66},   {67, kList67},   {70, kList70},   {71, kList71},   {72, kList72},   {73, kList73},
    {76, kList76},   {77, kList77},   {81, kList81},   {82, kList82},   {83, kList83},   {84, kList84},
    {85, kList85},   {86, kList86},   {88, kList88},   {89, kList89},   {90, kList90},   {91, kList91},
    {92, kList92},   {94, kList94},   {95, kList95},   {98, kList98},   {99, kList99},   {100, kList100},
    {101, kList101}, {102, kList102}, {104, kList104}, {105, kList105}, {106, kList106}, {109, kList109},
    {110, kList110}, {111, kList111}, {112, kList112}, {113, kList113}, {114, kList114}, {115, kList115},
    {117, kList117}, {118, kList118}, {119, kList119}, {120, kList120}, {122, kList122}, {123, kList123},
    {125, kList125}, {126, kList126},

};

// Top-up phase ends after this many picks in a row that left the remaining calories unchanged:
// a run of foods too small to carry a whole calorie must not loop forever.
constexpr int kMaxIdleTopUps = 1000;

// State of one generation run. FillMeal sets the budget and the selected meal together, and the
// MealBelow tests rely on both, so Breakfast, Lunch and Dinner are to be entered through FillMeal.
class CMenuRun {
public:
    CMenuRun(CDietViewLogic& view, CRandom& rng) : m_view(view), m_rng(rng) {}

    CMenuResult Run(std::uint16_t configuredTarget) {
        m_target = configuredTarget > 0 ? configuredTarget : m_rng.Next() % 200 + 1400;
        m_level = MenuPortionLevel(m_target);
        m_changes.focus = ViewFocus::kMealBox;
        // The day has to be empty before the first pick, since Remaining() subtracts the whole
        // day's energy from the target.
        m_changes |= m_view.ClearDay();

        FillMeal(kBreakfast);
        FillMeal(kLunch);
        FillMeal(kDinner);
        // The snacks are taken out of day order, and the loop ends once 10 calories or less are
        // left, so the morning snack is the first to go without.
        for (int snack : {kAfternoonSnack, kEveningSnack, kMorningSnack}) {
            if (Remaining() <= 10)
                break;
            FillMeal(snack);
        }

        // Counts the top-ups in a row that did not lower the remaining calories; one that does
        // sets it back to 0. A target of 1500 with 1495 reached skips the loop, because up to 10
        // calories may stay open.
        int idle = 0;
        while (Remaining() > 10 && idle < kMaxIdleTopUps) {
            std::int32_t before = Remaining();
            TopUp();
            idle = Remaining() < before ? 0 : idle + 1;
        }

        CMenuResult result;
        result.target = m_target;
        result.level = m_level;
        // The remainder 0, 1 or 2 becomes meal 0, 2 or 4. This draw comes after the food draws;
        // moving it forward would shift the number sequence and change the menu for a given seed.
        result.selectedMeal = (m_rng.Next() % 3) * 2;
        SelectMeal(result.selectedMeal);
        result.changes = m_changes;
        result.changes.focus = ViewFocus::kMealBox;
        return result;
    }

private:
    // Can go below 0: a food portion of 20 calories or less is added uncut even when fewer
    // calories remain.
    std::int32_t Remaining() const { return m_target - m_view.DayTotal()[kEnergy]; }
    // Compares the selected meal's energy with a share of its budget, in whole calories. With a
    // target of 1500, meal 2 has a budget of 450, so MealBelow(30) holds at 134 calories and fails
    // at 135.
    bool MealBelow(std::int32_t percent) const {
        return m_view.CurrentMealTotal()[kEnergy] < m_budget * percent / 100;
    }
    // One of the listed values, by one draw.
    int OneOf(std::initializer_list<int> choices) {
        // The list must not be empty. A value listed twice has twice the chance, as 7 has in
        // Breakfast().
        return choices.begin()[static_cast<std::size_t>(m_rng.Next()) % choices.size()];
    }
    void SelectMeal(int meal) { m_changes |= m_view.SelectMeal(meal); }

    // Draws one food from the list and adds it in a portion cut to fit the day's remaining
    // calories. Once nothing remains it returns before drawing, though a OneOf in the argument has
    // already used up its number.
    void AddPick(int list) {
        std::int32_t remaining = Remaining();
        if (remaining <= 0)
            return;
        auto foods = MenuPickList(list);
        std::uint16_t food = foods[static_cast<std::size_t>(m_rng.Next()) % foods.size()];
        m_changes |= m_view.AddFoodToMeal(food, MenuPortion(food, m_level, remaining));
    }

    void FillMeal(int meal) {
        // Multiplying before dividing keeps the share exact to the calorie: for meal 0 and a
        // target of 1550, 20 * 1550 / 100 is 310.
        m_budget = MenuMealShare[meal] * m_target / 100;
        // The meal must be selected before its picks, since MealBelow reads the total of the
        // view's current meal.
        SelectMeal(meal);
        switch (meal) {
        case kBreakfast:
            Breakfast();
            break;
        case kLunch:
            Lunch();
            break;
        case kDinner:
            Dinner();
            break;
        default:
            Snack();
            break;
        }
    }

    // The main pick steers the rest: cold cereal (25) gets milk from list 66, other mains a yogurt
    // or cheese list, and both eggs (33) and cereal bring bread. Bacon joins eggs only while the
    // meal is under half its budget.
    void Breakfast() {
        int main = OneOf({33, 25, 71, 1, 76, 31, 15});
        AddPick(main);
        if (main == 25)
            AddPick(66);
        else
            AddPick(OneOf({125, 17, 27}));
        if (main == 33 || main == 25)
            AddPick(8);
        if (main == 33 && MealBelow(50))
            AddPick(0);
        // Below 1400 calories list 45 is picked without looking at how full the meal is; from 1400
        // up, fruit or juice needs a meal under 70 per cent of its budget.
        if (m_target < 1400)
            AddPick(45);
        else if (MealBelow(70))
            AddPick(OneOf({23, 55, 7, 42, 7}));
        if (MealBelow(50))
            AddPick(OneOf({9, 106}));
        AddPick(OneOf({109, 24}));
    }

    void Lunch() {
        const int L = m_level;
        // Each level has 11 entries, but some repeat: at levels 0 and 1 list 95 fills both the
        // first and the ninth place, so it comes up in 2 of 11 draws.
        int main = OneOf({L >= 2 ? 94 : 95,
                          L == 3   ? 50
                          : L == 2 ? 49
                                   : 51,
                          L >= 2 ? 5 : 20, L >= 2 ? 38 : 39, L == 0 ? 11 : 10, L == 0 ? 61 : 58, 82, 48,
                          L == 3 ? 89 : 95, 65, 105});
        AddPick(main);
        if (MealBelow(30))
            AddPick(102);
        if (MealBelow(70) && main != 94 && main != 95 && main != 49 && main != 51)
            AddPick(OneOf({8, 30}));
        if (MealBelow(80))
            AddPick(OneOf({92, 119}));
        // Below level 2 pies and cakes give way to fruit: the entries become 41, 88, 7, 41, 41 and
        // 52, so list 41 has three chances in six.
        if (MealBelow(80))
            AddPick(OneOf({41, 88, L >= 2 ? 81 : 7, L >= 2 ? 70 : 41, L >= 2 ? 13 : 41, L >= 2 ? 53 : 52}));
        // The lacking group is worked out anew, so the picks above count. Milk is added when it is
        // the group in need and the meal is under 90 per cent; otherwise the meal ends with a
        // drink from the other lists.
        if (MostLackingGroup(m_view) == 1 && MealBelow(90))
            AddPick(66);
        else
            AddPick(OneOf({109, 24, L == 3 ? 101 : 123}));
    }

    void Dinner() {
        const int L = m_level;
        // Settled before the first pick, so it looks at the calories left on entering dinner and
        // not at those left when the drink is added.
        const int drink = L >= 2 && Remaining() > 10 ? 101 : 123;
        AddPick(OneOf(
            {5, 36, 57, 60, 20, L >= 2 ? 6 : 4, 122, 56, 85, 100, 113, 84, 19, 32, 99, 98, 114, 111, 59}));
        AddPick(OneOf({90, 77, 104, 91}));
        if (MealBelow(40))
            AddPick(102);
        if (MealBelow(50) && Remaining() > 10)
            AddPick(30);
        AddPick(OneOf({115, 110}));
        if (MealBelow(60) && Remaining() > 10) {
            // The side dish and vegetables are in the totals by now, so g shows what is still
            // short. Groups other than 5 and 3 add nothing here.
            int g = MostLackingGroup(m_view);
            if (g == 5)
                AddPick(72);
            if (g == 3)
                AddPick(OneOf({86, 112}));
        }
        if (MealBelow(80) && Remaining() > 10) {
            // A fruit shortage takes precedence over dessert. Without one, level 0 draws from 7,
            // 88, 41, 41, 41 and 45, and level 3 from 7, 88, 81, 70, 13 and 52.
            if (FruitLacking(m_view))
                AddPick(41);
            else
                AddPick(
                    OneOf({7, 88, L == 3 ? 81 : 41, L >= 2 ? 70 : 41, L == 0 ? 41 : 13, L == 0 ? 45 : 52}));
        }
        AddPick(OneOf({109, 24, drink}));
    }

    // Makes one pick for the group in need, without testing the meal's budget. Fruit is tested
    // ahead of groups 1 to 3, so a day whose fruit servings do not exceed its meat servings gets
    // fruit or juice even when g names one of those groups.
    void Snack() {
        int g = MostLackingGroup(m_view);
        if (g == 5)
            AddPick(OneOf({83, 28}));
        else if (g == 4 || FruitLacking(m_view))
            AddPick(OneOf({55, 41}));
        else if (g == 1)
            AddPick(OneOf({17, 66, 22}));
        else if (g == 2)
            AddPick(73);
        else if (g == 3)
            AddPick(OneOf({120, 118}));
    }

    // Adds one food of the most lacking group and moves round the meals from call to call, with a
    // separate counter for each group. For bread the counts 0, 1, 2, 3 select meals 5, 3, 1, 5.
    // Meal budgets play no part here.
    void TopUp() {
        int g = MostLackingGroup(m_view);
        unsigned n = m_topUpCount[static_cast<std::size_t>(g - 1)]++;
        switch (g) {
        case 5:
            SelectMeal(std::array{5, 3, 1}[n % 3]);
            AddPick(47);
            break;
        case 3:
            SelectMeal(std::array{2, 4}[n % 2]);
            AddPick(117);
            break;
        case 4:
            SelectMeal(std::array{1, 3, 5, 4, 2}[n % 5]);
            AddPick(44);
            break;
        case 1: {
            int meal = std::array{2, 1, 4, 3}[n % 4];
            SelectMeal(meal);
            AddPick(meal == 1 || meal == 3 ? 126 : 67);
            break;
        }
        // Group 2 ends up here: meat is topped up from the fish list, with meals 4 and 2 taking
        // turns.
        default:
            SelectMeal(std::array{4, 2}[n % 2]);
            AddPick(35);
            break;
        }
    }

    CDietViewLogic& m_view;
    CRandom& m_rng;
    std::int32_t m_target = 0;
    int m_level = 0;
    // Calories meant for the meal last passed to FillMeal; TopUp changes the selected meal without
    // updating it.
    std::int32_t m_budget = 0;
    // Wraps as the original 16-bit counters did; only n modulo 2..5 is used.
    std::array<std::uint16_t, 5> m_topUpCount{};
    CViewChanges m_changes;
};

} // namespace

// The dialog's limits of 800 to 3000 are not applied here: a stored 500 is returned as 500.
std::uint16_t ReadMenuCalorieTarget(const CSettingsStore& settings) {
    return static_cast<std::uint16_t>(settings.GetSettingInt("Options", "Mascot calories", 0));
}

int MenuPortionLevel(std::int32_t target) {
    if (target < 1400)
        return 0;
    if (target < 2000)
        return 1;
    if (target < 2400)
        return 2;
    return 3;
}

// A fresh CMenuRun for each call starts the top-up counters at 0, so the rotation of meals does
// not carry over from an earlier menu.
CMenuResult GenerateMenu(CDietViewLogic& view, CRandom& rng, std::uint16_t configuredTarget) {
    return CMenuRun(view, rng).Run(configuredTarget);
}

std::uint16_t MenuPortion(std::uint16_t food, int level, std::int32_t remaining) {
    std::int64_t amount = GetFoodPortionWeight(food, level);
    std::int32_t energy = GetFoodEnergy(food, static_cast<std::uint16_t>(amount));
    // A portion above 20 calories shrinks in proportion: 200 g with 300 calories and 120 remaining
    // gives 200 * 120 / 300 = 80 g. The test against 20 also keeps a food without energy away from
    // the division.
    if (energy > remaining && energy > 20) {
        amount = amount * std::max<std::int32_t>(remaining, 0) / energy;
        // The division rounds down, so a small share can come to 0 g, and a negative remainder,
        // raised to 0, does so too.
        if (amount == 0)
            amount = 1;
    }
    return static_cast<std::uint16_t>(amount);
}

// Passes the servings uncorrected, because the overload it calls adds the fat itself; servings
// from GetAnalysisServings would count it twice.
int MostLackingGroup(const CDietViewLogic& view) {
    return MostLackingGroup(GetDayPyramidServings(view.Day()), view.DayTotal()[kFat]);
}

// The fat correction changes the fats group alone, so plain servings are enough for comparing
// fruit with meat.
bool FruitLacking(const CDietViewLogic& view) {
    return FruitLacking(GetDayPyramidServings(view.Day()));
}

// The first rule that holds decides, so their order matters. Example: bread 8, vegetables 3, fruit
// 2, milk 2, meat 1.5 and corrected fats 2 pass the first five rules; then h = 4 is at least 2 *
// 2, and fruit (4) is returned.
int MostLackingGroup(CServingVector s, std::int32_t fatGrams) {
    s = CorrectForFat(s, fatGrams);
    const float milk = s[kMilkGroup], meat = s[kMeatGroup], vegetable = s[kVegetableGroup];
    const float fruit = s[kFruitGroup], fats = s[kFatsSweets];
    // Bread is compared at half its servings, so 6 servings weigh the same as 3 of another group.
    const float h = s[kBreadGroup] / 2;
    // Ties count as lacking, so an empty day, with 0 on both sides, yields 5.
    if (h <= fruit || h <= vegetable || h <= milk || h <= meat)
        return 5;
    if (vegetable <= milk)
        return 3;
    if (fruit <= meat)
        return 4;
    if (milk <= fats / 2)
        return 1;
    if (meat <= fats / 2)
        return 2;
    // The minimum rules are met from here on; the next three look for a group that has half or
    // less of the one it is compared with.
    if (h >= 2 * fruit)
        return 4;
    if (vegetable >= 2 * milk)
        return 1;
    if (h >= 2 * vegetable)
        return 3;
    return 5;
}

bool FruitLacking(const CServingVector& s) {
    return s[kFruitGroup] <= s[kMeatGroup];
}

std::span<const std::uint16_t> MenuPickList(int k) {
    for (const PickList& list : kPickLists)
        if (list.key == k)
            return list.foods;
    return {};
}

std::string GenerateMenuItemText(std::uint16_t target) {
    return "&Generate a " + (target == 0 ? std::string("random") : std::to_string(target) + "-Calorie") +
           " menu!";
}

std::string MenuStatusMessage(std::uint16_t target) {
    return target > 0 ? "Generating a " + std::to_string(target) + "-calorie menu..."
                      : std::string("Generating a random well-balanced menu...");
}

// Unlike the two texts above, this one has no wording for a random target: 0 is shown as the digit
// 0.
std::string MenuStatusPane(std::uint16_t target) {
    return std::to_string(target);
}

CCalorieOptionsModel::CCalorieOptionsModel(CSettingsStore& settings)
    : m_settings(settings), m_calories(ReadMenuCalorieTarget(settings)) {
    // The limits apply to the dialog's copy and are not written back. A stored 0 therefore opens
    // as 800, and the settings keep their value until Ok() accepts a new one.
    if (m_calories < MENU_CALORIES_MIN)
        m_calories = MENU_CALORIES_MIN;
    if (m_calories > MENU_CALORIES_MAX)
        m_calories = MENU_CALORIES_MAX;
}

// Checks in two stages: first for a whole number of at most 65535, then for the calorie range. So
// 70000 is answered with the plain integer message and 5000 with the one that names the limits. A
// refused text leaves the model and the settings as they were.
CCalorieOptionsModel::OkResult CCalorieOptionsModel::Ok(std::string_view fieldText) {
    OkResult result;
    std::size_t begin = fieldText.find_first_not_of(' ');
    std::size_t end = fieldText.find_last_not_of(' ');
    // Text of spaces alone gives npos, for which substr would throw; it becomes an empty view
    // instead and is refused as no number.
    std::string_view digits =
        begin == std::string_view::npos ? std::string_view{} : fieldText.substr(begin, end - begin + 1);
    // Leading zeros count for nothing; the value saturates so long digit strings cannot wrap.
    std::uint32_t value = 0;
    bool number = !digits.empty();
    for (char ch : digits) {
        // Signs, decimal points, tabs and inner spaces fail this test, so "-900" and "1 500" are
        // refused.
        if (ch < '0' || ch > '9') {
            number = false;
            break;
        }
        // The cap is one above the accepted 65535, so it marks a number that is too large, and the
        // next step reaches at most 655369, well inside 32 bits.
        value = std::min<std::uint32_t>(value * 10 + static_cast<std::uint32_t>(ch - '0'), 65536);
    }
    if (!number || value > 65535) {
        result.message = CDialogUpdate::RefusalText("Please enter an integer.", "Calories");
        return result;
    }
    if (value < MENU_CALORIES_MIN || value > MENU_CALORIES_MAX) {
        result.message = CDialogUpdate::RefusalText("Please enter an integer between " +
                                                        std::to_string(MENU_CALORIES_MIN) + " and " +
                                                        std::to_string(MENU_CALORIES_MAX) + ".",
                                                    "Calories");
        return result;
    }
    m_calories = static_cast<std::uint16_t>(value);
    result.accepted = true;
    result.calories = m_calories;
    // The model takes the new value even when the write fails, so accepted and stored are reported
    // apart. The number is written anew from value: "01500" is stored as "1500".
    result.stored = m_settings.WriteSettingText("Options", "Mascot calories", std::to_string(value));
    return result;
}

} // namespace zel
