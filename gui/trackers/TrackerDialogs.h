#pragma once
// The weight and diet tracker dialogs. Each works on its own tracker file in `folder` (empty: the
// working directory), wt.dat or dt.dat, edits it in memory and writes it only on Save and OK; the
// close box and Escape close without saving. A damaged file opens empty with a message, and a
// save that fails keeps the dialog open with the data it holds.
#include <filesystem>

class QWidget;

namespace zel {

// "Weight Tracker": weekly weighings per user, their graph and the quick-add popup. True when
// it closed with OK (the file was saved).
bool RunWeightTrackerDialog(QWidget* parent, const std::filesystem::path& folder = {});

// "Diet Tracker": days taken from the diet files of the folder, their energy shares and the
// average daily energy. True when it closed with "Save and E&xit" (the file was saved).
bool RunDietTrackerDialog(QWidget* parent, const std::filesystem::path& folder = {});

} // namespace zel
