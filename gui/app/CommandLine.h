#pragma once
// What the command line asks for at start-up: a new day, nothing (the program only comes forward,
// or waits for files handed over later), or diet files. Arguments are bytes, so a file name that
// is not valid UTF-8 reaches the open call as it was typed.
#include <string>
#include <vector>

namespace zel {

enum class StartupAction { kNewDay, kWait, kOpenFiles };

struct CStartupRequest {
    StartupAction action = StartupAction::kNewDay;
    std::vector<std::string> files; // for kOpenFiles, in the order given
};

// `arguments` without the program name. An argument that is exactly one of the options (their
// table is in CommandLine.cpp, the one place to add more) is that option; every other argument is
// a file name. Files open whatever the options say; without files, -e, -E, /e or /E waits and no
// argument at all makes a new day.
CStartupRequest ParseCommandLine(const std::vector<std::string>& arguments);

// The arguments of main() after the program name, as bytes.
std::vector<std::string> ArgumentBytes(int argc, char** argv);

} // namespace zel
