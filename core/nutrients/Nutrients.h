#pragma once
// The nutrients beyond the five: per food, per entry, and the totals of a meal or day with how
// many of their entries each total is known for. Built-in foods carry them, and so do a personal
// food taken from the SR24 catalogue and a recipe saved from a meal (their records in
// userfood-sources.tsv: a recipe's serving holds its ingredients' sum over its portions, each
// nutrient known where every ingredient's is); any other personal food or an unknown id counts as
// an entry whose every further nutrient is unknown.
#include "core/diet/Day.h"
#include "core/nutrients/NutrientTables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zel {

// The SR24 columns in the order of SrNutrientKeyTable, then retinol activity equivalents.
inline constexpr int VITAMIN_A_RAE = SR_NUTRIENT_COUNT;
inline constexpr int MORE_NUTRIENT_COUNT = SR_NUTRIENT_COUNT + 1;

struct CNutrientInfo {
    const char* key;   // "fiber_g", "vitamin_a_rae_ug"
    const char* label; // "Fibre"
    const char* unit;  // "g", "mg", "ug", "IU"
};
const CNutrientInfo& GetNutrientInfo(int nutrient);
std::optional<int> FindNutrient(std::string_view key);

// The amount per 100 g, or no value where it is unknown. Retinol activity equivalents are
// retinol + beta-carotene / 12 + (alpha-carotene + beta-cryptoxanthin) / 24 in ug, known only
// when all four are.
std::optional<double> GetFoodNutrientPer100g(std::uint16_t foodId, int nutrient);

// An entry's amount: per 100 g x grams / 100 (grams 0 meaning one serving), kept in billionths
// of the unit so that sums are exact and adding then removing an entry restores a total.
std::optional<std::int64_t> GetEntryNutrientNano(const CFood& entry, int nutrient);
std::optional<double> GetEntryNutrient(const CFood& entry, int nutrient);

// Totals of every further nutrient over a set of entries, kept incrementally.
class CNutrientTotals {
public:
    void Add(const CFood& entry);
    void Remove(const CFood& entry);
    void Clear() { *this = CNutrientTotals(); }
    // The sum over the entries it is known for (0 when known for none).
    double Amount(int nutrient) const;
    int KnownCount(int nutrient) const { return m_known[static_cast<std::size_t>(nutrient)]; }
    int EntryCount() const { return m_entries; }

private:
    void Apply(const CFood& entry, int sign);
    std::array<std::int64_t, MORE_NUTRIENT_COUNT> m_nano{};
    std::array<int, MORE_NUTRIENT_COUNT> m_known{};
    int m_entries = 0;
};

CNutrientTotals GetMealNutrientTotals(const CMeal& meal);
CNutrientTotals GetDayNutrientTotals(const CDay& day);

// One entry's part of a day's total of a nutrient.
struct CNutrientSource {
    int meal = 0;
    int index = 0; // within the meal
    CFood entry;
    double amount = 0;
    double share = 0; // of the day's total, 0..1
};
// The entries that contribute to the nutrient (known and above 0), largest first; equal amounts
// keep the day's order. At most limit of them.
std::vector<CNutrientSource> GetTopSources(const CDay& day, int nutrient, std::size_t limit);

} // namespace zel
