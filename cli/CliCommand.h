#pragma once
// The command registry of zel-cli. Each command file defines a static CliRegistration; main()
// dispatches on the words of the command line (for example "foods list" or "calc bmi").
#include <functional>
#include <string>
#include <vector>

namespace zel::cli {

// Exit statuses: 0 done, 1 wrong usage, 2 a file could not be used.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitFile = 2;

struct CliCommand {
    std::string name;     // "foods list"
    std::string synopsis; // one line shown in the overview
    std::string help;     // the full --help text
    // args are the words after the command name.
    std::function<int(const std::vector<std::string>& args)> run;
};

struct CliRegistration {
    explicit CliRegistration(CliCommand command);
};

const std::vector<CliCommand>& Commands();

// Small helpers for parsing the words after a command.
class ArgParser {
public:
    explicit ArgParser(std::vector<std::string> args) : m_args(std::move(args)) {}
    // Removes a flag such as "--json"; true when it was there.
    bool Flag(const std::string& name);
    // Removes "--name VALUE" or "--name=VALUE"; false when absent. Throws UsageError when the value is
    // missing.
    bool Option(const std::string& name, std::string& value);
    // Like Option, but the value must be a whole number in [min, max].
    bool IntOption(const std::string& name, long long& value, long long min, long long max);
    // The words left after flags and options were taken; an unknown "--x" left over is a usage error.
    std::vector<std::string> Positional() const;

private:
    std::vector<std::string> m_args;
};

struct UsageError {
    std::string message;
};

// Prints "zel-cli: message" to standard error and returns kExitFile.
int FileFailure(const std::string& message);

// Makes ./userfood.txt the personal food file of the lookups when it exists; never creates it.
void UseWorkingDirectoryPersonalFoods();

} // namespace zel::cli
