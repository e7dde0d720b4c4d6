#pragma once
// The food database dialogs: adding a food or recipe to the personal database, and naming and
// emptying the personal food groups.
#include "core/common/NutrientVector.h"
#include "core/diet/Day.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace zel {

class CFoodAttributeDatabase;
class CPersonalFoodFile;
class CSettingsStore;

// "Add Recipe or Food to Personal Database", opening on the current meal's total. Each Add
// appends one food; returns the number of foods added before Close.
int RunAddFoodDialog(QWidget* parent, const CNutrientVector& currentMealTotal, CPersonalFoodFile& file);

// Eats a food id with a weight in grams into the current meal.
using CatalogueEat = std::function<void(std::uint16_t foodId, std::uint16_t grams)>;
// "Add from USDA Catalogue": each Add appends one food taken from the SR24 catalogue (Add and Eat
// also eats one serving of it through eat, when given). Returns the number of foods added.
int RunCatalogueDialog(QWidget* parent, CPersonalFoodFile& file, CatalogueEat eat);
// "Save Meal as Recipe": the meal (meal index mealIndex of its day) as one personal food of a
// chosen number of portions. Returns the new food's id on OK, nothing on Cancel.
std::optional<std::uint16_t> RunMealRecipeDialog(QWidget* parent, const CMeal& meal, int mealIndex,
                                                 CPersonalFoodFile& file);

// "Edit Personal Food": the Add dialog's fields filled from food id, saying how many open days use
// it. OK rewrites the food's line (a refused value keeps the dialog open). Returns true when the
// line was rewritten; false for Cancel or when id is no live personal food.
bool RunEditFoodDialog(QWidget* parent, CPersonalFoodFile& file, std::uint16_t id, int openDays);
// Asks before a personal food is deleted; true for Yes.
bool AskDeletePersonalFood(QWidget* parent, const std::string& foodText, int openDays);

// "Rename Personal Food Groups". "Empty Group" clears a group at once; OK stores the names.
// Returns true on OK.
bool RunRenameGroupsDialog(QWidget* parent, CSettingsStore& settings, CFoodAttributeDatabase& attributes);

} // namespace zel
