#pragma once
// The wait cursor over the whole program for as long as a piece of work runs.
#include <QGuiApplication>

namespace zel {

class ScopedWaitCursor {
public:
    ScopedWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~ScopedWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    ScopedWaitCursor(const ScopedWaitCursor&) = delete;
    ScopedWaitCursor& operator=(const ScopedWaitCursor&) = delete;
};

} // namespace zel
