/*
 * Checks the quick-amount menus, which turn a command id into a weight in grams for the food
 * selected in a meal. The first two tests call the conversion and the menu builder directly. The
 * later ones go through CDietViewLogic, where a choice reweighs the day's entry and a mouse
 * button's menu follows options shared with the settings dialog.
 */
#include "ViewFixture.h"

#include "core/fooddb/FoodLookup.h"

namespace zel::test {
namespace {

// Looks the id up by the factor's text, so the cases below do not depend on its position in the
// table. An unknown text records a failure and yields 0, which is no quick-amount command.
unsigned ServingId(const char* text) {
    for (int i = 0; i < SERVING_FACTOR_COUNT; ++i)
        if (std::string(ServingFactorTexts[static_cast<std::size_t>(i)]) == text)
            return ID_SERVING_FIRST + static_cast<unsigned>(i);
    ADD_FAILURE() << text;
    return 0;
}

TEST(QuickAmount, ChoicesBecomeGrams) {
    struct Case {
        unsigned id;
        std::uint16_t food;
        std::uint16_t grams;
    };
    // Weights are truncated, not rounded: .33 of 244 g is 80.52 and gives 80, .5 of 5 g gives 2,
    // and 8 oz. is about 226.8 g and gives 226.
    const Case cases[] = {
        {ServingId(".33"), 0, 80},   {ServingId("5"), 0, 1220},   {ServingId("1"), 0, 244},
        {ServingId(".1"), 400, 1}, // 0.1 of a 5 g cookie truncates to 0 and becomes 1 g
        {ServingId(".2"), 400, 1},   {ServingId(".5"), 400, 2},   {ID_OUNCE_BASE + 1, 0, 28},
        {ID_OUNCE_BASE + 3, 0, 85},  {ID_OUNCE_BASE + 8, 0, 226}, {ID_GRAM_FIRST, 0, 10},
        {ID_GRAM_FIRST + 9, 0, 500},
    };
    for (const Case& k : cases)
        EXPECT_EQ(QuickAmountGrams(k.id, k.food), std::optional<std::uint16_t>(k.grams)) << k.id;
    // Apart from 0, these ids sit at the edges of the ranges. Ounce commands start at
    // ID_OUNCE_BASE + 1, so the base itself must be refused.
    for (unsigned id : {0u, ID_SERVING_FIRST - 1, ID_OUNCE_BASE, ID_OUNCE_BASE + 9, ID_GRAM_FIRST + 10}) {
        EXPECT_FALSE(QuickAmountGrams(id, 0)) << id;
        EXPECT_FALSE(IsQuickAmountCommand(id)) << id;
    }
}

TEST(QuickAmount, TheThreeMenus) {
    auto serving = AmountMenuItems(kMouseServing);
    ASSERT_EQ(serving.size(), 13u);
    EXPECT_EQ(serving[3].text, ".33");
    EXPECT_EQ(serving[3].id, 32798u);
    EXPECT_EQ(serving[12].text, " units");
    EXPECT_EQ(serving[12].id, 0u) << "the last item does nothing";

    auto ounces = AmountMenuItems(kMouseOunce);
    ASSERT_EQ(ounces.size(), 8u);
    EXPECT_EQ(ounces[0].text, "1 oz.");
    EXPECT_EQ(ounces[0].id, 32815u);
    EXPECT_EQ(ounces[7].id, 32822u);

    auto grams = AmountMenuItems(kMouseGram);
    ASSERT_EQ(grams.size(), 10u);
    EXPECT_EQ(grams[0].text, "10 g");
    EXPECT_EQ(grams[9].text, "500 g");
    EXPECT_EQ(grams[9].id, 32834u);

    EXPECT_TRUE(AmountMenuItems(kMouseOff).empty());
    // Ties the menus to the command check: an item with an id must be accepted as a command, and
    // one with id 0 must not.
    for (const auto& items : {serving, ounces, grams})
        for (const auto& item : items)
            EXPECT_EQ(item.id != 0, IsQuickAmountCommand(item.id)) << item.text;
}

TEST(QuickAmount, AChoiceReweighsTheSelectedEntry) {
    ViewWorld world;
    CDay day;
    CDietViewLogic view(day, world.Services());
    view.AddFoodToMeal(CDietViewLogic::kFromFoodList, 0); // a cup of milk, 244 g
    CViewChanges c = view.ApplyQuickAmount(ServingId(".33"));
    EXPECT_TRUE(c.modified && c.amountField && c.foodColumn && c.mealColumn && c.dayColumn && c.goalColumn);
    EXPECT_EQ(day.Meal(kBreakfast)[0].amount, 80);
    EXPECT_EQ(view.AmountText(), "80g");
    // The weight comes from the command alone, so 3 oz. gives 85 g regardless of the 80 g set
    // before.
    view.ApplyQuickAmount(ID_OUNCE_BASE + 3);
    EXPECT_EQ(day.Meal(kBreakfast)[0].amount, 85);
    EXPECT_FALSE(view.ApplyQuickAmount(0).Any()) << "the \" units\" item";
    EXPECT_EQ(day.Meal(kBreakfast)[0].amount, 85);
    ExpectTotalsMatchDay(view);
}

TEST(QuickAmount, ButtonsReadTheirOptionsWhenAViewStarts) {
    ViewWorld world;
    CDay day;
    EXPECT_EQ(world.mouseOptions.Kind(kLeftButton), kMouseOff) << "off until a view is initialised";
    CDietViewLogic view(day, world.Services());
    EXPECT_EQ(view.AmountMenu(kLeftButton).size(), 13u);
    EXPECT_EQ(view.AmountMenu(kRightButton).size(), 8u);

    // The model holds its own choices until Ok writes them to the settings and to the shared
    // options, from which the open view takes its menus.
    CMouseOptionDialogModel dialog(world.settings);
    EXPECT_EQ(dialog.Kind(kLeftButton), kMouseServing);
    EXPECT_EQ(dialog.Kind(kRightButton), kMouseOunce);
    dialog.SetKind(kLeftButton, kMouseOff);
    dialog.SetKind(kRightButton, kMouseGram);
    EXPECT_EQ(view.AmountMenu(kRightButton).size(), 8u) << "nothing changes before OK";
    EXPECT_TRUE(dialog.Ok(world.mouseOptions));
    EXPECT_TRUE(view.AmountMenu(kLeftButton).empty()) << "every window at once";
    EXPECT_EQ(view.AmountMenu(kRightButton).size(), 10u);
    // The fallbacks 1 and 2 differ from the expected 0 and 3, so a key that was not written fails
    // here.
    EXPECT_EQ(world.settings.GetSettingInt("Mouse Option", "Left", 1), 0);
    EXPECT_EQ(world.settings.GetSettingInt("Mouse Option", "Right", 2), 3);

    world.settings.WriteSettingInt("Mouse Option", "Left", 7);
    EXPECT_EQ(CMouseOptionDialogModel(world.settings).Kind(kLeftButton), kMouseOff)
        << "an unknown kind is Off";
}

} // namespace
} // namespace zel::test
