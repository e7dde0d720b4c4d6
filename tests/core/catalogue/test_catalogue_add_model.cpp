/*
 * Walks the model behind adding a catalogue food through one long session: search, choose a
 * measure, type a weight, rename, add. The steps share one model and one file, so each expectation
 * depends on the state left by the steps before it.
 */
#include "core/catalogue/CatalogueAddModel.h"
#include "core/fooddb/PersonalFoods.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(CatalogueAddModel, SearchChooseMeasureWeightAndAdd) {
    CCatalogueAddModel model(GetCatalogue());
    EXPECT_FALSE(model.CanAdd());
    model.Search("salted BUTTER");
    ASSERT_FALSE(model.Found().empty());
    EXPECT_EQ(model.Chosen()->ndb, 1001u);
    EXPECT_EQ(CCatalogueAddModel::FoundText(*model.Chosen()), "Butter, salted \u2014 717 kcal per 100 g");
    EXPECT_EQ(model.MeasureItems(),
              (std::vector<std::string>{"1 cup (227 g)", "1 tbsp (14.2 g)",
                                        "1 pat (1\" sq, 1/3\" high) (5 g)", "1 stick (113 g)"}));
    EXPECT_EQ(model.StoredText(), "Butter, salted [1 cup]");
    EXPECT_EQ(model.Group(), 1);
    model.ChooseMeasure(1);
    EXPECT_EQ(model.ServingText(), "14 g: 100 kcal, protein 0 g, carbohydrate 0 g, fat 11 g");
    EXPECT_EQ(model.UnknownText(), "");

    // Text that is no positive number blocks adding; it does not fall back to the chosen measure,
    // which would store a weight the user did not mean.
    model.TypeGrams("abc");
    EXPECT_FALSE(model.CanAdd());
    model.TypeGrams("0");
    EXPECT_FALSE(model.CanAdd());
    // Blanks around the number are ignored and the typed weight overrides the measure: 717 x 1.5 =
    // 1075.5, rounded to 1076.
    model.TypeGrams(" 150 ");
    EXPECT_EQ(model.StoredText(), "Butter, salted [150 g]");
    EXPECT_EQ(model.ServingText(), "150 g: 1076 kcal, protein 1 g, carbohydrate 0 g, fat 122 g");
    model.TypeGrams("");
    EXPECT_EQ(model.StoredText(), "Butter, salted [1 tbsp]"); // back to the measure

    model.SetName("My [butter]");
    model.SetGroup(0);
    test::TempDir dir;
    CPersonalFoodFile file(dir / "userfood.txt");
    // The new file is empty, so the food gets 643, the first personal id.
    CCatalogueAddResult added = model.Add(file);
    EXPECT_EQ(added.foodId, std::optional<std::uint16_t>(643));
    EXPECT_EQ(file.ReadPersonalLine(0), "\"My  butter  [1 tbsp]\", 14, 100, 0, 0, 11, 0");

    // A food SR24 gives no measure offers 100 g; unknown values are named.
    model.Search("ground beef calculator");
    EXPECT_EQ(model.MeasureItems(), std::vector<std::string>{"100 g"});
    EXPECT_EQ(model.UnknownText(), "Unknown in SR24, stored as 0: energy, protein, carbohydrate, fat");
    EXPECT_EQ(model.Group(), 0);
    // A search without a match clears the choice, so Add() gives no id and the file keeps its one
    // food.
    model.Search("zzzz qqq");
    EXPECT_EQ(model.Chosen(), nullptr);
    EXPECT_FALSE(model.Add(file).foodId);
    EXPECT_EQ(file.GetPersonalFoodCount(), 1);
}

} // namespace
} // namespace zel
