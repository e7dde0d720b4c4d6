/*
 * Turns a catalogue food and an amount into a personal food line, appends that line and then
 * records where the food came from. Building the line touches no file, so a caller can change its
 * name, unit or group before handing it to the add step. Refusals come before the append, and file
 * errors end up as text in the result. The source is written last because it needs the new food's
 * id.
 */
#include "core/catalogue/CatalogueAdd.h"

#include "core/catalogue/FoodSources.h"
#include "core/common/FileError.h"
#include "core/common/Text.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"

namespace zel {

std::optional<CCatalogueLine> MakeCatalogueLine(const CCatalogueFood& food, const CCatalogueAmount& amount) {
    std::optional<CCatalogueServing> serving = MakeCatalogueServing(food, amount);
    if (!serving)
        return std::nullopt;
    CCatalogueLine line;
    line.name = StoredFoodText(food.name, CATALOGUE_NAME_MAX);
    line.unit = StoredFoodText(serving->unit, CATALOGUE_UNIT_MAX);
    line.group = DefaultPyramidGroup(food.srGroup, food.name);
    // Moved last: the unit above is still read from this serving.
    line.serving = std::move(*serving);
    return line;
}

std::string PersonalFoodLimitMessage(const CPersonalFoodFile& file) {
    if (file.GetPersonalFoodCount() < MAX_PERSONAL_FOODS_WITH_ATTRIBUTES)
        return {};
    return Concat({file.Path().string(), " already holds 4,000 foods, the most the food attributes (fad.dat) "
                                         "can keep; no food was added"});
}

std::optional<std::uint16_t> AppendPersonalFood(CPersonalFoodFile& file, const std::string& text,
                                                std::string& message) {
    try {
        file.AppendPersonalLine(text);
    } catch (const FileError& error) {
        message = error.what();
        return std::nullopt;
    }
    // The count already includes the new food, so its zero-based index is count - 1: the first
    // personal food gets the id BUILTIN_FOOD_COUNT itself.
    return static_cast<std::uint16_t>(BUILTIN_FOOD_COUNT + file.GetPersonalFoodCount() - 1);
}

std::string RecordNewestFoodSource(const CPersonalFoodFile& file, CFoodSource& source) {
    // The name is read back from the file, not rebuilt from the line, because FindLiveFoodSource
    // later compares it with the file's own text and ignores the record on any difference.
    if (const CPersonalFood* added = file.Food(file.GetPersonalFoodCount() - 1))
        source.nameWithUnit = added->nameWithUnit;
    try {
        AppendFoodSource(file.Path(), source);
    } catch (const FileError& error) {
        return error.what();
    }
    return {};
}

CCatalogueAddResult AddCatalogueFood(CPersonalFoodFile& file, const CCatalogueFood& food,
                                     const CCatalogueLine& line) {
    CCatalogueAddResult result;
    if (result.message = PersonalFoodLimitMessage(file); !result.message.empty())
        return result;
    if (line.group < 0 || line.group > 6) {
        result.message = "the group must be a number from 0 to 6";
        return result;
    }
    // The stored forms are made again here since the caller may have edited the name and unit; the
    // checks below then judge the text that is written.
    const std::string name = StoredFoodText(line.name, CATALOGUE_NAME_MAX);
    const std::string unit = StoredFoodText(line.unit, CATALOGUE_UNIT_MAX);
    if (name == DELETED_PERSONAL_NAME && unit.empty()) {
        result.message =
            "\"(deleted)\" with no unit marks a deleted food; please choose another name or enter a unit";
        return result;
    }
    const std::string text = FormatPersonalLine(name, unit, line.serving.values.data(), line.group);
    // The reader takes a line's first bytes only: letters beyond plain English take two to four bytes
    // each, and a name and unit within their characters could push the values out of its reach.
    if (text.size() - 1 > PERSONAL_LINE_MAX) {
        result.message = Concat({"the name and unit take ", std::to_string(text.size() - 1),
                                 " bytes in the personal food line with the values, and a line may take ",
                                 std::to_string(PERSONAL_LINE_MAX),
                                 "; letters with accents and other signs take two to four bytes each: "
                                 "please shorten the name or the unit"});
        return result;
    }
    result.foodId = AppendPersonalFood(file, text, result.message);
    if (!result.foodId)
        return result;
    CFoodSource source;
    source.foodId = *result.foodId;
    source.kind = FoodSourceKind::kCatalogue;
    source.ndb = food.ndb;
    source.grams = line.serving.grams;
    // The food is already in the file at this point, so a failure becomes a warning: foodId stays
    // set and message stays empty.
    if (std::string problem = RecordNewestFoodSource(file, source); !problem.empty())
        result.warning =
            Concat({"The food was added, but where it came from could not be recorded: ", problem});
    return result;
}

// grams must be the rounded serving weight, as that is what the record holds: a 14.2 g measure is
// found as 14. Records are in id order, so the lowest matching id is returned.
std::optional<std::uint16_t> FindTakenCatalogueFood(const CPersonalFoodFile& file, std::uint32_t ndb,
                                                    std::int32_t grams) {
    const CFoodSources sources = CFoodSources::Load(FoodSourcesPath(file.Path()));
    for (const CFoodSource& record : sources.Records()) {
        if (record.kind != FoodSourceKind::kCatalogue || record.ndb != ndb || record.grams != grams)
            continue;
        // A record can outlast its food: after a delete or a rename the match no longer counts and
        // the search goes on.
        if (FindLiveFoodSource(file, sources, record.foodId))
            return record.foodId;
    }
    return std::nullopt;
}

} // namespace zel
