/*
 * These tests cover the form that adds a personal food: its opening values, the checks on each
 * field, the line it appends to the file and the lookup of the new food straight afterwards. A
 * test takes the model's Fields(), changes some and passes them to Add with the file. An empty
 * update means success; otherwise the update carries the message and the field to focus, and
 * nothing is written. After a success, Fields() returns what the form shows next.
 */
#include "core/common/NutrientVector.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/view/AddFoodModel.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zel::test {
namespace {

// GetFoodName and GetFoodNutrients take no file argument, so scope makes this fixture's file the
// one they read. It is declared after file and is therefore destroyed first, before the object it
// points to.
class AddFood : public ::testing::Test {
protected:
    TempDir dir;
    CPersonalFoodFile file{dir / "userfood.txt"};
    ScopedPersonalFoodFile scope{&file};
};

TEST_F(AddFood, OpensOnTheCurrentMealsTotalAndTheBreadGroup) {
    CAddFoodModel model(CNutrientVector(488, 298, 16, 22, 16));
    const CAddFoodFields f = model.Fields();
    EXPECT_EQ(f.name, "Please enter food or recipe name here.");
    EXPECT_EQ(f.unit, "1 serving");
    // The meal's total fills the boxes in the order weight, energy, protein, carbohydrate, fat.
    EXPECT_EQ(f.values, (std::array<std::string, 5>{"488", "298", "16", "22", "16"}));
    EXPECT_EQ(f.group, 6);
    EXPECT_EQ(CAddFoodModel::GroupItems(),
              (std::vector<std::string>{"0 - Don't know", "1 - Sweets", "2 - Milk, Yogurt and Cheese",
                                        "3 - Meat, Poultry, Fish, Eggs", "4 - Vegetable", "5 - Fruit, Juice",
                                        "6 - Bread, Cereal and Pasta"}));
}

TEST_F(AddFood, AnEmptyMealOpensWithWeightZeroWhichAddRefuses) {
    CAddFoodModel model{CNutrientVector{}};
    EXPECT_EQ(model.Fields().values[0], "0");
    // The fields are passed back unchanged: a weight of 0 is a valid integer but lies below the
    // minimum of 10.
    EXPECT_EQ(model.Add(model.Fields(), file).message,
              "Please enter an integer between 10 and 9999.\n\nField: Weight (g)");
    EXPECT_EQ(file.GetPersonalFoodCount(), 0);
    EXPECT_EQ(model.EntriesAdded(), 0);
}

TEST_F(AddFood, ValidationStopsAtTheFirstFailingFieldNamesItAndWritesNothing) {
    struct Case {
        int field; // FoodField
        std::string text;
        std::string message; // the fixed text, the field's label follows on its own line
        const char* label;
    };
    // Text that is no integer and a number outside the limits get different messages. The 23-digit
    // number counts as out of range, not as bad text. Weight allows 10 to 9999, the other values 0
    // to 99999.
    const Case cases[] = {
        {kFoodValueField, "abc", "Please enter an integer.", "Weight (g)"},
        {kFoodValueField, "", "Please enter an integer.", "Weight (g)"},
        {kFoodValueField, "12.5", "Please enter an integer.", "Weight (g)"},
        {kFoodValueField, "9", "Please enter an integer between 10 and 9999.", "Weight (g)"},
        {kFoodValueField, "10000", "Please enter an integer between 10 and 9999.", "Weight (g)"},
        {kFoodValueField + 1, "x", "Please enter an integer.", "Energy (kcal)"},
        {kFoodValueField + 1, "-1", "Please enter an integer between 0 and 99999.", "Energy (kcal)"},
        {kFoodValueField + 4, "100000", "Please enter an integer between 0 and 99999.", "Total Fat (g)"},
        {kFoodValueField + 2, "99999999999999999999999", "Please enter an integer between 0 and 99999.",
         "Protein (g)"},
        {kFoodNameField, std::string(81, 'n'), "Please enter no more than 80 characters.", "Name"},
        {kFoodUnitField, std::string(21, 'u'), "Please enter no more than 20 characters.", "Unit"},
    };
    for (const Case& c : cases) {
        // The model starts with values that all pass, so only the field changed below can fail.
        CAddFoodModel model(CNutrientVector(100, 1, 1, 1, 1));
        CAddFoodFields f = model.Fields();
        f.name = "Fine name";
        // The five value fields have consecutive ids from kFoodValueField, so the difference is
        // the index into values: kFoodValueField + 4 is fat.
        if (c.field >= kFoodValueField)
            f.values[static_cast<std::size_t>(c.field - kFoodValueField)] = c.text;
        else
            (c.field == kFoodNameField ? f.name : f.unit) = c.text;
        const CDialogUpdate u = model.Add(f, file);
        EXPECT_EQ(u.message, c.message + "\n\nField: " + c.label) << c.field << " " << c.text;
        EXPECT_EQ(u.focus, c.field) << c.text;
        EXPECT_TRUE(u.selectAll);
        EXPECT_EQ(file.GetPersonalFoodCount(), 0);
    }
    // The numbers come before the name.
    CAddFoodModel model{CNutrientVector{}};
    // Both the weight of 0 and the name of 81 characters are wrong here, and the focus shows which
    // is checked first.
    CAddFoodFields f = model.Fields();
    f.name = std::string(81, 'n');
    EXPECT_EQ(model.Add(f, file).focus, kFoodValueField);
}

TEST_F(AddFood, LimitsCountCharactersAndTheLineLimitIsToldInPlainWords) {
    const auto repeat = [](const char* utf8, int times) {
        std::string s;
        for (int i = 0; i < times; ++i)
            s += utf8;
        return s;
    };
    CAddFoodModel model(CNutrientVector(100, 1, 1, 1, 1));
    CAddFoodFields f = model.Fields();
    // 80 "é" are 160 bytes and 20 "ü" 40: both fit in characters and in the line.
    f.name = repeat("\xC3\xA9", 80);
    f.unit = repeat("\xC3\xBC", 20);
    ASSERT_TRUE(model.Add(f, file).Empty());
    // The first personal food has number 643, the next 644, in the order of the file's lines.
    EXPECT_EQ(GetFoodName(643), "643;" + f.name + " [" + f.unit + "]");
    f.name += "\xC3\xA9";
    EXPECT_EQ(model.Add(f, file).message, "Please enter no more than 80 characters.\n\nField: Name");
    // 80 characters of four bytes each fit the field but not the file's line.
    f.name = repeat("\xF0\x9F\x8D\x8E", 80);
    // 80 times four bytes make 320, so the name passes the character limit and fails only on the
    // length of the line.
    f.unit = "1";
    const CDialogUpdate u = model.Add(f, file);
    EXPECT_EQ(u.focus, kFoodNameField);
    EXPECT_NE(u.message.find("too long for the personal food file"), std::string::npos) << u.message;
    EXPECT_NE(u.message.find("298"), std::string::npos) << u.message;
    // Only the first food is there; both refused attempts left the file alone.
    EXPECT_EQ(file.GetPersonalFoodCount(), 1);
    // The longest line that still fits is taken.
    f.name = repeat("\xF0\x9F\x8D\x8E", 60);
    ASSERT_TRUE(model.Add(f, file).Empty());
    EXPECT_EQ(GetFoodName(644), "644;" + f.name + " [1]");
}

TEST_F(AddFood, TheLineIsAppendedAndTheFoodIsAtOnceALookupsFood) {
    // This line takes number 643, so the food added below becomes 644.
    file.AppendPersonalLine("\"Old [1 x]\", 100, 1, 1, 1, 1, 0");
    CAddFoodModel model(CNutrientVector(300, 250, 14, 38, 5));
    CAddFoodFields f = model.Fields();
    f.name = "Bean \"soup\"";
    f.unit = "1 [big] bowl";
    f.values[0] = " 300 ";
    f.group = 3;
    ASSERT_TRUE(model.Add(f, file).Empty());

    // Quotes enclose the entry and square brackets the unit, so such characters in typed text
    // would break the line. Each becomes one blank, which is why "1 [big] bowl" has doubled
    // blanks. Index 1 is the second line.
    EXPECT_EQ(file.ReadPersonalLine(1), "\"Bean  soup  [1  big  bowl]\", 300, 250, 14, 38, 5, 3");
    EXPECT_EQ(GetFoodName(644), "644;Bean  soup  [1  big  bowl]");
    EXPECT_EQ(GetFoodNutrients(644, 0), CNutrientVector(300, 250, 14, 38, 5));
    // The form now shows the unit as stored and the weight without its surrounding blanks.
    EXPECT_EQ(model.Fields().unit, "1  big  bowl");
    EXPECT_EQ(model.Fields().values[0], "300");
}

TEST_F(AddFood, EachAddCountsInTheNameField) {
    CAddFoodModel model(CNutrientVector(100, 50, 1, 2, 3));
    ASSERT_TRUE(model.Add(model.Fields(), file).Empty());
    EXPECT_EQ(model.Fields().name, "You have added 1 food entry.");
    // The fields go back unchanged, so the count message itself becomes the name of the second
    // food, as the lookup of 644 shows.
    ASSERT_TRUE(model.Add(model.Fields(), file).Empty());
    EXPECT_EQ(model.Fields().name, "You have added 2 food entries.");
    EXPECT_EQ(file.GetPersonalFoodCount(), 2);
    EXPECT_EQ(GetFoodName(644), "644;You have added 1 food entry. [1 serving]");
}

TEST_F(AddFood, AFailedWriteIsReportedAndChangesNothing) {
    // The parent folder does not exist, so the file cannot be written.
    CPersonalFoodFile unwritable(dir / "no such folder" / "userfood.txt", false);
    CAddFoodModel model(CNutrientVector(100, 50, 1, 2, 3));
    const CDialogUpdate failed = model.Add(model.Fields(), unwritable);
    const std::string& message = failed.message;
    // No field is at fault, so none gets the focus.
    EXPECT_EQ(failed.focus, 0);
    EXPECT_NE(message.find("userfood.txt"), std::string::npos) << message;
    EXPECT_EQ(model.EntriesAdded(), 0);
    EXPECT_EQ(model.Fields().name, "Please enter food or recipe name here.");
    EXPECT_EQ(unwritable.GetPersonalFoodCount(), 0);
}

TEST(IntegerField, AcceptsBlanksAndASignOnly) {
    // Blanks are allowed around the number but not inside it, and a sign needs a digit after it.
    EXPECT_EQ(ParseIntegerField("  -42 "), -42);
    EXPECT_EQ(ParseIntegerField("+7"), 7);
    EXPECT_FALSE(ParseIntegerField("-"));
    EXPECT_FALSE(ParseIntegerField("4 2"));
    EXPECT_FALSE(ParseIntegerField("0x10"));
}

} // namespace
} // namespace zel::test
