#pragma once
// The one clipboard meal that Cut, Copy and Paste Meal share between all diet windows. The
// application owns one instance (g_mealClipboard in the desktop program) and hands it to every
// view logic, so a meal copied in one day can be pasted into another. Nothing goes to the system
// clipboard.
#include "core/diet/Day.h"

namespace zel {

class CMealClipboard {
public:
    const CMeal& Meal() const { return m_meal; }
    bool IsEmpty() const { return m_meal.empty(); }
    // Drops the old entries first, then copies every entry of source in order.
    void Fill(const CMeal& source) {
        CMeal copy;
        CopyMealEntries(source, copy);
        m_meal = std::move(copy);
    }
    void Clear() { m_meal.clear(); }

private:
    CMeal m_meal;
};

} // namespace zel
