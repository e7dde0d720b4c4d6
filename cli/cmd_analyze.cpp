// zel-cli analyze: the entries, meal totals and day total of a diet file.
#include "cli/CliCommand.h"
#include "cli/Json.h"
#include "cli/MoreNutrients.h"

#include "core/analysis/Analysis.h"
#include "core/analysis/Requirements.h"
#include "core/common/Settings.h"
#include "core/common/StringTable.h"
#include "core/diet/DietFile.h"
#include "core/fooddb/FoodLookup.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string_view>

namespace zel::cli {
namespace {

// What every output form shows, computed once from the day.
struct EntryReport {
    CFood food;
    std::string text; // "id;Name [unit]"
    double servings = 0;
    CNutrientVector nutrients;
    CNutrientTotals more;
};

struct MealReport {
    int index = 0;
    std::string name;
    std::vector<EntryReport> entries;
    CNutrientVector total;
    CNutrientTotals more;
};

struct DayReport {
    std::string file;
    std::array<MealReport, MEAL_COUNT> meals;
    CNutrientVector total;
    CAnalysisGoals goals; // as stored; no goals while the caloric-need inputs are missing
    CNutrientTotals more;
    CNutrientReferences references;
};

DayReport AnalyzeDay(std::string file, const CDay& day, const CAnalysisGoals& goals,
                     std::optional<LifeStage> stage) {
    DayReport report;
    report.file = std::move(file);
    report.goals = goals;
    for (int m = 0; m < MEAL_COUNT; ++m) {
        MealReport& meal = report.meals[static_cast<std::size_t>(m)];
        meal.index = m;
        meal.name = LoadString(IDS_MEAL_NAME_BASE + static_cast<unsigned>(m));
        for (const CFood& food : day.Meal(m)) {
            CNutrientTotals more;
            more.Add(food);
            meal.entries.push_back(
                {food, GetFoodName(food.foodId), GetFoodServingCount(food), GetFoodNutrients(food), more});
        }
        meal.total = GetMealNutrients(day.Meal(m));
        meal.more = GetMealNutrientTotals(day.Meal(m));
    }
    report.total = GetDayNutrients(day);
    report.more = GetDayNutrientTotals(day);
    report.references = {stage, static_cast<double>(report.total[kEnergy])};
    return report;
}

// The name and unit of a food text "id;Name [unit]".
std::pair<std::string, std::string> SplitFoodText(std::string_view text) {
    if (std::size_t semicolon = text.find(';'); semicolon != std::string_view::npos)
        text.remove_prefix(semicolon + 1);
    if (!text.empty() && text.back() == ']') {
        if (std::size_t open = text.rfind(" ["); open != std::string_view::npos)
            return {std::string(text.substr(0, open)),
                    std::string(text.substr(open + 2, text.size() - open - 3))};
    }
    return {std::string(text), std::string()};
}

// Empty when the food has no serving weight to count by. CSV keeps full precision, the table two places.
std::string FormatServings(double servings, bool precise) {
    if (!std::isfinite(servings))
        return {};
    char buf[64];
    if (precise)
        std::snprintf(buf, sizeof buf, "%.9g", servings);
    else
        std::snprintf(buf, sizeof buf, "%.2f", servings);
    return buf;
}

Json NutrientArray(const CNutrientVector& v) {
    Json a = Json::array();
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        a.push_back(v[i]);
    return a;
}

Json EntryJson(const EntryReport& e, const CNutrientReferences& refs) {
    Json j = Json::object();
    j["id"] = e.food.foodId;
    j["text"] = JsonText(e.text);
    j["amount"] = e.food.amount;
    j["servings"] = RatioNumber(e.servings);
    j["nutrients"] = NutrientArray(e.nutrients);
    j["more_nutrients"] = MoreNutrientsJson(e.more, refs, false);
    return j;
}

// The energy shares [protein, carbohydrate, fat] of a total and its fat warning.
void PutShares(Json& j, const CNutrientVector& v, const CAnalysisGoals& goals) {
    j["shares"] = {ProteinCaloriePercent(v), CarbohydrateCaloriePercent(v), FatCaloriePercent(v)};
    j["fat_warning"] = IsFatWarning(v, goals.FatWarningPercent);
}

// The day's goal column: null without goals.
Json GoalsJson(const CNutrientVector& day, const CAnalysisGoals& goals) {
    if (goals.RequirementVector == CNutrientVector{})
        return nullptr;
    Json j = Json::object();
    j["reference"] = goals.UsePersonalPreference ? "Personal" : "RDA";
    j["requirement"] = NutrientArray(goals.RequirementVector);
    j["percent"] = Json::array();
    j["colour"] = Json::array();
    for (int i = kEnergy; i <= kFat; ++i) {
        auto p = PercentOfGoal(goals, day[i], i);
        j["percent"].push_back(p ? Json(*p) : Json(nullptr));
    }
    for (int i = kEnergy; i <= kFat; ++i)
        j["colour"].push_back(GoalClassName(GoalColour(goals, day[i], i)));
    return j;
}

// One element of "meals". Further per-meal values belong here, after "total".
Json MealJson(const MealReport& meal, const DayReport& report) {
    Json j = Json::object();
    j["name"] = JsonText(meal.name);
    j["entries"] = Json::array();
    for (const EntryReport& e : meal.entries)
        j["entries"].push_back(EntryJson(e, report.references));
    j["total"] = NutrientArray(meal.total);
    PutShares(j, meal.total, report.goals);
    j["more_nutrients"] = MoreNutrientsJson(meal.more, report.references, false);
    return j;
}

// The "day" object. Further per-day values belong here, after "total".
Json DayJson(const DayReport& report) {
    Json j = Json::object();
    j["total"] = NutrientArray(report.total);
    PutShares(j, report.total, report.goals);
    j["goals"] = GoalsJson(report.total, report.goals);
    j["more_nutrients"] = MoreNutrientsJson(report.more, report.references, true);
    return j;
}

Json ReportJson(const DayReport& report) {
    Json j = Json::object();
    j["file"] = JsonText(report.file);
    j["meals"] = Json::array();
    for (const MealReport& meal : report.meals)
        j["meals"].push_back(MealJson(meal, report));
    j["day"] = DayJson(report);
    return j;
}

void PrintCsv(std::ostream& out, const DayReport& report, bool allNutrients) {
    out << "meal,id,name,unit,amount,servings,weight,energy,protein,carbohydrate,fat";
    if (allNutrients)
        PutMoreNutrientsCsvHeader(out);
    out << "\n";
    for (const MealReport& meal : report.meals) {
        for (const EntryReport& e : meal.entries) {
            auto [name, unit] = SplitFoodText(e.text);
            out << CsvField(meal.name) << ',' << e.food.foodId << ',' << CsvField(name) << ','
                << CsvField(unit) << ',' << e.food.amount << ',' << FormatServings(e.servings, true);
            for (int i = 0; i < NUTRIENT_COUNT; ++i)
                out << ',' << e.nutrients[i];
            if (allNutrients)
                PutMoreNutrientsCsvValues(out, e.food);
            out << "\n";
        }
    }
}

std::string Row(const char* amount, const std::string& servings, const CNutrientVector& v,
                const std::string& text) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "  %7s %8s %7d %7d %8d %6d %6d  ", amount, servings.c_str(), v[kWeight],
                  v[kEnergy], v[kProtein], v[kCarbohydrate], v[kFat]);
    return buf + text + "\n";
}

void PrintTable(std::ostream& out, const DayReport& report) {
    out << report.file << "\n";
    for (const MealReport& meal : report.meals) {
        out << "\n" << meal.name << "\n";
        if (meal.entries.empty()) {
            out << "  (no entries)\n";
            continue;
        }
        out << "   Amount Servings  Weight  Energy  Protein  Carbs    Fat  Food\n";
        for (const EntryReport& e : meal.entries) {
            std::string servings = FormatServings(e.servings, false);
            out << Row(std::to_string(e.food.amount).c_str(), servings.empty() ? "NA" : servings, e.nutrients,
                       e.text);
        }
        out << Row("", "", meal.total, "Meal total");
    }
    out << "\nDAY\n" << Row("", "", report.total, "Day total");
    out << "(weight, protein, carbohydrate and fat in g; energy in kcal)\n";
}

struct AnalyzeOptions {
    bool json = false;
    bool csv = false;
    bool allNutrients = false;
    std::filesystem::path settings = DefaultSettingsPath();
    std::string file;
};

int Analyze(const AnalyzeOptions& o) {
    UseDataFolderPersonalFoods();
    // The settings are only read: the command line never asks and never writes them.
    const CSettingsStore settings{o.settings};
    DayReport report = AnalyzeDay(o.file, LoadDietFile(o.file), ReadGoals(settings), ReadLifeStage(settings));
    if (o.json)
        PrintJson(ReportJson(report));
    else if (o.csv)
        PrintCsv(std::cout, report, o.allNutrients);
    else
        PrintTable(std::cout, report);
    return kExitOk;
}

const CCliRegistration kAnalyze{
    {"", "analyze", "entries, meal totals and the day total of a diet file",
     "Reads the diet file DAY.qd (personal foods from userfood.txt) and shows every entry\n"
     "with its amount, servings and nutrients, each meal's total and the day's total.\n"
     "Nutrients are [weight g, energy kcal, protein g, carbohydrate g, fat g].\n\n"
     "--json  {\"file\", \"meals\": [6 x {\"name\", \"entries\": [{\"id\", \"text\", \"amount\",\n"
     "        \"servings\", \"nutrients\": [5], \"more_nutrients\"}], \"total\": [5], \"shares\": [3],\n"
     "        \"fat_warning\", \"more_nutrients\"}], \"day\": {\"total\": [5], \"shares\": [3],\n"
     "        \"fat_warning\", \"goals\", \"more_nutrients\"}}\n"
     "        shares: percent of the energy from [protein, carbohydrate, fat]; fat_warning: the\n"
     "        fat share reaches \"Fat Warning Percent\". goals: null while the settings hold no\n"
     "        caloric-need age or ideal weight, else {\"reference\": \"RDA\" or \"Personal\",\n"
     "        \"requirement\": [5], \"percent\": [4 x number or null], \"colour\": [4 x\n"
     "        \"yellow\", \"green\", \"magenta\" or \"red\"]} for energy, protein, carbohydrate\n"
     "        and fat; without stored preferences the ranges are 1 to 9999.\n"
     "        more_nutrients: {\"fiber_g\", ... \"vitamin_a_rae_ug\": {\"amount\" (null while\n"
     "        known for no entry), \"unit\", \"known\" (entries it is known for), \"entries\",\n"
     "        \"reference\" (null while the settings hold no caloric-need age, else {\"kind\",\n"
     "        \"value\", \"upper_kind\", \"upper\"} for the age and life stage), \"percent\"\n"
     "        (of the reference value, else of the upper limit), and for the day \"class\":\n"
     "        \"below\", \"within\", \"above\" or \"over limit\"}}. Personal foods carry only\n"
     "        the five nutrients, so they count as unknown here.\n"
     "--csv   one row per entry: meal,id,name,unit,amount,servings,weight,energy,protein,\n"
     "        carbohydrate,fat (with a header row); with --all-nutrients then the further\n"
     "        nutrients' amounts by key as above (empty where unknown)\n\n"
     "The settings are only read, never written.\n"
     "A missing, unreadable or damaged file is reported on one line, exit status 2.\n",
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<AnalyzeOptions>();
         app.add_option("DAY.qd", o->file, "the diet file")->required();
         auto* json = app.add_flag("--json", o->json, "print one JSON object");
         auto* csv = app.add_flag("--csv", o->csv, "print one CSV row per entry")->excludes(json);
         app.add_flag("--all-nutrients", o->allNutrients, "add the further nutrients' columns to --csv")
             ->needs(csv);
         app.add_option("--settings", o->settings,
                        "the settings to read goals from (default: the user's ZEL.INI)")
             ->type_name("FILE");
         return [o] { return Analyze(*o); };
     }}};

} // namespace
} // namespace zel::cli
