/*
 * Works out how much of each further nutrient a food, an entry, a meal or a day holds.
 * FindValueRow first decides where a food's values come from, RowPer100g reads one nutrient from
 * that row, and RowEntryNano scales it to the entry's grams as a whole number of billionths.
 * Totals and top sources add up those integers and turn them into doubles only at the end. Recipes
 * make the lookup recursive: RecipeRow calls FindValueRow for each ingredient, with one budget
 * shared by the whole descent. A missing value travels through as an empty optional and is never
 * counted as 0.
 */
#include "core/nutrients/Nutrients.h"

#include "core/catalogue/Catalogue.h"
#include "core/catalogue/FoodSources.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// Labels and units in the order of the generated key table; a test holds the two together.
constexpr CNutrientInfo kInfo[MORE_NUTRIENT_COUNT] = {
    {"fiber_g", "Fibre", "g"},
    {"sugars_g", "Sugars", "g"},
    {"starch_g", "Starch", "g"},
    {"saturated_g", "Saturated fat", "g"},
    {"monounsaturated_g", "Monounsaturated fat", "g"},
    {"polyunsaturated_g", "Polyunsaturated fat", "g"},
    {"trans_g", "Trans fat", "g"},
    {"omega3_g", "Omega-3 fatty acids", "g"},
    {"omega6_g", "Omega-6 fatty acids", "g"},
    {"cholesterol_mg", "Cholesterol", "mg"},
    {"sodium_mg", "Sodium", "mg"},
    {"potassium_mg", "Potassium", "mg"},
    {"calcium_mg", "Calcium", "mg"},
    {"iron_mg", "Iron", "mg"},
    {"magnesium_mg", "Magnesium", "mg"},
    {"phosphorus_mg", "Phosphorus", "mg"},
    {"zinc_mg", "Zinc", "mg"},
    {"copper_mg", "Copper", "mg"},
    {"manganese_mg", "Manganese", "mg"},
    {"selenium_ug", "Selenium", "ug"},
    {"vitamin_a_iu", "Vitamin A (IU)", "IU"},
    {"retinol_ug", "Retinol", "ug"},
    {"beta_carotene_ug", "Beta-carotene", "ug"},
    {"alpha_carotene_ug", "Alpha-carotene", "ug"},
    {"beta_cryptoxanthin_ug", "Beta-cryptoxanthin", "ug"},
    {"vitamin_c_mg", "Vitamin C", "mg"},
    {"vitamin_d_iu", "Vitamin D", "IU"},
    {"vitamin_e_mg", "Vitamin E", "mg"},
    {"vitamin_k_ug", "Vitamin K", "ug"},
    {"thiamin_mg", "Thiamin", "mg"},
    {"riboflavin_mg", "Riboflavin", "mg"},
    {"niacin_mg", "Niacin", "mg"},
    {"pantothenic_acid_mg", "Pantothenic acid", "mg"},
    {"vitamin_b6_mg", "Vitamin B6", "mg"},
    {"folate_ug", "Folate", "ug"},
    {"vitamin_b12_ug", "Vitamin B12", "ug"},
    {"choline_mg", "Choline", "mg"},
    {"caffeine_mg", "Caffeine", "mg"},
    {"alcohol_g", "Alcohol", "g"},
    {"water_g", "Water", "g"},
    {"vitamin_a_rae_ug", "Vitamin A (RAE)", "ug"},
};
static_assert(sizeof(kInfo) / sizeof(kInfo[0]) == MORE_NUTRIENT_COUNT);

// Billionths per unit. A 64-bit sum holds about 9.2 thousand million units before it overflows.
constexpr double kNano = 1e9;

// The key must be in kInfo, as nothing else ends the loop. FindNutrient is the lookup for keys
// that may be absent.
constexpr int IndexOf(std::string_view key) {
    int n = 0;
    while (key != kInfo[n].key)
        ++n;
    return n;
}

using RecipeValues = std::array<std::optional<double>, MORE_NUTRIENT_COUNT>;

// Where a food's values per 100 g come from: its built-in row, the catalogue food a personal food
// was taken from, or the ingredients of a recipe (computed per 100 g of its serving); none for any
// other food.
struct ValueRow {
    int builtin = -1;
    const CCatalogueFood* catalogue = nullptr;
    std::optional<RecipeValues> recipe;
    // Known means that a source was found, not that it has a value for a given nutrient: a recipe
    // row can be known with every value empty.
    bool Known() const { return builtin >= 0 || catalogue || recipe; }
};

// A recipe's ingredients may be recipes in turn. The lookup of one food visits at most this many
// ingredients in all, so a table written to be slow costs bounded time; its food then has no values.
constexpr int kIngredientBudget = 5000;

ValueRow FindValueRow(std::uint16_t foodId, int& budget);
std::optional<std::int64_t> RowEntryNano(const ValueRow& row, const CFood& entry, int nutrient);

// One serving of a recipe is one portion of its ingredients; a nutrient is known when it is known
// for every ingredient (a sum over some of them would pass for the whole).
ValueRow RecipeRow(const CFoodSource& source, int& budget) {
    const double serving = GetFoodServingWeight(source.foodId);
    // These checks also protect the divisions by portions and serving weight below.
    if (source.portions < 1 || serving <= 0 || source.ingredients.empty())
        return {};
    std::array<std::int64_t, MORE_NUTRIENT_COUNT> sum{};
    // Every nutrient starts as known and loses that for good at the first ingredient without a
    // value. An ingredient with no source at all clears all of them.
    std::array<bool, MORE_NUTRIENT_COUNT> known;
    known.fill(true);
    for (const CFoodIngredient& item : source.ingredients) {
        // An ingredient is a food made before the recipe, so no recipe can contain itself.
        if (item.foodId >= source.foodId || --budget < 0)
            return {};
        const ValueRow row = FindValueRow(item.foodId, budget);
        // A nested recipe that ran out of budget returns an empty row, just like an unknown food.
        // Checking the budget here makes the outer recipes give up too instead of working on.
        if (budget < 0)
            return {};
        // An amount of 0 in a CFood means one serving, so an ingredient of 0 grams is raised to 1.
        // The upper bound is the most that 16 bits hold.
        const CFood entry{item.foodId, static_cast<std::uint16_t>(std::clamp(item.grams, 1, 65535))};
        for (std::size_t n = 0; n < sum.size(); ++n) {
            std::optional<std::int64_t> nano =
                row.Known() ? RowEntryNano(row, entry, static_cast<int>(n)) : std::nullopt;
            if (nano)
                sum[n] += *nano;
            else
                known[n] = false;
        }
    }
    // Scales the sum from the whole recipe to one portion and then to 100 g of the serving. With
    // 30 g of fibre in all, 4 portions and a serving of 250 g, that is 7.5 g a portion and 3 g per
    // 100 g.
    RecipeValues values;
    for (std::size_t n = 0; n < sum.size(); ++n)
        if (known[n])
            values[n] = static_cast<double>(sum[n]) / kNano / source.portions * 100 / serving;
    ValueRow row;
    row.recipe = values;
    return row;
}

// Built-in ids index the food table directly. Any other id needs a source record, and without one,
// or with one of another kind, the row stays empty and the food counts as unknown.
ValueRow FindValueRow(std::uint16_t foodId, int& budget) {
    if (foodId < BUILTIN_FOOD_COUNT)
        return {foodId, nullptr, std::nullopt};
    std::optional<CFoodSource> source = GetFoodSource(foodId);
    if (!source)
        return {};
    if (source->kind == FoodSourceKind::kCatalogue)
        return {-1, GetCatalogue().Find(source->ndb), std::nullopt};
    if (source->kind == FoodSourceKind::kRecipe)
        return RecipeRow(*source, budget);
    return {};
}

ValueRow FindValueRow(std::uint16_t foodId) {
    int budget = kIngredientBudget;
    return FindValueRow(foodId, budget);
}

// Only for catalogue and built-in rows: a recipe row has builtin at -1, which must not reach the
// table index. Column numbers stop before VITAMIN_A_RAE, which no table stores.
std::optional<double> Column(const ValueRow& row, int column) {
    if (row.catalogue)
        return row.catalogue->values[static_cast<std::size_t>(CATALOGUE_MAIN_COUNT + column)];
    // Only a negative figure means no value, so a stored 0 remains a known zero.
    double v = FoodSrNutrientTable[row.builtin][column];
    return v < 0 ? std::nullopt : std::optional<double>(v);
}

std::optional<double> RowPer100g(const ValueRow& row, int nutrient) {
    if (!row.Known() || nutrient < 0 || nutrient >= MORE_NUTRIENT_COUNT)
        return std::nullopt;
    // A recipe already holds its vitamin A (RAE), summed from the ingredients, so it is returned
    // before the carotene formula.
    if (row.recipe)
        return (*row.recipe)[static_cast<std::size_t>(nutrient)];
    if (nutrient != VITAMIN_A_RAE)
        return Column(row, nutrient);
    // With 100 ug of retinol, 1200 of beta-carotene, 240 of alpha-carotene and 0 of
    // beta-cryptoxanthin, the result is 100 + 100 + 10 = 210 ug.
    auto retinol = Column(row, IndexOf("retinol_ug"));
    auto beta = Column(row, IndexOf("beta_carotene_ug"));
    auto alpha = Column(row, IndexOf("alpha_carotene_ug"));
    auto crypto = Column(row, IndexOf("beta_cryptoxanthin_ug"));
    if (!retinol || !beta || !alpha || !crypto)
        return std::nullopt;
    return *retinol + *beta / 12 + (*alpha + *crypto) / 24;
}

// Rounds once per entry, and sums are then plain integer additions. At 2.5 g per 100 g, an entry
// of 40 g gives 1 g, stored as 1000000000.
std::optional<std::int64_t> RowEntryNano(const ValueRow& row, const CFood& entry, int nutrient) {
    std::optional<double> per100 = RowPer100g(row, nutrient);
    if (!per100)
        return std::nullopt;
    double grams = entry.amount ? entry.amount : GetFoodServingWeight(entry.foodId);
    return std::llround(*per100 * grams / 100 * kNano);
}

} // namespace

// Does no range check: nutrient must lie from 0 to MORE_NUTRIENT_COUNT - 1. The per-food and
// per-entry getters return no value for an index outside that range.
const CNutrientInfo& GetNutrientInfo(int nutrient) {
    return kInfo[static_cast<std::size_t>(nutrient)];
}

std::optional<int> FindNutrient(std::string_view key) {
    for (int n = 0; n < MORE_NUTRIENT_COUNT; ++n)
        if (key == kInfo[n].key)
            return n;
    return std::nullopt;
}

std::optional<double> GetFoodNutrientPer100g(std::uint16_t foodId, int nutrient) {
    return RowPer100g(FindValueRow(foodId), nutrient);
}

std::optional<std::int64_t> GetEntryNutrientNano(const CFood& entry, int nutrient) {
    return RowEntryNano(FindValueRow(entry.foodId), entry, nutrient);
}

std::optional<double> GetEntryNutrient(const CFood& entry, int nutrient) {
    std::optional<std::int64_t> nano = GetEntryNutrientNano(entry, nutrient);
    if (!nano)
        return std::nullopt;
    return static_cast<double>(*nano) / kNano;
}

// The entry is counted before the lookup, so foods without values still raise EntryCount and show
// as a gap against KnownCount. The row is found once for all nutrients, because a recipe lookup
// may walk many ingredients. Removing looks the food up again, so it restores the totals only if
// the food's values and serving weight are the same as when it was added.
void CNutrientTotals::Apply(const CFood& entry, int sign) {
    m_entries += sign;
    const ValueRow row = FindValueRow(entry.foodId);
    if (!row.Known())
        return;
    for (int n = 0; n < MORE_NUTRIENT_COUNT; ++n) {
        std::optional<std::int64_t> nano = RowEntryNano(row, entry, n);
        if (!nano)
            continue;
        auto i = static_cast<std::size_t>(n);
        m_nano[i] += sign * *nano;
        m_known[i] += sign;
    }
}

void CNutrientTotals::Add(const CFood& entry) {
    Apply(entry, 1);
}

void CNutrientTotals::Remove(const CFood& entry) {
    Apply(entry, -1);
}

double CNutrientTotals::Amount(int nutrient) const {
    return static_cast<double>(m_nano[static_cast<std::size_t>(nutrient)]) / kNano;
}

CNutrientTotals GetMealNutrientTotals(const CMeal& meal) {
    CNutrientTotals totals;
    for (const CFood& f : meal)
        totals.Add(f);
    return totals;
}

CNutrientTotals GetDayNutrientTotals(const CDay& day) {
    CNutrientTotals totals;
    for (int m = 0; m < MEAL_COUNT; ++m)
        for (const CFood& f : day.Meal(m))
            totals.Add(f);
    return totals;
}

// The total covers every contributing entry, including those later cut by limit, so the shares
// listed may add up to less than 1. Amounts of 6, 3 and 1 with a limit of 2 give shares of 0.6 and
// 0.3.
std::vector<CNutrientSource> GetTopSources(const CDay& day, int nutrient, std::size_t limit) {
    std::vector<CNutrientSource> sources;
    std::int64_t total = 0;
    for (int m = 0; m < MEAL_COUNT; ++m) {
        const CMeal& meal = day.Meal(m);
        for (std::size_t i = 0; i < meal.size(); ++i) {
            std::optional<std::int64_t> nano = GetEntryNutrientNano(meal[i], nutrient);
            if (!nano || *nano <= 0)
                continue;
            total += *nano;
            sources.push_back({m, static_cast<int>(i), meal[i], static_cast<double>(*nano) / kNano, 0});
        }
    }
    std::stable_sort(sources.begin(), sources.end(),
                     [](const CNutrientSource& a, const CNutrientSource& b) { return a.amount > b.amount; });
    if (sources.size() > limit)
        sources.resize(limit);
    // Only positive amounts were collected, so total is above 0 whenever this loop has anything to
    // do.
    for (CNutrientSource& s : sources)
        s.share = s.amount * kNano / static_cast<double>(total);
    return sources;
}

} // namespace zel
