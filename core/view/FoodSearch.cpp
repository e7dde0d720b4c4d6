/*
 * Works on food rows as text: the id before the semicolon leads back to the food tables, and the
 * name and unit behind it are what a search reads. ParseSearchText prepares the search, and
 * MatchesSearch then decides row by row, either for the whole stock of foods or for rows handed
 * in. Sorting and the value popup both go through SortValue, so they measure a food the same way.
 * FindExtremeEntry looks at a day's entries with their eaten amounts instead of at rows. Nothing
 * is remembered here between calls; the caller passes in the last meal found.
 */
#include "core/view/FoodSearch.h"

#include "core/common/StringTable.h"
#include "core/diet/Day.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"

#include <algorithm>
#include <limits>

namespace zel {

namespace {

constexpr unsigned IDS_PER_100G = 20047;
constexpr unsigned IDS_SORT_ASCENDING = 20208;
constexpr unsigned IDS_SORT_DESCENDING = 20209;
constexpr unsigned IDS_FIND_HIGHEST = 20210;
constexpr unsigned IDS_FIND_LOWEST = 20211;

// Keeps index 0, the weight, and numbers past fat from being used as a sort nutrient or as an
// index into a nutrient vector.
bool IsSortNutrient(int nutrient) {
    return nutrient >= kEnergy && nutrient <= kFat;
}

// Clamps before narrowing, because a bare cast would wrap to another food: 70000 would become
// 4464, while here it becomes 65535, and a negative id becomes 0.
std::uint16_t RowFoodId(std::string_view row) {
    std::int32_t id = FoodIdFromText(row);
    return static_cast<std::uint16_t>(
        std::clamp<std::int32_t>(id, 0, std::numeric_limits<std::uint16_t>::max()));
}

} // namespace

void ForEachPersonalFood(int lines,
                         const std::function<void(std::uint16_t id, const CPersonalFood& food)>& visit) {
    const CPersonalFoodFile* personal = GetPersonalFoodFile();
    if (!personal)
        return;
    const std::vector<CPersonalFood>& foods = personal->Foods();
    // Ids end at 65535; lines beyond that have no id to list them by.
    const int last = std::min({static_cast<int>(foods.size()), lines,
                               std::numeric_limits<std::uint16_t>::max() + 1 - BUILTIN_FOOD_COUNT});
    for (int j = 0; j < last; ++j) {
        const CPersonalFood& food = foods[static_cast<std::size_t>(j)];
        // A deleted line is skipped but still counted by j, so the foods behind it keep their ids.
        if (!food.deleted)
            visit(static_cast<std::uint16_t>(BUILTIN_FOOD_COUNT + j), food);
    }
}

void ForEachListedPersonalFood(
    const CFoodAttributeDatabase& attributes,
    const std::function<void(std::uint16_t id, const CPersonalFood& food)>& visit) {
    // The int maximum lifts the line limit, leaving the file's length and the id range as the
    // bounds.
    ForEachPersonalFood(std::numeric_limits<int>::max(), [&](std::uint16_t id, const CPersonalFood& food) {
        if (!attributes.IsHidden(id))
            visit(id, food);
    });
}

std::optional<CSearchText> ParseSearchText(std::string_view fieldText) {
    CSearchText search;
    // One "!" is taken off: "!Milk" looks for foods without "milk", and "!!x" for foods without
    // "!x".
    if (!fieldText.empty() && fieldText.front() == '!') {
        search.negated = true;
        fieldText.remove_prefix(1);
    }
    // Tested after the "!" is gone, so that "!" alone ends here too. An empty text would be found
    // in every row.
    if (fieldText.empty())
        return std::nullopt;
    search.text = LowerCase(fieldText);
    return search;
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Without the unit, "12;Milk [1 cup]" is cut to "12;Milk " and then blanked to "   Milk ". A row
// with no "[" stays whole, since substr accepts npos as the length.
std::string RowMatchText(std::string_view row, bool withUnit) {
    if (!withUnit)
        row = row.substr(0, row.find('['));
    std::string text(row);
    if (std::size_t semicolon = text.find(';'); semicolon != std::string::npos)
        std::fill_n(text.begin(), semicolon + 1, ' ');
    return text;
}

// Lowers only matchText, so search.text must already be lower case, as ParseSearchText leaves it.
// A negated search turns the result round: a hit gives false, a miss true.
bool MatchesSearch(const CSearchText& search, std::string_view matchText) {
    bool found = LowerCase(matchText).find(search.text) != std::string::npos;
    return found != search.negated;
}

std::vector<std::string> GlobalSearchRows(const CSearchText& search,
                                          const CFoodAttributeDatabase& attributes) {
    std::vector<std::string> rows;
    for (std::uint16_t id = 0; id < BUILTIN_FOOD_COUNT; ++id) {
        if (attributes.IsHidden(id))
            continue;
        std::string row = GetFoodName(id);
        if (MatchesSearch(search, RowMatchText(row, false)))
            rows.push_back(std::move(row));
    }
    // nameWithUnit carries no id, so it is matched as it stands; the id is put in front only for
    // the finished row.
    ForEachListedPersonalFood(attributes, [&](std::uint16_t id, const CPersonalFood& food) {
        if (MatchesSearch(search, food.nameWithUnit))
            rows.push_back(std::to_string(id) + ";" + food.nameWithUnit);
    });
    return rows;
}

std::vector<std::string> LocalSearchRows(const std::vector<std::string>& rows, const CSearchText& search) {
    std::vector<std::string> kept;
    for (const std::string& row : rows)
        if (MatchesSearch(search, RowMatchText(row, true)))
            kept.push_back(row);
    return kept;
}

// For a number that is no sort nutrient each row gets 0, and the stable sort in SortFoodRows then
// leaves the order alone.
std::int32_t SortValue(std::string_view row, int nutrient) {
    if (!IsSortNutrient(nutrient))
        return 0;
    return GetFoodNutrients(RowFoodId(row), 100)[nutrient];
}

std::vector<std::string> SortFoodRows(const std::vector<std::string>& rows, int nutrient, bool ascending) {
    struct Record {
        std::uint16_t id;
        std::int32_t value;
    };
    std::vector<Record> records;
    records.reserve(rows.size());
    for (const std::string& row : rows)
        records.push_back({RowFoodId(row), SortValue(row, nutrient)});
    // Both directions use a strict comparison. Negating "less" for descending order would call
    // equal values ordered both ways, which std::stable_sort does not allow. Values 5, 9, 5 sorted
    // descending give 9, then the first 5, then the second.
    std::stable_sort(records.begin(), records.end(), [ascending](const Record& a, const Record& b) {
        return ascending ? a.value < b.value : a.value > b.value;
    });
    std::vector<std::string> sorted;
    sorted.reserve(records.size());
    for (const Record& r : records)
        sorted.push_back(GetFoodName(r.id));
    return sorted;
}

std::vector<CAmountMenuItem> SortMenuItems(bool ascending) {
    std::vector<CAmountMenuItem> items = {
        {LoadString(ascending ? IDS_SORT_ASCENDING : IDS_SORT_DESCENDING), 0},
        {LoadString(IDS_PER_100G), 0},
    };
    // Energy, nutrient 1, gets ID_SORT_FIRST itself and fat, nutrient 4, gets ID_SORT_FIRST + 3,
    // so a command's nutrient is its id - ID_SORT_FIRST + 1.
    for (int n = kEnergy; n <= kFat; ++n)
        items.push_back({LoadString(IDS_NUTRIENT_NAME + static_cast<unsigned>(n)), ID_SORT_FIRST + n - 1});
    return items;
}

std::vector<CAmountMenuItem> FindMenuItems(bool highest) {
    std::vector<CAmountMenuItem> items = {{LoadString(highest ? IDS_FIND_HIGHEST : IDS_FIND_LOWEST), 0}};
    for (int n = kEnergy; n <= kFat; ++n)
        items.push_back({LoadString(IDS_NUTRIENT_NAME + static_cast<unsigned>(n)), ID_FIND_FIRST + n - 1});
    return items;
}

std::vector<std::string> SortValuePopupTexts(std::string_view row, int nutrient) {
    if (!IsSortNutrient(nutrient))
        return {};
    const auto n = static_cast<unsigned>(nutrient);
    return {LoadString(IDS_NUTRIENT_NAME + n) + ":",
            std::to_string(SortValue(row, nutrient)) + " " + LoadString(IDS_NUTRIENT_UNIT + n)};
}

std::optional<CEntryPosition> FindExtremeEntry(const CDay& day, int nutrient, bool highest, int lastMeal) {
    if (!IsSortNutrient(nutrient))
        return std::nullopt;
    // Starts at the worst possible value so that the first entry short of that limit is taken; a
    // day without entries leaves result empty.
    std::int32_t best =
        highest ? -std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::max();
    std::optional<CEntryPosition> result;
    // A lastMeal of -1 starts at meal 0. A lastMeal of 1 starts at 2 and reaches meals 0 and 1
    // last, through the modulo below; the last meal gives MEAL_COUNT, which wraps to 0.
    const int start = std::clamp(lastMeal, -1, MEAL_COUNT - 1) + 1;
    for (int i = 0; i < MEAL_COUNT; ++i) {
        const int m = (i + start) % MEAL_COUNT;
        const CMeal& meal = day.Meal(m);
        for (std::size_t j = 0; j < meal.size(); ++j) {
            std::int32_t v = GetFoodNutrients(meal[j])[nutrient];
            if (highest ? v > best : v < best) {
                best = v;
                result = CEntryPosition{m, static_cast<int>(j)};
            }
        }
    }
    return result;
}

} // namespace zel
