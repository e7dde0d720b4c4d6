#pragma once
// `zel --screenshot DIR`: pictures of the program for the README and the help pages, made by the
// program itself so they never go stale. Runs over a sample day in a temporary data folder with a
// temporary settings file, so the user's own files are neither read nor changed.
#include <QString>

namespace zel {

// Writes main-window.png and one PNG per main dialog into `folder` (created when missing) and lists
// them on standard output. 0 on success, 2 when a picture cannot be written.
int RunScreenshots(const QString& folder);

} // namespace zel
