/*
 * Carries out the diet window's events on one day of meals and returns, as CViewChanges, which
 * controls must be redrawn. The rows of the meal list run parallel to the entries of the current
 * meal, so a selected row is also the index of its entry. Meal and day totals are summed in full
 * when a day is loaded, then kept up to date by adding and subtracting the nutrients of changed
 * entries. Any code that edits a meal must therefore change entries, rows and totals together, or
 * rebuild them with SumTotals() and FillMealList().
 */
#include "core/view/DietViewLogic.h"

#include "core/analysis/Analysis.h"
#include "core/analysis/Requirements.h"
#include "core/common/Numbers.h"
#include "core/common/Settings.h"
#include "core/common/StringTable.h"
#include "core/diet/DietFile.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"
#include "core/view/MealClipboard.h"

#include <algorithm>
#include <limits>

namespace zel {

namespace {

constexpr unsigned IDS_ONE_UNIT = 20050;
constexpr unsigned IDS_UNITS = 20052;
constexpr unsigned IDS_MEAL_EMPTY = 20058;
constexpr unsigned IDS_CLIPBOARD_EMPTY = 20059;

// The amount field reads at most four characters, so a typed amount never exceeds 9999 g.
constexpr std::size_t kAmountFieldChars = 4;
constexpr std::int32_t kLargestTypedAmount = 10000;
// Stands in when the typed amount reads as zero or less.
constexpr std::uint16_t kFallbackAmount = 100;

// Keeps a stored amount within 1 to 65535. The lower end matters because AddFoodToMeal() takes 0
// to mean that no amount was given; 70000 would become 65535 instead of wrapping.
std::uint16_t ClampAmount(std::int32_t grams) {
    return static_cast<std::uint16_t>(
        std::clamp<std::int32_t>(grams, 1, std::numeric_limits<std::uint16_t>::max()));
}

// Counts over all meals, because the limit applies to the day and not to a single meal.
std::size_t EntryCount(const CDay& day) {
    std::size_t count = 0;
    for (int m = 0; m < MEAL_COUNT; ++m)
        count += day.Meal(m).size();
    return count;
}

// A day the diet file could not hold is refused here, entry by entry, rather than at saving.
std::string NoRoomMessage(const CDay& day, std::size_t added) {
    // The texts below spell the number out, so a changed limit stops the build until they are
    // changed too.
    static_assert(MAX_DAY_ENTRIES == 32765, "the messages name the limit");
    // With 32,764 entries one more still fits; with 32,765 it is refused. An empty result means
    // there is room.
    if (EntryCount(day) + added <= MAX_DAY_ENTRIES)
        return {};
    if (added == 1)
        return "This day already holds 32,765 foods, the most a diet file can hold. Delete a food "
               "before you add another.";
    return "Pasting these " + std::to_string(added) +
           " foods would give this day more than 32,765 foods, the most a diet file can hold.";
}

} // namespace

// Merges a later step into an earlier one: redraw flags add up, while focus and message are
// replaced only if the later step sets them. A step without a message thus cannot wipe out an
// earlier one.
CViewChanges& CViewChanges::operator|=(const CViewChanges& later) {
    modified |= later.modified;
    mealBox |= later.mealBox;
    mealListRows |= later.mealListRows;
    mealListSelection |= later.mealListSelection;
    groupBox |= later.groupBox;
    groupOrderButtons |= later.groupOrderButtons;
    foodListRows |= later.foodListRows;
    sortButtons |= later.sortButtons;
    foodColumn |= later.foodColumn;
    mealColumn |= later.mealColumn;
    dayColumn |= later.dayColumn;
    goalColumn |= later.goalColumn;
    fatIndicator |= later.fatIndicator;
    amountField |= later.amountField;
    equivalence |= later.equivalence;
    if (later.focus != ViewFocus::kNone)
        focus = later.focus;
    if (!later.message.empty())
        message = later.message;
    return *this;
}

bool CViewChanges::Any() const {
    return modified || mealBox || mealListRows || mealListSelection || groupBox || groupOrderButtons ||
           foodListRows || sortButtons || foodColumn || mealColumn || dayColumn || goalColumn ||
           fatIndicator || amountField || equivalence || focus != ViewFocus::kNone || !message.empty();
}

// The order matters: FillGroupBox() selects the first group before FillFoodList() reads it, and
// the current meal is set before FillMealList() lists it. The returned changes are dropped here;
// Everything() marks the controls for a first full drawing.
CDietViewLogic::CDietViewLogic(CDay& day, const CViewServices& services) : m_day(day), m_services(services) {
    services.goals.FatWarningPercent = ReadFatWarningPercent(services.settings);
    services.mouseOptions.Load(services.settings);
    FillGroupBox();
    FillFoodList();
    SumTotals();
    m_nCurMeal = 0;
    FillMealList();
}

// Sums from the entries themselves, discarding the running totals. m_foodValues is left holding
// the last entry visited, or its old value when the day is empty.
void CDietViewLogic::SumTotals() {
    m_dayTotal = CNutrientVector{};
    for (int m = 0; m < MEAL_COUNT; ++m) {
        m_mealTotals[static_cast<std::size_t>(m)] = CNutrientVector{};
        for (const CFood& entry : m_day.Meal(m)) {
            CNutrientVector v = GetFoodNutrients(entry);
            m_mealTotals[static_cast<std::size_t>(m)] += v;
            m_dayTotal += v;
            m_foodValues = v;
        }
    }
}

// For a day whose contents were already exchanged: the current meal number is kept and the day is
// not marked as modified.
CViewChanges CDietViewLogic::DayReplaced() {
    SumTotals();
    CViewChanges c = FillMealList();
    c.dayColumn = c.goalColumn = true;
    return c;
}

// Puts back a given day and meal and, unlike DayReplaced(), marks the day as modified.
CViewChanges CDietViewLogic::RestoreDay(const CDay& day, int meal) {
    m_day = day;
    // The number comes from the caller and later indexes m_mealTotals unchecked, so it is forced
    // into range here.
    m_nCurMeal = static_cast<std::int16_t>(std::clamp(meal, 0, MEAL_COUNT - 1));
    SumTotals();
    CViewChanges c = FillMealList();
    c.modified = c.dayColumn = c.goalColumn = true;
    return c;
}

// Leaves `modified` unset, since redrawing does not change the day.
CViewChanges CDietViewLogic::Everything() {
    CViewChanges c;
    c.mealBox = c.mealListRows = c.mealListSelection = c.groupBox = c.groupOrderButtons = true;
    c.foodListRows = c.sortButtons = c.foodColumn = c.mealColumn = c.dayColumn = c.goalColumn = true;
    c.fatIndicator = c.amountField = c.equivalence = true;
    c.focus = ViewFocus::kEatButton;
    return c;
}

const CNutrientVector& CDietViewLogic::MealTotal(int meal) const {
    return m_mealTotals[static_cast<std::size_t>(std::clamp(meal, 0, MEAL_COUNT - 1))];
}

int CDietViewLogic::FatWarningPercent() const {
    return m_services.goals.FatWarningPercent;
}

// An indicator already shown keeps its state until the next ShowFatIndicator() or
// ClearFoodColumn().
void CDietViewLogic::SetFatWarningPercent(int percent) {
    m_services.goals.FatWarningPercent = static_cast<std::uint16_t>(percent);
}

std::string CDietViewLogic::GramsText(std::int32_t grams) {
    return std::to_string(grams) + "g";
}

// Hides what describes a single food. m_foodValues and the equivalence are not touched; callers
// that need the equivalence reset do it themselves.
CViewChanges CDietViewLogic::ClearFoodColumn() {
    m_foodColumnShown = false;
    m_foodServingText.clear();
    m_amountText.clear();
    m_fatIndicator = FatIndicator::kHidden;
    CViewChanges c;
    c.foodColumn = c.amountField = c.fatIndicator = true;
    return c;
}

CViewChanges CDietViewLogic::ShowFatIndicator(const CNutrientVector& v) {
    m_fatIndicator =
        IsFatWarning(v, m_services.goals.FatWarningPercent) ? FatIndicator::kWarning : FatIndicator::kNormal;
    CViewChanges c;
    c.fatIndicator = true;
    return c;
}

// Sets the column's state but returns no changes, so the caller must mark foodColumn itself.
void CDietViewLogic::ShowServingCount(const CFood& entry) {
    m_foodColumnShown = true;
    m_foodServingText = FormatServingCount(GetFoodServingCount(entry)) + LoadString(IDS_UNITS);
}

// ---- meal box and meal list

CViewChanges CDietViewLogic::SelectMeal(int meal) {
    // An invalid meal number keeps the current meal and its list, and blanks just the equivalence,
    // for which -1 means no value.
    if (meal < 0 || meal >= MEAL_COUNT) {
        CViewChanges c;
        m_equivalence = -1;
        c.equivalence = true;
        return c;
    }
    m_nCurMeal = static_cast<std::int16_t>(meal);
    return FillMealList();
}

// Rebuilds one row per entry in entry order, which is what lets a row number serve as an entry
// index. The selection is dropped because the old row may belong to another meal.
CViewChanges CDietViewLogic::FillMealList() {
    CViewChanges c = ClearFoodColumn();
    m_mealRows.clear();
    for (const CFood& entry : CurrentMealEntries())
        m_mealRows.push_back(GetFoodName(entry.foodId));
    m_selectedMealRow = -1;
    m_equivalence = -1;
    c.mealBox = c.mealListRows = c.mealListSelection = c.mealColumn = c.equivalence = true;
    return c;
}

CViewChanges CDietViewLogic::SelectMealEntry(int row) {
    // The deselection is recorded without any redraw, so the columns keep what they last showed.
    if (row < 0 || row >= static_cast<int>(CurrentMealEntries().size())) {
        m_selectedMealRow = -1;
        return {};
    }
    m_selectedMealRow = row;
    return ShowMealEntry();
}

CViewChanges CDietViewLogic::ShowMealEntry() {
    if (m_selectedMealRow < 0)
        return {};
    const CFood& entry = CurrentMealEntries()[static_cast<std::size_t>(m_selectedMealRow)];
    // m_foodValues, the amount text, the serving count, the fat indicator and the equivalence all
    // come from the same entry, so they agree with each other.
    m_foodValues = GetFoodNutrients(entry);
    m_amountText = GramsText(entry.amount);
    ShowServingCount(entry);
    CViewChanges c = ShowFatIndicator(m_foodValues);
    m_equivalence = m_foodValues[kEnergy];
    c.amountField = c.foodColumn = c.equivalence = true;
    return c;
}

// ---- group box and food list

void CDietViewLogic::FillGroupBox() {
    m_groupItems.clear();
    for (int i = 0; i < FOOD_LIST_GROUP_COUNT; ++i) {
        // In reverse order item 0 shows the last group. FillFoodList() repeats this mapping to get
        // from the item back to the group, so the two must change together.
        int group = m_normalGroupOrder ? i : FOOD_LIST_GROUP_COUNT - 1 - i;
        m_groupItems.push_back(LoadString(IDS_FOOD_GROUP_BASE + static_cast<unsigned>(group)));
    }
    m_selectedGroup = 0;
}

// The index is stored unchecked; FillFoodList() returns early on a bad one and leaves the food
// rows as they are.
CViewChanges CDietViewLogic::SelectGroup(int index) {
    m_selectedGroup = index;
    return FillFoodList();
}

CViewChanges CDietViewLogic::FillFoodList() {
    if (m_selectedGroup < 0 || m_selectedGroup >= FOOD_LIST_GROUP_COUNT)
        return {};
    int group = m_normalGroupOrder ? m_selectedGroup : FOOD_LIST_GROUP_COUNT - 1 - m_selectedGroup;
    const CFoodListGroup& range = FoodListGroupTable[group];
    std::vector<std::string> rows;
    // The table's range is cut to the ids of built-in foods, so a range that reaches past either
    // end is not followed there.
    int last = std::min<int>(range.first + range.count, BUILTIN_FOOD_COUNT);
    for (int id = std::max<int>(range.first, 0); id < last; ++id) {
        auto food = static_cast<std::uint16_t>(id);
        // Hidden foods get no row, so a row number says nothing about the food id. AddFoodToMeal()
        // finds the food by the text of its row for that reason.
        if (m_services.attributes.TestAttribute(food, ATTR_HIDDEN, kAttrTest) == 0)
            rows.push_back(GetFoodName(food));
    }
    bool any = !rows.empty();
    return SetFoodList(std::move(rows), any ? 0 : -1);
}

// Replaces the rows, whoever built them, and leaves sorted mode. A selection outside the new rows
// becomes -1, so AddFoodToMeal() can index with any value that is not negative.
CViewChanges CDietViewLogic::SetFoodList(std::vector<std::string> rows, int selection) {
    m_foodRows = std::move(rows);
    m_selectedFoodRow = selection >= 0 && selection < static_cast<int>(m_foodRows.size()) ? selection : -1;
    CViewChanges c = SetSortedMode(false);
    c.foodListRows = true;
    return c;
}

// Records the mode and marks the buttons; the rows themselves are not reordered here.
CViewChanges CDietViewLogic::SetSortedMode(bool on) {
    m_sortedMode = on;
    CViewChanges c;
    c.sortButtons = true;
    return c;
}

CViewChanges CDietViewLogic::SetGroupOrder(bool normal) {
    // Choosing the order already in use must not reach FillGroupBox(), which would throw the
    // selection back to the first group.
    if (m_normalGroupOrder == normal)
        return {};
    m_normalGroupOrder = normal;
    FillGroupBox();
    CViewChanges c = FillFoodList();
    c.groupBox = c.groupOrderButtons = true;
    return c;
}

CViewChanges CDietViewLogic::ToggleGroupOrder() {
    return SetGroupOrder(!m_normalGroupOrder);
}

void CDietViewLogic::SelectFoodRow(int row) {
    m_selectedFoodRow = row >= 0 && row < static_cast<int>(m_foodRows.size()) ? row : -1;
}

// ---- editing the current meal

CViewChanges CDietViewLogic::AddFoodToMeal(std::int32_t foodId, std::uint16_t amount) {
    bool fromList = foodId == kFromFoodList;
    std::string text;
    if (fromList) {
        if (m_selectedFoodRow < 0)
            return {};
        text = m_foodRows[static_cast<std::size_t>(m_selectedFoodRow)];
        amount = 0;
    } else {
        if (foodId < 0 || foodId > std::numeric_limits<std::uint16_t>::max())
            return {};
        text = GetFoodName(static_cast<std::uint16_t>(foodId));
    }
    // Both ways end in a name that is resolved to an id here, so the entry stores the id its row
    // text stands for.
    std::int32_t id = FoodIdFromText(text);
    if (id < 0 || id > std::numeric_limits<std::uint16_t>::max())
        return {};
    // Tested before the first change, so a full day is left exactly as it was.
    if (std::string full = NoRoomMessage(m_day, 1); !full.empty()) {
        CViewChanges c;
        c.message = std::move(full);
        return c;
    }

    CFood entry;
    entry.foodId = static_cast<std::uint16_t>(id);
    entry.amount = amount ? amount : ClampAmount(GetFoodNutrients(entry.foodId, 0)[kWeight]);
    // The values of the entry as stored, so a later removal takes away exactly what was added.
    m_foodValues = GetFoodNutrients(entry);
    CurrentMealEntries().push_back(entry);
    m_mealRows.push_back(std::move(text));
    // The new entry becomes the selected one, so an amount applied next goes to it.
    m_selectedMealRow = static_cast<int>(m_mealRows.size()) - 1;
    m_mealTotals[static_cast<std::size_t>(m_nCurMeal)] += m_foodValues;
    m_dayTotal += m_foodValues;

    CViewChanges c;
    c.modified = c.mealListRows = c.mealListSelection = true;
    // A food added by id leaves the amount field, serving text and fat indicator as they were.
    if (fromList) {
        c |= ShowFatIndicator(m_foodValues);
        m_amountText = GramsText(m_foodValues[kWeight]);
        m_foodColumnShown = true;
        m_foodServingText = LoadString(IDS_ONE_UNIT) + " ";
        c.amountField = c.foodColumn = true;
    }
    m_equivalence = m_foodValues[kEnergy];
    c.mealColumn = c.dayColumn = c.goalColumn = c.equivalence = true;
    return c;
}

CViewChanges CDietViewLogic::DeleteMealEntry() {
    if (m_selectedMealRow < 0)
        return {};
    auto row = static_cast<std::size_t>(m_selectedMealRow);
    CMeal& meal = CurrentMealEntries();
    // A copy, because erasing the entry would leave a reference pointing at another entry or past
    // the end, and its nutrients are still needed for the subtraction.
    CFood entry = meal[row];
    meal.erase(meal.begin() + static_cast<std::ptrdiff_t>(row));
    m_mealRows.erase(m_mealRows.begin() + static_cast<std::ptrdiff_t>(row));
    m_selectedMealRow = -1;
    m_foodValues = GetFoodNutrients(entry);
    m_mealTotals[static_cast<std::size_t>(m_nCurMeal)] -= m_foodValues;
    m_dayTotal -= m_foodValues;

    CViewChanges c = ClearFoodColumn();
    m_equivalence = -1;
    c.modified = c.mealListRows = c.mealListSelection = true;
    c.mealColumn = c.dayColumn = c.goalColumn = c.equivalence = true;
    c.focus = ViewFocus::kDeleteButton;
    return c;
}

// Gives the selected entry a new amount from the text of the field. "250g" gives 250, "12345" is
// cut to "1234", and "0" falls back to 100.
CViewChanges CDietViewLogic::ApplyAmount(std::string_view amountFieldText) {
    if (m_selectedMealRow < 0)
        return {};
    std::int32_t n = LeadingNumber(amountFieldText.substr(0, kAmountFieldChars));
    if (n <= 0 || n > kLargestTypedAmount)
        n = kFallbackAmount;
    CFood& entry = CurrentMealEntries()[static_cast<std::size_t>(m_selectedMealRow)];
    // Take away what the entry holds now; that is m_foodValues whenever the entry was selected
    // through this class, and stays right even if it was not.
    CNutrientVector old = GetFoodNutrients(entry);
    auto& mealTotal = m_mealTotals[static_cast<std::size_t>(m_nCurMeal)];
    // The old share must leave the totals before the new one is added: a meal of 500 kcal whose
    // entry goes from 120 to 300 kcal ends at 500 - 120 + 300 = 680.
    mealTotal -= old;
    m_dayTotal -= old;
    entry.amount = static_cast<std::uint16_t>(n);
    m_foodValues = GetFoodNutrients(entry);
    mealTotal += m_foodValues;
    m_dayTotal += m_foodValues;
    // Writes the amount actually used back to the field, so a fallback or a cut text becomes
    // visible.
    m_amountText = GramsText(n);
    ShowServingCount(entry);
    m_equivalence = m_foodValues[kEnergy];

    CViewChanges c;
    c.modified = c.amountField = c.foodColumn = true;
    c.mealColumn = c.dayColumn = c.goalColumn = c.equivalence = true;
    return c;
}

CViewChanges CDietViewLogic::ClearCurrentMeal() {
    auto& mealTotal = m_mealTotals[static_cast<std::size_t>(m_nCurMeal)];
    // Must come before mealTotal is zeroed below: it is a reference to the stored total, and
    // afterwards nothing would be taken off the day.
    m_dayTotal -= mealTotal;
    CurrentMealEntries().clear();
    m_mealRows.clear();
    m_selectedMealRow = -1;
    mealTotal = CNutrientVector{};
    CViewChanges c = ClearFoodColumn();
    c.modified = c.mealListRows = c.mealListSelection = true;
    c.mealColumn = c.dayColumn = c.goalColumn = true;
    return c;
}

// Empties every meal but stays on the current one. The day total is simply reset, so no
// subtraction is needed.
CViewChanges CDietViewLogic::ClearDay() {
    m_dayTotal = CNutrientVector{};
    m_mealRows.clear();
    m_selectedMealRow = -1;
    for (int m = 0; m < MEAL_COUNT; ++m) {
        m_day.Meal(m).clear();
        m_mealTotals[static_cast<std::size_t>(m)] = CNutrientVector{};
    }
    CViewChanges c = ClearFoodColumn();
    c.modified = c.mealListRows = c.mealListSelection = true;
    c.mealColumn = c.dayColumn = c.goalColumn = true;
    return c;
}

// ---- quick amounts

std::vector<CAmountMenuItem> CDietViewLogic::AmountMenu(int button) const {
    return AmountMenuItems(m_services.mouseOptions.Kind(button));
}

// The grams depend on both the command and the food of the selected entry. The result goes through
// ApplyAmount() as text, so totals and display are updated the same way as for a typed amount.
CViewChanges CDietViewLogic::ApplyQuickAmount(unsigned commandId) {
    if (m_selectedMealRow < 0)
        return {};
    const CFood& entry = CurrentMealEntries()[static_cast<std::size_t>(m_selectedMealRow)];
    auto grams = QuickAmountGrams(commandId, entry.foodId);
    if (!grams)
        return {};
    m_amountText = GramsText(*grams);
    return ApplyAmount(m_amountText);
}

// ---- meal clipboard

bool CDietViewLogic::CanPasteMeal() const {
    return !m_services.clipboard.IsEmpty();
}

// An empty meal is reported and leaves the clipboard with what it held.
CViewChanges CDietViewLogic::CopyMeal() {
    CViewChanges c;
    if (CurrentMealEntries().empty()) {
        c.message = LoadString(IDS_MEAL_EMPTY);
        return c;
    }
    m_services.clipboard.Fill(CurrentMealEntries());
    return c;
}

CViewChanges CDietViewLogic::CutMeal() {
    CViewChanges c = CopyMeal();
    // A message means nothing was copied, so the meal is cleared only after a successful copy.
    if (!c.message.empty())
        return c;
    return ClearCurrentMeal();
}

// The user's command: it answers an empty meal with a message, where ClearCurrentMeal() would
// clear without a word.
CViewChanges CDietViewLogic::ClearMeal() {
    if (CurrentMealEntries().empty()) {
        CViewChanges c;
        c.message = LoadString(IDS_MEAL_EMPTY);
        return c;
    }
    return ClearCurrentMeal();
}

CViewChanges CDietViewLogic::PasteMeal() {
    CViewChanges c;
    if (m_services.clipboard.IsEmpty()) {
        c.message = LoadString(IDS_CLIPBOARD_EMPTY);
        c.focus = ViewFocus::kEatButton;
        return c;
    }
    return InsertIntoCurrentMeal(m_services.clipboard.Meal());
}

// Inserts all entries of `source` or, when the day has no room for them, none. The totals are
// raised by the nutrients of the whole source at once.
CViewChanges CDietViewLogic::InsertIntoCurrentMeal(const CMeal& source) {
    CViewChanges c;
    if (std::string full = NoRoomMessage(m_day, source.size()); !full.empty()) {
        c.message = std::move(full);
        return c;
    }
    CNutrientVector v = GetMealNutrients(source);
    m_dayTotal += v;
    m_mealTotals[static_cast<std::size_t>(m_nCurMeal)] += v;
    // Inserting from a separate copy keeps this valid even if `source` is the current meal, since
    // a container cannot insert a range of its own elements.
    CMeal copies;
    CopyMealEntries(source, copies);
    CMeal& meal = CurrentMealEntries();
    // Directly after the selected row, or at the front without a selection: row 2 gives position
    // 3. It has to be read before FillMealList() resets the selection.
    auto at = static_cast<std::ptrdiff_t>(m_selectedMealRow >= 0 ? m_selectedMealRow + 1 : 0);
    meal.insert(meal.begin() + at, copies.begin(), copies.end());
    // This assignment replaces `c`, so the further flags are set after it; mealColumn is already
    // among those FillMealList() marks.
    c = FillMealList();
    c.modified = c.dayColumn = c.goalColumn = true;
    c.focus = ViewFocus::kEatButton;
    return c;
}

} // namespace zel
