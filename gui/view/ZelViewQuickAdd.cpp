// The Quick Add popup of the diet view.
#include "gui/view/ZelView.h"

#include "core/common/AskUser.h"
#include "core/common/FileError.h"
#include "core/fooddb/FoodLookup.h"
#include "core/history/DayEditor.h"
#include "core/view/RecentFoods.h"
#include "gui/shell/AppContext.h"
#include "gui/view/QuickAddPopup.h"

#include <QLineEdit>

#include <utility>

namespace zel {

CQuickAddPopup* CZelView::ShowQuickAdd() {
    auto eat = [this](std::uint16_t foodId, std::uint16_t grams) -> std::uint16_t {
        std::string name = GetFoodName(foodId);
        name.erase(0, name.find(';') + 1);
        CViewChanges c =
            m_editor->Record("Quick Add " + name, [&] { return m_logic->AddFoodToMeal(foodId, grams); });
        // The new entry is selected; the Food column and the amount field show it, as a click would.
        if (c.modified)
            c |= m_logic->ShowMealEntry();
        ApplyChanges(c);
        emit commandStateChanged();
        if (!c.modified)
            return 0;
        return m_logic->Day().Meal(m_logic->CurrentMeal()).back().amount;
    };
    // A catalogue food is first made a personal food (or the one taken before is found).
    auto take = [this](const CQuickAddRow& row) -> std::optional<std::uint16_t> {
        std::string message;
        std::optional<std::uint16_t> id = TakeQuickAddRow(row, m_context.PersonalFoods(), message);
        if (!message.empty())
            m_context.Ask().ShowMessage(message);
        return id;
    };
    auto* popup = new CQuickAddPopup(m_context.Attributes(), DefaultRecentFoodsPath(), eat, this, take);
    connect(popup, &CQuickAddPopup::recentFoodsNotSaved, this,
            [this](const QString& message) { m_context.Ask().ShowMessage(message.toStdString()); });
    popup->move(mapToGlobal(QPoint((width() - popup->width()) / 2, height() / 8)));
    popup->show();
    popup->Field()->setFocus();
    return popup;
}

void CZelView::EatSelectedFood() {
    const CViewChanges c = m_editor->Eat(CDietViewLogic::kFromFoodList, 0);
    ApplyChanges(c);
    const CMeal& meal = m_logic->Day().Meal(m_logic->CurrentMeal());
    if (!c.modified || meal.empty())
        return;
    CRecentFoods recent = CRecentFoods::Load(DefaultRecentFoodsPath());
    recent.Add(meal.back().foodId, meal.back().amount);
    try {
        recent.Save(DefaultRecentFoodsPath());
    } catch (const FileError& e) {
        // Said once a run: the eat itself went well, and the list is only a convenience.
        static bool told = false;
        if (!std::exchange(told, true))
            m_context.Ask().ShowMessage(e.what());
    }
}

} // namespace zel
