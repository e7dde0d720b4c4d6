// Edit Personal Food and Delete Personal Food: one line of the personal food file changes in place,
// so every open day that uses the food is summed again and every food list filled again.
#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/view/FoodListCommands.h"
#include "core/view/PersonalFoodEdit.h"
#include "gui/app/MainFrame.h"
#include "gui/common/ModalRunner.h"
#include "gui/common/QtText.h"
#include "gui/fooddb/FoodDbDialogs.h"
#include "gui/shell/AppContext.h"
#include "gui/view/DietWindow.h"
#include "gui/view/ZelView.h"

namespace zel {

// Gives the food id selected in the active diet window only when it is a personal food still in
// use. Ids below BUILTIN_FOOD_COUNT are built-in foods; the first personal food has exactly that
// id and sits at index 0 of the personal file. No window, no selection, an unknown index or a
// deleted entry all give nullopt.
std::optional<std::uint16_t> CMainFrame::SelectedPersonalFood() const {
    CDietWindow* window = ActiveDietWindow();
    if (!window)
        return std::nullopt;
    const std::optional<std::uint16_t> id = window->View().ListCommands().SelectedFoodId();
    if (!id || *id < BUILTIN_FOOD_COUNT)
        return std::nullopt;
    const CPersonalFood* food = m_context.PersonalFoods().Food(*id - BUILTIN_FOOD_COUNT);
    return food && !food->deleted ? id : std::nullopt;
}

void CMainFrame::ChangePersonalFood(bool remove) {
    const std::optional<std::uint16_t> id = SelectedPersonalFood();
    if (!id)
        return;
    std::vector<const CDay*> days;
    for (CDietWindow* window : DietWindows())
        days.push_back(&window->View().Logic().Day());
    const int openDays = CountDaysUsingFood(days, *id);

    CPersonalFoodFile& file = m_context.PersonalFoods();
    if (remove) {
        // The question comes before the file is touched, so answering no leaves both the food and
        // the open windows as they were.
        if (!AskDeletePersonalFood(this, GetFoodName(*id), openDays))
            return;
        // An empty message means the deletion succeeded. Any other text is shown, and the views
        // are not refreshed.
        if (const std::string message = DeletePersonalFood(file, m_context.Attributes(), *id);
            !message.empty()) {
            ShowMessageBox(this, Qs(message));
            return;
        }
    } else if (!RunEditFoodDialog(this, file, *id, openDays)) {
        return;
    }
    // Background windows are refreshed as well as the active one. Both sets of changes are merged
    // first, so each view is updated once.
    for (CDietWindow* window : DietWindows()) {
        CZelView& view = window->View();
        CViewChanges changes = view.Logic().DayReplaced();
        changes |= view.Logic().FillFoodList();
        view.ApplyChanges(changes);
    }
    UpdateActions();
}

} // namespace zel
