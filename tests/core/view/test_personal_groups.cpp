/*
 * Checks the commands that hide foods and sort them into personal groups, along with the dialog
 * that renames and empties the groups. Both facts are bits in a food's attribute word, held in the
 * database that commands, view and dialog share. A command changes the bits of the selected,
 * listed or meal foods, or fills the view's food list from them, while the matching item function
 * gives the menu text and whether it is enabled. Groups are numbered from 1, but the dialog's
 * Names() and Counts() are indexed from 0.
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
constexpr std::uint16_t kFood5 = 5;
constexpr std::uint16_t kPersonal700 = 700;

// Line j becomes food 643 + j, so 60 lines give the ids 643 to 702.
std::string PersonalLines(int count) {
    std::string text;
    for (int j = 0; j < count; ++j)
        text += "\"Recipe " + std::to_string(j) + " [1 plate]\", 100, 100, 1, 1, 1, 0\n";
    return text;
}

bool Lists(const CDietViewLogic& view, const std::string& row) {
    const auto& rows = view.FoodListRows();
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

class PersonalGroups : public ::testing::Test {
protected:
    ViewWorld world;
    CDay day;
    CPersonalFoodFile personal{world.dir.Write("userfood.txt", PersonalLines(60))};
    ScopedPersonalFoodFile scope{&personal};
    // The order of the members matters: the personal file is written and installed before the view
    // opens, and the commands need a finished view.
    CDietViewLogic view{day, world.Services()};
    CFoodListCommands commands{view, world.attributes, world.settings};
};

TEST_F(PersonalGroups, HidingTakesTheRowOutAndShowAllHiddenListsItUntilUnhidden) {
    const std::string milk = GetFoodName(kMilk);
    EXPECT_EQ(commands.ShowHiddenItem().text, "Show all hi&dden foods (0 items).");
    EXPECT_FALSE(commands.ShowHiddenItem().enabled);
    ASSERT_EQ(view.SelectedFoodRow(), 0);
    const std::size_t listed = view.FoodListRows().size();

    CViewChanges c = commands.HideSelected();
    EXPECT_TRUE(c.foodListRows);
    EXPECT_EQ(c.focus, ViewFocus::kEatButton);
    // Hiding takes the row out of the displayed list and leaves no row selected. Selecting the
    // group again below refills the list and shows that the food is skipped there too.
    EXPECT_EQ(view.FoodListRows().size(), listed - 1);
    EXPECT_FALSE(Lists(view, milk));
    EXPECT_EQ(view.SelectedFoodRow(), -1);
    view.SelectGroup(0);
    EXPECT_FALSE(Lists(view, milk)) << "the group no longer lists it";
    EXPECT_EQ(commands.ShowHiddenItem().text, "Show all hi&dden foods (1 item).");
    EXPECT_TRUE(commands.ShowHiddenItem().enabled);

    commands.ShowHiddenFoods();
    EXPECT_EQ(view.FoodListRows(), std::vector<std::string>{milk});
    EXPECT_EQ(view.SelectedFoodRow(), -1);
    // The list of hidden foods opens without a selection, so a row has to be chosen before Unhide
    // has a food to work on.
    view.SelectFoodRow(0);
    EXPECT_FALSE(commands.HideSelectedItem().enabled);
    EXPECT_TRUE(commands.UnhideSelectedItem().enabled);
    commands.UnhideSelected();
    EXPECT_TRUE(view.FoodListRows().empty());
    // Refilling the group selects its first row, which is milk again.
    view.SelectGroup(0);
    EXPECT_TRUE(Lists(view, milk));
    EXPECT_FALSE(commands.UnhideSelectedItem().enabled) << "milk is selected and not hidden";
}

TEST_F(PersonalGroups, HideAndUnhideItemTexts) {
    const std::string shortRow = "0;Milk [1 cup]";
    // 35 characters after the semicolon is the longest name shown whole. The next row has 36 and
    // is cut to 32 plus three dots, 35 again.
    const std::string exactly35 = "7;" + std::string(35, 'a');
    const std::string longRow = "643;" + std::string(30, 'b') + "cdefgh";
    const std::string noFood = "4643;Beyond the attribute words";
    struct Case {
        bool hide;
        const std::string* row;
        std::string text;
    };
    // A null row stands for no selection. A food whose id lies beyond the attribute words can be
    // neither hidden nor unhidden, and its text leaves out the name.
    const Case cases[] = {
        {true, nullptr, "&Hide: No food selected!"},
        {false, nullptr, "&Unhide: No food selected!"},
        {true, &shortRow, "&Hide: Milk [1 cup]"},
        {false, &exactly35, "&Unhide: " + std::string(35, 'a')},
        {true, &longRow, "&Hide: " + std::string(30, 'b') + "cd..."},
        {true, &noFood, "Cannot &Hide: "},
        {false, &noFood, "Cannot &Unhide: "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HideItemText(c.hide, c.row), c.text);

    view.SetFoodList({noFood}, 0);
    EXPECT_FALSE(commands.HideSelectedItem().enabled);
    EXPECT_FALSE(commands.HideSelected().Any());
    EXPECT_EQ(view.FoodListRows().size(), 1u);
}

TEST_F(PersonalGroups, CutNamesNeverSplitACharacter) {
    std::string name;
    // Each é takes two bytes, so the name has 36 characters in 72 bytes. The limit counts
    // characters: 32 of them are kept, which is 64 bytes.
    for (int i = 0; i < 36; ++i)
        name += "\xC3\xA9"; // é
    const std::string row = "643;" + name;
    EXPECT_EQ(HideItemText(true, &row), "&Hide: " + name.substr(0, 64) + "...");
}

TEST_F(PersonalGroups, AddAndDeleteItemsFollowTheSelectedFoodsGroups) {
    world.attributes.TestAttribute(kMilk, PersonalGroupBit(3), kAttrSet);
    EXPECT_FALSE(commands.AddFoodToGroupItem(3).enabled);
    EXPECT_TRUE(commands.DeleteFoodFromGroupItem(3).enabled);
    EXPECT_TRUE(commands.AddFoodToGroupItem(2).enabled);
    EXPECT_FALSE(commands.DeleteFoodFromGroupItem(2).enabled);

    commands.AddFoodToGroup(2);
    commands.DeleteFoodFromGroup(3);
    // Comparing the whole word also proves that no bit other than the one for group 2 is left.
    EXPECT_EQ(world.attributes.Word(kMilk), PersonalGroupBit(2));
    view.SelectFoodRow(-1);
    for (int k = 1; k <= PERSONAL_FOOD_GROUPS; ++k)
        EXPECT_FALSE(commands.AddFoodToGroupItem(k).enabled || commands.DeleteFoodFromGroupItem(k).enabled);
}

TEST_F(PersonalGroups, AGroupListsBuiltinFoodsFirstAndTheDialogCountsOnlyThem) {
    // The higher id is marked first, so the order of the list cannot come from the order of
    // marking.
    world.attributes.TestAttribute(kPersonal700, PersonalGroupBit(4), kAttrSet);
    world.attributes.TestAttribute(kFood5, PersonalGroupBit(4), kAttrSet);

    EXPECT_EQ(commands.ShowGroupItem(4).text, "Personal list 4 (2 items)");
    EXPECT_TRUE(commands.ShowGroupItem(4).enabled);
    EXPECT_EQ(commands.ShowGroupItem(5).text, "Personal list 5 (0 items)");
    EXPECT_FALSE(commands.ShowGroupItem(5).enabled);
    commands.ShowGroup(4);
    EXPECT_EQ(view.FoodListRows(),
              (std::vector<std::string>{GetFoodName(kFood5), "700;Recipe 57 [1 plate]"}));

    CRenameGroupsModel dialog(world.settings, world.attributes);
    // Index 3 is group 4. The menu counted both foods, but the dialog leaves out personal food
    // 700.
    EXPECT_EQ(dialog.Counts()[3], 1);
}

TEST_F(PersonalGroups, MealFoodsJoinAGroupOrHideWithoutTouchingTheFoodList) {
    EXPECT_FALSE(commands.AddMealToGroupItem(1).enabled);
    EXPECT_FALSE(commands.HideMealFoodsItem().enabled);
    view.AddFoodToMeal(kFood5, 0);
    view.AddFoodToMeal(kPersonal700, 0);
    EXPECT_TRUE(commands.AddMealToGroupItem(1).enabled);
    EXPECT_TRUE(commands.HideMealFoodsItem().enabled);

    commands.AddMealToGroup(1);
    EXPECT_EQ(world.attributes.Word(kFood5), PersonalGroupBit(1));
    EXPECT_EQ(world.attributes.Word(kPersonal700), PersonalGroupBit(1));
    const auto listed = view.FoodListRows();
    // The displayed rows stay as they are, so a food hidden this way can remain visible until the
    // list is next filled.
    EXPECT_FALSE(commands.HideMealFoods().foodListRows);
    EXPECT_EQ(view.FoodListRows(), listed);
    // The word still holds the bit of group 1, so the hidden bit is masked out for the comparison.
    EXPECT_EQ(world.attributes.Word(kFood5) & ATTR_HIDDEN, ATTR_HIDDEN);
    EXPECT_EQ(world.attributes.Word(kPersonal700) & ATTR_HIDDEN, ATTR_HIDDEN);
}

TEST_F(PersonalGroups, HidingAGroupsListedFoodsHidesThemAllAndEmptiesTheList) {
    // The elements of the braced list must have one common type, so a plain 300, an int, would not
    // compile beside the 16-bit constants.
    for (std::uint16_t id : {kFood5, std::uint16_t{300}, kPersonal700})
        world.attributes.TestAttribute(id, PersonalGroupBit(6), kAttrSet);
    commands.ShowGroup(6);
    ASSERT_EQ(view.FoodListRows().size(), 3u);
    CViewChanges c = commands.HideListedFoods();
    EXPECT_TRUE(view.FoodListRows().empty());
    EXPECT_EQ(c.focus, ViewFocus::kEatButton);
    EXPECT_EQ(CountAttribute(world.attributes, ATTR_HIDDEN), 3);
    EXPECT_EQ(commands.ShowHiddenItem().text, "Show all hi&dden foods (3 items).");
}

TEST_F(PersonalGroups, ThePersonalDatabaseListsTheFoodsNotHidden) {
    world.attributes.TestAttribute(644, ATTR_HIDDEN, kAttrSet);
    commands.ShowPersonalFoods();
    // 60 personal foods less the hidden 644, which is why row 1 is already 645.
    ASSERT_EQ(view.FoodListRows().size(), 59u);
    EXPECT_EQ(view.FoodListRows()[0], "643;Recipe 0 [1 plate]");
    EXPECT_EQ(view.FoodListRows()[1], "645;Recipe 2 [1 plate]");
    EXPECT_EQ(view.SelectedFoodRow(), 0);
    EXPECT_FALSE(view.SortedMode());
}

TEST_F(PersonalGroups, GroupNamesInTheMenusAndTheDialog) {
    world.settings.WriteSettingText("FoodGroups", "2", "Breakfast ideas");
    world.settings.WriteSettingText("FoodGroups", "3", "");
    EXPECT_EQ(commands.AddFoodToGroupItem(1).text, "Personal list 1");
    EXPECT_EQ(commands.AddMealToGroupItem(2).text, "Breakfast ideas");
    EXPECT_EQ(commands.DeleteFoodFromGroupItem(3).text, "") << "an empty name stays empty in the menu";
    EXPECT_EQ(commands.ShowGroupItem(7).text, "Personal list 7 (0 items)");

    CRenameGroupsModel dialog(world.settings, world.attributes);
    EXPECT_EQ(dialog.Names()[1], "Breakfast ideas");
    EXPECT_EQ(dialog.Names()[2], "Personal list 3") << "the dialog shows the default for an empty name";

    auto typed = dialog.Names();
    // Names are cut to 40 characters when stored.
    typed[0] = std::string(45, 'x');
    ASSERT_TRUE(dialog.Store(typed));
    EXPECT_EQ(GroupMenuName(world.settings, 1), std::string(40, 'x'));
    // The dialog had replaced the empty name with the default, and Store wrote that text, so the
    // menu now shows it too.
    EXPECT_EQ(GroupMenuName(world.settings, 3), "Personal list 3");
}

TEST_F(PersonalGroups, EmptyGroupClearsTheBuiltinFoodsAtOnceAndKeepsTheOpeningNames) {
    world.settings.WriteSettingText("FoodGroups", "5", "Old name");
    // One call can set several bits. The second group is there to show that emptying group 5
    // leaves it alone.
    for (std::uint16_t id : {kFood5, std::uint16_t{6}, kPersonal700})
        world.attributes.TestAttribute(id, PersonalGroupBit(5) | PersonalGroupBit(1), kAttrSet);
    CRenameGroupsModel dialog(world.settings, world.attributes);
    ASSERT_EQ(dialog.Counts()[4], 2);

    // Emptying takes effect on the attributes at once, whereas names reach the settings only
    // through Store.
    dialog.EmptyGroup(5);
    EXPECT_EQ(dialog.Counts()[4], 0);
    EXPECT_EQ(dialog.Counts()[0], 2);
    EXPECT_EQ(dialog.Names()[4], "Old name") << "what was typed is shown no more";
    EXPECT_EQ(world.attributes.Word(kFood5), PersonalGroupBit(1));
    EXPECT_EQ(world.attributes.Word(kPersonal700), PersonalGroupBit(1) | PersonalGroupBit(5))
        << "personal foods keep the group";
    EXPECT_EQ(GroupMenuName(world.settings, 5), "Old name") << "nothing stored before OK";
}

} // namespace
} // namespace zel::test
