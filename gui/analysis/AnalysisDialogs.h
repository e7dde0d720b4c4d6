#pragma once
// The analysis dialogs: intake preferences, the fat warning level and the two graph dialogs.
#include "core/common/NutrientVector.h"

#include <array>
#include <string>

class QWidget;

namespace zel {

class CSettingsStore;
class IAskUser;
class CAnalysisGoals;

// "NUTRIENT INTAKE PREFERENCE". On OK stores the eight range values, updates the goals'
// preferred ranges and raises their RequirementsChanged; returns true. `ask` answers the
// caloric-need prompt the suggested ranges may need.
bool RunIntakePreferenceDialog(QWidget* parent, CSettingsStore& settings, CAnalysisGoals& goals,
                               IAskUser& ask);

// "SET FAT WARNING LEVEL". On OK stores the level and sets it in the goals; returns true.
bool RunFatWarningDialog(QWidget* parent, CSettingsStore& settings, CAnalysisGoals& goals);

// "VelmoGraph": one nutrient across the six meals, with Print. Stores the chosen nutrient on OK.
void RunMealGraphDialog(QWidget* parent, CSettingsStore& settings,
                        const std::array<CNutrientVector, 6>& mealTotals);

// The energy-share graphs of a vector; `source` is "current day", "food item" or a file name.
// Any key, click or a click on a graph closes it.
void ShowEnergyShareGraphs(QWidget* parent, const CNutrientVector& v, const std::string& source);

} // namespace zel
