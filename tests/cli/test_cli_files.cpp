// zel-cli over user files that are there but cannot be used: one line naming the file, status 2.
#include "cli/CliRun.h"
#include "core/fooddb/PersonalFoods.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace zel;
using zel::test::ShellQuote;
using zel::test::TempDir;

namespace {

// Standard output and standard error together, run in `dir`.
zel::test::CliResult RunCliIn(const std::filesystem::path& dir, const std::vector<std::string>& args) {
    std::string command = "cd " + ShellQuote(dir.string()) + " && " + ShellQuote(ZEL_CLI_PATH);
    for (const auto& a : args)
        command += " " + ShellQuote(a);
    return zel::test::RunCommandLine(command + " 2>&1 </dev/null");
}

} // namespace

// Without the file every personal food would read as deleted, so a command that looks foods up
// refuses to go on.
TEST(CliFiles, APersonalFoodFileOverTheLimitIsOneLineAndStatusTwo) {
    TempDir dir;
    std::filesystem::copy_file(std::filesystem::path(ZEL_FIXTURES_DIR) / "cli" / "personal.qd",
                               dir / "day.qd");
    std::filesystem::resize_file(dir.Write("userfood.txt", "\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\n"),
                                 PERSONAL_FILE_MAX_BYTES + 1);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"analyze", "day.qd", "--json"}, {"foods", "show", "643"}}) {
        const auto r = RunCliIn(dir.Path(), args);
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
        EXPECT_NE(r.out.find("userfood.txt: the file is too large"), std::string::npos) << r.out;
    }
}

// The diary folder chosen in the desktop (stored in the settings) is where --diary looks.
TEST(CliFiles, SummaryOfTheDiaryReadsTheFolderTheSettingsChose) {
    TempDir dir;
    std::filesystem::create_directories(dir / "chosen");
    std::filesystem::copy_file(std::filesystem::path(ZEL_FIXTURES_DIR) / "cli-diary" / "diary" /
                                   "2024-02-28.qd",
                               dir / "chosen" / "2024-02-28.qd");
    dir.Write("ZEL.INI", "[Diary]\nDiaryFolder=" + (dir / "chosen").string() + "\n");
    const std::vector<std::string> args = {"summary", "--diary",    "--settings", (dir / "ZEL.INI").string(),
                                           "--from",  "2024-02-28", "--to",       "2024-02-28",
                                           "--csv"};
    const auto chosen = RunCliIn(dir.Path(), args);
    EXPECT_EQ(chosen.exitCode, 0) << chosen.out;
    EXPECT_NE(chosen.out.find("2024-02-28,food,514,602"), std::string::npos) << chosen.out;
    // Without the choice the folder is the data folder's, where this day does not exist.
    dir.Write("ZEL.INI", "");
    std::filesystem::create_directories(dir / "data" / "velmora" / "diary");
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string keep = saved ? saved : "";
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    const auto fallback = RunCliIn(dir.Path(), args);
    if (saved)
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(fallback.exitCode, 0) << fallback.out;
    EXPECT_NE(fallback.out.find("2024-02-28,missing"), std::string::npos) << fallback.out;
}
