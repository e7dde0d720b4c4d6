/*
 * Checks the add-food model from its opening fields to the line it writes, and the integer parser
 * on its own. Each test builds a model from a meal's total, edits a copy of Fields() and hands it
 * to Add, which returns an empty string on success or the message to show. A successful Add
 * appends a line to the personal food file and updates the model's fields. The fixture installs
 * that file for the food lookup, so a new food can be read back by id.
 */
#include "core/common/NutrientVector.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/view/AddFoodModel.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zel::test {
namespace {

class AddFood : public ::testing::Test {
protected:
    TempDir dir;
    CPersonalFoodFile file{dir / "userfood.txt"};
    // Members are destroyed in reverse order, so the scope ends before the file it points to, and
    // the file before its directory.
    ScopedPersonalFoodFile scope{&file};
};

TEST_F(AddFood, OpensOnTheCurrentMealsTotalAndTheBreadGroup) {
    CAddFoodModel model(CNutrientVector(488, 298, 16, 22, 16));
    const CAddFoodFields f = model.Fields();
    EXPECT_EQ(f.name, "Please enter food or recipe name here.");
    EXPECT_EQ(f.unit, "1 serving");
    EXPECT_EQ(f.values, (std::array<std::string, 5>{"488", "298", "16", "22", "16"}));
    EXPECT_EQ(f.group, 6);
    EXPECT_EQ(CAddFoodModel::GroupItems(),
              (std::vector<std::string>{"0 - Don't know", "1 - Sweets", "2 - Milk, Yogurt and Cheese",
                                        "3 - Meat, Poultry, Fish, Eggs", "4 - Vegetable", "5 - Fruit, Juice",
                                        "6 - Bread, Cereal and Pasta"}));
}

TEST_F(AddFood, AnEmptyMealOpensWithWeightZeroWhichAddRefuses) {
    // An empty meal totals 0 in all five values, which is within the 0 to 99999 range of the last
    // four but below the weight's minimum of 10.
    CAddFoodModel model{CNutrientVector{}};
    EXPECT_EQ(model.Fields().values[0], "0");
    EXPECT_EQ(model.Add(model.Fields(), file), "Please enter an integer between 10 and 9999.");
    EXPECT_EQ(file.GetPersonalFoodCount(), 0);
    EXPECT_EQ(model.EntriesAdded(), 0);
}

TEST_F(AddFood, ValidationStopsAtTheFirstFailingFieldAndWritesNothing) {
    struct Case {
        int field; // 0..4 a number, 5 name, 6 unit
        std::string text;
        std::string message;
    };
    // 9 and 10000 lie one step outside the weight range, and 81 and 21 characters one past the
    // text limits. The long row of nines gets the range message, so a number too big for an int
    // still counts as an integer.
    const Case cases[] = {
        {0, "abc", "Please enter an integer."},
        {0, "", "Please enter an integer."},
        {0, "12.5", "Please enter an integer."},
        {0, "9", "Please enter an integer between 10 and 9999."},
        {0, "10000", "Please enter an integer between 10 and 9999."},
        {1, "-1", "Please enter an integer between 0 and 99999."},
        {4, "100000", "Please enter an integer between 0 and 99999."},
        {2, "99999999999999999999999", "Please enter an integer between 0 and 99999."},
        {5, std::string(81, 'n'), "Please enter no more than 80 characters."},
        {6, std::string(21, 'u'), "Please enter no more than 20 characters."},
    };
    for (const Case& c : cases) {
        CAddFoodModel model(CNutrientVector(100, 1, 1, 1, 1));
        CAddFoodFields f = model.Fields();
        f.name = "Fine name";
        if (c.field < 5)
            f.values[static_cast<std::size_t>(c.field)] = c.text;
        else
            (c.field == 5 ? f.name : f.unit) = c.text;
        EXPECT_EQ(model.Add(f, file), c.message) << c.field << " " << c.text;
        EXPECT_EQ(file.GetPersonalFoodCount(), 0);
    }
    // The numbers come before the name.
    CAddFoodModel model{CNutrientVector{}};
    CAddFoodFields f = model.Fields();
    // The opening weight of 0 and this name both fail, and the weight's message wins.
    f.name = std::string(81, 'n');
    EXPECT_EQ(model.Add(f, file), "Please enter an integer between 10 and 9999.");
}

TEST_F(AddFood, TheLineIsAppendedAndTheFoodIsAtOnceALookupsFood) {
    // This line takes id 643, the first personal id, so the food added next gets 644.
    file.AppendPersonalLine("\"Old [1 x]\", 100, 1, 1, 1, 1, 0");
    CAddFoodModel model(CNutrientVector(300, 250, 14, 38, 5));
    CAddFoodFields f = model.Fields();
    // Quotes delimit the stored name and brackets the unit, so each such character typed is
    // replaced by a blank.
    f.name = "Bean \"soup\"";
    f.unit = "1 [big] bowl";
    f.values[0] = " 300 ";
    f.group = 3;
    ASSERT_EQ(model.Add(f, file), "");

    EXPECT_EQ(file.ReadPersonalLine(1), "\"Bean  soup  [1  big  bowl]\", 300, 250, 14, 38, 5, 3");
    EXPECT_EQ(GetFoodName(644), "644;Bean  soup  [1  big  bowl]");
    EXPECT_EQ(GetFoodNutrients(644, 0), CNutrientVector(300, 250, 14, 38, 5));
    EXPECT_EQ(model.Fields().unit, "1  big  bowl");
    EXPECT_EQ(model.Fields().values[0], "300");
}

TEST_F(AddFood, EachAddCountsInTheNameField) {
    CAddFoodModel model(CNutrientVector(100, 50, 1, 2, 3));
    ASSERT_EQ(model.Add(model.Fields(), file), "");
    EXPECT_EQ(model.Fields().name, "You have added 1 food entry.");
    // The name field now holds the count message, so this Add stores that message as the name of
    // food 644.
    ASSERT_EQ(model.Add(model.Fields(), file), "");
    EXPECT_EQ(model.Fields().name, "You have added 2 food entries.");
    EXPECT_EQ(file.GetPersonalFoodCount(), 2);
    EXPECT_EQ(GetFoodName(644), "644;You have added 1 food entry. [1 serving]");
}

TEST_F(AddFood, AFailedWriteIsReportedAndChangesNothing) {
    // The folder does not exist, so the line cannot be written, and the counter and name field
    // stay as they opened.
    CPersonalFoodFile unwritable(dir / "no such folder" / "userfood.txt", false);
    CAddFoodModel model(CNutrientVector(100, 50, 1, 2, 3));
    const std::string message = model.Add(model.Fields(), unwritable);
    EXPECT_NE(message.find("userfood.txt"), std::string::npos) << message;
    EXPECT_EQ(model.EntriesAdded(), 0);
    EXPECT_EQ(model.Fields().name, "Please enter food or recipe name here.");
    EXPECT_EQ(unwritable.GetPersonalFoodCount(), 0);
}

TEST(IntegerField, AcceptsBlanksAndASignOnly) {
    EXPECT_EQ(ParseIntegerField("  -42 "), -42);
    EXPECT_EQ(ParseIntegerField("+7"), 7);
    EXPECT_FALSE(ParseIntegerField("-"));
    EXPECT_FALSE(ParseIntegerField("4 2"));
    EXPECT_FALSE(ParseIntegerField("0x10"));
}

} // namespace
} // namespace zel::test
