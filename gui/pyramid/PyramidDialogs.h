#pragma once
// The food pyramid dialogs of the diet view: the pyramid analysis of a day and the calorie
// target of the menu generator.
#include <cstdint>

class QWidget;

namespace zel {

class CDay;
class CSettingsStore;

// "Food Pyramid Analysis" of a day whose total weight is not 0: the servings of the six groups
// as a pyramid of bars and the group list with its suggestion. Nothing is stored.
void RunPyramidAnalysisDialog(QWidget* parent, const CDay& day);

// The Calorie Options dialog. On OK the target (800 to 3000) is stored and given back in
// `target`, the program's MenuCalorieTarget; returns true. Cancel leaves both as they were.
bool RunCalorieOptionsDialog(QWidget* parent, CSettingsStore& settings, std::uint16_t& target);

} // namespace zel
