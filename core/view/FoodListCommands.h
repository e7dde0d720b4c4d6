#pragma once
// The diet window's commands that fill or reshape its food list by the foods' content and
// attributes: search, sorting, finding the lowest or highest entry, hiding and unhiding, and the
// personal food groups, with the enabling and texts of their menu items. It works on the window's
// CDietViewLogic through its public operations and returns the same CViewChanges.
//
// The sort direction and nutrient and the find state belong to each window, so a sort in one
// window never opens the value popup in another.
#include "core/fooddb/AttributeDatabase.h"
#include "core/view/DietViewLogic.h"
#include "core/view/FoodSearch.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class CSettingsStore;

struct CMenuItemState {
    bool enabled = false;
    std::string text; // empty: the item keeps its text
};

class CFoodListCommands {
public:
    CFoodListCommands(CDietViewLogic& view, CFoodAttributeDatabase& attributes,
                      const CSettingsStore& settings);

    // ---- search
    // "&Global": every food that matches the field's text; "No entry found!" when none does.
    CViewChanges GlobalSearch(std::string_view fieldText);
    // "&Local": keeps the listed rows that match; a sorted list stays sorted.
    CViewChanges LocalSearch(std::string_view fieldText);

    // ---- sorting
    // The sort buttons: the popup for that direction, which it then sorts in.
    std::vector<CAmountMenuItem> OpenSortMenu(bool ascending);
    // A popup command 32836..32839; other ids do nothing.
    CViewChanges OnSortCommand(unsigned id);
    // Sorts the listed foods by nutrient 1..4 per 100 g; fewer than two rows stay as they are.
    CViewChanges SortFoodList(int nutrient);
    bool SortAscending() const { return m_sortAscending; }
    int SortNutrient() const { return m_sortNutrient; }
    // The value popup's two lines for the selected row of a sorted list; empty otherwise.
    std::vector<std::string> ValuePopupTexts() const;

    // ---- finding
    // 32936 and 32937: only while the day holds some weight.
    bool CanFind() const;
    // Opening the lowest or highest popup chooses the mode; a new mode starts again at breakfast.
    std::vector<CAmountMenuItem> OpenFindMenu(bool highest);
    CViewChanges OnFindCommand(unsigned id);
    CViewChanges FindExtremeEntry(int nutrient);
    int FindMode() const { return m_nFindMode; }
    int FindMeal() const { return m_nFindMeal; }

    // ---- hidden foods
    CMenuItemState HideSelectedItem() const;
    CMenuItemState UnhideSelectedItem() const;
    CMenuItemState HideMealFoodsItem() const;
    CMenuItemState ShowHiddenItem() const;
    CViewChanges HideSelected();
    CViewChanges UnhideSelected();
    CViewChanges HideMealFoods();
    CViewChanges HideListedFoods();
    CViewChanges ShowHiddenFoods() { return ShowAttributeList(ATTR_HIDDEN); }
    // Lists the personal foods that are not hidden, the first selected.
    CViewChanges ShowPersonalFoods();
    CViewChanges ShowAttributeList(std::uint16_t mask);

    // ---- personal food groups, k = 1..7
    CMenuItemState AddFoodToGroupItem(int k) const;
    CMenuItemState AddMealToGroupItem(int k) const;
    CMenuItemState ShowGroupItem(int k) const;
    CMenuItemState DeleteFoodFromGroupItem(int k) const;
    CViewChanges AddFoodToGroup(int k);
    CViewChanges AddMealToGroup(int k);
    CViewChanges ShowGroup(int k);
    CViewChanges DeleteFoodFromGroup(int k);

    // The food id of the selected food-list row; nullopt without a selection.
    std::optional<std::uint16_t> SelectedFoodId() const;

private:
    const std::string* SelectedFoodRowText() const;
    CMenuItemState HideItem(bool hide) const;
    CViewChanges ChangeSelected(bool hide);
    // Takes a row out of the list without refilling it: the sorted state and order stay.
    CViewChanges RemoveFoodRow(int row);

    CDietViewLogic& m_view;
    CFoodAttributeDatabase& m_attributes;
    const CSettingsStore& m_settings;
    bool m_sortAscending = true;
    int m_sortNutrient = kEnergy;
    std::int16_t m_nFindMode = 0; // 0 lowest, 1 highest
    std::int16_t m_nFindMeal = -1;
};

} // namespace zel
