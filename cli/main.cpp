// zel-cli: the core of Velmora Nutrition Series for scripts and other programs.
//
// Adding a command: write cli/cmd_<name>.cpp (CMake picks up every .cpp here) with a static
//     const CCliRegistration kMine{{"group", "name", "one line for the overview",
//                                   "what --help shows after the options\n",
//                                   [](CLI::App& app) -> CliAction {
//                                       auto o = std::make_shared<MyOptions>();
//                                       app.add_flag("--json", o->json, "...");
//                                       AddNumberOption(app, "--days", o->days, 1, 365, "...");
//                                       app.add_option("FILE", o->file, "...")->required();
//                                       return [o] { return RunMine(*o); };
//                                   }}};
// The group is "" for a command of its own or a word of kGroups below (add a line there for a new
// group). The action returns an exit status; it throws UsageError for a wrong use the options
// cannot express and FileError (or any std::exception) for a file it cannot use. Its JSON goes
// through cli/Json.h. Then add a golden case in tests/cli/golden.
#include "cli/CliCommand.h"

#include "core/common/DataFolder.h"

#include <iostream>
#include <map>
#include <memory>
#include <string_view>
#include <system_error>

namespace zel::cli {
namespace {

struct Group {
    const char* name;
    const char* summary;
};

const Group kGroups[] = {
    {"calc", "the health calculators, the weight control planner and a diet day's tracker values"},
    {"foods", "the built-in and personal foods"},
    {"foods usda", "the USDA SR24 catalogue of 7,879 foods: search, show, add as a personal food"},
    {"tracker", "weight and diet tracker files"},
};

const char* kOverview = "Velmora Nutrition Series on the command line.";

const char* kFooter = "Run 'zel-cli COMMAND --help' for the details of one command.\n"
                      "Personal foods are read from userfood.txt in the data folder when it is there.\n"
                      "Exit status: 0 done, 1 wrong usage, 2 a file could not be used.";

// The command tree: groups first, then every registered command under its group.
void Build(CLI::App& app, CliAction& chosen) {
    std::map<std::string, CLI::App*> groups{{"", &app}};
    for (const Group& g : kGroups) {
        // "foods usda" is a group inside the group "foods".
        const std::string name = g.name;
        const std::size_t blank = name.rfind(' ');
        CLI::App* parent = blank == std::string::npos ? &app : groups.at(name.substr(0, blank));
        CLI::App* sub = parent->add_subcommand(name.substr(blank + 1), g.summary);
        sub->require_subcommand(1);
        sub->footer(std::string("Run 'zel-cli ") + g.name +
                    " COMMAND --help' for the details of one command.");
        groups[g.name] = sub;
    }
    for (const CCliCommand& c : Commands()) {
        CLI::App* sub = groups.at(c.group)->add_subcommand(c.name, c.summary);
        sub->footer(c.details);
        CliAction action = c.define(*sub);
        sub->callback([&chosen, action] { chosen = action; });
    }
}

// The deepest command the words named, and its words ("zel-cli calc bmi").
std::pair<const CLI::App*, std::string> Deepest(const CLI::App& app) {
    const CLI::App* at = &app;
    std::string words = app.get_name();
    while (!at->get_subcommands().empty()) {
        at = at->get_subcommands().front();
        words += " " + at->get_name();
    }
    return {at, words};
}

int UsageFailure(const CLI::App& app, const std::string& message) {
    auto [at, words] = Deepest(app);
    if (!at->get_subcommands(std::function<bool(const CLI::App*)>()).empty()) {
        for (const std::string& word : at->remaining()) {
            if (word.starts_with('-'))
                continue;
            std::cerr << words << ": unknown command '" << word << "'\nRun '" << words
                      << " --help' for the commands.\n";
            return kExitUsage;
        }
    }
    std::cerr << words << ": " << message << "\nRun '" << words << " --help' for usage.\n";
    return kExitUsage;
}

} // namespace
} // namespace zel::cli

int main(int argc, char** argv) {
    using namespace zel::cli;
    CLI::App app{kOverview, "zel-cli"};
    app.require_subcommand(1);
    // Options of zel-cli itself may stand anywhere, after the command words too.
    app.fallthrough();
    app.set_version_flag("--version", "zel-cli " ZEL_VERSION, "print the version and exit");
    std::string dataDir;
    bool xdgData = false;
    auto* dataDirOption =
        app.add_option("--data-dir", dataDir, "the folder of userfood.txt (default: the working folder)")
            ->type_name("DIR");
    app.add_flag("--xdg-data", xdgData,
                 "use the desktop program's data folder from the menu, $XDG_DATA_HOME/velmora "
                 "(~/.local/share/velmora)")
        ->excludes(dataDirOption);
    CliAction chosen;
    Build(app, chosen);
    app.footer(kFooter);
    if (argc == 1 || (argc == 2 && std::string_view(argv[1]) == "help")) {
        std::cout << app.help();
        return argc == 1 ? kExitUsage : kExitOk;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return kExitOk;
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << "\n";
        return kExitOk;
    } catch (const CLI::ParseError& e) {
        return UsageFailure(app, e.what());
    }
    // A mistyped folder would silently mean no personal foods: it is a file fault instead.
    std::error_code ec;
    if (!dataDir.empty() && !std::filesystem::is_directory(dataDir, ec))
        return FileFailure(dataDir + ": no such folder");
    // The XDG folder is made by the first program that writes there; until then it has no files.
    SetDataFolder(zel::ResolveDataFolder(dataDir, xdgData));
    try {
        return chosen();
    } catch (const UsageError& e) {
        return UsageFailure(app, e.message);
    } catch (const std::exception& e) {
        return FileFailure(e.what());
    }
}
