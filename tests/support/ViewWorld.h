#pragma once
// The program-wide objects a diet window needs, fresh for each test.
#include "core/analysis/AnalysisGoals.h"
#include "core/common/Settings.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/view/DietViewLogic.h"
#include "core/view/MealClipboard.h"
#include "support/TempDir.h"

namespace zel::test {

struct ViewWorld {
    TempDir dir;
    CSettingsStore settings{dir / "ZEL.INI"};
    CFoodAttributeDatabase attributes;
    CMealClipboard clipboard;
    CMouseOptions mouseOptions;
    CAnalysisGoals goals;
    CViewServices Services() { return {clipboard, attributes, settings, mouseOptions, goals}; }
};

} // namespace zel::test
