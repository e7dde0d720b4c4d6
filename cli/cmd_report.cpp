// zel-cli report: the printed nutrient analysis of a day as a PDF, drawn by the desktop program.
#include "cli/CliCommand.h"
#include "cli/DesktopExport.h"

#include "core/common/Text.h"

#include <memory>

namespace zel::cli {
namespace {

// An empty settings string means that --settings was not given.
struct ReportOptions {
    std::string file;
    std::string output;
    std::string settings;
};

// Nothing is loaded or drawn in this process: the action only turns the options into arguments for
// the desktop program, so an unreadable FILE comes to light there.
const CCliRegistration kReport{
    {"", "report", "the printed nutrient analysis of a diet file, as a PDF",
     "Writes the pages File > Print of the desktop program prints for FILE to OUT.pdf (replaced\n"
     "atomically): every entry with its servings and values, each meal's total and fat share and\n"
     "the day's total, in the printer font and columns of the settings.\n"
     "The pages are drawn by the desktop program: zel-cli runs 'zel --export-pdf', found beside\n"
     "zel-cli, in the same build tree or on the PATH, without a window.\n\n"
     "Exit status 2, with one line on standard error, when zel is not there, FILE cannot be read\n"
     "or OUT.pdf cannot be written.\n",
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<ReportOptions>();
         app.add_option("FILE", o->file, "the diet file")->required();
         app.add_option("-o", o->output, "the PDF to write")->required()->type_name("OUT.pdf");
         app.add_option(
                "--settings", o->settings,
                "the settings to read the printer font and columns from (default: the user's ZEL.INI)")
             ->type_name("FILE");
         return [o] {
             std::vector<std::string> args = {"-o", o->output};
             // Passed on only when given, so that otherwise the desktop program picks its own
             // default settings.
             if (!o->settings.empty())
                 args.push_back(Concat({"--settings=", o->settings}));
             // The "--" ends the options, so a diet file named "-monday.qd" is still taken as a
             // file. It has to stay directly before the file and after every option.
             args.insert(args.end(), {"--", o->file});
             // The result of the export becomes the exit status of the command.
             return RunDesktopExport(args, o->output);
         };
     }}};

} // namespace
} // namespace zel::cli
