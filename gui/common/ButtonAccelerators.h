#pragma once
// A button's accelerator (Alt+E for "I &Eat") clicks it at once. The toolkit would run the
// button's animated press first, which makes every keyboard user wait a tenth of a second.
class QEvent;
class QObject;

namespace zel {

// For an application-wide event filter: clicks the button an unambiguous accelerator belongs to
// and returns true; leaves every other event alone.
bool ClickButtonOnAccelerator(QObject* watched, QEvent* event);

} // namespace zel
