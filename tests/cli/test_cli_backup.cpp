// zel-cli export and restore as a script uses them: the archive goes into an empty folder and
// back out byte for byte, a second restore keeps what it replaces, and only --yes changes files.
#include "cli/CliRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using zel::test::ShellQuote;
using zel::test::TempDir;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps line endings as they are, so comparing two results compares the files byte for
// byte. A file that cannot be opened reads as an empty string.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Output and status of zel-cli with HOME and the XDG folders inside `home`.
zel::test::CliResult RunWithHome(const fs::path& home, const std::string& args) {
    // The assignments before the program name hold for this one process only. `args` goes into the
    // shell line as it stands, so callers quote each path themselves. Error output is merged into
    // the result, and the empty input keeps the command from waiting for an answer.
    std::string command = "HOME=" + ShellQuote(home.string()) +
                          " XDG_DATA_HOME=" + ShellQuote((home / "share").string()) +
                          " XDG_CONFIG_HOME=" + ShellQuote((home / "config").string()) + " " +
                          ShellQuote(ZEL_CLI_PATH) + " " + args + " 2>&1 </dev/null";
    return zel::test::RunCommandLine(command);
}

} // namespace

TEST(CliBackup, ExportAndRestoreRoundTripAndOnlyYesChangesFiles) {
    TempDir home;
    const fs::path fixtures = fs::path(ZEL_FIXTURES_DIR) / "cli";
    fs::create_directories(home / "data");
    // The diary lies under XDG_DATA_HOME, outside the folder given with --data-dir, so the export
    // has to gather from two places.
    fs::create_directories(home / "share" / "velmora" / "diary");
    fs::create_directories(home / "restored");
    for (const char* name : {"example.qd", "userfood.txt", "dt.dat"})
        fs::copy_file(fixtures / name, home / "data" / name);
    fs::copy_file(fixtures / "personal.qd", home / "share" / "velmora" / "diary" / "2027-01-01.qd");
    const std::string zip = ShellQuote((home / "all.zip").string());

    auto exported =
        RunWithHome(home.Path(), "export -o " + zip + " --data-dir " + ShellQuote((home / "data").string()));
    // Every later step reads this archive, so a failed export ends the test here.
    ASSERT_EQ(exported.exitCode, 0) << exported.out;

    const std::string into = " --data-dir " + ShellQuote((home / "restored").string());
    // Without --yes the command succeeds but only reports, and the target folder must still be
    // empty.
    auto dry = RunWithHome(home.Path(), "restore " + zip + into);
    EXPECT_EQ(dry.exitCode, 0) << dry.out;
    EXPECT_NE(dry.out.find("Nothing was changed"), std::string::npos) << dry.out;
    EXPECT_TRUE(fs::is_empty(home / "restored"));

    auto restored = RunWithHome(home.Path(), "restore " + zip + into + " --yes");
    EXPECT_EQ(restored.exitCode, 0) << restored.out;
    for (const char* name : {"example.qd", "userfood.txt", "dt.dat"})
        EXPECT_EQ(Slurp(home / "restored" / name), Slurp(fixtures / name)) << name;
    // The diary day comes back in a diary folder below --data-dir, not in the XDG folder it was
    // exported from.
    EXPECT_EQ(Slurp(home / "restored" / "diary" / "2027-01-01.qd"), Slurp(fixtures / "personal.qd"));

    // The temporary stream is closed at the end of this statement, so "edited" is on disk before
    // the next restore starts.
    std::ofstream(home / "restored" / "example.qd", std::ios::binary) << "edited";
    auto again = RunWithHome(home.Path(), "restore " + zip + into + " --yes");
    EXPECT_EQ(again.exitCode, 0) << again.out;
    // The report has to name both the replacement and the backup; the backup's contents are not
    // read here.
    EXPECT_NE(again.out.find("  replace  "), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("restore-backup-"), std::string::npos) << again.out;
    EXPECT_EQ(Slurp(home / "restored" / "example.qd"), Slurp(fixtures / "example.qd"));

    // An archive that does not exist gives status 2, even without --yes.
    auto missing = RunWithHome(home.Path(), "restore " + ShellQuote((home / "none.zip").string()) + into);
    EXPECT_EQ(missing.exitCode, 2) << missing.out;
}
