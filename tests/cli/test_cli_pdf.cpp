// zel-cli report and summary -o: the printed pages as PDF, drawn by the desktop program it runs,
// and a clear status 2 when there is no desktop program or it fails.
#include "cli/CliRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using zel::test::ShellQuote;
using zel::test::TempDir;

namespace {

const std::filesystem::path kCli = ZEL_CLI_PATH;
const std::filesystem::path kFixtures = std::filesystem::path(ZEL_FIXTURES_DIR) / "cli";

struct Outcome {
    // Stays -1 when the pipe cannot be opened, a value that no exit status has.
    int status = -1;
    std::string out; // standard output and standard error
};

// Runs the program through the shell inside dir, which is why relative names such as day.pdf land
// there. env goes in unquoted so that the shell reads it as an assignment; callers quote the value
// themselves.
Outcome RunIn(const std::filesystem::path& dir, const std::string& env, const std::filesystem::path& cli,
              const std::vector<std::string>& args) {
    std::string command = "cd " + ShellQuote(dir.string()) + " && " + env + " " + ShellQuote(cli.string());
    for (const auto& a : args)
        command += " " + ShellQuote(a);
    // Standard error joins the captured output, and input from /dev/null gives a program that
    // reads it an immediate end instead of a wait.
    command += " 2>&1 </dev/null";
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code itself, so it has to be unpacked; an end by
    // signal becomes -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A file that cannot be opened reads as an empty string, so a missing PDF fails the comparison
// with %PDF- instead of throwing.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Pages by pdfinfo when it is installed, else by the page objects.
int Pages(const std::filesystem::path& pdf) {
    if (std::system("command -v pdfinfo >/dev/null 2>&1") == 0) {
        const Outcome info = RunIn(pdf.parent_path(), "", "pdfinfo", {pdf.string()});
        const std::size_t at = info.out.find("Pages:");
        // The 6 skips the word Pages: and atoi passes over the blanks after it. Without that word
        // the result is -1, which fails the lower bounds in the tests.
        return at == std::string::npos ? -1 : std::atoi(info.out.c_str() + at + 6);
    }
    const std::string bytes = Read(pdf);
    int pages = 0;
    // The search text is also the start of /Type /Pages, the nodes of the page tree, so those are
    // left out by comparing 12 characters: one tree node and two pages give three hits and a count
    // of 2.
    for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos;
         at = bytes.find("/Type /Page", at + 1))
        if (bytes.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    return pages;
}

class CliPdf : public ::testing::Test {
protected:
    TempDir dir;
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body does not run, so nothing is copied for a
        // skipped test.
        if (!std::filesystem::exists(kCli.parent_path().parent_path() / "gui" / "zel"))
            GTEST_SKIP() << "the desktop program is not built";
        for (const char* name : {"example.qd", "personal.qd", "truncated.qd", "userfood.txt"})
            std::filesystem::copy_file(kFixtures / name, dir / name);
    }
    Outcome Cli(const std::vector<std::string>& args) {
        // The configuration folder lies in the temporary folder, so the user's own settings do not
        // alter the pages.
        return RunIn(dir.Path(), "XDG_CONFIG_HOME=" + ShellQuote((dir / "config").string()), kCli, args);
    }
};

TEST_F(CliPdf, ReportAndSummaryWriteThePrintedPages) {
    Outcome day = Cli({"report", "example.qd", "-o", "day.pdf"});
    ASSERT_EQ(day.status, 0) << day.out;
    EXPECT_EQ(Read(dir / "day.pdf").substr(0, 5), "%PDF-");
    EXPECT_GE(Pages(dir / "day.pdf"), 1);

    Outcome days = Cli({"summary", "example.qd", "personal.qd", "-o", "days.pdf", "--with-foods"});
    ASSERT_EQ(days.status, 0) << days.out;
    EXPECT_EQ(Read(dir / "days.pdf").substr(0, 5), "%PDF-");
    EXPECT_GE(Pages(dir / "days.pdf"), 2) << "the table, the chart and the foods";
}

TEST_F(CliPdf, AFileThatCannotBeReadIsNamedWithStatusTwo) {
    // One day: nothing to print, no PDF.
    Outcome day = Cli({"report", "truncated.qd", "-o", "day.pdf"});
    EXPECT_EQ(day.status, 2);
    EXPECT_NE(day.out.find("truncated.qd"), std::string::npos) << day.out;
    EXPECT_NE(day.out.find("zel-cli: day.pdf: zel ended with status 2"), std::string::npos) << day.out;
    EXPECT_FALSE(std::filesystem::exists(dir / "day.pdf"));
    // Several: the others are printed, the damaged one named.
    Outcome days = Cli({"summary", "example.qd", "truncated.qd", "-o", "days.pdf"});
    EXPECT_EQ(days.status, 2);
    EXPECT_NE(days.out.find("truncated.qd"), std::string::npos) << days.out;
    EXPECT_EQ(Read(dir / "days.pdf").substr(0, 5), "%PDF-");
}

TEST(CliPdfAlone, WithoutTheDesktopProgramTheMessageSaysSoWithStatusTwo) {
    TempDir dir;
    // The copy has no build tree around it, and the PATH set below has no zel. The shell still
    // finds the copy because its path contains slashes.
    std::filesystem::copy_file(kCli, dir / "zel-cli");
    std::filesystem::copy_file(kFixtures / "example.qd", dir / "example.qd");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"report", "example.qd", "-o", "out.pdf"},
          std::vector<std::string>{"summary", "example.qd", "-o", "out.pdf"}}) {
        Outcome run = RunIn(dir.Path(), "PATH=/nonexistent", dir / "zel-cli", args);
        EXPECT_EQ(run.status, 2) << run.out;
        EXPECT_EQ(run.out,
                  "zel-cli: out.pdf: the PDF is drawn by the desktop program zel, which is neither beside "
                  "zel-cli, in its build tree nor on the PATH\n");
        EXPECT_FALSE(std::filesystem::exists(dir / "out.pdf"));
    }
}

} // namespace
