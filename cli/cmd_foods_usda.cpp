// zel-cli foods usda search / show / add: the SR24 catalogue, and taking one of its foods as a
// personal food (one userfood.txt line and its source record beside it).
#include "cli/CliCommand.h"
#include "cli/Json.h"

#include "core/catalogue/Catalogue.h"
#include "core/catalogue/CatalogueAdd.h"
#include "core/catalogue/CatalogueServing.h"
#include "core/common/Text.h"
#include "core/exports/MoreNutrients.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/nutrients/Nutrients.h"

#include <charconv>
#include <iostream>
#include <memory>
#include <optional>

namespace zel::cli {
namespace {

// The catalogue, or a file failure naming it when it cannot be read.
const CCatalogue* Catalogue() {
    const CCatalogue& catalogue = GetCatalogue();
    // A catalogue that loaded without complaint but holds nothing counts as a failure too;
    // otherwise a search would report that no food matches.
    if (!catalogue.Problem().empty() || catalogue.Size() == 0) {
        // The status FileFailure returns is dropped because this function returns a pointer. Null
        // tells the caller that the message is already out and that it should just return
        // kExitFile.
        FileFailure(catalogue.Problem().empty() ? "the USDA catalogue holds no food" : catalogue.Problem());
        return nullptr;
    }
    return &catalogue;
}

// The label and unit of a catalogue value column ("Energy", "kcal").
std::pair<std::string, std::string> ValueLabel(int column) {
    // The rows follow the order of the catalogue's main value columns, energy first; the search
    // relies on the same order when it prints values[0] as kcal.
    static const char* const kMain[][2] = {
        {"Energy", "kcal"}, {"Protein", "g"}, {"Carbohydrate", "g"}, {"Fat", "g"}};
    if (column < CATALOGUE_MAIN_COUNT)
        return {kMain[column][0], kMain[column][1]};
    // Columns after the main ones continue with the further nutrients, whose own numbering starts
    // at 0: with four main columns, column 4 is nutrient 0.
    const CNutrientInfo& info = GetNutrientInfo(column - CATALOGUE_MAIN_COUNT);
    return {info.label, info.unit};
}

Json MeasuresJson(const CCatalogueFood& food) {
    Json measures = Json::array();
    for (std::size_t i = 0; i < food.measures.size(); ++i) {
        Json m = Json::object();
        // Counted from 1 so that the number can be passed back unchanged to --measure; the text
        // form of show numbers them the same way.
        m["number"] = i + 1;
        m["label"] = JsonText(food.measures[i].label);
        m["grams"] = RatioNumber(food.measures[i].grams);
        measures.push_back(std::move(m));
    }
    return measures;
}

std::string MeasuresText(const CCatalogueFood& food) {
    // A food without measures shows "100 g", the serving that add takes for it when neither option
    // is given.
    if (food.measures.empty())
        return "100 g";
    std::string text;
    for (const CCatalogueMeasure& m : food.measures)
        text += Concat({text.empty() ? "" : "; ", m.label, " = ", FormatAmount(m.grams), " g"});
    return text;
}

// Borrows the five-digit, zero-padded form of an ndb and keeps what follows the first three
// characters: group 9 becomes "00009" and then "09". It holds for groups below 100, as higher
// digits would be cut off.
std::string GroupText(int srGroup) {
    return NdbText(static_cast<std::uint32_t>(srGroup)).substr(3);
}

struct SearchOptions {
    std::vector<std::string> words;
    bool json = false;
    long long limit = 25;
};

int Search(const SearchOptions& o) {
    const CCatalogue* catalogue = Catalogue();
    if (!catalogue)
        return kExitFile;
    // The shell may deliver the text as several arguments or as one quoted string. Joining them
    // with single blanks makes both forms the same query.
    std::string text;
    for (const std::string& w : o.words)
        text += Concat({text.empty() ? "" : " ", w});
    // The results are pointers to catalogue foods, not copies, so they are valid only as long as
    // the catalogue is.
    const std::vector<const CCatalogueFood*> found =
        catalogue->Search(text, static_cast<std::size_t>(o.limit));
    if (o.json) {
        Json list = Json::array();
        for (const CCatalogueFood* food : found) {
            Json j = Json::object();
            j["ndb"] = NdbText(food->ndb);
            j["name"] = JsonText(food->name);
            j["sr_group"] = GroupText(food->srGroup);
            // Energy that SR24 does not give is null here and "?" in the text form, so it cannot
            // be read as 0 kcal.
            j["energy_kcal_per_100g"] = food->values[0] ? RatioNumber(*food->values[0]) : Json(nullptr);
            j["measures"] = MeasuresJson(*food);
            list.push_back(std::move(j));
        }
        PrintJson(list);
        return kExitOk;
    }
    // Finding nothing is an answer and not an error: the status stays kExitOk, and the JSON form
    // prints an empty array in the same case.
    if (found.empty())
        std::cout << "No catalogue food matches \"" << text << "\".\n";
    for (const CCatalogueFood* food : found)
        std::cout << NdbText(food->ndb) << "  " << food->name << "  (SR group " << GroupText(food->srGroup)
                  << ", " << (food->values[0] ? FormatAmount(*food->values[0]) : std::string("?"))
                  << " kcal per 100 g; " << MeasuresText(*food) << ")\n";
    return kExitOk;
}

// The catalogue's food named by an NDB argument ("1001" or "01001"), or a file failure naming
// the food or the catalogue that cannot be read.
const CCatalogueFood* FoodOf(const std::string& ndb) {
    const CCatalogue* catalogue = Catalogue();
    if (!catalogue)
        return nullptr;
    std::uint32_t number = 0;
    // from_chars takes leading zeros but no blanks or sign, so "1001" and "01001" both give 1001
    // while "-1" and " 1001" fail.
    auto [end, error] = std::from_chars(ndb.data(), ndb.data() + ndb.size(), number);
    const CCatalogueFood* food = nullptr;
    // The end test refuses trailing text such as "1001x", which from_chars alone would read as
    // 1001. The length test refuses "001001", though its number would match.
    if (!ndb.empty() && ndb.size() <= 5 && error == std::errc() && end == ndb.data() + ndb.size())
        food = catalogue->Find(number);
    // Malformed text and a well-formed number the catalogue lacks end in the same message. As with
    // the catalogue itself, null means the failure has been reported.
    if (!food)
        FileFailure(Concat({"no food in the USDA catalogue has ndb '", ndb, "'"}));
    return food;
}

struct ShowOptions {
    std::string ndb;
    bool json = false;
};

int Show(const ShowOptions& o) {
    const CCatalogueFood* food = FoodOf(o.ndb);
    if (!food)
        return kExitFile;
    if (o.json) {
        Json j = Json::object();
        j["ndb"] = NdbText(food->ndb);
        j["name"] = JsonText(food->name);
        j["sr_group"] = GroupText(food->srGroup);
        Json values = Json::object();
        // The column number k indexes both the food's values and the list of keys, so the two must
        // keep the same order and length.
        for (int k = 0; k < CATALOGUE_VALUE_COUNT; ++k) {
            const auto& v = food->values[static_cast<std::size_t>(k)];
            values[std::string(CatalogueValueKeys()[static_cast<std::size_t>(k)])] =
                v ? RatioNumber(*v) : Json(nullptr);
        }
        j["per_100g"] = std::move(values);
        j["measures"] = MeasuresJson(*food);
        PrintJson(j);
        return kExitOk;
    }
    std::cout << NdbText(food->ndb) << " " << food->name << "\nSR group " << GroupText(food->srGroup)
              << "\nPer 100 g:\n";
    // Walks the same columns as the JSON form but names them by label and unit; a column without a
    // value still gets its line, marked "unknown".
    for (int k = 0; k < CATALOGUE_VALUE_COUNT; ++k) {
        auto [label, unit] = ValueLabel(k);
        const auto& v = food->values[static_cast<std::size_t>(k)];
        std::cout << "  " << label << ": " << (v ? FormatAmount(*v) + " " + unit : std::string("unknown"))
                  << "\n";
    }
    std::cout << "Measures:\n";
    if (food->measures.empty())
        std::cout << "  none in SR24 (add uses 100 g)\n";
    for (std::size_t i = 0; i < food->measures.size(); ++i)
        std::cout << "  " << i + 1 << ". " << food->measures[i].label << " = "
                  << FormatAmount(food->measures[i].grams) << " g\n";
    return kExitOk;
}

// The measure and the weight are kept as text so that a bad one is refused by the command, with
// its own message and status 2, and not by the parser. As an optional, an absent measure can be
// told from an explicit 1. A group of -1 means not given.
struct AddOptions {
    std::string ndb;
    std::optional<std::string> measure, grams, name, unit;
    long long group = -1;
};

// A positive decimal number of grams ("150", "12.5"), or nullopt.
std::optional<double> Grams(const std::string& text) {
    double value = 0;
    // The fixed format takes no exponent: "1e3" is read as 1, stopping at the "e", and the end
    // test below then refuses it.
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // Written as !(value > 0) and not as value <= 0 so that NaN, which from_chars can read, is
    // refused as well. Infinity passes here and is stopped by the upper limit the caller applies.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !(value > 0))
        return std::nullopt;
    return value;
}

int Add(const AddOptions& o) {
    const CCatalogueFood* food = FoodOf(o.ndb);
    if (!food)
        return kExitFile;
    CCatalogueAmount amount;
    // The serving is chosen in three steps: a given weight wins, then a measure, named or by
    // default the first, and 100 g is left for a food with no measures when no option was given.
    if (o.grams) {
        std::optional<double> grams = Grams(*o.grams);
        if (!grams || *grams > CATALOGUE_SERVING_MAX_G)
            return FileFailure(Concat({"the weight '", *o.grams, "' is not a positive number of grams up to ",
                                       std::to_string(CATALOGUE_SERVING_MAX_G)}));
        amount.grams = *grams;
    } else if (o.measure || !food->measures.empty()) {
        // An explicit measure enters this branch even for a food that has none, so the user gets a
        // refusal pointing to --grams and not a silent 100 g.
        const std::string text = o.measure.value_or("1");
        std::size_t number = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // For a food with three measures "1" to "3" pass, while "0", "4", "2x" and the empty text
        // are refused. The type is unsigned, so "-1" already fails in from_chars.
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < 1 ||
            number > food->measures.size())
            return FileFailure(
                Concat({"measure '", text, "' is out of range: ", NdbText(food->ndb),
                        food->measures.empty()
                            ? std::string(" has no measures (use --grams)")
                            : Concat({" has measures 1 to ", std::to_string(food->measures.size())})}));
        // Back to an index from 0: measure 3 is element 2.
        amount.measure = number - 1;
    } else {
        amount.grams = 100; // SR24 gives the food no measure
    }
    std::optional<CCatalogueLine> line = MakeCatalogueLine(*food, amount);
    // A typed weight was held to the limit above, so the message speaks of a measure that is too
    // heavy.
    if (!line)
        return FileFailure(Concat({"measure of ", NdbText(food->ndb), " weighs more than ",
                                   std::to_string(CATALOGUE_SERVING_MAX_G), " g"}));
    // The overrides come after the line is built, so they replace its default name and unit and
    // leave the computed serving untouched.
    if (o.name)
        line->name = *o.name;
    if (o.unit)
        line->unit = *o.unit;
    // Without --group the line keeps the group it was built with; an explicit 0 does replace it,
    // with "don't know".
    if (o.group >= 0)
        line->group = static_cast<int>(o.group);

    // Opened only now, once the food, the amount and the line are settled, so a bad argument
    // returns before the personal file is looked at.
    CPersonalFoodFile file(DataFolder() / "userfood.txt", /*create=*/false);
    if (std::string problem = file.ReadProblem(); !problem.empty())
        return FileFailure(problem);
    CCatalogueAddResult added = AddCatalogueFood(file, *food, *line);
    // A missing id marks the failure. A warning can accompany a valid id, so it is handled further
    // down, after the food has been printed.
    if (!added.foodId)
        return FileFailure(added.message);
    std::cout << *added.foodId << ";" << file.Food(*added.foodId - BUILTIN_FOOD_COUNT)->nameWithUnit << "\n";
    // Goes to standard error so that standard output stays one "id;text" line for scripts. Several
    // missing values share the line, as in "protein, fat".
    if (!line->serving.unknown.empty()) {
        std::string names;
        for (std::string_view n : line->serving.unknown)
            names += Concat({names.empty() ? "" : ", ", n});
        std::cerr << "zel-cli: SR24 gives no " << names << " for " << NdbText(food->ndb) << "; stored as 0\n";
    }
    if (!added.warning.empty())
        std::cerr << "zel-cli: " << added.warning << "\n";
    return kExitOk;
}

const CCliRegistration kSearch{
    {"foods usda", "search", "find catalogue foods by words of their names",
     "Lists the USDA SR24 foods whose names hold every word (in any order), best matches first:\n"
     "names where each word starts a word, then shorter names. Each line: the ndb, the name, the\n"
     "SR food group, energy per 100 g and the household measures with their grams. With --json, an\n"
     "array of {\"ndb\", \"name\", \"sr_group\", \"energy_kcal_per_100g\", \"measures\": [{\"number\",\n"
     "\"label\", \"grams\"}]}.\n",
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<SearchOptions>();
         // Bound to a vector, so the option takes any number of words after the command without
         // quotes.
         app.add_option("TEXT", o->words, "words of the food's name")->required();
         app.add_flag("--json", o->json, "print one JSON array");
         // The lower bound of 1 also matters to the search, which converts the limit to an
         // unsigned size: a negative number would turn into a huge one.
         AddNumberOption(app, "--limit", o->limit, 1, 7879, "at most N foods (default 25)");
         return [o] { return Search(*o); };
     }}};

const CCliRegistration kShow{
    {"foods usda", "show", "every value of one catalogue food per 100 g, and its measures",
     "Shows the food with ndb NDB: every value per 100 g (\"unknown\" where SR24 has none) and its\n"
     "household measures numbered from 1, the numbers 'foods usda add --measure' takes. With --json,\n"
     "{\"ndb\", \"name\", \"sr_group\", \"per_100g\": {key: value or null}, \"measures\": [...]}.\n"
     "An ndb the catalogue does not hold is refused with status 2.\n",
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<ShowOptions>();
         app.add_option("NDB", o->ndb, "the SR24 food number (five digits; leading zeros may be left out)")
             ->required();
         app.add_flag("--json", o->json, "print one JSON object");
         return [o] { return Show(*o); };
     }}};

const CCliRegistration kAdd{
    {"foods usda", "add", "add a catalogue food as a personal food",
     "Appends the food with ndb NDB to userfood.txt of the data folder and prints its new id and\n"
     "text. One serving is a household measure (--measure N, numbered as 'foods usda show' lists\n"
     "them; measure 1 by default, 100 g for a food SR24 gives none) or a weight (--grams G), rounded\n"
     "to the nearest gram. Energy, protein, carbohydrate and fat are the values per 100 g x grams /\n"
     "100, rounded to whole numbers (halves away from zero); a value SR24 does not give is stored as\n"
     "0 and named on standard error. The name (SR24's, at most 80 characters) and unit (the measure,\n"
     "\"1 cup\", or \"150 g\"; at most 20) may be replaced; quotes and brackets become blanks and a\n"
     "longer text is cut at its last blank. --group is the pyramid group: 0 don't know, 1 fats and\n"
     "sweets, 2 milk, 3 meat, 4 vegetable, 5 fruit, 6 bread (by default the one that fits the SR\n"
     "food group). The food's source is recorded in userfood-sources.tsv beside it, so its further\n"
     "nutrients follow it. An unknown ndb, a measure out of range, a weight that is not a positive\n"
     "number and a file that already holds 4,000 foods are refused with status 2, userfood.txt\n"
     "unchanged.\n",
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<AddOptions>();
         app.add_option("NDB", o->ndb, "the SR24 food number")->required();
         // The handle is kept for the exclusion below: the parser refuses --measure together with
         // --grams, which is why the command can test the weight first without looking for a
         // measure.
         auto* measure =
             app.add_option("--measure", o->measure, "the household measure N (default 1)")->type_name("N");
         app.add_option("--grams", o->grams, "a serving of G grams instead of a measure")
             ->type_name("G")
             ->excludes(measure);
         app.add_option("--name", o->name, "the food's name (default: SR24's)")->type_name("TEXT");
         app.add_option("--unit", o->unit, "the serving unit (default: the measure)")->type_name("TEXT");
         AddNumberOption(app, "--group", o->group, 0, 6, "the pyramid group 0 to 6");
         return [o] { return Add(*o); };
     }}};

} // namespace
} // namespace zel::cli
