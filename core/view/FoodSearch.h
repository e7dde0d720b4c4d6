#pragma once
// Reaching foods by their content: the text search over all foods (global) or over the rows the
// food list shows (local), sorting the listed foods by a nutrient per 100 g, and finding the
// day's entry that is lowest or highest in a nutrient. Plain functions over rows and days; the
// diet window applies them through CFoodListCommands.
#include "core/view/QuickAmount.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class CDay;
class CFoodAttributeDatabase;
struct CPersonalFood;

inline constexpr unsigned ID_SORT_FIRST = 32836; // + nutrient - 1, energy .. total fat
inline constexpr unsigned ID_FIND_FIRST = 32939; // + nutrient - 1
inline constexpr int SORT_NUTRIENT_COUNT = 4;

// A search text: lower-cased, and whether a leading "!" asked for the foods that lack it.
struct CSearchText {
    std::string text;
    bool negated = false;
};

// Calls `visit` with every personal food that is not deleted among the first `lines` lines of the
// file, in file order, with its id (lines past id 65535 have none).
void ForEachPersonalFood(int lines,
                         const std::function<void(std::uint16_t id, const CPersonalFood& food)>& visit);
// Calls `visit` with every personal food a list may offer, in file order: not deleted, not
// hidden, and with an id (lines past 65535 have none).
void ForEachListedPersonalFood(const CFoodAttributeDatabase& attributes,
                               const std::function<void(std::uint16_t id, const CPersonalFood& food)>& visit);

// The search field's text as a search; nullopt for an empty text or "!" alone, which search nothing.
std::optional<CSearchText> ParseSearchText(std::string_view fieldText);
// ASCII letters only: food texts are plain ASCII and a byte of a longer character stays as it is.
std::string LowerCase(std::string_view text);
// A row with its id and semicolon blanked, so that the id never matches; cut before the first
// "[" when the unit must not be searched.
std::string RowMatchText(std::string_view row, bool withUnit);
bool MatchesSearch(const CSearchText& search, std::string_view matchText);

// Every food that is not hidden and matches: built-in foods by name (not unit) in id order,
// then personal foods by name and unit in file order.
std::vector<std::string> GlobalSearchRows(const CSearchText& search,
                                          const CFoodAttributeDatabase& attributes);
// The rows that match, name and unit alike, in their order.
std::vector<std::string> LocalSearchRows(const std::vector<std::string>& rows, const CSearchText& search);

// The value a row's food is sorted by: nutrient 1..4 of 100 g.
std::int32_t SortValue(std::string_view row, int nutrient);
// The rows' foods ordered by SortValue, equal values keeping their order, each as its food's text.
std::vector<std::string> SortFoodRows(const std::vector<std::string>& rows, int nutrient, bool ascending);

// The popups: a title, for sorting "(per 100g of food)", then the four nutrients; ids 0 do nothing.
std::vector<CAmountMenuItem> SortMenuItems(bool ascending);
std::vector<CAmountMenuItem> FindMenuItems(bool highest);
// "Energy:" and "149 Cal": the selected sorted row's value per 100 g.
std::vector<std::string> SortValuePopupTexts(std::string_view row, int nutrient);

struct CEntryPosition {
    int meal = 0;
    int entry = 0;
};
// The entry whose eaten amount holds the least (or most) of the nutrient, searching the meals
// from the one after lastMeal round to lastMeal itself; the first strictly best entry wins, so
// repeating a find moves on to an equal entry in a later meal.
std::optional<CEntryPosition> FindExtremeEntry(const CDay& day, int nutrient, bool highest, int lastMeal);

} // namespace zel
