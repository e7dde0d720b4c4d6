#pragma once
// The further nutrients in the JSON and CSV forms of a day (zel-cli, the backup): their JSON objects, CSV
// columns and text lines.
#include "core/exports/Json.h"

#include "core/nutrients/Nutrients.h"
#include "core/nutrients/ReferenceIntakes.h"

#include <optional>
#include <ostream>

namespace zel {

// The references a day is measured against: none while the settings hold no age.
struct CNutrientReferences {
    std::optional<LifeStage> stage;
    double dayEnergyKcal = 0;
};

// {key: {"amount", "unit", "known", "entries", "reference", "percent"[, "class"]}} for the
// totals; "amount" is null while known for no entry. The class only where withClass is set (the
// day), since a meal's share of a day has none.
Json MoreNutrientsJson(const CNutrientTotals& totals, const CNutrientReferences& refs, bool withClass);
// The reference of one nutrient: {"kind", "value", "upper_kind", "upper"} or null.
Json ReferenceJson(const CReferenceIntake& reference);

// ",fiber_g,...,vitamin_a_rae_ug" and an entry's values in that order (empty when unknown).
void PutMoreNutrientsCsvHeader(std::ostream& out);
void PutMoreNutrientsCsvValues(std::ostream& out, const CFood& entry);

// A number to at most nine significant digits, as the CSV and text show it.
std::string FormatAmount(double value);

} // namespace zel
