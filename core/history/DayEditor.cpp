#include "core/history/DayEditor.h"

#include "core/fooddb/FoodLookup.h"

namespace zel {

void CDayEditor::Keep(const Snapshot& before, std::string name) {
    m_history.Record(std::move(name), before.day, m_view.Day(), before.shown, m_view.CurrentMeal());
}

std::string CDayEditor::SelectedFoodName() const {
    const int row = m_view.SelectedMealRow();
    const CMeal& meal = m_view.Day().Meal(m_view.CurrentMeal());
    if (row < 0 || row >= static_cast<int>(meal.size()))
        return {};
    // Rows read "0;Milk [1 cup]": the menu shows the name without its number.
    std::string name = GetFoodName(meal[static_cast<std::size_t>(row)].foodId);
    if (const std::size_t semicolon = name.find(';'); semicolon != std::string::npos)
        name.erase(0, semicolon + 1);
    return name;
}

CViewChanges CDayEditor::Eat(std::int32_t foodId, std::uint16_t amount) {
    const Snapshot before = Take();
    CViewChanges c = m_view.AddFoodToMeal(foodId, amount);
    // The new entry is the selected one.
    Keep(before, "Eat " + SelectedFoodName());
    return c;
}

CViewChanges CDayEditor::DeleteMealEntry() {
    std::string name = "Delete " + SelectedFoodName();
    return Record(std::move(name), [this] { return m_view.DeleteMealEntry(); });
}

CViewChanges CDayEditor::ApplyAmount(std::string_view amountFieldText) {
    std::string name = "Amount of " + SelectedFoodName();
    return Record(std::move(name), [this, amountFieldText] { return m_view.ApplyAmount(amountFieldText); });
}

CViewChanges CDayEditor::ApplyQuickAmount(unsigned commandId) {
    std::string name = "Amount of " + SelectedFoodName();
    return Record(std::move(name), [this, commandId] { return m_view.ApplyQuickAmount(commandId); });
}

CViewChanges CDayEditor::CutMeal() {
    return Record("Cut Meal", [this] { return m_view.CutMeal(); });
}

CViewChanges CDayEditor::PasteMeal() {
    return Record("Paste Meal", [this] { return m_view.PasteMeal(); });
}

CViewChanges CDayEditor::ClearMeal() {
    return Record("Clear Meal", [this] { return m_view.ClearMeal(); });
}

CViewChanges CDayEditor::ClearDay() {
    return Record("Clear Day", [this] { return m_view.ClearDay(); });
}

CViewChanges CDayEditor::RepeatMeal(const CMeal& source) {
    return Record("Repeat from Previous Day",
                  [this, &source] { return m_view.InsertIntoCurrentMeal(source); });
}

CMenuResult CDayEditor::GenerateMenu(CRandom& rng, std::uint16_t configuredTarget) {
    return Record("Generate Menu", [&] { return zel::GenerateMenu(m_view, rng, configuredTarget); });
}

CViewChanges CDayEditor::Undo() {
    const CDayEdit* edit = m_history.Undo();
    if (!edit)
        return {};
    return m_view.RestoreDay(CDayHistory::PutBack(*edit, m_view.Day()), edit->shownBefore);
}

CViewChanges CDayEditor::Redo() {
    const CDayEdit* edit = m_history.Redo();
    if (!edit)
        return {};
    return m_view.RestoreDay(CDayHistory::PutForward(*edit, m_view.Day()), edit->shownAfter);
}

CViewChanges CDayEditor::DayReplaced() {
    m_history.Clear();
    return m_view.DayReplaced();
}

} // namespace zel
