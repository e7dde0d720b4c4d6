#include "core/history/DayHistory.h"

#include <utility>

namespace zel {

bool CDayHistory::Record(std::string name, const CDay& before, const CDay& after, int shownBefore,
                         int shownAfter) {
    CDayEdit edit{std::move(name), {}, shownBefore, shownAfter};
    for (int m = 0; m < MEAL_COUNT; ++m)
        if (before.Meal(m) != after.Meal(m))
            edit.meals.push_back({m, before.Meal(m), after.Meal(m)});
    if (edit.meals.empty())
        return false;
    m_edits.erase(m_edits.begin() + static_cast<std::ptrdiff_t>(m_done), m_edits.end());
    if (m_clean && *m_clean > m_done)
        m_clean.reset();
    m_edits.push_back(std::move(edit));
    ++m_done;
    if (m_edits.size() > kMaxSteps) {
        m_edits.pop_front();
        --m_done;
        if (m_clean)
            m_clean = *m_clean == 0 ? std::nullopt : std::optional<std::size_t>(*m_clean - 1);
    }
    return true;
}

std::string CDayHistory::UndoName() const {
    return CanUndo() ? m_edits[m_done - 1].name : std::string();
}

std::string CDayHistory::RedoName() const {
    return CanRedo() ? m_edits[m_done].name : std::string();
}

const CDayEdit* CDayHistory::Undo() {
    if (!CanUndo())
        return nullptr;
    return &m_edits[--m_done];
}

const CDayEdit* CDayHistory::Redo() {
    if (!CanRedo())
        return nullptr;
    return &m_edits[m_done++];
}

CDay CDayHistory::PutBack(const CDayEdit& edit, CDay day) {
    for (const CMealChange& change : edit.meals)
        day.Meal(change.meal) = change.before;
    return day;
}

CDay CDayHistory::PutForward(const CDayEdit& edit, CDay day) {
    for (const CMealChange& change : edit.meals)
        day.Meal(change.meal) = change.after;
    return day;
}

void CDayHistory::Clear() {
    m_edits.clear();
    m_done = 0;
    m_clean = 0;
}

} // namespace zel
