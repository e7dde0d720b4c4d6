/*
 * Changes a personal food in its own line, whose index is the id less BUILTIN_FOOD_COUNT, and
 * keeps its source record and attribute bits in step. LiveFood guards the functions that read or
 * change a food, so built-in, missing and deleted ids are turned away before the file is touched.
 * The food line is written first and the source record or the bits follow, so a file error on the
 * line leaves those as they were. CountDaysUsingFood stands apart and only reads days.
 */
#include "core/view/PersonalFoodEdit.h"

#include "core/common/FileError.h"
#include "core/common/Text.h"
#include "core/diet/Day.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"

#include <algorithm>

namespace zel {

namespace {

// The hidden bit and the seven personal group bits; the unused high bits are written back as read.
constexpr std::uint16_t kListBits = 0x00FF;

// The built-in ids are ruled out first because the subtraction below would give them a negative
// line index.
const CPersonalFood* LiveFood(const CPersonalFoodFile& file, std::uint16_t id) {
    if (id < BUILTIN_FOOD_COUNT)
        return nullptr;
    const CPersonalFood* food = file.Food(id - BUILTIN_FOOD_COUNT);
    return food && !food->deleted ? food : nullptr;
}

std::string NoSuchFood(std::uint16_t id) {
    return "Food " + std::to_string(id) + " is not a personal food.";
}

} // namespace

std::optional<CAddFoodFields> PersonalFoodFields(const CPersonalFoodFile& file, std::uint16_t id) {
    const CPersonalFood* food = LiveFood(file, id);
    if (!food)
        return std::nullopt;
    CAddFoodFields fields;
    SplitNameAndUnit(food->nameWithUnit, fields.name, fields.unit);
    for (std::size_t k = 0; k < fields.values.size(); ++k)
        fields.values[k] = std::to_string(food->p[k]);
    // A group the dialog has no item for means no group, as "Don't know" does.
    fields.group = food->group >= 0 && food->group < ADD_FOOD_GROUP_COUNT ? food->group : 0;
    return fields;
}

// Loads the sources table on each call instead of keeping one, so EditPersonalFood can ask again
// after a rewrite and get the answer for the new line.
std::optional<CFoodSource> LivePersonalFoodSource(const CPersonalFoodFile& file, std::uint16_t id) {
    if (!LiveFood(file, id))
        return std::nullopt;
    return FindLiveFoodSource(file, CFoodSources::Load(FoodSourcesPath(file.Path())), id);
}

std::string EditPersonalFood(CPersonalFoodFile& file, std::uint16_t id, const CAddFoodFields& typed,
                             int* field, SourceLink link, std::string* sourceError) {
    // Both outputs are reset before the first return, so no message or field number from an
    // earlier call survives.
    if (field)
        *field = 0;
    if (sourceError)
        sourceError->clear();
    if (!LiveFood(file, id))
        return NoSuchFood(id);
    CValidFood food;
    if (std::string message = ValidateFoodFields(typed, food, field); !message.empty())
        return message;
    // Must be fetched before the rewrite: a record is live only while it fits the food's text, so
    // afterwards a renamed food would seem to have none.
    const std::optional<CFoodSource> before = LivePersonalFoodSource(file, id);
    try {
        file.ReplacePersonalLine(id - BUILTIN_FOOD_COUNT, food.line);
    } catch (const FileError& error) {
        return error.what();
    }
    if (!before)
        return {};
    // Read back from the file object, so the record gets the text and weight the food now holds,
    // not what was typed.
    const CPersonalFood& edited = *file.Food(id - BUILTIN_FOOD_COUNT);
    CFoodSource after = *before;
    after.nameWithUnit = edited.nameWithUnit;
    // Dropping starts from an empty record, which loses kind, grams, portions and ingredients and
    // keeps just the id and text. When the link is kept, a catalogue food whose serving goes from
    // 100 g to 150 g gets grams 150, while a recipe keeps its portions and ingredients.
    if (link == SourceLink::kDrop) {
        after = CFoodSource{};
        after.foodId = id;
        after.nameWithUnit = edited.nameWithUnit;
    } else if (after.kind == FoodSourceKind::kCatalogue) {
        after.grams = edited.p[0];
    }
    // A kept link that reads as before needs no new record.
    if (link == SourceLink::kKeep && FormatFoodSourceLine(after) == FormatFoodSourceLine(*before))
        return {};
    try {
        AppendFoodSource(file.Path(), after);
    } catch (const FileError& error) {
        // Told through sourceError alone, because a returned message would mean that the food line
        // was not written.
        if (sourceError) {
            // The old record stays live only when the text is unchanged.
            const bool oldLive = LivePersonalFoodSource(file, id).has_value();
            const char* now = link == SourceLink::kDrop
                                  ? (oldLive ? "it still shows the further nutrients of its source"
                                             : "it no longer shows further nutrients, as asked")
                                  : (oldLive ? "its link still names the earlier serving weight"
                                             : "it no longer shows the further nutrients of its source");
            *sourceError =
                Concat({"The food was saved, but its source could not be recorded in ",
                        std::string(FOOD_SOURCES_FILE_NAME), ": ", error.what(), ". Now ", now, "."});
        }
    }
    return {};
}

std::string DeletePersonalFood(CPersonalFoodFile& file, CFoodAttributeDatabase& attributes,
                               std::uint16_t id) {
    if (!LiveFood(file, id))
        return NoSuchFood(id);
    try {
        file.DeletePersonalLine(id - BUILTIN_FOOD_COUNT);
    } catch (const FileError& error) {
        return error.what();
    }
    // Reached only once the line is deleted; after a file error the food is still listed and needs
    // its bits.
    attributes.TestAttribute(id, kListBits, kAttrClear);
    return {};
}

// Counts days, not entries: a day with the food in three meals adds 1, as the search stops at the
// first hit. The pointers must not be null.
int CountDaysUsingFood(const std::vector<const CDay*>& days, std::uint16_t id) {
    return static_cast<int>(std::count_if(days.begin(), days.end(), [id](const CDay* day) {
        for (int m = 0; m < MEAL_COUNT; ++m)
            for (const CFood& entry : day->Meal(m))
                if (entry.foodId == id)
                    return true;
        return false;
    }));
}

} // namespace zel
