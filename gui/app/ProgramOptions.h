#pragma once
// The desktop program's own options, which come before the file names and the -e switch: help,
// version, the data folder and the screenshot run. What is left goes to ParseCommandLine. Like the
// file names, the values are bytes as typed.
#include <string>
#include <vector>

namespace zel {

enum class DataFolderChoice { kWorkingFolder, kXdg, kExplicit };

struct CProgramOptions {
    bool help = false;
    bool version = false;
    DataFolderChoice dataFolder = DataFolderChoice::kWorkingFolder;
    std::string dataDir;       // for kExplicit
    std::string screenshotDir; // empty for a normal run
    // --export-pdf: the pages of the files in `rest` (or of --from to --to in the diary) to a PDF.
    bool exportPdf = false;
    std::string output;   // -o
    std::string diary;    // --diary=DIR; "-" for the default diary folder
    std::string from;     // --from
    std::string to;       // --to
    std::string settings; // --settings=FILE instead of the user's ZEL.INI
    bool withFoods = false;
    std::vector<std::string> rest; // the file names or -e, as the user gave them
    std::string error;             // a bad option: the message to print; the run ends with status 2
};

// `arguments` without the program name. Options are read up to the first other word or "--",
// so a file whose name starts with two minus signs still opens after "--".
CProgramOptions TakeProgramOptions(const std::vector<std::string>& arguments);

// The texts of --help and --version (the manual page is made from them).
const char* HelpText();
const char* VersionText();

} // namespace zel
