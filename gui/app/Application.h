#pragma once
// The desktop program from start to exit: command line, hand-over to a running instance, the
// program-wide objects, the main frame, the banner and the message loop.
namespace zel {

int RunApplication(int argc, char** argv);

} // namespace zel
