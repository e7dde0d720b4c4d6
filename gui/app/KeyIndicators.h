#pragma once
// The lock-key states the status bar shows as CAP, NUM and SCRL. They are read from the X server
// when the program runs on X11; elsewhere (Wayland, offscreen) there is no way to read them and
// the panes stay blank.
#include <optional>

namespace zel {

struct CKeyLockState {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
    bool operator==(const CKeyLockState&) const = default;
};

std::optional<CKeyLockState> QueryKeyLockState();

} // namespace zel
