#pragma once
// The built-in foods' further nutrients and the adult reference intakes, constant data generated
// at build time from data/food-nutrients.csv and data/dri-adults.tsv.
#include "core/fooddb/FoodTables.h"

namespace zel {

inline constexpr int SR_NUTRIENT_COUNT = 40;
inline constexpr int LIFE_STAGE_COUNT = 12;
inline constexpr int REFERENCE_ROW_COUNT = 43;

// The column names of data/food-nutrients.csv after id and ndb, e.g. "fiber_g".
extern const char* const SrNutrientKeyTable[SR_NUTRIENT_COUNT];
// Per food and column: the amount per 100 g as SR24 gives it, or -1 where SR24 has no value.
extern const double FoodSrNutrientTable[BUILTIN_FOOD_COUNT][SR_NUTRIENT_COUNT];

// One line of the reference table: nutrient key, kind (RDA, AI, UL, CDRR, DV, LIMIT,
// ENERGY_SHARE_MAX), unit, and the value per life stage in the order of LifeStage.
struct CReferenceRow {
    const char* nutrient;
    const char* kind;
    const char* unit;
    double values[LIFE_STAGE_COUNT];
};
extern const CReferenceRow ReferenceIntakeTable[REFERENCE_ROW_COUNT];

} // namespace zel
