/*
 * Turns menu and button commands into edits of the food list that the diet view holds, and into
 * attribute bits kept per food id. Most list commands build a new vector of row texts, hand it to
 * the view's SetFoodList and merge the returned change flags with their own focus or message. Food
 * ids are parsed back out of the row texts, so the selected row is the link between the list and
 * the attribute database. The item methods work out whether a menu command is enabled, and several
 * commands ask them again before acting. Sort direction, sort nutrient and find position persist
 * between calls, because a popup is opened first and its command arrives later.
 */
#include "core/view/FoodListCommands.h"

#include "core/common/StringTable.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/view/PersonalGroups.h"

#include <algorithm>

namespace zel {

namespace {

constexpr unsigned IDS_NO_ENTRY_FOUND = 20055;
constexpr unsigned IDS_NO_FOOD_IN_FILE = 20057;

// Guards PersonalGroupBit: the callers here test k first, so 0 or a number past the last group
// never becomes a mask.
bool IsGroup(int k) {
    return k >= 1 && k <= PERSONAL_FOOD_GROUPS;
}

} // namespace

CFoodListCommands::CFoodListCommands(CDietViewLogic& view, CFoodAttributeDatabase& attributes,
                                     const CSettingsStore& settings)
    : m_view(view), m_attributes(attributes), m_settings(settings) {}

// The pointer refers into the view's own row vector, so use it before any call that replaces the
// list. It is null when the selection is -1 or past the end.
const std::string* CFoodListCommands::SelectedFoodRowText() const {
    const int row = m_view.SelectedFoodRow();
    const auto& rows = m_view.FoodListRows();
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return nullptr;
    return &rows[static_cast<std::size_t>(row)];
}

// Also nullopt when a row is selected but its text yields no valid food id.
std::optional<std::uint16_t> CFoodListCommands::SelectedFoodId() const {
    const std::string* row = SelectedFoodRowText();
    return row ? ValidFoodRowId(*row) : std::nullopt;
}

// ---- search

CViewChanges CFoodListCommands::GlobalSearch(std::string_view fieldText) {
    std::optional<CSearchText> search = ParseSearchText(fieldText);
    if (!search)
        return {};
    std::vector<std::string> rows = GlobalSearchRows(*search, m_attributes);
    // Taken before the move below, after which rows can no longer tell whether anything matched.
    const bool found = !rows.empty();
    CViewChanges c = m_view.SetFoodList(std::move(rows), found ? 0 : -1);
    if (!found)
        c.message = LoadString(IDS_NO_ENTRY_FOUND);
    c.focus = ViewFocus::kSearchField;
    return c;
}

CViewChanges CFoodListCommands::LocalSearch(std::string_view fieldText) {
    if (m_view.FoodListRows().empty())
        return {};
    std::optional<CSearchText> search = ParseSearchText(fieldText);
    if (!search)
        return {};
    // Read before SetFoodList, which leaves the sorted state; SetSortedMode then puts it back.
    // Without this pair a filtered sorted list would lose its value popup.
    const bool sorted = m_view.SortedMode();
    std::vector<std::string> rows = LocalSearchRows(m_view.FoodListRows(), *search);
    const bool any = !rows.empty();
    CViewChanges c = m_view.SetFoodList(std::move(rows), any ? 0 : -1);
    c |= m_view.SetSortedMode(sorted);
    c.focus = ViewFocus::kSearchField;
    return c;
}

// ---- sorting

std::vector<CAmountMenuItem> CFoodListCommands::OpenSortMenu(bool ascending) {
    // The command that follows carries just the nutrient, so the direction has to be remembered
    // here.
    m_sortAscending = ascending;
    return SortMenuItems(ascending);
}

CViewChanges CFoodListCommands::OnSortCommand(unsigned id) {
    if (id < ID_SORT_FIRST || id >= ID_SORT_FIRST + SORT_NUTRIENT_COUNT)
        return {};
    // The range check above keeps this unsigned subtraction from wrapping. For example, 32838 is
    // offset 2 from 32836, and 2 + kEnergy (1) gives nutrient 3.
    return SortFoodList(static_cast<int>(id - ID_SORT_FIRST) + kEnergy);
}

CViewChanges CFoodListCommands::SortFoodList(int nutrient) {
    const auto& rows = m_view.FoodListRows();
    if (rows.size() < 2 || nutrient < kEnergy || nutrient > kFat)
        return {};
    // Stored only once the request is accepted, so ValuePopupTexts keeps matching the list on
    // display when a sort is turned down.
    m_sortNutrient = nutrient;
    // SortFoodRows finishes its result before SetFoodList replaces the list that rows refers to.
    // No row stays selected, so the value popup is empty until the user picks one.
    CViewChanges c = m_view.SetFoodList(SortFoodRows(rows, nutrient, m_sortAscending), -1);
    c |= m_view.SetSortedMode(true);
    return c;
}

std::vector<std::string> CFoodListCommands::ValuePopupTexts() const {
    const std::string* row = SelectedFoodRowText();
    if (!m_view.SortedMode() || !row)
        return {};
    return SortValuePopupTexts(*row, m_sortNutrient);
}

// ---- finding

bool CFoodListCommands::CanFind() const {
    return m_view.DayTotal()[kWeight] != 0;
}

std::vector<CAmountMenuItem> CFoodListCommands::OpenFindMenu(bool highest) {
    const std::int16_t mode = highest ? 1 : 0;
    // Reopening the popup in the same mode keeps m_nFindMeal, so the next search is given the meal
    // of the previous hit; -1 means no hit yet.
    if (mode != m_nFindMode)
        m_nFindMeal = -1;
    m_nFindMode = mode;
    return FindMenuItems(highest);
}

CViewChanges CFoodListCommands::OnFindCommand(unsigned id) {
    if (id < ID_FIND_FIRST || id >= ID_FIND_FIRST + SORT_NUTRIENT_COUNT)
        return {};
    return FindExtremeEntry(static_cast<int>(id - ID_FIND_FIRST) + kEnergy);
}

CViewChanges CFoodListCommands::FindExtremeEntry(int nutrient) {
    // The zel:: prefix is required: inside the class the member of the same name hides the free
    // function.
    std::optional<CEntryPosition> found =
        zel::FindExtremeEntry(m_view.Day(), nutrient, m_nFindMode == 1, m_nFindMeal);
    CViewChanges c;
    if (!found) {
        // A nutrient outside the range fails silently; the message is for a valid nutrient with no
        // hit. Either way m_nFindMeal stays unchanged.
        if (nutrient >= kEnergy && nutrient <= kFat)
            c.message = LoadString(IDS_NO_FOOD_IN_FILE);
        return c;
    }
    m_nFindMeal = static_cast<std::int16_t>(found->meal);
    // The meal must be made current first, because found->entry is a row index within that meal.
    c = m_view.SelectMeal(found->meal);
    c |= m_view.SelectMealEntry(found->entry);
    c.mealListSelection = true;
    c.focus = ViewFocus::kAmountField;
    return c;
}

// ---- hidden foods

CMenuItemState CFoodListCommands::HideItem(bool hide) const {
    const std::string* row = SelectedFoodRowText();
    CMenuItemState state;
    state.text = HideItemText(hide, row);
    if (std::optional<std::uint16_t> id = SelectedFoodId()) {
        const bool hidden = m_attributes.IsHidden(*id);
        // Hide and unhide are complementary: a hidden food enables only unhide, a visible one only
        // hide. Without a valid id both stay disabled.
        state.enabled = hide ? !hidden : hidden;
    }
    return state;
}

CMenuItemState CFoodListCommands::HideSelectedItem() const {
    return HideItem(true);
}

CMenuItemState CFoodListCommands::UnhideSelectedItem() const {
    return HideItem(false);
}

CMenuItemState CFoodListCommands::HideMealFoodsItem() const {
    return {!m_view.MealListRows().empty(), {}};
}

CMenuItemState CFoodListCommands::ShowHiddenItem() const {
    const int count = CountAttribute(m_attributes, ATTR_HIDDEN);
    return {count > 0, ShowHiddenItemText(count)};
}

CViewChanges CFoodListCommands::RemoveFoodRow(int row) {
    std::vector<std::string> rows = m_view.FoodListRows();
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return {};
    const bool sorted = m_view.SortedMode();
    rows.erase(rows.begin() + row);
    CViewChanges c = m_view.SetFoodList(std::move(rows), -1);
    c |= m_view.SetSortedMode(sorted);
    return c;
}

CViewChanges CFoodListCommands::ChangeSelected(bool hide) {
    // An enabled item implies a valid selected id, which is what allows the dereference below.
    if (!HideItem(hide).enabled)
        return {};
    // The attribute is written before the row is removed, since the removal clears the selection
    // that supplies the id.
    m_attributes.TestAttribute(*SelectedFoodId(), ATTR_HIDDEN, hide ? kAttrSet : kAttrClear);
    CViewChanges c = RemoveFoodRow(m_view.SelectedFoodRow());
    c.focus = ViewFocus::kEatButton;
    return c;
}

CViewChanges CFoodListCommands::HideSelected() {
    return ChangeSelected(true);
}

CViewChanges CFoodListCommands::UnhideSelected() {
    return ChangeSelected(false);
}

// Only attributes change: the food list is not refilled and nothing is flagged for redraw. Rows
// without a valid id are skipped.
CViewChanges CFoodListCommands::HideMealFoods() {
    for (const std::string& row : m_view.MealListRows())
        if (std::optional<std::uint16_t> id = ValidFoodRowId(row))
            m_attributes.TestAttribute(*id, ATTR_HIDDEN, kAttrSet);
    return {};
}

// The ids are read from the rows, so all of them are marked before the list is emptied.
CViewChanges CFoodListCommands::HideListedFoods() {
    for (const std::string& row : m_view.FoodListRows())
        if (std::optional<std::uint16_t> id = ValidFoodRowId(row))
            m_attributes.TestAttribute(*id, ATTR_HIDDEN, kAttrSet);
    CViewChanges c = m_view.SetFoodList({}, -1);
    c.focus = ViewFocus::kEatButton;
    return c;
}

CViewChanges CFoodListCommands::ShowPersonalFoods() {
    std::vector<std::string> rows;
    AppendPersonalMatches(rows, m_attributes, 0);
    CViewChanges c = m_view.SetFoodList(std::move(rows), 0);
    c.focus = ViewFocus::kEatButton;
    return c;
}

CViewChanges CFoodListCommands::ShowAttributeList(std::uint16_t mask) {
    CViewChanges c = m_view.SetFoodList(AttributeListRows(m_attributes, mask), -1);
    c.focus = ViewFocus::kEatButton;
    return c;
}

// ---- personal food groups

CMenuItemState CFoodListCommands::AddFoodToGroupItem(int k) const {
    CMenuItemState state{false, GroupMenuName(m_settings, k)};
    // The bit is computed only when k is a real group. The item is enabled while the food is not
    // yet a member, the reverse of DeleteFoodFromGroupItem.
    if (std::optional<std::uint16_t> id = SelectedFoodId(); id && IsGroup(k))
        state.enabled = (m_attributes.Word(*id) & PersonalGroupBit(k)) == 0;
    return state;
}

CMenuItemState CFoodListCommands::AddMealToGroupItem(int k) const {
    return {IsGroup(k) && !m_view.MealListRows().empty(), GroupMenuName(m_settings, k)};
}

CMenuItemState CFoodListCommands::ShowGroupItem(int k) const {
    // A k outside the groups counts as 0 foods, which disables the item.
    const int count = IsGroup(k) ? CountAttribute(m_attributes, PersonalGroupBit(k)) : 0;
    return {count > 0, GroupShowItemText(GroupMenuName(m_settings, k), count)};
}

CMenuItemState CFoodListCommands::DeleteFoodFromGroupItem(int k) const {
    CMenuItemState state{false, GroupMenuName(m_settings, k)};
    if (std::optional<std::uint16_t> id = SelectedFoodId(); id && IsGroup(k))
        state.enabled = (m_attributes.Word(*id) & PersonalGroupBit(k)) != 0;
    return state;
}

CViewChanges CFoodListCommands::AddFoodToGroup(int k) {
    // Reusing the menu rule makes the command do nothing for a bad k, a missing selection or an
    // existing member, and ensures the id has a value.
    if (AddFoodToGroupItem(k).enabled)
        m_attributes.TestAttribute(*SelectedFoodId(), PersonalGroupBit(k), kAttrSet);
    return {};
}

CViewChanges CFoodListCommands::AddMealToGroup(int k) {
    if (!IsGroup(k))
        return {};
    for (const std::string& row : m_view.MealListRows())
        if (std::optional<std::uint16_t> id = ValidFoodRowId(row))
            m_attributes.TestAttribute(*id, PersonalGroupBit(k), kAttrSet);
    return {};
}

CViewChanges CFoodListCommands::ShowGroup(int k) {
    if (!IsGroup(k))
        return {};
    return ShowAttributeList(PersonalGroupBit(k));
}

// Clears the membership bit but leaves the food list alone, so a group list on display keeps the
// row until it is filled again.
CViewChanges CFoodListCommands::DeleteFoodFromGroup(int k) {
    if (DeleteFoodFromGroupItem(k).enabled)
        m_attributes.TestAttribute(*SelectedFoodId(), PersonalGroupBit(k), kAttrClear);
    return {};
}

} // namespace zel
