#pragma once
// The food database dialogs: adding a food or recipe to the personal database, and naming and
// emptying the personal food groups.
#include "core/common/NutrientVector.h"

class QWidget;

namespace zel {

class CFoodAttributeDatabase;
class CPersonalFoodFile;
class CSettingsStore;

// "Add Recipe or Food to Personal Database", opening on the current meal's total. Each Add
// appends one food; returns the number of foods added before Close.
int RunAddFoodDialog(QWidget* parent, const CNutrientVector& currentMealTotal, CPersonalFoodFile& file);

// "Rename Personal Food Groups". "Empty Group" clears a group at once; OK stores the names.
// Returns true on OK.
bool RunRenameGroupsDialog(QWidget* parent, CSettingsStore& settings, CFoodAttributeDatabase& attributes);

} // namespace zel
