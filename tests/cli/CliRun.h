#pragma once
// Runs the built zel-cli with arguments and collects what it printed and how it ended.
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace zel::test {

struct CliResult {
    // Stays -1 when the pipe cannot be opened, and is -1 too when the process did not exit
    // normally.
    int exitCode = -1;
    std::string out; // standard output only
};

// A quote inside the word closes the quoting, adds an escaped quote and reopens it: it's becomes
// 'it'\''s'.
inline std::string ShellQuote(const std::string& word) {
    std::string q = "'";
    for (char c : word)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// What a shell command line printed on standard output, and its exit status.
inline CliResult RunCommandLine(const std::string& command) {
    CliResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.out.append(buffer.data(), n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline CliResult RunCli(const std::vector<std::string>& args) {
    std::string command = ShellQuote(ZEL_CLI_PATH);
    for (const auto& a : args)
        command += " " + ShellQuote(a);
    return RunCommandLine(command + " 2>/dev/null </dev/null");
}

} // namespace zel::test
