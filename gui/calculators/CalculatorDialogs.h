#pragma once
// The health calculator dialogs of this folder and the About box. Each reads its inputs from the
// settings when it opens and writes them only on OK; Cancel, Escape and the close box write
// nothing. When a dialog below returns true the caller raises RequirementsChanged in the
// program's goals, so the next drawing of the percent column recomputes them.
#include <filesystem>

class QWidget;

namespace zel {

class CSettingsStore;

// "CALORIC NEED and NUTRIENT REQUIREMENTS". True on OK: age, weight, ideal weight, activity and
// sex code are stored.
bool RunCaloricNeedDialog(QWidget* parent, CSettingsStore& settings);

// "Caloric Expenditure". True on OK: weight, duration and activity are stored. The favourite
// activity is stored at once, even on Cancel.
bool RunCaloricExpenditureDialog(QWidget* parent, CSettingsStore& settings);

// The About box: name, icon, free memory, floating-point unit, free disk space and the data
// folder in use.
void ShowAboutBox(QWidget* parent, const std::filesystem::path& dataFolder);

} // namespace zel
