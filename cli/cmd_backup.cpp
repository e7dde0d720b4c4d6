// zel-cli export / restore: all the user's data as one zip archive, and back.
#include "cli/CliCommand.h"

#include "core/backup/BackupExport.h"
#include "core/backup/BackupRestore.h"
#include "core/common/DataFolder.h"
#include "core/common/Settings.h"
#include "core/common/Utf8.h"

#include <iostream>
#include <memory>

namespace zel::cli {
namespace {

struct ExportOptions {
    std::string output;
};

// The data folder, the diary folder and the settings path are passed separately because they need
// not lie in one place. They are read when the action runs, not when the options are declared.
int Export(const ExportOptions& o) {
    CExportSummary summary = ExportBackup({DataFolder(), ResolveDiaryFolder(), DefaultSettingsPath()},
                                          std::filesystem::path(o.output));
    // Notes go to standard error, which leaves the summary line alone on standard output. They do
    // not change the exit status: an export with notes still returns kExitOk.
    for (const std::string& note : summary.notes)
        std::cerr << "zel-cli: " << note << "\n";
    std::cout << o.output << ": " << summary.entries.size() << " files; README.txt in it says what each is\n";
    return kExitOk;
}

const CCliRegistration kExport{
    {"", "export", "all the user's data in one zip archive",
     "Writes one zip archive with every diet file of the data folder and of the diary, the days\n"
     "of the desktop program's recent-file list that live elsewhere (under elsewhere/),\n"
     "userfood.txt, fad.dat, wt.dat, dt.dat and the settings (ZEL.INI), each as it is, and\n"
     "readable copies in readable/: every day as JSON and CSV like 'analyze', the personal\n"
     "foods as CSV, the food attributes and the trackers as JSON, each tracker user as CSV.\n"
     "README.txt in the archive says what each file is and where the days from elsewhere\n"
     "were. The archive is replaced whole or not at all.\n\n"
     "A file that cannot be read is reported on one line, exit status 2; a damaged file is\n"
     "kept as it is without its readable copies, and said so on standard error.\n",
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<ExportOptions>();
         app.add_option("-o,--output", o->output, "the archive to write")->required()->type_name("FILE.zip");
         return [o] { return Export(*o); };
     }}};

struct RestoreOptions {
    std::string archive;
    bool settings = false;
    bool dryRun = false;
    bool yes = false;
};

// File names are plain bytes on Linux and need not be valid UTF-8, so paths pass through here
// before they are printed. The result is for display and must not be used to open a file.
std::string Shown(const std::filesystem::path& path) {
    return TextAsUtf8(path.string());
}

int Restore(const RestoreOptions& o) {
    // Used for display only: an empty data folder is shown as ".", while the plan gets
    // DataFolder() as it is.
    const std::filesystem::path data = DataFolder().empty() ? std::filesystem::path(".") : DataFolder();
    // The plan is built before the first line is printed, so if its constructor throws, no list
    // appears and nothing has been applied.
    CRestorePlan plan(o.archive, DataFolder(), DefaultSettingsPath());
    std::cout << o.archive << ": " << plan.Items().size() << " files to restore into the data folder "
              << Shown(data) << "\n";
    for (const CRestoreItem& item : plan.Items()) {
        // The settings item is counted in the heading above even when it is kept back. An archive
        // of five items, one of them ZEL.INI, says 5 files and lists four destinations and one
        // "keep" line.
        if (item.settings && !o.settings) {
            std::cout << "  keep     the settings (ZEL.INI): add --settings to restore them\n";
            continue;
        }
        // `unchanged` is tested first, so an item that has both marks is listed as "same" and not
        // as "replace".
        std::cout << (item.unchanged  ? "  same     "
                      : item.replaces ? "  replace  "
                                      : "  add      ")
                  << Shown(item.destination) << "\n";
    }
    // Up to here the plan has only been shown. Apply below is the one call that restores, so this
    // return must stay ahead of it. A preview counts as success.
    if (!o.yes) {
        std::cout << "Nothing was changed: run again with --yes to restore.\n";
        return kExitOk;
    }
    // Apply gets the same settings flag that the list used, which keeps the list and the restore
    // in agreement. An empty path back means there is no folder of replaced files to name.
    std::filesystem::path kept = plan.Apply(o.settings);
    std::cout << "Restored.";
    if (!kept.empty())
        std::cout << " The files it replaced are kept in " << Shown(kept) << "/.";
    std::cout << "\n";
    // An empty text means there is nothing to say about the diary, and no line is printed.
    if (std::string diary = DiaryElsewhere(plan.Items(), DataFolder(), ResolveDiaryFolder()); !diary.empty())
        std::cout << TextAsUtf8(diary) << "\n";
    return kExitOk;
}

const CCliRegistration kRestore{
    {"", "restore", "put the files of an export back into the data folder",
     "Reads and checks the whole archive that 'export' wrote, then shows which files it would\n"
     "add and which it would replace in the data folder (--data-dir, else the working folder):\n"
     "the days and the data files go into it, the diary's days into its diary folder, the days\n"
     "from elsewhere/ into it as well (never to their old places), and ZEL.INI into the\n"
     "settings folder only with --settings. Without --yes nothing is changed. With --yes the\n"
     "files go in, and the files they replace are first kept in a new folder\n"
     "restore-backup-YYYYMMDD-HHMMSS of the data folder.\n\n"
     "An archive that is damaged, is no backup of this program, or holds an entry with an\n"
     "absolute name, a \"..\", a link, a special file or a size past the limits is refused\n"
     "whole on one line naming what is wrong, exit status 2, and nothing is changed.\n",
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<RestoreOptions>();
         app.add_option("FILE.zip", o->archive, "the archive")->required();
         app.add_flag("--settings", o->settings, "restore ZEL.INI into the settings folder as well");
         // --dry-run names what happens anyway. Restore looks at `yes` alone, so the flag has its
         // effect through excludes(): given together with --yes it is a usage fault and nothing
         // runs.
         auto* dry = app.add_flag("--dry-run", o->dryRun, "only show what would be restored (the default)");
         app.add_flag("--yes", o->yes, "restore the files")->excludes(dry);
         return [o] { return Restore(*o); };
     }}};

} // namespace
} // namespace zel::cli
