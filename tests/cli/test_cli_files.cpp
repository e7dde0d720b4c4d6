// zel-cli over user files that are there but cannot be used: one line naming the file, status 2.
#include "cli/CliRun.h"
#include "core/fooddb/PersonalFoods.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zel;
using zel::test::ShellQuote;
using zel::test::TempDir;

namespace {

// Standard output and standard error together, run in `dir`.
zel::test::CliResult RunCliIn(const std::filesystem::path& dir, const std::vector<std::string>& args) {
    std::string command = "cd " + ShellQuote(dir.string()) + " && " + ShellQuote(ZEL_CLI_PATH);
    for (const auto& a : args)
        command += " " + ShellQuote(a);
    command += " 2>&1 </dev/null";
    zel::test::CliResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.out.append(buffer, n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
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
