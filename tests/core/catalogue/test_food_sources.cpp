/*
 * Checks the table that links a personal food to the catalogue food or recipe it came from. Adding
 * a catalogue food appends a line to userfood.txt and a record to userfood-sources.tsv beside it.
 * A link is given only while its record still fits the food's line, so damage or an edit costs the
 * link and leaves the food alone. Refused additions must change neither file.
 */
#include "core/catalogue/CatalogueAdd.h"
#include "core/catalogue/FoodSources.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/PersonalFoods.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zel {
namespace {

// Reads in binary so that line ends compare exactly. A file that cannot be opened gives an empty
// string, so absence has to be checked separately.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FoodSources, RecordsRoundTripAndDamagedLinesOnlyLoseTheirLink) {
    // The fields are food id, kind, catalogue number, grams, portions, ingredients and stored
    // name. Each kind writes only its own: number and grams for a catalogue food, portions and
    // id:grams pairs for a recipe.
    CFoodSource usda{650, FoodSourceKind::kCatalogue, 1001, 14, 0, {}, "Butter, salted [1 tbsp]"};
    CFoodSource recipe{651, FoodSourceKind::kRecipe, 0, 0, 4, {{0, 244}, {650, 14}}, "Stew [1 serving]"};
    EXPECT_EQ(FormatFoodSourceLine(usda), "650\tusda\t01001\t14\tButter, salted [1 tbsp]\n");
    EXPECT_EQ(FormatFoodSourceLine(recipe), "651\trecipe\t4\t0:244,650:14\tStew [1 serving]\n");
    const std::string text = "# header\n" + FormatFoodSourceLine(usda) + FormatFoodSourceLine(recipe) +
                             "652\tusda\t1001\t14\tx\n"    // four-digit ndb
                             "653\tusda\t01001\t0\tx\n"    // no grams
                             "12\tusda\t01001\t14\tx\n"    // a built-in id
                             "654\trecipe\t2\t0:10,1\tx\n" // an ingredient without grams
                             "655\tteleport\t1\t1\tx\n"    // a kind we do not know
                             "\x01\xff\t\t\n"
                             "656\tusda\t01001\t14\n"; // cut short
    // Each bad line costs only itself, so exactly the two records written by
    // FormatFoodSourceLine() remain.
    CFoodSources sources = CFoodSources::Parse(text);
    ASSERT_EQ(sources.Records().size(), 2u);
    EXPECT_EQ(sources.Find(650)->ndb, 1001u);
    EXPECT_EQ(sources.Find(651)->ingredients, recipe.ingredients);
    EXPECT_EQ(sources.Find(651)->portions, 4);
    // The last record counts; "none" drops the link.
    CFoodSource dropped{650, FoodSourceKind::kNone, 0, 0, 0, {}, ""};
    EXPECT_EQ(CFoodSources::Parse(text + FormatFoodSourceLine(dropped)).Find(650), nullptr);
    // A missing table counts as an empty one, which is the normal state before the first link is
    // recorded.
    EXPECT_EQ(CFoodSources::Load("/nonexistent/userfood-sources.tsv").Records().size(), 0u);
}

TEST(FoodSources, AddingACatalogueFoodAppendsItsLineAndRecordsTheSource) {
    test::TempDir dir;
    const std::string first = "\"Own food [1 bowl]\", 300, 200, 5, 30, 6, 6\n";
    dir.Write("userfood.txt", first);
    CPersonalFoodFile file(dir / "userfood.txt");
    // GetFoodName() and GetFoodSource() take no file, so this sets the one they use. It is
    // declared after file and therefore destroyed before it, so its pointer does not outlive the
    // file.
    ScopedPersonalFoodFile scoped(&file);
    const CCatalogueFood& butter = *GetCatalogue().Find(1001);
    CCatalogueLine line = *MakeCatalogueLine(butter, {1, 0});

    CCatalogueAddResult added = AddCatalogueFood(file, butter, line);
    EXPECT_EQ(added.message, "");
    EXPECT_EQ(added.warning, "");
    // Ids follow the line order from 643: the own food on the first line is 643 and the added one
    // 644.
    ASSERT_EQ(added.foodId, std::optional<std::uint16_t>(644));
    EXPECT_EQ(ReadAll(dir / "userfood.txt"), first + "\"Butter, salted [1 tbsp]\", 14, 100, 0, 0, 11, 1\n");
    EXPECT_EQ(GetFoodName(644), "644;Butter, salted [1 tbsp]");
    std::optional<CFoodSource> source = GetFoodSource(644);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->ndb, 1001u);
    EXPECT_EQ(source->grams, 14);
    EXPECT_FALSE(GetFoodSource(643)); // the own food has none

    // The same food and measure is found again; another measure is another food.
    EXPECT_EQ(FindTakenCatalogueFood(file, 1001, 14), std::optional<std::uint16_t>(644));
    EXPECT_FALSE(FindTakenCatalogueFood(file, 1001, 227));

    // An edited name voids the link (the record no longer describes the line).
    file.ReplacePersonalLine(1, "\"Margarine [1 tbsp]\", 14, 100, 0, 0, 11, 1\n");
    EXPECT_FALSE(GetFoodSource(644));
    EXPECT_FALSE(FindTakenCatalogueFood(file, 1001, 14));

    // A damaged table loses the links, never a food.
    dir.Write("userfood-sources.tsv", std::string("\0\0garbage", 9));
    EXPECT_FALSE(GetFoodSource(644));
    EXPECT_EQ(file.GetPersonalFoodCount(), 2);
}

TEST(FoodSources, RefusalsLeaveUserfoodAsItWas) {
    test::TempDir dir;
    std::string lines;
    // Fills the file to its limit, so that the next addition is refused for lack of room and for
    // no other reason.
    for (int i = 0; i < MAX_PERSONAL_FOODS_WITH_ATTRIBUTES; ++i)
        lines += "\"F" + std::to_string(i) + " [1 g]\", 10, 1, 0, 0, 0, 0\n";
    dir.Write("userfood.txt", lines);
    CPersonalFoodFile file(dir / "userfood.txt");
    const CCatalogueFood& butter = *GetCatalogue().Find(1001);
    CCatalogueLine line = *MakeCatalogueLine(butter, {0, 0});
    CCatalogueAddResult refused = AddCatalogueFood(file, butter, line);
    EXPECT_FALSE(refused.foodId);
    EXPECT_NE(refused.message.find("4,000"), std::string::npos) << refused.message;
    EXPECT_EQ(ReadAll(dir / "userfood.txt"), lines);
    // The source table must not appear either, since a record without its food could later be
    // taken for a link to another one.
    EXPECT_FALSE(std::filesystem::exists(dir / "userfood-sources.tsv"));

    dir.Write("userfood.txt", "");
    line.group = 7;
    EXPECT_FALSE(AddCatalogueFood(file, butter, line).foodId);
    // The group goes back to a valid one, so that the next refusal can only come from the text.
    line.group = 0;
    line.name = "(deleted)";
    line.unit = "";
    EXPECT_FALSE(AddCatalogueFood(file, butter, line).foodId);
    // 80 characters of four bytes each fit the name's limit but not the line's bytes.
    line.name.clear();
    // 80 characters of four bytes make 320 bytes for the name alone.
    for (std::size_t i = 0; i < CATALOGUE_NAME_MAX; ++i)
        line.name += "\U0001F34E";
    line.unit = "1 cup";
    const CCatalogueAddResult tooLong = AddCatalogueFood(file, butter, line);
    EXPECT_FALSE(tooLong.foodId);
    // The message is checked as well, because a missing id alone would not tell this refusal from
    // the others.
    EXPECT_NE(tooLong.message.find("bytes"), std::string::npos) << tooLong.message;
    EXPECT_EQ(ReadAll(dir / "userfood.txt"), "");
}

} // namespace
} // namespace zel
