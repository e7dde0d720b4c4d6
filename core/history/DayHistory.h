#pragma once
// The undo history of one day in one window. Each change is kept as the meals it changed, before
// and after, under the name the Edit menu shows ("Eat Milk"). Whole meals rather than inverse
// operations: an undo puts back exactly the entries, amounts and order that were there.
#include "core/diet/Day.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zel {

struct CMealChange {
    int meal = 0;
    CMeal before;
    CMeal after;
};

struct CDayEdit {
    std::string name;
    std::vector<CMealChange> meals;
    // The meal the window showed before and after the change; undo and redo show it again.
    int shownBefore = 0;
    int shownAfter = 0;
};

class CDayHistory {
public:
    // The oldest changes are forgotten beyond this many.
    static constexpr std::size_t kMaxSteps = 1000;

    // Keeps what changed from before to after and forgets everything that could be redone;
    // false (nothing kept) when the day did not change.
    bool Record(std::string name, const CDay& before, const CDay& after, int shownBefore, int shownAfter);

    bool CanUndo() const { return m_done > 0; }
    bool CanRedo() const { return m_done < m_edits.size(); }
    // Empty when there is nothing to undo or redo.
    std::string UndoName() const;
    std::string RedoName() const;
    // Steps back or forward; nullptr when there is nothing to do. Applying it to the day is the
    // caller's: PutBack/PutForward give the day as it was and as it became.
    const CDayEdit* Undo();
    const CDayEdit* Redo();
    static CDay PutBack(const CDayEdit& edit, CDay day);
    static CDay PutForward(const CDayEdit& edit, CDay day);

    // The day as it now is equals its file (a save).
    void MarkClean() { m_clean = m_done; }
    bool IsClean() const { return m_clean == m_done; }
    // The day as it now is differs from its file (a recovered day): no undo reaches the file.
    void MarkDirty() { m_clean.reset(); }
    // Another day, or the same day read again: nothing to undo, and the day is as its file.
    void Clear();

private:
    std::deque<CDayEdit> m_edits;
    std::size_t m_done = 0; // edits [0, m_done) are in the day
    // How many edits were in the day when it equalled its file; none once that state is lost.
    std::optional<std::size_t> m_clean = 0;
};

} // namespace zel
