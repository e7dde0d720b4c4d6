/*
 * Asks the X server, through Qt's own connection, for the three lock indicators by name.
 */
#include "gui/app/KeyIndicators.h"

#include <QGuiApplication>

#ifdef ZEL_HAVE_X11
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#endif

namespace zel {

#ifdef ZEL_HAVE_X11
namespace {

bool IndicatorOn(Display* display, const char* name) {
    // True means look up only: a name the server has never seen gives 0 and counts as off, and no
    // new atom is made.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == 0)
        return false;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return false;
    return on != False;
}

} // namespace
#endif

// An empty result means the states cannot be read, which differs from a state with all three locks
// off.
std::optional<CKeyLockState> QueryKeyLockState() {
#ifdef ZEL_HAVE_X11
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return std::nullopt;
    Display* display = x11->display();
    CKeyLockState state;
    state.capsLock = IndicatorOn(display, "Caps Lock");
    state.numLock = IndicatorOn(display, "Num Lock");
    state.scrollLock = IndicatorOn(display, "Scroll Lock");
    return state;
#else
    return std::nullopt;
#endif
}

} // namespace zel
