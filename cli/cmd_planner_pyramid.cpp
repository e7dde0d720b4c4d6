// zel-cli calc planner, calc diet-day and pyramid: the weight control planner over diet files, the
// day a diet tracker records from a diet file, and the food pyramid analysis of a day.
#include "cli/CliCommand.h"
#include "cli/Json.h"

#include "core/calculators/WeightControlPlanner.h"
#include "core/common/Settings.h"
#include "core/common/StringTable.h"
#include "core/diet/DietFile.h"
#include "core/pyramid/PyramidAnalysis.h"
#include "core/trackers/DietTrackerModel.h"

#include <iostream>
#include <limits>
#include <memory>

namespace zel::cli {
namespace {

// The inputs start with the defaults of CPlannerInputs, so an option left out on the command line
// leaves its default in place. The files keep the order in which they were named.
struct PlannerOptions {
    bool json = false;
    CPlannerInputs inputs;
    std::vector<std::string> files;
};

// Builds the planner model, adds the files as days and reads each figure back as dialog text by
// its id. The JSON and the plain text are both made from those strings, so the two forms agree in
// their rounding.
int Planner(const PlannerOptions& o) {
    using namespace planner;
    const std::vector<std::string>& files = o.files;
    CPlannerInputs inputs = o.inputs;
    // Has to come before the first diet file is loaded, because the days may contain personal
    // foods.
    UseDataFolderPersonalFoods();
    // The model never reads or writes these settings: the inputs come from the command line.
    CSettingsStore unused{std::filesystem::path()};
    CWeightControlPlannerModel model(unused, inputs);
    for (const std::string& file : files) {
        // A file that cannot be opened would count as a day with nothing eaten; on the command
        // line it is far more likely a mistyped name, so it is refused.
        LoadDietFile(file);
        // The load above serves only as a check and its result is dropped; the model is given the
        // name, not the loaded day. A name given twice is added twice: "a.qd a.qd b.qd" makes
        // three calls. Nothing has been printed yet, so a refused file leaves no partial output.
        model.AddFileToPlan(file);
    }
    if (o.json) {
        Json j = Json::object();
        // Keys are paired with dialog ids, and PutShown turns the shown text into the number and
        // its _text partner. A new figure needs a row here and an entry in the help text below.
        const std::pair<const char*, int> numbers[] = {
            {"maintain", kMaintain},
            {"plan_days", kPlanDays},
            {"average_energy", kAverageEnergy},
            {"fat_percent", kFatPercent},
        };
        for (const auto& [key, id] : numbers)
            PutShown(j, key, model.Text(id));
        // The direction is a word, so it is stored as it stands instead of going through PutShown.
        // It is set between the two groups of numbers to follow the order given in the help.
        j["direction"] = model.Text(kDirection);
        for (const auto& [key, id] :
             {std::pair{"per_week", kPerWeek}, std::pair{"per_month", kPerMonth},
              std::pair{"per_quarter", kPerQuarter}, std::pair{"target_weight", kTargetWeight}})
            PutShown(j, key, model.Text(id));
        PrintJson(j);
        return kExitOk;
    }
    std::cout << "Your weight: " << model.Text(kWeightText) << " lbs.\n"
              << "Activity level: " << model.Text(kActivity) << "\n"
              << "Calories required to maintain your current weight: " << model.Text(kMaintain)
              << " Calories a day.\n"
              << "Your " << model.Text(kPlanDays) << "-day plan:";
    for (const std::string& file : model.Plan())
        std::cout << " " << file;
    std::cout << "\n";
    // Without a plan there is no average or projection to show, so the text ends after the
    // maintenance figure and an empty plan line. This still counts as success. The JSON form keeps
    // its keys and uses null for such figures.
    if (model.PlanDays() == 0)
        return kExitOk;
    std::cout << "Average daily caloric intake: " << model.Text(kAverageEnergy) << "\n"
              << "Average fat content of plan: " << model.Text(kFatPercent) << " %\n"
              << "With this plan, on average, you " << model.Text(kDirection) << "\n"
              << "  " << model.Text(kPerWeek) << " lbs. per week.\n"
              << "  " << model.Text(kPerMonth) << " lbs. per month.\n"
              << "  " << model.Text(kPerQuarter) << " lbs. per quarter.\n"
              << "In other words, you should weigh " << model.Text(kTargetWeight) << " lbs. in "
              << model.Text(kDays) << " days.\n";
    return kExitOk;
}

// Shared by diet-day and pyramid, which both take one required file and an optional --json.
// DefineFileCommand fills it for either of them.
struct FileOptions {
    bool json = false;
    std::string file;
};

// Loads the day, sums its nutrients and lets the tracker's own conversion make the four figures,
// so no energy factor is repeated here. By the factors in the help, 50 g of protein gives 205 kcal
// before the figures are reconciled with the day's energy.
int DietDay(const FileOptions& o) {
    UseDataFolderPersonalFoods();
    CDietDay day = DietDayFromTotals(GetDayNutrients(LoadDietFile(o.file)));
    if (o.json) {
        Json j = Json::object();
        j["protein"] = day.protein;
        j["carbohydrate"] = day.carbohydrate;
        j["fat"] = day.fat;
        j["total"] = day.total;
        PrintJson(j);
        return kExitOk;
    }
    std::cout << o.file << ": protein " << day.protein << ", carbohydrate " << day.carbohydrate << ", fat "
              << day.fat << ", total " << day.total << " kcal\n";
    return kExitOk;
}

// Feeds the loaded day to the analysis model and prints what the dialog would show. Servings and
// panels are fetched once, before the choice of output form, so both forms report the same
// analysis.
int Pyramid(const FileOptions& o) {
    UseDataFolderPersonalFoods();
    CPyramidAnalysisModel model(LoadDietFile(o.file));
    const CServingVector& servings = model.Servings();
    auto panels = model.Panels();
    if (o.json) {
        Json j = Json::object();
        j["servings"] = Json::array();
        j["out_of_range"] = Json::array();
        // Both arrays grow in one loop, so an index means the same group in each. The
        // flood_percent array below is indexed by panel instead and has eight entries, not six;
        // the two kinds of index must not be mixed.
        for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g) {
            j["servings"].push_back(FloatNumber(servings[g]));
            j["out_of_range"].push_back(model.IsOutOfRange(g));
        }
        j["selected_group"] = model.SelectedGroup();
        j["flood_percent"] = Json::array();
        for (const CPyramidPanel& p : panels)
            j["flood_percent"].push_back(p.floodPercent);
        j["suggestion"] = model.SuggestionText();
        j["you_eat"] = model.YouEatText();
        PrintJson(j);
        return kExitOk;
    }
    std::vector<std::string> names = CPyramidAnalysisModel::GroupNames();
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g) {
        std::string name = names[static_cast<std::size_t>(g)];
        // Pads to a column without ever cutting: resize alone would shorten a long name. A name of
        // 4 characters grows to 30, while one of 34 stays whole and pushes the rest of its line to
        // the right. The servings text is treated the same way with a width of 16.
        name.resize(std::max<std::size_t>(name.size(), 30), ' ');
        std::string eaten = ServingsEatenText(servings, g);
        eaten.resize(std::max<std::size_t>(eaten.size(), 16), ' ');
        std::cout << name << " " << eaten
                  << LoadString(PyramidGroups()[static_cast<std::size_t>(g)].suggestionId)
                  << (model.IsOutOfRange(g) ? "  (out of range)" : "") << "\n";
    }
    std::cout << "Bars (percent, panels 1000-1006, 1008):";
    for (const CPyramidPanel& p : panels)
        std::cout << " " << p.floodPercent;
    // Uses the selected group directly as an index into the names, so the model has to report a
    // group from 0 to 5 for every day, an empty one included.
    std::cout << "\nSelected: " << names[static_cast<std::size_t>(model.SelectedGroup())] << "\n"
              << "Suggestion: " << model.SuggestionText() << "\n"
              << "You eat: " << model.YouEatText() << "\n";
    return kExitOk;
}

// Gives the parent command, the name, the one-line summary, the long help and the function that
// defines the options. The limits in the help describe clamping done outside this function, so
// they have to be kept in step with the model by hand.
const CCliRegistration kPlanner{
    {"calc", "planner", "weight control planner: maintenance Calories and the projection of a plan",
     "The weight control planner with a plan of the given diet files, one file a day (a file may\n"
     "be named more than once). Weight, activity level and days are taken as the settings keep\n"
     "them, as 16-bit values, and clamped as the dialog clamps them: weight 100 to 400, activity\n"
     "1 to 10, days 7 to 365, where a negative value counts as a large one. Personal foods come\n"
     "from userfood.txt.\n\n"
     "--json  {\"maintain\", \"plan_days\", \"average_energy\", \"fat_percent\", \"direction\",\n"
     "        \"per_week\", \"per_month\", \"per_quarter\", \"target_weight\"}: each number with its\n"
     "        _text, the text the dialog shows; the number is the value the text shows, null\n"
     "        where the dialog shows none (no plan, or a target weight below 0: \"NA \").\n"
     "        direction is \"GAIN\" or \"LOSE\", \"\" without a plan.\n\n"
     "The dialog counts a plan file that cannot be opened as a day with nothing eaten; here a\n"
     "missing, unreadable or damaged file is reported on one line, exit status 2.\n",
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<PlannerOptions>();
         // These three accept values outside the dialog's limits, which are applied later. A
         // weight of -1 becomes 65535 as an unsigned 16-bit value and is then clamped to 400, not
         // to 100.
         AddStoredOption(app, "--weight", o->inputs.weight, "current weight in lbs (default 180)");
         AddStoredOption(app, "--activity", o->inputs.activity, "activity level (default 5)");
         AddStoredOption(app, "--days", o->inputs.days, "days to project (default 60)");
         // Not marked as required: without a file the command still reports the calories needed to
         // maintain the weight.
         app.add_option("DAY.qd", o->files, "the days of the plan");
         app.add_flag("--json", o->json, "print one JSON object");
         return [o] { return Planner(*o); };
     }}};

// Defines the options common to the one-file commands and binds them to the given function. The
// action captures the shared options and the function pointer by value, so both remain valid after
// this call has returned.
CliAction DefineFileCommand(CLI::App& app, int (*run)(const FileOptions&)) {
    auto o = std::make_shared<FileOptions>();
    app.add_option("DAY.qd", o->file, "the diet file")->required();
    app.add_flag("--json", o->json, "print one JSON object");
    return [o, run] { return run(*o); };
}

// The lambda needs no written return type, since DefineFileCommand already returns a CliAction;
// the commands that return a lambda of their own have to name it.
const CCliRegistration kDietDay{
    {"calc", "diet-day", "the protein, carbohydrate, fat and total energy a diet tracker records for a day",
     "The four figures the diet tracker records for the day of DAY.qd: protein x 4.1,\n"
     "carbohydrate x 4.1 and fat x 9.3 kcal per gram, and the day's energy, each 16 bits,\n"
     "reconciled with the energy. Personal foods come from userfood.txt.\n\n"
     "--json  {\"protein\", \"carbohydrate\", \"fat\", \"total\"}\n\n"
     "The tracker records a file that cannot be opened as four zeros; here a missing, unreadable\n"
     "or damaged file is reported on one line, exit status 2.\n",
     [](CLI::App& app) { return DefineFileCommand(app, DietDay); }}};

// Differs from diet-day only in its texts and the function it binds. The array lengths in the help
// follow the group and panel counts that Pyramid loops over.
const CCliRegistration kPyramid{
    {"", "pyramid", "food pyramid analysis of a diet file",
     "The servings of the six pyramid groups in the day of DAY.qd (every 40 g of fat adds one\n"
     "serving of fats and sweets), the groups outside their recommended range, the bars of the\n"
     "pyramid and the group the analysis dialog opens on with its texts. The desktop program\n"
     "offers the analysis only for a day that weighs more than 0 g; here any day is analysed.\n"
     "Personal foods come from userfood.txt.\n\n"
     "--json  {\"servings\": [6], \"out_of_range\": [6], \"selected_group\", \"flood_percent\": [8,\n"
     "        panels 1000 to 1006 and 1008], \"suggestion\", \"you_eat\"}\n\n"
     "A missing, unreadable or damaged file is reported on one line, exit status 2.\n",
     [](CLI::App& app) { return DefineFileCommand(app, Pyramid); }}};

} // namespace
} // namespace zel::cli
