/*
 * Follows a catalogue food into a personal food file and checks the nutrient figures read back
 * through its food id. One test ties the catalogue's column order to the nutrient key table; the
 * other adds a food, scales its values to entries, sums a day and then deletes the sources table.
 * The lookups take a food id and no file, so they depend on the personal file put in scope at the
 * start.
 */
#include "core/catalogue/CatalogueAdd.h"
#include "core/catalogue/FoodSources.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/nutrients/Nutrients.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(CatalogueNutrients, TheCatalogueColumnsAreTheFurtherNutrientsInOrder) {
    for (int n = 0; n < SR_NUTRIENT_COUNT; ++n)
        EXPECT_EQ(CatalogueValueKeys()[static_cast<std::size_t>(CATALOGUE_MAIN_COUNT + n)],
                  SrNutrientKeyTable[n]);
}

TEST(CatalogueNutrients, AFoodTakenFromTheCatalogueCarriesItsNutrientsScaledToTheEntry) {
    test::TempDir dir;
    // The soup in the file is food 643, so the butter added below becomes 644.
    dir.Write("userfood.txt", "\"Own soup [1 bowl]\", 300, 200, 5, 30, 6, 6\n");
    CPersonalFoodFile file(dir / "userfood.txt");
    ScopedPersonalFoodFile scoped(&file);
    const CCatalogueFood& butter = *GetCatalogue().Find(1001);
    ASSERT_EQ(AddCatalogueFood(file, butter, *MakeCatalogueLine(butter, {1, 0})).foodId,
              std::optional<std::uint16_t>(644));
    const int sodium = *FindNutrient("sodium_mg");
    const int rae = VITAMIN_A_RAE;
    // 714 mg per 100 g: one serving (amount 0 = 14 g) 99.96 mg, 50 g 357 mg.
    EXPECT_DOUBLE_EQ(*GetEntryNutrient({644, 0}, sodium), 99.96);
    EXPECT_DOUBLE_EQ(*GetEntryNutrient({644, 50}, sodium), 357);
    // Retinol 671 + beta-carotene 158 / 12 + 0 + 0.
    EXPECT_NEAR(*GetFoodNutrientPer100g(644, rae), 671 + 158.0 / 12, 1e-9);
    EXPECT_FALSE(GetFoodNutrientPer100g(644, *FindNutrient("starch_g"))); // unknown in SR24
    EXPECT_FALSE(GetFoodNutrientPer100g(643, sodium));                    // the own food: none

    CDay day;
    day.Meal(0) = {{644, 50}, {643, 0}, {0, 244}};
    CNutrientTotals totals = GetDayNutrientTotals(day);
    // Three entries but two known: the soup has no sodium value and is left out of the count, not
    // taken as zero.
    EXPECT_EQ(totals.KnownCount(sodium), 2);
    EXPECT_NEAR(totals.Amount(sodium), 357 + *GetEntryNutrient({0, 244}, sodium), 1e-9);

    // Without the table the link is lost and the food stays.
    std::filesystem::remove(dir / "userfood-sources.tsv");
    // The personal file is still in scope, so the lookup has to notice the deleted table without
    // being reloaded.
    EXPECT_FALSE(GetFoodNutrientPer100g(644, sodium));
    EXPECT_EQ(GetFoodName(644), "644;Butter, salted [1 tbsp]");
}

} // namespace
} // namespace zel
