#pragma once
// The health calculator dialogs of this folder and the About box. Each reads its inputs from the
// settings when it opens and writes them only on OK; Cancel, Escape and the close box write
// nothing. Callers raise RequirementsChanged when a dialog that returns true says so below.
class QWidget;

namespace zel {

class CSettingsStore;

// "CALORIC NEED and NUTRIENT REQUIREMENTS". True on OK: the inputs are stored and the analysis
// goals must be recomputed (RequirementsChanged).
bool RunCaloricNeedDialog(QWidget* parent, CSettingsStore& settings);

// "Caloric Expenditure". True on OK: weight, duration and activity are stored and
// RequirementsChanged is due. The favourite activity is stored at once, even on Cancel.
bool RunCaloricExpenditureDialog(QWidget* parent, CSettingsStore& settings);

// The About box: name, icon, free memory, floating-point unit, free disk space.
void ShowAboutBox(QWidget* parent);

} // namespace zel
