#pragma once
// What screen readers learn of our painted controls, through Qt's accessibility interfaces: the
// spin button is a spin box whose value is the text its dialog shows beside it, with increase and
// decrease actions; the graph is an image whose description sums up its series; the 3-D panel is
// a progress bar with its percentage. The factory is installed by the first control made.
class QWidget;

namespace zel {

void InstallControlAccessibility();
// Tells screen readers that the control's value changed, when one listens.
void NotifyAccessibleValue(QWidget* control);

} // namespace zel
