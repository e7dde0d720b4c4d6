// The command line as a whole: help for every group, the end of the options, the exit statuses,
// and JSON that is valid UTF-8 whatever bytes the files hold.
#include "CliRun.h"

#include "core/common/Utf8.h"
#include "core/trackers/TrackerFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zel::test {
namespace {

// Each row runs one help option and looks for the commands that its group has to offer.
TEST(CliParsing, EveryGroupHasHelpListingItsCommands) {
    struct Case {
        std::vector<std::string> args;
        std::vector<const char*> commands;
    };
    const Case cases[] = {
        {{"--help"}, {"calc", "foods", "tracker", "analyze", "menu", "pyramid"}},
        {{"calc", "--help"},
         {"caloric-need", "healthy-weight", "bmi", "heart-rate", "expenditure", "planner"}},
        {{"foods", "--help"}, {"list", "show"}},
        {{"tracker", "-h"}, {"show"}},
    };
    for (const Case& c : cases) {
        CliResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args[0];
        // The newline, two spaces and trailing blank tie a name to the start of a row in the
        // command list, so a command mentioned inside a sentence of the help does not count.
        for (const char* command : c.commands)
            EXPECT_NE(r.out.find(std::string("\n  ") + command + " "), std::string::npos)
                << c.args[0] << ": " << command;
    }
}

TEST(CliParsing, UsageFaultsAreStatusOneAndFileFaultsStatusTwo) {
    // A day file that does exist, so the analyze rows with status 1 fail over their arguments and
    // not over reading a file.
    const std::string day = std::string(ZEL_FIXTURES_DIR) + "/cli/example.qd";
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Status 1 is for a faulty command line, 2 for a file that is missing. In the weight rows 12x
    // and 0x10 are refused as numbers, while the -5 after --weight is taken as its value and not
    // as an unknown option, so that run ends with 0.
    const Case cases[] = {
        {{}, 1},
        {{"nosuch"}, 1},
        {{"calc"}, 1},
        {{"calc", "nosuch"}, 1},
        {{"calc", "bmi", "--nosuch"}, 1},
        {{"calc", "bmi", "--weight"}, 1},
        {{"calc", "bmi", "--weight", "12x"}, 1},
        {{"calc", "bmi", "--weight", "0x10"}, 1},
        {{"calc", "bmi", "--sex", "other"}, 1},
        {{"analyze", day, "--json", "--csv"}, 1},
        {{"analyze", day, day}, 1},
        {{"analyze", "missing.qd"}, 2},
        {{"calc", "bmi", "--weight", "-5", "--json"}, 0},
        {{"calc", "bmi", "--weight=010", "--json"}, 0},
        {{"help"}, 0},
    };
    for (const Case& c : cases) {
        std::string words;
        for (const auto& a : c.args)
            words += a + " ";
        EXPECT_EQ(RunCli(c.args).exitCode, c.status) << words;
    }
    // Decimal digits only: a leading zero is no octal prefix.
    EXPECT_EQ(RunCli({"calc", "bmi", "--weight=010", "--json"}).out,
              RunCli({"calc", "bmi", "--weight", "10", "--json"}).out);
}

TEST(CliParsing, DoubleDashEndsTheOptions) {
    TempDir dir;
    std::filesystem::copy_file(std::string(ZEL_FIXTURES_DIR) + "/cli/example.qd", dir / "-day.qd");
    std::string path = (dir / "-day.qd").string();
    CliResult plain = RunCli({"calc", "diet-day", path, "--json"});
    // This output is the reference for the comparison below, so the test stops here when the run
    // fails.
    ASSERT_EQ(plain.exitCode, 0);
    CliResult r = RunCli({"calc", "diet-day", "--json", "--", path});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, plain.out);
    EXPECT_EQ(RunCli({"calc", "diet-day", "--", "--json"}).exitCode, 2) << "--json is a file name here";
}

TEST(CliParsing, TrackerNamesInJsonAreUtf8) {
    TempDir dir;
    CWeightTracker tracker;
    // 0xEB alone is not valid UTF-8, since it opens a three-byte sequence, so copying the stored
    // bytes straight into the JSON would fail the check below.
    tracker.AddUser("Zo\xEB");     // Latin-1, as older files hold it
    tracker.AddUser("Zo\xC3\xAB"); // UTF-8, as the desktop program writes it
    SaveTrackerFile(dir / "wt.dat", tracker);
    CliResult r = RunCli({"tracker", "show", (dir / "wt.dat").string(), "--json"});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_TRUE(IsValidUtf8(r.out));
    // Both names come out as the bytes C3 AB and stay two entries in the order they were added.
    // Validity alone would also hold if the odd byte were dropped, so the exact text is compared.
    EXPECT_NE(r.out.find("{\"name\":\"Zo\xC3\xAB\",\"values\":[]},{\"name\":\"Zo\xC3\xAB\",\"values\":[]}"),
              std::string::npos)
        << r.out;
}

TEST(CliParsing, DataDirIsWherePersonalFoodsAreRead) {
    TempDir dir;
    dir.Write("userfood.txt", "\"Bean soup [1 bowl]\", 300, 250, 14, 38, 5, 3\n");
    const std::string folder = dir.Path().string();
    // The option must work ahead of the command with its value as the next word, and after it with
    // the value joined by an equals sign.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--data-dir", folder, "foods", "show", "643"},
          std::vector<std::string>{"foods", "show", "643", "--data-dir=" + folder}}) {
        CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out.rfind("643;Bean soup [1 bowl]\n", 0), 0u) << r.out;
    }
    // --xdg-data: the folder the desktop program uses when started from the menu.
    std::filesystem::create_directories(dir / "xdg" / "velmora");
    std::filesystem::copy_file(dir / "userfood.txt", dir / "xdg" / "velmora" / "userfood.txt");
    // The 1 replaces a value already set, so the personal foods of whoever runs the test are not
    // read.
    setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    EXPECT_EQ(RunCli({"foods", "show", "643", "--xdg-data"}).out.rfind("643;Bean soup [1 bowl]\n", 0), 0u);
    // Naming two data folders at once is a usage fault, while a folder that is missing or is a
    // regular file, as in the next two lines, gives 2.
    EXPECT_EQ(RunCli({"--xdg-data", "--data-dir", folder, "foods", "show", "643"}).exitCode, 1);
    EXPECT_EQ(RunCli({"--data-dir", (dir / "missing").string(), "foods", "show", "643"}).exitCode, 2);
    EXPECT_EQ(RunCli({"--data-dir", (dir / "userfood.txt").string(), "foods", "show", "643"}).exitCode, 2);
}

TEST(CliParsing, VersionIsTheProjectVersion) {
    CliResult r = RunCli({"--version"});
    EXPECT_EQ(r.exitCode, 0);
    // The literals join at compile time, so ZEL_VERSION has to be a quoted string.
    EXPECT_EQ(r.out, "zel-cli " ZEL_VERSION "\n");
}

} // namespace
} // namespace zel::test
