/*
 * Turns the argument list into CProgramOptions. A first pass reads options until it meets another
 * kind of word, a "--" or an error, and the remainder becomes rest. With --export-pdf a second
 * pass picks export options out from among the file names. The first pass and the second both stop
 * once options.error is set, and the check of how the export options combine runs last because it
 * needs the complete set.
 */
#include "gui/app/ProgramOptions.h"

#include "core/common/Text.h"

#include <string_view>

namespace zel {

namespace {

// "--name=value" or "--name value"; false when the argument at `i` is not the option.
bool TakeValue(const std::vector<std::string>& arguments, std::size_t& i, std::string_view name,
               std::string& value, std::string& error, std::string_view what = "a folder") {
    const std::string_view arg = arguments[i];
    // The size test comes first so that the character after the name exists. With the name
    // "--data-dir", "--data-dir=x" has '=' at index 10 and gives "x", while "--data-directory" has
    // 'e' there and does not match.
    if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
    } else if (arg == name) {
        if (i + 1 >= arguments.size()) {
            // Still true, since the option was recognised. False would let the caller go on and
            // try the word as some other option.
            error = Concat({"option ", name, " needs ", what});
            return true;
        }
        // The next word is taken whatever it looks like, so "--data-dir --help" names a folder
        // called "--help". Moving i here changes the caller's index, and the caller's own loop
        // then steps past the value.
        value = arguments[++i];
    } else {
        return false;
    }
    // Catches "--name=" and an empty next argument, and also returns true with the error set.
    if (value.empty())
        error = Concat({"option ", name, " needs ", what});
    return true;
}

// The options that belong with --export-pdf; false when the argument is none of them.
bool TakeExportOption(const std::vector<std::string>& arguments, std::size_t& i, CProgramOptions& options) {
    const std::string& arg = arguments[i];
    std::string& error = options.error;
    // The order matters for --diary: the bare word is matched before TakeValue can see it, so it
    // never swallows the next argument. In "--diary week" the word "week" is left over as a file
    // name; only "--diary=week" names a folder.
    if (arg == "--export-pdf")
        options.exportPdf = true;
    else if (arg == "--with-foods")
        options.withFoods = true;
    else if (arg == "--diary")
        options.diary.assign(1, '-'); // not = "-": GCC 12 Release sees a false overlap in that copy
    else if (!TakeValue(arguments, i, "-o", options.output, error, "a file name") &&
             !TakeValue(arguments, i, "--output", options.output, error, "a file name") &&
             !TakeValue(arguments, i, "--diary", options.diary, error) &&
             !TakeValue(arguments, i, "--from", options.from, error, "a date") &&
             !TakeValue(arguments, i, "--to", options.to, error, "a date") &&
             !TakeValue(arguments, i, "--settings", options.settings, error, "a file name"))
        return false;
    return true;
}

// Options of a PDF export given without --export-pdf, or the reverse mistakes.
void CheckExportOptions(CProgramOptions& options) {
    // Keeps the message of an earlier parsing error instead of covering it with a complaint about
    // the combination.
    if (!options.error.empty())
        return;
    const bool exportOnly = !options.output.empty() || !options.diary.empty() || !options.from.empty() ||
                            !options.to.empty() || !options.settings.empty() || options.withFoods;
    if (!options.exportPdf) {
        if (exportOnly)
            options.error = "-o, --diary, --from, --to, --settings and --with-foods go with --export-pdf";
        return;
    }
    // The tests build on each other. The second catches --diary without dates and a date without
    // --diary; --diary with just one date passes it and is caught by the third. The last compares
    // two emptiness flags, so it fires when files and --diary are both given or both absent.
    if (options.output.empty())
        options.error = "--export-pdf needs -o OUT.pdf";
    else if (options.diary.empty() != (options.from.empty() && options.to.empty()))
        options.error = "--diary goes with --from and --to";
    else if (!options.diary.empty() && (options.from.empty() || options.to.empty()))
        options.error = "--diary wants both --from and --to";
    else if (options.diary.empty() == options.rest.empty())
        options.error = "--export-pdf wants diet files or --diary, not both";
}

void ChooseDataFolder(CProgramOptions& options, DataFolderChoice choice) {
    // kWorkingFolder stands for no choice yet. Repeating the same option is accepted, and with
    // --data-dir the last folder wins.
    if (options.dataFolder != DataFolderChoice::kWorkingFolder && options.dataFolder != choice)
        options.error = "--xdg-data and --data-dir name two different data folders";
    options.dataFolder = choice;
}

} // namespace

CProgramOptions TakeProgramOptions(const std::vector<std::string>& arguments) {
    CProgramOptions options;
    std::size_t i = 0;
    bool endOfOptions = false;
    // After the loop i must point at the first argument that was not consumed, because rest is cut
    // from there.
    for (; i < arguments.size() && options.error.empty(); ++i) {
        const std::string& arg = arguments[i];
        std::string value;
        if (arg == "--") {
            // Steps over the "--" itself so that it does not land in rest. The flag keeps the
            // second pass from reading options among the words after it.
            ++i;
            endOfOptions = true;
            break;
        }
        if (arg == "--help") {
            // Does not end the loop: later arguments are still read, and a bad one still sets the
            // error.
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
        } else if (TakeExportOption(arguments, i, options)) {
        } else if (arg.starts_with("--")) {
            options.error = "unknown option " + arg;
        } else {
            // Words with a single minus that matched nothing above, such as "-e", also stop here
            // and are passed on in rest.
            break;
        }
    }
    if (options.error.empty())
        options.rest.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
    // A PDF export also takes its options after the files (zel --export-pdf a.qd b.qd -o week.pdf),
    // up to a "--".
    if (options.exportPdf && !endOfOptions && options.error.empty()) {
        // Reached only when --export-pdf stood before the first file. For "--export-pdf a.qd b.qd
        // -o week.pdf" the first pass leaves four words; this one keeps a.qd and b.qd, then takes
        // week.pdf as the output while j moves from 2 to 3.
        const std::vector<std::string> rest = std::move(options.rest);
        options.rest.clear();
        for (std::size_t j = 0; j < rest.size() && options.error.empty(); ++j) {
            if (rest[j] == "--") {
                // Everything after the first "--" is copied unread, including a further "--".
                options.rest.insert(options.rest.end(), rest.begin() + static_cast<std::ptrdiff_t>(j) + 1,
                                    rest.end());
                break;
            }
            // Only the export options are recognised here; any other word, even one starting with
            // "--", is kept as a file name.
            if (!TakeExportOption(rest, j, options))
                options.rest.push_back(rest[j]);
        }
        if (!options.error.empty())
            options.rest.clear();
    }
    CheckExportOptions(options);
    return options;
}

// One string literal joined from its lines, so the pointer stays valid for the whole run and
// nobody frees it. The options described here have to be kept in step with the parser by hand.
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
           "      --export-pdf -o OUT.pdf FILE...\n"
           "                        write the printed pages to OUT.pdf without a window and\n"
           "                        exit: one FILE is the day's nutrient analysis, several\n"
           "                        a Days Report over them\n"
           "      --export-pdf -o OUT.pdf --diary[=DIR] --from=DATE --to=DATE\n"
           "                        a Days Report over the diary's days YYYY-MM-DD.qd (DIR\n"
           "                        by default $XDG_DATA_HOME/velmora/diary)\n"
           "      --with-foods      (with --export-pdf) list each day's foods as well\n"
           "      --settings=FILE   (with --export-pdf) read goals and the printer font from\n"
           "                        FILE instead of ZEL.INI\n"
           "      --help            print this help and exit\n"
           "      --version         print the version and exit\n"
           "      --                end the options; a FILE may then start with --\n"
           "\n"
           "Exit status:\n"
           "0 when the program ends normally or handed its files to a running zel, 1 when a\n"
           "running zel did not answer, 2 for a bad option or a data folder that cannot be used,\n"
           "and for --export-pdf a file that could not be read or written.\n"
           "\n"
           "Files:\n"
           "The data folder holds userfood.txt (personal foods), fad.dat (hidden foods and\n"
           "personal food groups), wt.dat and dt.dat (the weight and diet trackers); new days\n"
           "are saved there by default. Without --data-dir or --xdg-data it is the working\n"
           "folder. Settings are kept in $XDG_CONFIG_HOME/velmora/ZEL.INI\n"
           "(~/.config/velmora/ZEL.INI). Help, About names the data folder in use.\n";
}

// ZEL_VERSION is joined to its neighbours by the compiler, so it must be defined as a quoted
// string; a bare number would not compile.
const char* VersionText() {
    return "zel (Velmora Nutrition Series) " ZEL_VERSION "\n"
           "Copyright (C) 2026 Velmora Nutrition Series developers\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

} // namespace zel
