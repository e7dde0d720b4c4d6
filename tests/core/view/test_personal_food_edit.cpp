/*
 * Edits and deletes single foods in the personal food file and checks the file's bytes, the food
 * lookup and the attribute words afterwards. A personal food's id is 643 plus the position of its
 * line, so an edit rewrites the line where it stands and a deletion leaves a marked line behind;
 * removing a line would shift the ids of all later foods. The second fixture adds the table of
 * food sources, which an edit extends by appending a record and never by changing earlier ones.
 * Injected write faults show what remains when a rewrite or an append fails.
 */
#include "core/catalogue/FoodSources.h"
#include "core/common/AtomicFile.h"
#include "core/common/FileError.h"
#include "core/common/StringTable.h"
#include "core/diet/Day.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/view/FoodSearch.h"
#include "core/view/PersonalFoodEdit.h"
#include "core/view/PersonalGroups.h"
#include "support/TempDir.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>

namespace zel::test {
namespace {

// Three foods, the middle one ended by CR LF and the last without a line end: a rewrite must leave
// the others' bytes exactly as they were.
constexpr std::string_view kFile = "\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\n"
                                   "\"Cake [1 slice]\", 80, 300, 4, 40, 12, 1\r\n"
                                   "\"Tea [1 cup]\", 200, 2, 0, 0, 0, NA ";

// The scope makes lookups by id, such as GetFoodName(644), read this temporary file. The
// attributes are kept apart from it, so a deletion has to update both.
class PersonalFoodEdit : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path path = dir.Write("userfood.txt", kFile);
    CPersonalFoodFile file{path};
    ScopedPersonalFoodFile scope{&file};
    CFoodAttributeDatabase attributes;
};

TEST_F(PersonalFoodEdit, TheFieldsShowTheFoodsLine) {
    // 644 - 643 = 1, the second line.
    const std::optional<CAddFoodFields> f = PersonalFoodFields(file, 644);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->name, "Cake");
    EXPECT_EQ(f->unit, "1 slice");
    EXPECT_EQ(f->values, (std::array<std::string, 5>{"80", "300", "4", "40", "12"}));
    EXPECT_EQ(f->group, 1);
    EXPECT_EQ(PersonalFoodFields(file, 645)->group, 0); // "NA " is no group
    // 0 and 642 are built-in foods and 646 is one past the last line; none of them has fields to
    // edit.
    for (std::uint16_t id : {0, 642, 646})
        EXPECT_FALSE(PersonalFoodFields(file, id)) << id;
}

TEST_F(PersonalFoodEdit, EditRewritesOneLineInPlaceAndTheFoodKeepsItsId) {
    // An edit writes the whole line, so the fields start from the stored ones and only the changed
    // ones are replaced.
    CAddFoodFields f = *PersonalFoodFields(file, 644);
    f.name = "Cheese \"cake\"";
    f.values[1] = "350";
    f.group = 2;
    ASSERT_EQ(EditPersonalFood(file, 644, f), "");

    // The rewritten line ends in LF even though it ended in CR LF before. The last line still has
    // no line end.
    EXPECT_EQ(TempDir::Read(path), "\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\n"
                                   "\"Cheese  cake  [1 slice]\", 80, 350, 4, 40, 12, 2\n"
                                   "\"Tea [1 cup]\", 200, 2, 0, 0, 0, NA ");
    EXPECT_EQ(GetPersonalFoodCount(), 3);
    // 160 g is two servings of 80 g, so the new 350 kcal gives 700. The open file object answers
    // with the new line without being reopened.
    EXPECT_EQ(GetFoodNutrients(644, 160), CNutrientVector(160, 700, 8, 80, 24));
    // Group 2 is found at index 1, and 160 / 80 gives two servings.
    EXPECT_FLOAT_EQ(GetFoodPyramidServings(644, 160)[1], 2.0f);
    // The last line, without a line end, can be rewritten too.
    ASSERT_EQ(EditPersonalFood(file, 645, *PersonalFoodFields(file, 645)), "");
    // The "NA " group was read as 0, so saving the unchanged fields writes 0 in its place.
    EXPECT_EQ(file.ReadPersonalLine(2), "\"Tea [1 cup]\", 200, 2, 0, 0, 0, 0");
}

TEST_F(PersonalFoodEdit, EditValidatesAsAddAndRefusesTheDeletedMark) {
    CAddFoodFields f = *PersonalFoodFields(file, 643);
    f.values[0] = "5";
    // Starts at -1, which names no field, so a call that fails to report one is noticed.
    int field = -1;
    EXPECT_EQ(EditPersonalFood(file, 643, f, &field), "Please enter an integer between 10 and 9999.");
    EXPECT_EQ(field, kFoodValueField);
    f = *PersonalFoodFields(file, 643);
    // This name without a unit would read like the mark of a deleted food, so it is refused with
    // the name as the faulty field.
    f.name = "(deleted)";
    f.unit = "";
    const std::string refused = EditPersonalFood(file, 643, f, &field);
    EXPECT_EQ(field, kFoodNameField);
    EXPECT_NE(refused.find("(deleted)"), std::string::npos) << refused;
    CAddFoodModel add(CNutrientVector(100, 1, 1, 1, 1));
    // Adding must refuse the same fields with the same words; the model then names the field.
    EXPECT_EQ(add.Add(f, file).message, refused + "\n\nField: Name");
    // Not a personal food: nothing to edit.
    EXPECT_NE(EditPersonalFood(file, 12, f), "");
    EXPECT_NE(EditPersonalFood(file, 646, f), "");
    // None of the refused calls above may have touched the file.
    EXPECT_EQ(TempDir::Read(path), kFile);
    // With a unit the name is an ordinary one.
    f.unit = "1 box";
    EXPECT_EQ(EditPersonalFood(file, 643, f), "");
}

TEST_F(PersonalFoodEdit, DeleteLeavesTheMarkAndTheFoodReadsAsDeleted) {
    // Three kinds of bits are set at once: hidden, a personal group, and one that belongs to
    // neither.
    attributes.TestAttribute(644, static_cast<std::uint16_t>(ATTR_HIDDEN | PersonalGroupBit(3) | 0x0100),
                             kAttrSet);
    // The neighbour gets a group bit too, to show that the deletion clears the right word.
    attributes.TestAttribute(643, PersonalGroupBit(1), kAttrSet);
    ASSERT_EQ(DeletePersonalFood(file, attributes, 644), "");

    // The middle line is replaced, not removed, so Tea stays the third line and keeps id 645.
    EXPECT_EQ(TempDir::Read(path), "\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\n"
                                   "\"(deleted) []\", 0, 0, 0, 0, 0, NA \n"
                                   "\"Tea [1 cup]\", 200, 2, 0, 0, 0, NA ");
    EXPECT_EQ(GetPersonalFoodCount(), 3);
    EXPECT_TRUE(IsDeletedFood(644));
    EXPECT_FALSE(IsDeletedFood(645));
    EXPECT_EQ(GetFoodName(644), LoadString(IDS_FOOD_DELETED));
    // 646 lies past the last line, so a deleted food has the same values as a food that does not
    // exist. Days that still contain it can be summed.
    EXPECT_EQ(GetFoodNutrients(644, 250), GetFoodNutrients(646, 250));
    EXPECT_EQ(GetFoodPyramidServings(644, 250), CServingVector{});
    // The list bits go; a bit the lists do not use is written back as it was.
    EXPECT_EQ(attributes.Word(644), 0x0100);
    EXPECT_EQ(attributes.Word(643), PersonalGroupBit(1));
    // Gone from the personal list, the search, and the edit and delete commands.
    std::vector<std::string> rows;
    AppendPersonalMatches(rows, attributes, 0);
    EXPECT_EQ(rows, (std::vector<std::string>{"643;Soup [1 bowl]", "645;Tea [1 cup]"}));
    // The mark's own text contains the searched word, so it would be found if the search did not
    // skip deleted foods.
    EXPECT_TRUE(GlobalSearchRows(*ParseSearchText("deleted"), attributes).empty());
    EXPECT_FALSE(PersonalFoodFields(file, 644));
    // A second deletion is refused, as is deleting a built-in food on the next line.
    EXPECT_NE(DeletePersonalFood(file, attributes, 644), "");
    EXPECT_NE(DeletePersonalFood(file, attributes, 100), "");
}

TEST_F(PersonalFoodEdit, ALineLikeTheMarkOnlyInNameIsAFood) {
    // Only the exact line marks a deletion; a hand-written food of that name has values.
    CPersonalFoodFile other(dir.Write("other.txt", "\"(deleted) []\", 100, 50, 0, 0, 0, 0\r\n"
                                                   "\"(deleted) []\", 0, 0, 0, 0, 0, NA \r\n"));
    EXPECT_FALSE(other.Food(0)->deleted);
    // The line end is not part of the comparison: this mark ends in CR LF and still counts.
    EXPECT_TRUE(other.Food(1)->deleted);
}

TEST_F(PersonalFoodEdit, EditAndDeleteWorkBeyondTheFoodsWithAttributes) {
    std::string text;
    for (int i = 0; i < MAX_PERSONAL_FOODS_WITH_ATTRIBUTES + 10; ++i)
        text += "\"Food " + std::to_string(i) + " [1 g]\", 10, 1, 1, 1, 1, 0\n";
    CPersonalFoodFile big(dir.Write("big.txt", text));
    ScopedPersonalFoodFile bigScope(&big);
    // With 4,000 foods that can have attributes this is 643 + 4000 + 5 = 4648. The ten extra lines
    // leave room for id + 1 as well.
    const auto id = static_cast<std::uint16_t>(BUILTIN_FOOD_COUNT + MAX_PERSONAL_FOODS_WITH_ATTRIBUTES + 5);
    CAddFoodFields f = *PersonalFoodFields(big, id);
    f.values[1] = "9";
    ASSERT_EQ(EditPersonalFood(big, id, f), "");
    // Amount 0 means one serving, here 10 g with the edited 9 kcal.
    EXPECT_EQ(GetFoodEnergy(id, 0), 9);
    // This food has no attribute word, which must not make the deletion fail.
    ASSERT_EQ(DeletePersonalFood(big, attributes, static_cast<std::uint16_t>(id + 1)), "");
    EXPECT_TRUE(IsDeletedFood(static_cast<std::uint16_t>(id + 1)));
    EXPECT_EQ(GetPersonalFoodCount(), MAX_PERSONAL_FOODS_WITH_ATTRIBUTES + 10);
}

// A rewrite that fails at any step (a full disk, a read-only folder) leaves the file, the foods in
// memory and the attributes as they were, and says which file could not be written.
TEST_F(PersonalFoodEdit, AFailedRewriteChangesNothing) {
    // Lines are counted from 0, so 3 is one past the last of three.
    EXPECT_THROW(file.ReplacePersonalLine(3, "\"X [y]\", 10, 0, 0, 0, 0, 0"), FileError);
    attributes.TestAttribute(644, static_cast<std::uint16_t>(ATTR_HIDDEN | PersonalGroupBit(3)), kAttrSet);
    const CNutrientVector before = GetFoodNutrients(644, 80);
    CAddFoodFields edited = *PersonalFoodFields(file, 644);
    edited.values[1] = "999";
    // Each stage of writing a file can fail on its own, and the outcome has to be the same
    // whichever one does.
    for (const WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        for (const bool del : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "step " << static_cast<int>(step) << (del ? " delete" : " edit"));
            SetWriteFaultForTesting(CWriteFault{step, ENOSPC, 10});
            const std::string message =
                del ? DeletePersonalFood(file, attributes, 644) : EditPersonalFood(file, 644, edited);
            // The fault is global and would hit later writes, so it is lifted before anything is
            // checked.
            SetWriteFaultForTesting(std::nullopt);
            EXPECT_NE(message.find("userfood.txt"), std::string::npos) << message;
            EXPECT_EQ(TempDir::Read(path), kFile);
            EXPECT_EQ(GetFoodNutrients(644, 80), before);
            EXPECT_FALSE(IsDeletedFood(644));
            // For a deletion this ties the two stores together: the list bits may not be lost
            // while the food's line is still there.
            EXPECT_EQ(attributes.Word(644), ATTR_HIDDEN | PersonalGroupBit(3));
        }
    }
    // No temporary is left beside it.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()),
        1);
}

// Soup was taken from the catalogue at 300 g, Cake is a recipe; Tea has no source.
CFoodSource SoupSource(std::string text = "Soup [1 bowl]", std::int32_t grams = 300) {
    // The text is the food's name and unit as in its line. A record whose text no longer matches
    // does not count for the food, so a rename needs a new record.
    return {643, FoodSourceKind::kCatalogue, 1001, grams, 0, {}, std::move(text)};
}
// A recipe's record carries the number of portions and the ingredients with their grams; its own
// grams stay 0.
CFoodSource CakeSource(std::string text = "Cake [1 slice]") {
    return {644, FoodSourceKind::kRecipe, 0, 0, 2, {{643, 150}, {12, 40}}, std::move(text)};
}

class PersonalFoodSourceEdit : public PersonalFoodEdit {
protected:
    // Runs before each test body, when the base fixture has already written the food file that the
    // table belongs to.
    void SetUp() override {
        AppendFoodSource(path, SoupSource());
        AppendFoodSource(path, CakeSource());
    }
    std::string Sources() const { return TempDir::Read(FoodSourcesPath(path)); }
};

TEST_F(PersonalFoodSourceEdit, AnEditKeepsOrDropsTheLinkAsAsked) {
    struct Case {
        std::uint16_t id;
        SourceLink link;
        bool renamed;
        bool weighed; // the serving weight edited too
        // The source expected after the edit; nullopt means that the food has none.
        std::optional<CFoodSource> after;
        bool appended;
    };
    const Case cases[] = {
        {643, SourceLink::kKeep, true, false, SoupSource("Pea soup [1 bowl]"), true},
        {643, SourceLink::kKeep, false, false, SoupSource(), false},
        {643, SourceLink::kKeep, false, true, SoupSource("Soup [1 bowl]", 350), true},
        {643, SourceLink::kKeep, true, true, SoupSource("Pea soup [1 bowl]", 350), true},
        {643, SourceLink::kDrop, true, false, std::nullopt, true},
        {643, SourceLink::kDrop, false, false, std::nullopt, true},
        {644, SourceLink::kKeep, true, false, CakeSource("Pea soup [1 slice]"), true},
        {644, SourceLink::kKeep, false, true, CakeSource(), false}, // a recipe's record has no grams
        {644, SourceLink::kDrop, true, false, std::nullopt, true},
        {644, SourceLink::kDrop, false, false, std::nullopt, true},
        {645, SourceLink::kKeep, true, false, std::nullopt, false}, // no source: the table is untouched
    };
    // Kept as the common start, so that every case can tell appended records from earlier ones.
    const std::string table = Sources();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << (c.link == SourceLink::kKeep ? " keep" : " drop")
                                        << (c.renamed ? " renamed" : "") << (c.weighed ? " weighed" : ""));
        // Both files are put back for each case, and a new file object is opened afterwards so
        // that it does not hold an earlier case's edit.
        dir.Write("userfood.txt", kFile);
        dir.Write(std::string(FOOD_SOURCES_FILE_NAME), table);
        CPersonalFoodFile fresh(path);
        CAddFoodFields f = *PersonalFoodFields(fresh, c.id);
        if (c.renamed)
            f.name = "Pea soup";
        if (c.weighed)
            f.values[0] = "350";
        // A successful call must clear this string, not just leave it alone.
        std::string sourceError = "stale";
        ASSERT_EQ(EditPersonalFood(fresh, c.id, f, nullptr, c.link, &sourceError), "");
        EXPECT_EQ(sourceError, "");
        EXPECT_EQ(LivePersonalFoodSource(fresh, c.id), c.after);
        const std::string now = Sources();
        // The table grows when the record has to change: a new name, a new weight for a catalogue
        // food, or a dropped link. Keeping an unchanged link appends nothing.
        EXPECT_EQ(now.size() > table.size(), c.appended);
        EXPECT_EQ(now.compare(0, table.size(), table), 0) << "earlier records are kept as they were";
        // The other foods' links are untouched.
        for (std::uint16_t other : {643, 644}) {
            if (other != c.id) {
                EXPECT_EQ(LivePersonalFoodSource(fresh, other), other == 643 ? SoupSource() : CakeSource());
            }
        }
    }
}

TEST_F(PersonalFoodSourceEdit, AFailedSourceWriteKeepsTheEditAndSaysWhatTheFoodShows) {
    const std::string table = Sources();
    struct Case {
        SourceLink link;
        bool renamed;
        const char* shows;
    };
    // A kept link under a new name is lost, because the old record has the old text. Under the old
    // name the record still applies with 300 g, though the serving is now 350 g, and a link that
    // was to be dropped stays visible.
    for (const Case& c : {Case{SourceLink::kKeep, true, "no longer shows the further nutrients"},
                          Case{SourceLink::kKeep, false, "earlier serving weight"},
                          Case{SourceLink::kDrop, false, "still shows the further nutrients"}}) {
        dir.Write("userfood.txt", kFile);
        CPersonalFoodFile fresh(path);
        CAddFoodFields f = *PersonalFoodFields(fresh, 643);
        if (c.renamed)
            f.name = "Pea soup";
        f.values[0] = "350";
        std::string sourceError;
        // The fault is bound to the path of the sources table, so the rewrite of the food file
        // before it succeeds.
        SetWriteFaultForTesting(CWriteFault{WriteStep::Rename, ENOSPC, 0, FoodSourcesPath(path)});
        const std::string message = EditPersonalFood(fresh, 643, f, nullptr, c.link, &sourceError);
        SetWriteFaultForTesting(std::nullopt);
        // The two outcomes are reported apart: an empty message for the edit that was saved, and
        // the text in sourceError for the table that was not.
        EXPECT_EQ(message, "");
        // A new object reads the file from disk, so this does not depend on what the edited object
        // holds in memory.
        EXPECT_EQ(CPersonalFoodFile(path).Food(0)->p[0], 350) << "the edit stands";
        EXPECT_EQ(Sources(), table);
        EXPECT_NE(sourceError.find("userfood-sources.tsv"), std::string::npos) << sourceError;
        EXPECT_NE(sourceError.find(c.shows), std::string::npos) << sourceError;
    }
}

TEST_F(PersonalFoodSourceEdit, ADeletedFoodShowsNoSource) {
    ASSERT_EQ(DeletePersonalFood(file, attributes, 643), "");
    // The link is gone both for the given file and for the lookup by id, while Cake's stays.
    EXPECT_FALSE(LivePersonalFoodSource(file, 643));
    EXPECT_FALSE(GetFoodSource(643));
    EXPECT_TRUE(GetFoodSource(644));
}

TEST(DaysUsingFood, CountsEachDayOnceWhateverItsEntries) {
    CDay a, b, c;
    a.Meal(kBreakfast) = {{644, 100}, {644, 50}};
    a.Meal(kDinner) = {{644, 10}};
    b.Meal(kLunch) = {{12, 100}};
    c.Meal(kEveningSnack) = {{644, 0}};
    // Day a has the food three times in two meals and counts once, b has another food, and c
    // counts although its amount is 0. That makes 2.
    EXPECT_EQ(CountDaysUsingFood({&a, &b, &c}, 644), 2);
    EXPECT_EQ(CountDaysUsingFood({&a, &b, &c}, 645), 0);
}

} // namespace
} // namespace zel::test
