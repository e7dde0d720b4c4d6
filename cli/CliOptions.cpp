// The option helpers and the shared state of zel-cli's commands.
#include "cli/CliCommand.h"

#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/PersonalFoods.h"

#include <charconv>
#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>

namespace zel::cli {

namespace {
// The vector is a static inside the function, so it is built on the first call. Registrations in
// other source files run during static initialisation, in no fixed order between files, and a
// plain global here could still be unbuilt when the first one adds its command.
std::vector<CCliCommand>& Registry() {
    static std::vector<CCliCommand> commands;
    return commands;
}
} // namespace

CCliRegistration::CCliRegistration(CCliCommand command) {
    Registry().push_back(std::move(command));
}

const std::vector<CCliCommand>& Commands() {
    return Registry();
}

namespace {
// Only plain decimal digits: "010" is ten and "0x10" is refused, whatever a library would guess.
long long WholeNumber(const std::string& name, const std::string& text) {
    long long v = 0;
    // from_chars takes a leading minus but no plus sign or space. The end check refuses "12x",
    // which would otherwise pass as 12, and a number too large for long long comes back as an
    // error.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v, 10);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw CLI::ValidationError(name, "needs a whole number, not '" + text + "'");
    return v;
}
} // namespace

CLI::Option* AddNumberOption(CLI::App& app, const std::string& name, long long& value, long long min,
                             long long max, const std::string& help) {
    // `value` is captured by reference and written during parsing, so the caller's variable must
    // live until then.
    auto take = [&value, name, min, max](const std::string& text) {
        long long v = WholeNumber(name, text);
        if (v < min || v > max)
            throw CLI::ValidationError(name, "must be between " + std::to_string(min) + " and " +
                                                 std::to_string(max));
        value = v;
    };
    return app.add_option_function<std::string>(name, take, help)->type_name("N");
}

CLI::Option* AddStoredOption(CLI::App& app, const std::string& name, std::int16_t& value,
                             const std::string& help) {
    auto take = [&value, name](const std::string& text) {
        long long v = WholeNumber(name, text);
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            throw CLI::ValidationError(
                name, "must be between " + std::to_string(std::numeric_limits<std::int32_t>::min()) +
                          " and " + std::to_string(std::numeric_limits<std::int32_t>::max()));
        // The low 16 bits are read back as signed: 70000 becomes 4464, 65531 becomes -5, and -5
        // stays -5.
        value = static_cast<std::int16_t>(
            static_cast<std::uint16_t>(static_cast<unsigned long long>(v) & 0xFFFFu));
    };
    return app.add_option_function<std::string>(name, take, help)->type_name("N");
}

int FileFailure(const std::string& message) {
    std::cerr << "zel-cli: " << message << "\n";
    return kExitFile;
}

namespace {
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}
} // namespace

const std::filesystem::path& DataFolder() {
    return Folder();
}

void SetDataFolder(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

void UseDataFolderPersonalFoods() {
    static std::unique_ptr<CPersonalFoodFile> file;
    // The path is fixed on the first call, so SetDataFolder must run before it; a later change of
    // folder does not move this file.
    if (!file)
        file = std::make_unique<CPersonalFoodFile>(DataFolder() / "userfood.txt", /*create=*/false);
    // Without it every personal food would read as deleted: a file that cannot be read is a failure.
    if (std::string why = file->ReadProblem(); !why.empty())
        throw std::runtime_error(why);
    // Only a raw pointer is handed over; the static above keeps the object alive for the rest of
    // the run.
    SetPersonalFoodFile(file.get());
}

} // namespace zel::cli
