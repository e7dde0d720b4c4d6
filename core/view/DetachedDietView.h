#pragma once
// A diet view over a day of its own, outside any window: the objects a window shares with the
// program (clipboard, attributes, mouse options, goals) are fresh defaults held here, and only the
// settings come from the caller. For generating a menu or a day where no program is running.
#include "core/analysis/AnalysisGoals.h"
#include "core/diet/Day.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/view/DietViewLogic.h"
#include "core/view/MealClipboard.h"
#include "core/view/QuickAmount.h"

namespace zel {

class CSettingsStore;

struct CDetachedDietView {
    explicit CDetachedDietView(CSettingsStore& settings)
        : view(day, {clipboard, attributes, settings, mouseOptions, goals}) {}
    CDetachedDietView(const CDetachedDietView&) = delete;
    CDetachedDietView& operator=(const CDetachedDietView&) = delete;

    CFoodAttributeDatabase attributes;
    CMealClipboard clipboard;
    CMouseOptions mouseOptions;
    CAnalysisGoals goals;
    CDay day;
    CDietViewLogic view;
};

} // namespace zel
