#pragma once
// Everything the diet window decides, over one day and without any toolkit: the meal and food
// lists, the current meal, the selected entry, the running totals, the amount field, the fat
// indicator, the meal clipboard commands and quick amounts. The desktop view renders this state
// and turns clicks into these calls; the menu generator and zel-cli edit a day through the very
// same operations.
//
// Every operation returns a CViewChanges that names what the view must redraw; the values to draw
// are then read from the accessors. Running totals are adjusted by exactly the vector of each
// entry added, re-weighed or removed, so they always equal a fresh GetMealNutrients /
// GetDayNutrients of the day.
//
// Driving it from a window: meal box selection -> SelectMeal; group box -> SelectGroup; meal
// list selection -> SelectMealEntry; food list selection -> SelectFoodRow; double click and
// "I &Eat" -> AddFoodToMeal(kFromFoodList, 0); "&Delete" -> DeleteMealEntry; "Amt. O&K" ->
// ApplyAmount(field text); order buttons -> SetGroupOrder; popup amounts -> ApplyQuickAmount;
// Edit menu -> CutMeal/CopyMeal/PasteMeal/ClearMeal with the Can... rules. Redraw what the
// flags name, then show a returned message over it.
#include "core/common/NutrientVector.h"
#include "core/diet/Day.h"
#include "core/view/QuickAmount.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class CAnalysisGoals;
class CFoodAttributeDatabase;
class CMealClipboard;
class CSettingsStore;

// The program-wide objects every diet window shares; the application owns them.
struct CViewServices {
    CMealClipboard& clipboard;
    CFoodAttributeDatabase& attributes;
    CSettingsStore& settings;
    CMouseOptions& mouseOptions;
    // The fat warning level; each new window reads it from the settings.
    CAnalysisGoals& goals;
};

enum class FatIndicator { kHidden, kNormal, kWarning };
// The two edit fields get the focus with all their text selected.
enum class ViewFocus { kNone, kEatButton, kDeleteButton, kMealBox, kSearchField, kAmountField };

// What one operation changed. Each flag names one thing the view redraws from the accessors.
struct CViewChanges {
    bool modified = false;          // mark the document modified
    bool mealBox = false;           // meal selector: CurrentMeal()
    bool mealListRows = false;      // meal list refilled: MealListRows()
    bool mealListSelection = false; // meal list selection: SelectedMealRow() (-1: none)
    bool groupBox = false;          // group selector items and selection: GroupBoxItems(), SelectedGroup()
    bool groupOrderButtons = false; // "&Normal"/"&Reverse" pictures: NormalGroupOrder()
    bool foodListRows = false;      // food list refilled: FoodListRows(), SelectedFoodRow()
    bool sortButtons = false;       // sort button pictures: SortedMode()
    bool foodColumn = false;        // Food column: FoodColumnShown(), FoodValues(), FoodServingText()
    bool mealColumn = false;        // Meal column: CurrentMealTotal()
    bool dayColumn = false;         // Day column: DayTotal()
    bool goalColumn = false;        // percent-of-goal column (from DayTotal())
    bool fatIndicator = false;      // fat pictures: FatIndicatorState()
    bool amountField = false;       // amount field text: AmountText()
    bool equivalence = false;       // caloric-equivalence line: EquivalenceCalories() (-1 clears it)
    ViewFocus focus = ViewFocus::kNone;
    std::string message; // a message box to show first, when not empty

    CViewChanges& operator|=(const CViewChanges& later);
    bool Any() const;
};

class CDietViewLogic {
public:
    // AddFoodToMeal's food id for "the row selected in the food list".
    static constexpr std::int32_t kFromFoodList = -1;

    // The initial update: reads the fat warning level and the mouse options, fills the group box
    // in table order, the food list with group 0 and the meal list with breakfast, and sums the
    // running totals of the day. Nothing is marked modified.
    CDietViewLogic(CDay& day, const CViewServices& services);
    CDietViewLogic(const CDietViewLogic&) = delete;
    CDietViewLogic& operator=(const CDietViewLogic&) = delete;

    // Everything, for the first paint.
    static CViewChanges Everything();

    // ---- state the view renders
    const CDay& Day() const { return m_day; }
    int CurrentMeal() const { return m_nCurMeal; }
    const std::vector<std::string>& MealListRows() const { return m_mealRows; }
    int SelectedMealRow() const { return m_selectedMealRow; }
    const std::vector<std::string>& GroupBoxItems() const { return m_groupItems; }
    int SelectedGroup() const { return m_selectedGroup; }
    bool NormalGroupOrder() const { return m_normalGroupOrder; }
    const std::vector<std::string>& FoodListRows() const { return m_foodRows; }
    int SelectedFoodRow() const { return m_selectedFoodRow; }
    bool SortedMode() const { return m_sortedMode; }
    bool FoodColumnShown() const { return m_foodColumnShown; }
    const CNutrientVector& FoodValues() const { return m_foodValues; }
    // Row 0 of the Food column: "1 unit " after an eat, else the serving count and " units".
    const std::string& FoodServingText() const { return m_foodServingText; }
    const CNutrientVector& MealTotal(int meal) const;
    const CNutrientVector& CurrentMealTotal() const { return MealTotal(m_nCurMeal); }
    const CNutrientVector& DayTotal() const { return m_dayTotal; }
    FatIndicator FatIndicatorState() const { return m_fatIndicator; }
    const std::string& AmountText() const { return m_amountText; }
    std::int32_t EquivalenceCalories() const { return m_equivalence; }
    // The program-wide level in the goals; setting it changes it for every window.
    int FatWarningPercent() const;
    void SetFatWarningPercent(int percent);

    // ---- meal box and meal list
    // Makes meal 0..5 current and lists it (the meal box selection change).
    CViewChanges SelectMeal(int meal);
    CViewChanges FillMealList();
    // Selects a row of the meal list and shows it (the meal list selection change).
    CViewChanges SelectMealEntry(int row);
    CViewChanges ShowMealEntry();

    // ---- group box and food list
    CViewChanges SelectGroup(int index);
    CViewChanges FillFoodList();
    // Buttons "&Normal" and "&Reverse"; each does nothing when that order is already shown.
    CViewChanges SetGroupOrder(bool normal);
    CViewChanges ToggleGroupOrder();
    // A plain selection in the food list; -1 clears it.
    void SelectFoodRow(int row);
    // Replaces the food list with rows another fill computed (search, hidden foods, personal
    // groups) and leaves the sorted state; selection -1 selects nothing.
    CViewChanges SetFoodList(std::vector<std::string> rows, int selection);
    CViewChanges SetSortedMode(bool on);

    // ---- editing the current meal
    // foodId kFromFoodList takes the selected food-list row and one serving; otherwise amount 0
    // means one serving. An id that is no food id (above 65535) or no selection does nothing.
    CViewChanges AddFoodToMeal(std::int32_t foodId, std::uint16_t amount);
    CViewChanges DeleteMealEntry();
    // Re-weighs the selected entry from the amount field's text: the leading number of its first
    // four characters; 0, negative or above 10000 stands for 100.
    CViewChanges ApplyAmount(std::string_view amountFieldText);
    CViewChanges ClearCurrentMeal();
    CViewChanges ClearDay();
    // The day was read again from its file: the totals anew, the current meal kept and listed.
    CViewChanges DayReplaced();
    // Undo and redo: the day becomes `day`, the totals are summed anew and `meal` is listed.
    CViewChanges RestoreDay(const CDay& day, int meal);

    // ---- quick amounts
    std::vector<CAmountMenuItem> AmountMenu(int button) const;
    // A popup command: writes the grams into the amount field and applies them.
    CViewChanges ApplyQuickAmount(unsigned commandId);

    // ---- meal clipboard (Edit menu); enabling rules
    bool CanCutMeal() const { return !CurrentMealEntries().empty(); }
    bool CanCopyMeal() const { return !CurrentMealEntries().empty(); }
    bool CanClearMeal() const { return !CurrentMealEntries().empty(); }
    bool CanPasteMeal() const;
    CViewChanges CopyMeal();
    CViewChanges CutMeal();
    CViewChanges PasteMeal();
    CViewChanges ClearMeal();
    // Copies of the entries go into the current meal after the selected entry (first without
    // one), as Paste Meal puts the clipboard's; refused with a message when the day has no room.
    CViewChanges InsertIntoCurrentMeal(const CMeal& source);

private:
    void SumTotals();
    const CMeal& CurrentMealEntries() const { return m_day.Meal(m_nCurMeal); }
    CMeal& CurrentMealEntries() { return m_day.Meal(m_nCurMeal); }
    void FillGroupBox();
    CViewChanges ClearFoodColumn();
    CViewChanges ShowFatIndicator(const CNutrientVector& v);
    void ShowServingCount(const CFood& entry);
    static std::string GramsText(std::int32_t grams);

    CDay& m_day;
    CViewServices m_services;
    std::int16_t m_nCurMeal = 0;
    CNutrientVector m_foodValues;
    std::array<CNutrientVector, MEAL_COUNT> m_mealTotals{};
    CNutrientVector m_dayTotal;
    std::vector<std::string> m_mealRows;
    int m_selectedMealRow = -1;
    std::vector<std::string> m_groupItems;
    int m_selectedGroup = 0;
    // Per window: each window's group box shows its own order, so boxes never disagree with it.
    bool m_normalGroupOrder = true;
    std::vector<std::string> m_foodRows;
    int m_selectedFoodRow = -1;
    bool m_sortedMode = false;
    bool m_foodColumnShown = false;
    std::string m_foodServingText;
    FatIndicator m_fatIndicator = FatIndicator::kHidden;
    std::string m_amountText;
    std::int32_t m_equivalence = -1;
};

} // namespace zel
