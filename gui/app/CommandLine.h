#pragma once
// What the command line asks for at start-up: a new day, nothing (wait for the desktop to hand
// over a file), or one diet file.
#include <QString>
#include <QStringList>

namespace zel {

enum class StartupAction { kNewDay, kWait, kOpenFile };

struct CStartupRequest {
    StartupAction action = StartupAction::kNewDay;
    QString fileName; // for kOpenFile
};

// `arguments` without the program name. No argument: a new day. An argument that starts with a
// minus or a slash followed by e or E: wait. Anything else is one file name; several words are
// joined with blanks, so an unquoted name with blanks still opens.
CStartupRequest ParseCommandLine(const QStringList& arguments);

} // namespace zel
