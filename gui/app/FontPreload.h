#pragma once

namespace zel {

// Reading the font configuration (some seventy files parsed on every start) is the largest single
// piece of work before the first picture, and nothing else needs it until the first text is
// measured. StartFontPreload reads it on a thread of its own while Qt connects to the display and
// the window is built; FinishFontPreload waits for it, and must come before the first use of a
// font so that Qt finds the configuration ready instead of reading it a second time. Both do
// nothing where the program is built without fontconfig; finishing twice, or without a start, is
// harmless.
void StartFontPreload();
void FinishFontPreload();

} // namespace zel
