#pragma once
// Work that must not delay the first picture of a window: it runs once the window has been
// exposed and painted.
#include <functional>

class QWidget;

namespace zel {

// Runs `action` once, after the first paint of the shown top-level `window`; never when the
// window goes first.
void CallAfterFirstPaint(QWidget& window, std::function<void()> action);

} // namespace zel
