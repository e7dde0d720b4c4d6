#include "gui/app/FontPreload.h"

#ifdef ZEL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

namespace zel {

#ifdef ZEL_HAVE_FONTCONFIG

namespace {

// Joined at the latest when the program ends, so a start-up that never reaches a window still
// leaves no thread running.
struct Preload {
    std::thread thread;
    ~Preload() {
        if (thread.joinable())
            thread.join();
    }
};

Preload& ThePreload() {
    static Preload preload;
    return preload;
}

} // namespace

void StartFontPreload() {
    Preload& preload = ThePreload();
    if (!preload.thread.joinable())
        preload.thread = std::thread([] { FcInit(); });
}

void FinishFontPreload() {
    Preload& preload = ThePreload();
    if (preload.thread.joinable())
        preload.thread.join();
}

#else

void StartFontPreload() {}
void FinishFontPreload() {}

#endif

} // namespace zel
