// zel-cli: the core of Velmora Nutrition Series for scripts and other programs.
#include "cli/CliCommand.h"

#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/PersonalFoods.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>

namespace zel::cli {

using zel::CPersonalFoodFile;
using zel::SetPersonalFoodFile;

namespace {
std::vector<CliCommand>& Registry() {
    static std::vector<CliCommand> commands;
    return commands;
}

void PrintOverview(std::ostream& out) {
    out << "usage: zel-cli COMMAND [ARGS] [--json]\n\n"
           "Velmora Nutrition Series on the command line. Commands:\n";
    std::vector<const CliCommand*> sorted;
    for (const auto& c : Registry())
        sorted.push_back(&c);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->name < b->name; });
    for (const auto* c : sorted) {
        std::string name = c->name;
        name.resize(std::max<std::size_t>(name.size(), 24), ' ');
        out << "  " << name << " " << c->synopsis << "\n";
    }
    out << "\nRun 'zel-cli COMMAND --help' for the details of one command.\n"
           "Personal foods are read from ./userfood.txt when it is there.\n"
           "Exit status: 0 done, 1 wrong usage, 2 a file could not be used.\n";
}
} // namespace

CliRegistration::CliRegistration(CliCommand command) {
    Registry().push_back(std::move(command));
}

const std::vector<CliCommand>& Commands() {
    return Registry();
}

bool ArgParser::Flag(const std::string& name) {
    auto it = std::find(m_args.begin(), m_args.end(), name);
    if (it == m_args.end())
        return false;
    m_args.erase(it);
    return true;
}

bool ArgParser::Option(const std::string& name, std::string& value) {
    for (auto it = m_args.begin(); it != m_args.end(); ++it) {
        if (*it == name) {
            if (it + 1 == m_args.end())
                throw UsageError{name + " needs a value"};
            value = *(it + 1);
            m_args.erase(it, it + 2);
            return true;
        }
        if (it->rfind(name + "=", 0) == 0) {
            value = it->substr(name.size() + 1);
            m_args.erase(it);
            return true;
        }
    }
    return false;
}

bool ArgParser::IntOption(const std::string& name, long long& value, long long min, long long max) {
    std::string text;
    if (!Option(name, text))
        return false;
    std::size_t used = 0;
    try {
        value = std::stoll(text, &used, 10);
    } catch (...) {
        used = 0;
    }
    if (used == 0 || used != text.size())
        throw UsageError{name + " needs a whole number, not '" + text + "'"};
    if (value < min || value > max)
        throw UsageError{name + " must be between " + std::to_string(min) + " and " + std::to_string(max)};
    return true;
}

std::vector<std::string> ArgParser::Positional() const {
    for (const auto& a : m_args)
        if (a.size() > 2 && a.rfind("--", 0) == 0)
            throw UsageError{"unknown option " + a};
    return m_args;
}

void UseWorkingDirectoryPersonalFoods() {
    static std::unique_ptr<CPersonalFoodFile> file;
    if (!file)
        file = std::make_unique<CPersonalFoodFile>("userfood.txt", /*create=*/false);
    // Without it every personal food would read as deleted: a file that cannot be read is a failure.
    if (std::string why = file->ReadProblem(); !why.empty())
        throw std::runtime_error(why);
    SetPersonalFoodFile(file.get());
}

int FileFailure(const std::string& message) {
    std::cerr << "zel-cli: " << message << "\n";
    return kExitFile;
}

} // namespace zel::cli

int main(int argc, char** argv) {
    using namespace zel::cli;
    std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty() || words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
        PrintOverview(std::cout);
        return words.empty() ? kExitUsage : kExitOk;
    }
    // The longest registered name that the leading words spell out wins ("calc bmi" over "calc").
    const CliCommand* best = nullptr;
    std::size_t bestWords = 0;
    for (const auto& c : Commands()) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        while (start <= c.name.size()) {
            std::size_t space = c.name.find(' ', start);
            parts.push_back(c.name.substr(start, space - start));
            if (space == std::string::npos)
                break;
            start = space + 1;
        }
        if (parts.size() <= words.size() && std::equal(parts.begin(), parts.end(), words.begin()) &&
            parts.size() > bestWords) {
            best = &c;
            bestWords = parts.size();
        }
    }
    if (!best) {
        std::cerr << "zel-cli: unknown command '" << words[0] << "'\n\n";
        PrintOverview(std::cerr);
        return kExitUsage;
    }
    std::vector<std::string> args(words.begin() + static_cast<std::ptrdiff_t>(bestWords), words.end());
    if (std::find(args.begin(), args.end(), "--help") != args.end() ||
        std::find(args.begin(), args.end(), "-h") != args.end()) {
        std::cout << best->help;
        return kExitOk;
    }
    try {
        return best->run(args);
    } catch (const UsageError& e) {
        std::cerr << "zel-cli " << best->name << ": " << e.message << "\nRun 'zel-cli " << best->name
                  << " --help' for usage.\n";
        return kExitUsage;
    } catch (const std::exception& e) {
        return FileFailure(e.what());
    }
}
