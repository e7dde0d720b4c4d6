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

namespace zel::cli {
namespace {

// A value as the settings store keeps it: the low 16 bits, read back as a signed number.
std::int16_t AsStored(long long value) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(static_cast<unsigned long long>(value) & 0xFFFFu));
}

bool StoredOption(ArgParser& args, const std::string& name, std::int16_t& value) {
    long long v = 0;
    if (!args.IntOption(name, v, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max()))
        return false;
    value = AsStored(v);
    return true;
}

int Planner(const std::vector<std::string>& words) {
    using namespace planner;
    ArgParser args(words);
    bool json = args.Flag("--json");
    CPlannerInputs inputs;
    StoredOption(args, "--weight", inputs.weight);
    StoredOption(args, "--activity", inputs.activity);
    StoredOption(args, "--days", inputs.days);
    std::vector<std::string> files = args.Positional();
    UseWorkingDirectoryPersonalFoods();
    // The model never reads or writes these settings: the inputs come from the command line.
    CSettingsStore unused{std::filesystem::path()};
    CWeightControlPlannerModel model(unused, inputs);
    for (const std::string& file : files) {
        // A file that cannot be opened would count as a day with nothing eaten; on the command
        // line it is far more likely a mistyped name, so it is refused.
        LoadDietFile(file);
        model.AddFileToPlan(file);
    }
    if (json) {
        JsonWriter w;
        w.BeginObject();
        const std::pair<const char*, int> fields[] = {
            {"maintain", kMaintain},      {"plan_days", kPlanDays},     {"average_energy", kAverageEnergy},
            {"fat_percent", kFatPercent}, {"direction", kDirection},    {"per_week", kPerWeek},
            {"per_month", kPerMonth},     {"per_quarter", kPerQuarter}, {"target_weight", kTargetWeight},
        };
        for (const auto& [key, id] : fields)
            w.Key(key).String(model.Text(id));
        w.EndObject();
        std::cout << w.Text() << "\n";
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

int DietDay(const std::vector<std::string>& words) {
    ArgParser args(words);
    bool json = args.Flag("--json");
    auto rest = args.Positional();
    if (rest.size() != 1)
        throw UsageError{"calc diet-day needs one diet file"};
    UseWorkingDirectoryPersonalFoods();
    CDietDay day = DietDayFromTotals(GetDayNutrients(LoadDietFile(rest[0])));
    if (json) {
        JsonWriter w;
        w.BeginObject()
            .Key("protein")
            .Int(day.protein)
            .Key("carbohydrate")
            .Int(day.carbohydrate)
            .Key("fat")
            .Int(day.fat)
            .Key("total")
            .Int(day.total)
            .EndObject();
        std::cout << w.Text() << "\n";
        return kExitOk;
    }
    std::cout << rest[0] << ": protein " << day.protein << ", carbohydrate " << day.carbohydrate << ", fat "
              << day.fat << ", total " << day.total << " kcal\n";
    return kExitOk;
}

int Pyramid(const std::vector<std::string>& words) {
    ArgParser args(words);
    bool json = args.Flag("--json");
    auto rest = args.Positional();
    if (rest.size() != 1)
        throw UsageError{"pyramid needs one diet file"};
    UseWorkingDirectoryPersonalFoods();
    CPyramidAnalysisModel model(LoadDietFile(rest[0]));
    const CServingVector& servings = model.Servings();
    auto panels = model.Panels();
    if (json) {
        JsonWriter w;
        w.BeginObject().Key("servings").BeginArray();
        for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
            w.Number(static_cast<double>(servings[g]));
        w.EndArray().Key("out_of_range").BeginArray();
        for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
            w.Bool(model.IsOutOfRange(g));
        w.EndArray().Key("selected_group").Int(model.SelectedGroup()).Key("flood_percent").BeginArray();
        for (const CPyramidPanel& p : panels)
            w.Int(p.floodPercent);
        w.EndArray()
            .Key("suggestion")
            .String(model.SuggestionText())
            .Key("you_eat")
            .String(model.YouEatText());
        w.EndObject();
        std::cout << w.Text() << "\n";
        return kExitOk;
    }
    std::vector<std::string> names = CPyramidAnalysisModel::GroupNames();
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g) {
        std::string name = names[static_cast<std::size_t>(g)];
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
    std::cout << "\nSelected: " << names[static_cast<std::size_t>(model.SelectedGroup())] << "\n"
              << "Suggestion: " << model.SuggestionText() << "\n"
              << "You eat: " << model.YouEatText() << "\n";
    return kExitOk;
}

const CliRegistration kPlanner{
    {"calc planner", "weight control planner: maintenance Calories and the projection of a plan",
     "usage: zel-cli calc planner [--weight LBS] [--activity N] [--days D] [DAY.qd ...] [--json]\n\n"
     "The weight control planner with a plan of the given diet files, one file a day (a file may\n"
     "be named more than once). Weight (default 180), activity level (default 5) and days\n"
     "(default 60) are taken as the settings keep them, as 16-bit values, and clamped as the\n"
     "dialog clamps them: weight 100 to 400, activity 1 to 10, days 7 to 365, where a negative\n"
     "value counts as a large one. Personal foods come from ./userfood.txt.\n\n"
     "--json  {\"maintain\", \"plan_days\", \"average_energy\", \"fat_percent\", \"direction\",\n"
     "        \"per_week\", \"per_month\", \"per_quarter\", \"target_weight\"}: the texts the dialog\n"
     "        shows, empty where it shows none (no plan). A target weight below 0 is \"NA \".\n\n"
     "The dialog counts a plan file that cannot be opened as a day with nothing eaten; here a\n"
     "missing, unreadable or damaged file is reported on one line, exit status 2.\n",
     Planner}};

const CliRegistration kDietDay{
    {"calc diet-day", "the protein, carbohydrate, fat and total energy a diet tracker records for a day",
     "usage: zel-cli calc diet-day DAY.qd [--json]\n\n"
     "The four figures the diet tracker records for the day of DAY.qd: protein x 4.1,\n"
     "carbohydrate x 4.1 and fat x 9.3 kcal per gram, and the day's energy, each 16 bits,\n"
     "reconciled with the energy. Personal foods come from ./userfood.txt.\n\n"
     "--json  {\"protein\", \"carbohydrate\", \"fat\", \"total\"}\n\n"
     "The tracker records a file that cannot be opened as four zeros; here a missing, unreadable\n"
     "or damaged file is reported on one line, exit status 2.\n",
     DietDay}};

const CliRegistration kPyramid{
    {"pyramid", "food pyramid analysis of a diet file",
     "usage: zel-cli pyramid DAY.qd [--json]\n\n"
     "The servings of the six pyramid groups in the day of DAY.qd (every 40 g of fat adds one\n"
     "serving of fats and sweets), the groups outside their recommended range, the bars of the\n"
     "pyramid and the group the analysis dialog opens on with its texts. The desktop program\n"
     "offers the analysis only for a day that weighs more than 0 g; here any day is analysed.\n"
     "Personal foods come from ./userfood.txt.\n\n"
     "--json  {\"servings\": [6], \"out_of_range\": [6], \"selected_group\", \"flood_percent\": [8,\n"
     "        panels 1000 to 1006 and 1008], \"suggestion\", \"you_eat\"}\n\n"
     "A missing, unreadable or damaged file is reported on one line, exit status 2.\n",
     Pyramid}};

} // namespace
} // namespace zel::cli
