#pragma once
// The command registry of zel-cli. Each command file defines a static CCliRegistration: its group,
// name, one-line summary, the text its --help shows after the options, and a function that declares
// its options on a CLI11 sub-application and returns what runs when the command is chosen. main()
// builds the command tree from the registry and parses the command line with it.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zel::cli {

// Exit statuses: 0 done, 1 wrong usage, 2 a file could not be used.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitFile = 2;

using CliAction = std::function<int()>;

struct CCliCommand {
    std::string group;   // "" for a command of its own, else the group word ("calc", "foods", ...)
    std::string name;    // "bmi"
    std::string summary; // one line for the overview
    std::string details; // shown by --help after the options
    // Declares the options and positionals on `app` (bound to state the returned action owns).
    std::function<CliAction(CLI::App& app)> define;
};

struct CCliRegistration {
    explicit CCliRegistration(CCliCommand command);
};

const std::vector<CCliCommand>& Commands();

// A usage fault found after parsing (two files where one is wanted, ...): exit status 1.
struct UsageError {
    std::string message;
};

// "--name N": a whole decimal number from min to max; stored in `value` only when given.
CLI::Option* AddNumberOption(CLI::App& app, const std::string& name, long long& value, long long min,
                             long long max, const std::string& help);

// "--name N" taken as the settings store a value: any 32-bit number, of which the low 16 bits are
// kept, read back as a signed number. Absent leaves `value` as it is.
CLI::Option* AddStoredOption(CLI::App& app, const std::string& name, std::int16_t& value,
                             const std::string& help);

// Prints "zel-cli: message" to standard error and returns kExitFile.
int FileFailure(const std::string& message);

// The data folder of this run (--data-dir; an empty path is the working folder).
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

// Makes userfood.txt of the data folder the personal food file of the lookups when it exists;
// never creates it.
void UseDataFolderPersonalFoods();

} // namespace zel::cli
