#pragma once
// "Set Mouse Button Option": which amounts the left and the right mouse button offer.
class QWidget;

namespace zel {

class CMouseOptions;
class CSettingsStore;

// Opens on the stored kinds; OK stores both and makes them the options of every diet window.
// True on OK.
bool RunMouseOptionDialog(QWidget* parent, CSettingsStore& settings, CMouseOptions& options);

} // namespace zel
