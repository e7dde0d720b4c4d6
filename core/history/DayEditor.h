#pragma once
// The diet window's changes to its day, each kept in the window's history so it can be undone
// and redone. Every change runs through the view logic's own operation; undo and redo put the
// changed meals back through CDietViewLogic::RestoreDay, which sums the running totals anew, so
// the totals equal a fresh sum of the day after any mix of both.
#include "core/history/DayHistory.h"
#include "core/pyramid/MenuGenerator.h"
#include "core/view/DietViewLogic.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace zel {

class CRandom;

class CDayEditor {
public:
    explicit CDayEditor(CDietViewLogic& view) : m_view(view) {}
    CDayEditor(const CDayEditor&) = delete;
    CDayEditor& operator=(const CDayEditor&) = delete;

    // The view logic's operations of the same names, kept as "Eat <food>", "Delete <food>",
    // "Amount of <food>", "Cut Meal", "Paste Meal", "Clear Meal", "Clear Day", "Generate Menu" (and
    // RepeatMeal below).
    CViewChanges Eat(std::int32_t foodId, std::uint16_t amount);
    CViewChanges DeleteMealEntry();
    CViewChanges ApplyAmount(std::string_view amountFieldText);
    CViewChanges ApplyQuickAmount(unsigned commandId);
    CViewChanges CutMeal();
    CViewChanges PasteMeal();
    CViewChanges ClearMeal();
    CViewChanges ClearDay();
    // The entries of another day's meal into the current meal, kept as "Repeat from Previous Day".
    CViewChanges RepeatMeal(const CMeal& source);
    CMenuResult GenerateMenu(CRandom& rng, std::uint16_t configuredTarget);

    // Any other change of the day, run by op (which returns what it changed) and kept under name.
    template <typename Op> auto Record(std::string name, Op op) {
        const Snapshot before = Take();
        auto result = op();
        Keep(before, std::move(name));
        return result;
    }

    const CDayHistory& History() const { return m_history; }
    // Undo and redo mark the changes modified; the document's flag follows History().IsClean().
    CViewChanges Undo();
    CViewChanges Redo();
    // A save: the day as it now is equals its file.
    void MarkClean() { m_history.MarkClean(); }
    // The day starts out unlike its file (a recovered day).
    void MarkDirty() { m_history.MarkDirty(); }
    // The day was read again from its file: the history starts anew.
    CViewChanges DayReplaced();

private:
    struct Snapshot {
        CDay day;
        int shown = 0;
    };
    Snapshot Take() const { return {m_view.Day(), m_view.CurrentMeal()}; }
    void Keep(const Snapshot& before, std::string name);
    std::string SelectedFoodName() const;

    CDietViewLogic& m_view;
    CDayHistory m_history;
};

} // namespace zel
