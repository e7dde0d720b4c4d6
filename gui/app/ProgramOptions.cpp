#include "gui/app/ProgramOptions.h"

#include <string_view>

namespace zel {

namespace {

// "--name=value" or "--name value"; false when the argument at `i` is not the option.
bool TakeValue(const std::vector<std::string>& arguments, std::size_t& i, std::string_view name,
               std::string& value, std::string& error) {
    const std::string_view arg = arguments[i];
    if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
    } else if (arg == name) {
        if (i + 1 >= arguments.size()) {
            error = "option " + std::string(name) + " needs a folder";
            return true;
        }
        value = arguments[++i];
    } else {
        return false;
    }
    if (value.empty())
        error = "option " + std::string(name) + " needs a folder";
    return true;
}

void ChooseDataFolder(CProgramOptions& options, DataFolderChoice choice) {
    if (options.dataFolder != DataFolderChoice::kWorkingFolder && options.dataFolder != choice)
        options.error = "--xdg-data and --data-dir name two different data folders";
    options.dataFolder = choice;
}

} // namespace

CProgramOptions TakeProgramOptions(const std::vector<std::string>& arguments) {
    CProgramOptions options;
    std::size_t i = 0;
    for (; i < arguments.size() && options.error.empty(); ++i) {
        const std::string& arg = arguments[i];
        std::string value;
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--xdg-data") {
            ChooseDataFolder(options, DataFolderChoice::kXdg);
        } else if (TakeValue(arguments, i, "--data-dir", value, options.error)) {
            ChooseDataFolder(options, DataFolderChoice::kExplicit);
            options.dataDir = value;
        } else if (TakeValue(arguments, i, "--screenshot", value, options.error)) {
            options.screenshotDir = value;
        } else if (arg.starts_with("--")) {
            options.error = "unknown option " + arg;
        } else {
            break;
        }
    }
    if (options.error.empty())
        options.rest.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
    return options;
}

const char* HelpText() {
    return "Usage: zel [OPTION]... [FILE]...\n"
           "   or: zel [OPTION]... -e\n"
           "Record what you eat in a day as six meals and compare it with your goals.\n"
           "\n"
           "Without FILE, zel opens a new day. Each FILE is a diet file (*.qd) to open. When\n"
           "zel runs already, the files open there (without FILE, it opens a new day there).\n"
           "-e (also -E, /e or /E) opens no diet window: the program waits for files handed\n"
           "over by the desktop, or a running zel comes forward.\n"
           "\n"
           "Options:\n"
           "      --data-dir=DIR    keep the data files in DIR, created when missing\n"
           "      --xdg-data        keep the data files in $XDG_DATA_HOME/velmora\n"
           "                        (~/.local/share/velmora), created when missing\n"
           "      --screenshot=DIR  save pictures of the main window with a sample day and of\n"
           "                        the main dialogs as PNG files in DIR, then exit\n"
           "      --help            print this help and exit\n"
           "      --version         print the version and exit\n"
           "      --                end the options; a FILE may then start with --\n"
           "\n"
           "Exit status:\n"
           "0 when the program ends normally or handed its files to a running zel, 1 when a\n"
           "running zel did not answer, 2 for a bad option or a data folder that cannot be used.\n"
           "\n"
           "Files:\n"
           "The data folder holds userfood.txt (personal foods), fad.dat (hidden foods and\n"
           "personal food groups), wt.dat and dt.dat (the weight and diet trackers); new days\n"
           "are saved there by default. Without --data-dir or --xdg-data it is the working\n"
           "folder. Settings are kept in $XDG_CONFIG_HOME/velmora/ZEL.INI\n"
           "(~/.config/velmora/ZEL.INI). Help, About names the data folder in use.\n";
}

const char* VersionText() {
    return "zel (Velmora Nutrition Series) " ZEL_VERSION "\n"
           "Copyright (C) 2026 Velmora Nutrition Series developers\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

} // namespace zel
