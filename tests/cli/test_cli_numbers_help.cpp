// Every command of the calculators, the trackers' day values, the pyramid and the analysis has a
// --help that gives its usage and names every key of its --json object.
#include "CliRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zel::test {
namespace {

// Each row names a command and the words its help must contain. A new JSON key is covered only
// once it is added to its row.
TEST(CliNumbersHelp, UsageAndEveryJsonKey) {
    struct Case {
        const char* command;
        std::vector<const char*> keys;
    };
    const Case cases[] = {
        {"calc caloric-need", {"energy", "protein", "carbohydrate", "fat"}},
        {"calc healthy-weight", {"height", "line_1989", "line_1996"}},
        {"calc bmi", {"weight_kg", "height", "height_cm", "bmi", "percent", "mortality"}},
        {"calc heart-rate", {"per_minute", "per_10_seconds", "exercise", "percent", "colour"}},
        {"calc expenditure", {"calories", "repetitions"}},
        {"calc equivalence", {"text"}},
        {"calc planner",
         {"maintain", "plan_days", "average_energy", "fat_percent", "direction", "per_week", "per_month",
          "per_quarter", "target_weight"}},
        {"calc diet-day", {"protein", "carbohydrate", "fat", "total"}},
        {"pyramid", {"servings", "out_of_range", "selected_group", "flood_percent", "suggestion", "you_eat"}},
        {"analyze",
         {"shares", "fat_warning", "goals", "reference", "requirement", "percent", "colour", "--settings"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args;
        // The command is split at blanks because each word is its own argument: "calc bmi" becomes
        // calc, bmi, --help.
        std::istringstream words(c.command);
        for (std::string w; words >> w;)
            args.push_back(w);
        args.push_back("--help");
        CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 0) << c.command;
        // The newline in front means the usage must start a line that is not the first, and the
        // blank behind it that something follows the command name. RunCli drops error output, so
        // the help has to come on standard output.
        EXPECT_NE(r.out.find(std::string("\nUsage: zel-cli ") + c.command + " "), std::string::npos) << r.out;
        for (const char* key : c.keys) {
            // Keys are looked for with their quotes, so "fat" is not satisfied by "fat_percent".
            // An entry starting with a dash, such as --settings, is an option and is looked for
            // bare.
            std::string quoted = key[0] == '-' ? std::string(key) : "\"" + std::string(key) + "\"";
            EXPECT_NE(r.out.find(quoted), std::string::npos) << c.command << ": " << quoted;
        }
    }
}

} // namespace
} // namespace zel::test
