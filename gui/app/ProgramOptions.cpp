#include "gui/app/ProgramOptions.h"

namespace zel {

namespace {

// "--name=value" or "--name value"; false when `arg` is not the option.
bool TakeValue(const QStringList& arguments, qsizetype& i, const QString& name, QString& value,
               QString& error) {
    const QString& arg = arguments[i];
    if (arg.startsWith(name + QLatin1Char('='))) {
        value = arg.mid(name.size() + 1);
    } else if (arg == name) {
        if (i + 1 >= arguments.size()) {
            error = QStringLiteral("option %1 needs a folder").arg(name);
            return true;
        }
        value = arguments[++i];
    } else {
        return false;
    }
    if (value.isEmpty())
        error = QStringLiteral("option %1 needs a folder").arg(name);
    return true;
}

void ChooseDataFolder(CProgramOptions& options, DataFolderChoice choice) {
    if (options.dataFolder != DataFolderChoice::kWorkingFolder && options.dataFolder != choice)
        options.error = QStringLiteral("--xdg-data and --data-dir name two different data folders");
    options.dataFolder = choice;
}

} // namespace

CProgramOptions TakeProgramOptions(const QStringList& arguments) {
    CProgramOptions options;
    qsizetype i = 0;
    for (; i < arguments.size() && options.error.isEmpty(); ++i) {
        const QString& arg = arguments[i];
        QString value;
        if (arg == QLatin1String("--")) {
            ++i;
            break;
        }
        if (arg == QLatin1String("--help")) {
            options.help = true;
        } else if (arg == QLatin1String("--version")) {
            options.version = true;
        } else if (arg == QLatin1String("--xdg-data")) {
            ChooseDataFolder(options, DataFolderChoice::kXdg);
        } else if (TakeValue(arguments, i, QStringLiteral("--data-dir"), value, options.error)) {
            ChooseDataFolder(options, DataFolderChoice::kExplicit);
            options.dataDir = value;
        } else if (TakeValue(arguments, i, QStringLiteral("--screenshot"), value, options.error)) {
            options.screenshotDir = value;
        } else if (arg.startsWith(QLatin1String("--"))) {
            options.error = QStringLiteral("unknown option %1").arg(arg);
        } else {
            break;
        }
    }
    if (options.error.isEmpty())
        options.rest = arguments.mid(i);
    return options;
}

QString HelpText() {
    return QStringLiteral(
        "Usage: zel [OPTION]... [FILE]...\n"
        "   or: zel [OPTION]... -e\n"
        "Record what you eat in a day as six meals and compare it with your goals.\n"
        "\n"
        "Without FILE, zel opens a new day. Each FILE is a diet file (*.qd) to open; when zel\n"
        "runs already, the file opens there. -e (or /e, in any case) starts with no diet\n"
        "window and waits for a file handed over by the desktop.\n"
        "\n"
        "Options:\n"
        "      --data-dir=DIR    keep the data files in DIR, which must exist\n"
        "      --xdg-data        keep the data files in $XDG_DATA_HOME/velmora\n"
        "                        (~/.local/share/velmora), created when missing\n"
        "      --screenshot=DIR  save pictures of the main window with a sample day and of\n"
        "                        the main dialogs as PNG files in DIR, then exit\n"
        "      --help            print this help and exit\n"
        "      --version         print the version and exit\n"
        "      --                end the options; a FILE may then start with --\n"
        "\n"
        "Exit status:\n"
        "0 when the program ends normally, 2 for a bad option or a data folder that cannot\n"
        "be used.\n"
        "\n"
        "Files:\n"
        "The data folder holds userfood.txt (personal foods), fad.dat (hidden foods and\n"
        "personal food groups), wt.dat and dt.dat (the weight and diet trackers); new days\n"
        "are saved there by default. Without --data-dir or --xdg-data it is the working\n"
        "folder. Settings are kept in $XDG_CONFIG_HOME/velmora/ZEL.INI\n"
        "(~/.config/velmora/ZEL.INI). Help, About names the data folder in use.\n");
}

QString VersionText() {
    return QStringLiteral("zel (Velmora Nutrition Series) " ZEL_VERSION "\n"
                          "Copyright (C) 2026 Velmora Nutrition Series developers\n"
                          "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n");
}

} // namespace zel
