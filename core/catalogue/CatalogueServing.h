#pragma once
// How a catalogue food becomes a personal food line: the serving weight from a household measure
// or a typed weight, the five values for that serving, the name and unit as the line will hold
// them, and a pyramid group from the SR food group.
#include "core/catalogue/Catalogue.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// The most grams a typed weight or a measure may give: the largest weight a personal food holds.
inline constexpr std::int32_t CATALOGUE_SERVING_MAX_G = 9999;

// Either measure (0-based index into the food's measures) or a typed weight in grams.
struct CCatalogueAmount {
    std::optional<std::size_t> measure;
    double grams = 0;
};

struct CCatalogueServing {
    std::int32_t grams = 0;                // the stored serving weight
    std::array<std::int32_t, 5> values{};  // weight, energy, protein, carbohydrate, fat
    std::vector<std::string_view> unknown; // "energy", "protein", ... stored as 0
    std::string unit;                      // "1 cup", "150 g"
};

// Grams rounded to the nearest whole gram, halves away from zero, at least 1.
std::int32_t ServingGrams(double grams);
// A per-100 g value in millionths for that many grams, rounded to the nearest whole number, halves
// away from zero.
std::int32_t ServingValue(std::int64_t per100Micro, std::int32_t grams);
// "1.0 cup" -> "1 cup", "0.50 fillet" -> "0.5 fillet"; a label without a leading number as it is.
std::string PlainMeasureLabel(std::string_view label);

// The serving of that amount, or nullopt when the measure does not exist or the weight is not a
// positive number of grams up to CATALOGUE_SERVING_MAX_G.
std::optional<CCatalogueServing> MakeCatalogueServing(const CCatalogueFood& food,
                                                      const CCatalogueAmount& amount);

// A text as the personal food line stores it: quotes and square brackets become blanks, and a text
// longer than limit bytes is cut at the last blank before the limit (at the limit where there is
// none), without trailing blanks.
std::string StoredFoodText(std::string_view text, std::size_t limit);

// The Add dialog's group item (0 don't know, 1 fats and sweets, 2 milk, 3 meat, 4 vegetable,
// 5 fruit, 6 bread) that fits the SR food group; 0 where none does. The dairy and egg group holds
// eggs and butter too: a name that starts "Egg" counts as meat, one that starts "Butter" as fat.
int DefaultPyramidGroup(int srGroup, std::string_view name);

} // namespace zel
