/*
 * Checks the lookups that turn a food id and an amount in grams into names, nutrients and
 * servings, and the text lines personal foods are stored in. Ids 0 to 642 are answered from the
 * compiled tables, and from 643 on an id stands for a line of the personal file. The fixture
 * writes such a file and makes it current through a guard, after which the same lookup functions
 * serve both ranges. The remaining tests format and parse single lines, or open a file that does
 * not exist yet.
 */
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace zel;
using zel::test::TempDir;

TEST(Lookups, BuiltinNutrientsTruncatePerEntry) {
    // An amount of 0 stands for one whole serving, here 244 g. Fractions are cut, not rounded: 244
    // * 614 / 1000 is 149.8 and gives 149.
    EXPECT_EQ(GetFoodNutrients(0, 0), CNutrientVector(244, 149, 8, 11, 8));
    EXPECT_EQ(GetFoodNutrients(0, 244), CNutrientVector(244, 149, 8, 11, 8));
    EXPECT_EQ(GetFoodNutrients(0, 1), CNutrientVector(1, 0, 0, 0, 0));
    EXPECT_EQ(GetFoodEnergy(0, 122), 74);
    // The largest amount still gives the exact product (no 32-bit overflow).
    EXPECT_EQ(GetFoodNutrients(376, 65535)[kEnergy], 2468 * 65535 / 1000);
}

TEST(Lookups, ServingCountAndPyramidServings) {
    EXPECT_DOUBLE_EQ(GetFoodServingCount(0, 122), 0.5);
    // Here 0 grams really means nothing eaten, unlike in GetFoodNutrients, where it selects a
    // whole serving.
    EXPECT_DOUBLE_EQ(GetFoodServingCount(0, 0), 0.0);
    CServingVector rice = GetFoodPyramidServings(300, 170);
    // Food 300 has 85 g to a bread serving and no other group, so 170 g make exactly 2.
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        EXPECT_FLOAT_EQ(rice[g], g == kBreadGroup ? 2.0f : 0.0f);
    EXPECT_EQ(GetFoodPyramidServings(0, 0), CServingVector());
    EXPECT_EQ(GetFoodPyramidServings(642, 100), CServingVector());
    CServingVector casserole = GetFoodPyramidServings(246, 114);
    EXPECT_FLOAT_EQ(casserole[kMilkGroup], static_cast<float>(114.0 / 500));
    EXPECT_FLOAT_EQ(casserole[kVegetableGroup], static_cast<float>(114.0 / 140));
}

TEST(Lookups, PortionWeightsAndNames) {
    // Portions 0 to 2 are the small, medium and large weights of the table, 123, 196 and 245 for
    // this food; 3 gives the weight of the listed serving.
    EXPECT_EQ(GetFoodPortionWeight(2, 3), 245);
    EXPECT_EQ(GetFoodPortionWeight(2, 2), 245);
    EXPECT_EQ(GetFoodPortionWeight(2, 0), 123);
    EXPECT_EQ(GetFoodPortionWeight(643, 0), 0);
    EXPECT_EQ(GetFoodName(0), "0;Milk [1 cup]");
    EXPECT_EQ(GetFoodName(642), "642;Wine, table, dry [1 wine glass]");
    EXPECT_EQ(FoodIdFromText("376;Pie, apple, one crust [1 pie]"), 376);
    // Text without a leading number gives 0, which is also the id of milk.
    EXPECT_EQ(FoodIdFromText("Cannot"), 0);
}

TEST(Lookups, GroupTableCoversEveryIdInOrder) {
    int next = 0;
    for (const auto& g : FoodListGroupTable) {
        EXPECT_EQ(g.first, next);
        next += g.count;
    }
    EXPECT_EQ(next, BUILTIN_FOOD_COUNT);
}

// The members depend on their order: the folder exists before the file is written, the file before
// it is opened, and the guard, which points at the opened file, is destroyed first.
class PersonalLookups : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path path = dir.Write("userfood.txt", "\"Bean soup [1 bowl]\", 300, 250, 14, 38, 5, 3\n"
                                                           "\"Odd [1]\", 0, -5, 7, abc, 2, 9\r\n"
                                                           "\"Big [1 plate]\", 10, 99999, 0, 0, 0, NA \n");
    CPersonalFoodFile file{path};
    ScopedPersonalFoodFile guard{&file};
};

TEST_F(PersonalLookups, IdsFollowLinesAndBeyondIsDeleted) {
    EXPECT_EQ(GetPersonalFoodCount(), 3);
    EXPECT_EQ(GetFoodName(643), "643;Bean soup [1 bowl]");
    EXPECT_EQ(GetFoodName(645), "645;Big [1 plate]");
    // Three lines take up ids 643 to 645. Any amount of a food beyond them weighs 1 g, has no
    // nutrients and counts as one serving, as the next checks show for 50 g.
    EXPECT_EQ(GetFoodName(646), "9999;Food has been deleted from personal database!");
    EXPECT_EQ(GetFoodNutrients(646, 50), CNutrientVector(1, 0, 0, 0, 0));
    EXPECT_DOUBLE_EQ(GetFoodServingCount(646, 50), 1.0);
    EXPECT_EQ(GetFoodPyramidServings(646, 50), CServingVector());
}

TEST_F(PersonalLookups, FieldRulesForWeightNegativesAndGroups) {
    EXPECT_EQ(GetFoodNutrients(643, 0), CNutrientVector(300, 250, 14, 38, 5));
    // Half of the 300 g serving halves each value, and 5 / 2 is cut to 2.
    EXPECT_EQ(GetFoodNutrients(643, 150), CNutrientVector(150, 125, 7, 19, 2));
    EXPECT_FLOAT_EQ(GetFoodPyramidServings(643, 150)[kMeatGroup], 0.5f);
    // Weight 0 reads 100, negatives 0, a field without digits 0, group 9 is no group.
    EXPECT_EQ(GetFoodNutrients(644, 0), CNutrientVector(100, 0, 7, 0, 2));
    EXPECT_EQ(GetFoodPyramidServings(644, 100), CServingVector());
    // 99,999 kcal a serving times 65,535 g overflows a 32-bit product; the quotient is still exact.
    EXPECT_EQ(GetFoodNutrients(645, 65535)[kEnergy], 655343446);
    // The serving is 10 g, so 20 g are two of them: 2 * 99,999.
    EXPECT_EQ(GetFoodNutrients(645, 20)[kEnergy], 199998);
}

TEST_F(PersonalLookups, AppendedLinesAreSeenAtOnce) {
    std::int32_t values[5] = {200, 100, 5, 10, 3};
    // Quotes and brackets delimit the name and the unit in a line, so those typed by the user are
    // each replaced by a space.
    file.AppendPersonalLine(FormatPersonalLine("My \"best\" [x] cake", "1 slice", values, 6));
    EXPECT_EQ(GetPersonalFoodCount(), 4);
    EXPECT_EQ(GetFoodName(646), "646;My  best   x  cake [1 slice]");
    EXPECT_EQ(TempDir::Read(path).substr(TempDir::Read(path).rfind('"') + 1), ", 200, 100, 5, 10, 3, 6\n");
    // Someone else's edit of the file is seen too: lookups answer as a fresh read would.
    dir.Write("userfood.txt", "\"Only [1]\", 50, 10, 0, 0, 0, 0\n");
    EXPECT_EQ(GetPersonalFoodCount(), 1);
    EXPECT_EQ(GetFoodName(643), "643;Only [1]");
}

TEST(PersonalFoodLine, FormatAndParseRoundTrip) {
    std::int32_t values[5] = {300, 250, 14, -1, 5};
    std::string line = FormatPersonalLine("Bean soup", "1 bowl", values, -1);
    // Both an unknown value and a missing group are passed as -1 and written as NA. Reading does
    // not restore the -1: the field comes back as 0.
    EXPECT_EQ(line, "\"Bean soup [1 bowl]\", 300, 250, 14, NA , 5, NA \n");
    CPersonalFood f = ParsePersonalLine(line);
    EXPECT_EQ(f.nameWithUnit, "Bean soup [1 bowl]");
    EXPECT_EQ(f.p[3], 0);
    EXPECT_FALSE(f.HasPyramidGroup());
    // A line break in a name would add a line and move every later food to another id.
    EXPECT_EQ(FormatPersonalLine("Two\nlines\r", "1\nbowl", values, 3),
              "\"Two lines  [1 bowl]\", 300, 250, 14, NA , 5, 3\n");
    // Group numbers 1 to 6 name pyramid groups 0 to 5; 0 ("Don't know") and the rest name none.
    for (auto [field, group] : {std::pair{"0", -1}, std::pair{"1", 0}, std::pair{"6", 5}, std::pair{"7", -1},
                                std::pair{"-1", -1}, std::pair{"NA ", -1}}) {
        CPersonalFood g = ParsePersonalLine(std::string("\"G [1]\", 100, 1, 1, 1, 1, ") + field);
        // The parsed group keeps the file's numbering from 1, so 1 is taken off to compare it with
        // the index from 0.
        EXPECT_EQ(g.HasPyramidGroup() ? g.group - 1 : -1, group) << field;
    }
    // Only the first 298 characters of a line count.
    std::string longLine = "\"" + std::string(400, 'a') + "\", 5";
    // The opening quote uses one of the 298 characters, which leaves 297 for the name. The closing
    // quote is cut off, and the name is accepted without it.
    EXPECT_EQ(ParsePersonalLine(longLine).nameWithUnit.size(), 297u);
    EXPECT_EQ(ParsePersonalLine("").nameWithUnit, "");
    // A name written in Latin-1 by an older program reads as the same UTF-8 name.
    EXPECT_EQ(ParsePersonalLine("\"Cr\xEApe [1]\", 50").nameWithUnit, "Cr\xC3\xAApe [1]");
}

TEST(PersonalFoodFile, MissingFileIsCreatedOnlyWhenAsked) {
    TempDir dir;
    CPersonalFoodFile readOnly(dir / "userfood.txt", false);
    // A file that is missing counts as one without foods.
    EXPECT_EQ(readOnly.GetPersonalFoodCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "userfood.txt"));
    CPersonalFoodFile created(dir / "userfood.txt");
    EXPECT_TRUE(std::filesystem::exists(dir / "userfood.txt"));
    EXPECT_EQ(created.GetPersonalFoodCount(), 0);
}
