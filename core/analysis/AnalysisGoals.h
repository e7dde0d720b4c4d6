#pragma once
// The goal values every diet window compares its day with. The program owns one set for the
// whole run and hands it to each window and to the dialogs that change it, so nothing here is a
// global and a test builds its own.
#include "core/common/NutrientVector.h"

#include <cstdint>

namespace zel {

class CAnalysisGoals {
public:
    // [1, energy kcal, protein g, carbohydrate g, fat g]; all zero while there are no goals (the
    // caloric-need inputs were never given), which suppresses every percentage.
    CNutrientVector RequirementVector;
    // The user's preferred daily intake, elements 1 to 4; element 0 stays 0.
    CNutrientVector PreferenceFrom;
    CNutrientVector PreferenceTo;
    // Fat share of energy, in percent, at which the fat warning shows.
    std::uint16_t FatWarningPercent = 30;
    // Percentages are taken of PreferenceTo instead of RequirementVector.
    bool UsePersonalPreference = false;
    // Set by the dialogs that change goals on OK; the next drawing of the goal column recomputes
    // RequirementVector and clears it.
    bool RequirementsChanged = false;
};

} // namespace zel
