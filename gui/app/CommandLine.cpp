/*
 * Sorts the program's arguments into switches and file names and derives the start-up action from
 * them.
 */
#include "gui/app/CommandLine.h"

#include <string_view>

namespace zel {

namespace {

struct CommandLineOption {
    std::string_view name;
    void (*apply)(CStartupRequest& request);
};

void Wait(CStartupRequest& request) {
    request.action = StartupAction::kWait;
}

// Every absolute path here starts with "/", so only the whole argument is the switch.
constexpr CommandLineOption kOptions[] = {
    {"-e", Wait},
    {"-E", Wait},
    {"/e", Wait},
    {"/E", Wait},
};

} // namespace

CStartupRequest ParseCommandLine(const std::vector<std::string>& arguments) {
    CStartupRequest request;
    for (const std::string& argument : arguments) {
        const CommandLineOption* option = nullptr;
        // The whole argument is compared, so "-e" matches while "-ex" goes on to the file names.
        for (const CommandLineOption& candidate : kOptions)
            if (candidate.name == argument)
                option = &candidate;
        if (option)
            option->apply(request);
        else
            request.files.push_back(argument);
    }
    // Runs after the loop so that files win over a switch in either order: "-e" with one file
    // first sets kWait, then ends as kOpenFiles.
    if (!request.files.empty())
        request.action = StartupAction::kOpenFiles;
    return request;
}

std::vector<std::string> ArgumentBytes(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return arguments;
}

} // namespace zel
