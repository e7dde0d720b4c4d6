#pragma once
// Editing and deleting a personal food in place: its line is rewritten (or marked deleted) so the
// food keeps its id and no later food moves. An edited food keeps its hidden and group bits; a
// deleted one loses them, so it leaves every list.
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

// Validates as the Add dialog does and rewrites the food's line. Returns the message to show (a
// validation message or the file error, nothing written), empty when the line was rewritten; a
// refused field's id (FoodField) goes to `field` when asked, 0 for any other failure.
std::string EditPersonalFood(CPersonalFoodFile& file, std::uint16_t id, const CAddFoodFields& typed,
                             int* field = nullptr);

// Marks the food's line deleted and clears its hidden and group bits. Returns the file error's
// message (nothing changed), or a message when id is no personal food; empty when done.
std::string DeletePersonalFood(CPersonalFoodFile& file, CFoodAttributeDatabase& attributes, std::uint16_t id);

// How many of the days have at least one entry of food id.
int CountDaysUsingFood(const std::vector<const CDay*>& days, std::uint16_t id);

} // namespace zel
