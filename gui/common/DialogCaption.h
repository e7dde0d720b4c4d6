#pragma once
// Dialogs as wide as their window caption, so that "CALORIC NEED and NUTRIENT REQUIREMENTS" is
// not cut short by a dialog narrower than its own title bar.
class QDialog;
class QWidget;

namespace zel {

// The width a window needs to show its caption whole: the title in a bold version of its font
// (title bars use one) and room for the window icon and the three title-bar buttons. Never more
// than the screen is wide.
int CaptionWidth(const QWidget& window);

// Widens a dialog to CaptionWidth before it is first shown, keeping its content centred.
void WidenForCaption(QDialog& dialog);

} // namespace zel
