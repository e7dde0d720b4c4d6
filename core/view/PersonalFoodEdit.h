#pragma once
// Editing and deleting a personal food in place: its line is rewritten (or marked deleted) so the
// food keeps its id and no later food moves. An edited food keeps its hidden and group bits; a
// deleted one loses them, so it leaves every list.
#include "core/catalogue/FoodSources.h"
#include "core/view/AddFoodModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class CDay;
class CFoodAttributeDatabase;
class CPersonalFoodFile;

// The Edit dialog's controls for food id, filled from its line; nullopt for a built-in, deleted or
// missing food.
std::optional<CAddFoodFields> PersonalFoodFields(const CPersonalFoodFile& file, std::uint16_t id);

// The food's record in userfood-sources.tsv beside the file when it still is that food: a catalogue
// food or a recipe whose further nutrients follow it; nullopt otherwise.
std::optional<CFoodSource> LivePersonalFoodSource(const CPersonalFoodFile& file, std::uint16_t id);

// What an edit does to a food's live source record.
enum class SourceLink {
    kKeep, // the same catalogue food or ingredients under the new text (a catalogue food's grams
           // follow the new serving weight)
    kDrop  // a none record: the food keeps only its five values
};

// Validates as the Add dialog does and rewrites the food's line. Returns the message to show (a
// validation message or the file error, nothing written), empty when the line was rewritten; a
// refused field's id (FoodField) goes to `field` when asked, 0 for any other failure.
// After the line is rewritten, a food with a live source record gets a new record as `link` says.
// Should that write fail, the edit stands and `sourceError` (when given) says so and what the food
// shows now; it stays empty otherwise.
std::string EditPersonalFood(CPersonalFoodFile& file, std::uint16_t id, const CAddFoodFields& typed,
                             int* field = nullptr, SourceLink link = SourceLink::kKeep,
                             std::string* sourceError = nullptr);

// Marks the food's line deleted and clears its hidden and group bits. Its source record is left as
// it is: a deleted line voids it (FindLiveFoodSource), so no further nutrients are shown. Returns the file
// error's message (nothing changed), or a message when id is no personal food; empty when done.
std::string DeletePersonalFood(CPersonalFoodFile& file, CFoodAttributeDatabase& attributes, std::uint16_t id);

// How many of the days have at least one entry of food id.
int CountDaysUsingFood(const std::vector<const CDay*>& days, std::uint16_t id);

} // namespace zel
