// zel-cli foods edit / foods delete: a personal food's line rewritten in place or marked deleted,
// so the food keeps its id and no later food moves.
#include "cli/CliCommand.h"

#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/view/PersonalFoodEdit.h"

#include <iostream>
#include <memory>
#include <optional>

namespace zel::cli {
namespace {

// Changes a personal food in userfood.txt without moving its neighbours: one command rewrites its
// line with the values given, the other marks it deleted. Both open the file without creating it,
// stop at a shared refusal check, and hand the change to a core function whose empty message means
// success. An edit starts from the stored fields, lays the given options over them, validates the
// whole set and then writes. A delete also carries the attribute table of fad.dat, which is saved
// again only if the food's word changed.
std::filesystem::path PersonalFile() {
    return DataFolder() / "userfood.txt";
}

// One line naming why the id cannot be changed, or nullopt when it is a live personal food.
std::optional<std::string> Refusal(const CPersonalFoodFile& file, long long id) {
    // Tested before the narrowing cast and before the file is asked, so that 642 is reported as
    // built-in and not as missing. Id 643 is the first one that reaches the file.
    if (id < BUILTIN_FOOD_COUNT)
        return "food " + std::to_string(id) + " is built-in; only personal foods (643 and up) can be changed";
    if (!PersonalFoodFields(file, static_cast<std::uint16_t>(id)))
        return "food " + std::to_string(id) + " is deleted or not in " + PersonalFile().string();
    return std::nullopt;
}

// The optionals tell an option left out from one given as empty text or 0. Numbers stay as typed
// text because the validation takes them in that form.
struct EditOptions {
    long long id = 0;
    std::optional<std::string> name, unit;
    std::array<std::optional<std::string>, NUTRIENT_COUNT> values; // weight, energy, protein, carb, fat
    // -1 means not given; 0 cannot serve for that, as it is the real choice "Don't know".
    long long group = -1;
    bool dropSource = false;
};

int FoodsEdit(const EditOptions& o) {
    CPersonalFoodFile file(PersonalFile(), /*create=*/false);
    if (std::optional<std::string> refusal = Refusal(file, o.id))
        return FileFailure(*refusal);
    const auto id = static_cast<std::uint16_t>(o.id);
    // Refusal has just made the same call on the same file and found fields, so the optional holds
    // a value here.
    CAddFoodFields fields = *PersonalFoodFields(file, id);
    if (o.name)
        fields.name = *o.name;
    if (o.unit)
        fields.unit = *o.unit;
    // With --fat 12 alone, only values[4] is replaced; the other four keep the text read from the
    // file and are validated again with it.
    for (std::size_t k = 0; k < fields.values.size(); ++k)
        if (o.values[k])
            fields.values[k] = *o.values[k];
    if (o.group >= 0)
        fields.group = static_cast<int>(o.group);
    // Validation first: a refused value changes nothing and is the caller's mistake.
    CValidFood valid;
    // Thrown rather than returned, so that a refused value ends with status 1, while the file
    // failures here give status 2.
    if (std::string message = ValidateFoodFields(fields, valid); !message.empty())
        throw UsageError{message};
    std::string sourceError;
    // Two kinds of trouble come back apart: a returned message ends the command before anything is
    // printed, whereas sourceError is looked at after the food's new text has gone out.
    if (std::string message = EditPersonalFood(
            file, id, fields, nullptr, o.dropSource ? SourceLink::kDrop : SourceLink::kKeep, &sourceError);
        !message.empty())
        return FileFailure(message);
    // The file counts its foods from 0, so id 650 is food 7. It is read back after the edit, which
    // makes the printed text the stored one.
    std::cout << id << ";" << file.Food(id - BUILTIN_FOOD_COUNT)->nameWithUnit << "\n";
    // The food is changed; only its link is not as asked.
    return sourceError.empty() ? kExitOk : FileFailure(sourceError);
}

struct DeleteOptions {
    long long id = 0;
};

int FoodsDelete(const DeleteOptions& o) {
    CPersonalFoodFile file(PersonalFile(), /*create=*/false);
    if (std::optional<std::string> refusal = Refusal(file, o.id))
        return FileFailure(*refusal);
    const auto id = static_cast<std::uint16_t>(o.id);
    const std::filesystem::path fad = DataFolder() / "fad.dat";
    CFoodAttributeDatabase attributes;
    attributes.Load(fad);
    // Must be taken before the delete, which clears the food's marks in this in-memory table; read
    // afterwards, it would equal the new word and the change would not be saved.
    const std::uint16_t before = attributes.Word(id);
    // A failed delete returns here, ahead of the save, so fad.dat stays as it was.
    if (std::string message = DeletePersonalFood(file, attributes, id); !message.empty())
        return FileFailure(message);
    // fad.dat changes only when the food was hidden or in a group.
    if (attributes.Word(id) != before)
        attributes.Save(fad);
    std::cout << "deleted food " << id << "\n";
    return kExitOk;
}

// Row k names and describes values[k] of the edit options, so the order must stay weight, energy,
// protein, carbohydrate, fat. Swapping two rows would store one nutrient as the other.
const char* const kValueNames[NUTRIENT_COUNT][2] = {
    {"--weight", "serving weight in grams, 10-9999"},
    {"--energy", "kcal per serving, 0-99999"},
    {"--protein", "protein grams per serving, 0-99999"},
    {"--carbohydrate", "carbohydrate grams per serving, 0-99999"},
    {"--fat", "total fat grams per serving, 0-99999"}};

const CCliRegistration kEdit{
    {"foods", "edit", "correct a personal food in place: it keeps its id",
     "Rewrites the line of personal food ID in userfood.txt of the data folder; the values\n"
     "not given stay as they are. The values are checked as the Add Recipe or Food dialog\n"
     "checks them (status 1 when one is refused). --group is the dialog's item: 0 Don't know,\n"
     "1 Sweets, 2 Milk, 3 Meat, 4 Vegetable, 5 Fruit, 6 Bread. Prints the food's new text.\n"
     "Built-in, deleted and missing foods are refused with status 2. A food taken from the\n"
     "USDA catalogue or saved from a meal keeps its source (its further nutrients) under the\n"
     "new text; --drop-source drops it. Should userfood-sources.tsv fail to be written, the\n"
     "food is still changed and printed, and the status is 2 with a line saying so.\n",
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<EditOptions>();
         // The range starts at 0 and not at 643, so a built-in id passes the parser and is refused
         // later with its own message and status 2.
         AddNumberOption(app, "ID", o->id, 0, 65535, "the personal food id, 643 and up")->required();
         app.add_option("--name", o->name, "the name, at most 80 characters");
         app.add_option("--unit", o->unit, "the unit, at most 20 characters");
         for (std::size_t k = 0; k < NUTRIENT_COUNT; ++k)
             app.add_option(kValueNames[k][0], o->values[k], kValueNames[k][1])->type_name("N");
         // The user can give 0 to 6, so the -1 default cannot be mistaken for a choice.
         AddNumberOption(app, "--group", o->group, 0, 6, "the pyramid group item, 0-6");
         app.add_flag("--drop-source", o->dropSource,
                      "forget the catalogue food or ingredients the food was made from");
         return [o] { return FoodsEdit(*o); };
     }}};

const CCliRegistration kDelete{
    {"foods", "delete", "delete a personal food: its id stays taken",
     "Marks the line of personal food ID in userfood.txt of the data folder as deleted, so\n"
     "no later food changes its id; days that use it show it as a deleted food. Its hidden\n"
     "and personal group marks in fad.dat are cleared. Built-in, deleted and missing foods\n"
     "are refused with status 2.\n",
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<DeleteOptions>();
         AddNumberOption(app, "ID", o->id, 0, 65535, "the personal food id, 643 and up")->required();
         return [o] { return FoodsDelete(*o); };
     }}};

} // namespace
} // namespace zel::cli
