// zel-cli analyze: the entries, meal totals and day total of a diet file.
#include "cli/CliCommand.h"
#include "cli/Json.h"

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
#include <string_view>

namespace zel::cli {
namespace {

// What every output form shows, computed once from the day.
struct EntryReport {
    CFood food;
    std::string text; // "id;Name [unit]"
    // Not finite when the food has no serving weight; JSON then shows null, CSV an empty field and
    // the table NA.
    double servings = 0;
    CNutrientVector nutrients;
};

struct MealReport {
    int index = 0;
    std::string name;
    std::vector<EntryReport> entries;
    CNutrientVector total;
};

struct DayReport {
    std::string file;
    std::array<MealReport, MEAL_COUNT> meals;
    CNutrientVector total;
    CAnalysisGoals goals; // as stored; no goals while the caloric-need inputs are missing
};

// Gathers what the three output forms need, so the writers do no lookups of food data. The totals
// come from the nutrient functions applied to the meal and the day, not from adding up the entry
// rows.
DayReport AnalyzeDay(std::string file, const CDay& day, const CAnalysisGoals& goals) {
    DayReport report;
    report.file = std::move(file);
    report.goals = goals;
    for (int m = 0; m < MEAL_COUNT; ++m) {
        MealReport& meal = report.meals[static_cast<std::size_t>(m)];
        meal.index = m;
        meal.name = LoadString(IDS_MEAL_NAME_BASE + static_cast<unsigned>(m));
        // The braces fill EntryReport in its declaration order, so a field added or moved there
        // has to be matched here.
        for (const CFood& food : day.Meal(m))
            meal.entries.push_back(
                {food, GetFoodName(food.foodId), GetFoodServingCount(food), GetFoodNutrients(food)});
        meal.total = GetMealNutrients(day.Meal(m));
    }
    report.total = GetDayNutrients(day);
    return report;
}

// The name and unit of a food text "id;Name [unit]".
std::pair<std::string, std::string> SplitFoodText(std::string_view text) {
    // For "12;Milk [1 cup]" the prefix up to the semicolon goes, leaving "Milk [1 cup]"; a text
    // without a semicolon is kept whole.
    if (std::size_t semicolon = text.find(';'); semicolon != std::string_view::npos)
        text.remove_prefix(semicolon + 1);
    if (!text.empty() && text.back() == ']') {
        // The last " [" is taken, so brackets earlier in the name stay in the name. In "Milk [1
        // cup]" it is at 4 and the size is 12, so the unit has 12 - 4 - 3 = 5 characters, the 3
        // being the space and both brackets.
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

void WriteEntryJson(JsonWriter& w, const EntryReport& e) {
    w.BeginObject();
    w.Key("id").Int(e.food.foodId).Key("text").String(e.text).Key("amount").Int(e.food.amount);
    w.Key("servings").Number(e.servings);
    w.Key("nutrients").IntArray(e.nutrients, NUTRIENT_COUNT);
    w.EndObject();
}

// The energy shares [protein, carbohydrate, fat] of a total and its fat warning.
void WriteSharesJson(JsonWriter& w, const CNutrientVector& v, const CAnalysisGoals& goals) {
    // Writes two keys into an object the caller has already opened; the meal and day writers share
    // it, so both have the same form.
    w.Key("shares").BeginArray();
    w.Int(ProteinCaloriePercent(v)).Int(CarbohydrateCaloriePercent(v)).Int(FatCaloriePercent(v));
    w.EndArray();
    w.Key("fat_warning").Bool(IsFatWarning(v, goals.FatWarningPercent));
}

// The day's goal column: null without goals.
void WriteGoalsJson(JsonWriter& w, const CNutrientVector& day, const CAnalysisGoals& goals) {
    w.Key("goals");
    // A requirement vector equal to a default-constructed one stands for no goals; the key is kept
    // and its value is null.
    if (goals.RequirementVector == CNutrientVector{}) {
        w.Null();
        return;
    }
    w.BeginObject();
    w.Key("reference").String(goals.UsePersonalPreference ? "Personal" : "RDA");
    w.Key("requirement").IntArray(goals.RequirementVector, NUTRIENT_COUNT);
    w.Key("percent").BeginArray();
    // Starts at kEnergy, leaving weight out, so the array has four places. A missing percentage is
    // written as null to keep the later ones in place.
    for (int i = kEnergy; i <= kFat; ++i) {
        if (auto p = PercentOfGoal(goals, day[i], i))
            w.Int(*p);
        else
            w.Null();
    }
    w.EndArray();
    w.Key("colour").BeginArray();
    for (int i = kEnergy; i <= kFat; ++i)
        w.String(GoalClassName(GoalColour(goals, day[i], i)));
    w.EndArray();
    w.EndObject();
}

// One element of "meals". Further per-meal values belong here, after "total".
void WriteMealJson(JsonWriter& w, const MealReport& meal, const CAnalysisGoals& goals) {
    w.BeginObject();
    w.Key("name").String(meal.name);
    w.Key("entries").BeginArray();
    for (const EntryReport& e : meal.entries)
        WriteEntryJson(w, e);
    w.EndArray();
    w.Key("total").IntArray(meal.total, NUTRIENT_COUNT);
    // The goals serve here just for the fat warning limit; goal percentages and colours are
    // written for the day alone.
    WriteSharesJson(w, meal.total, goals);
    w.EndObject();
}

// The "day" object. Further per-day values belong here, after "total".
void WriteDayJson(JsonWriter& w, const DayReport& report) {
    w.BeginObject();
    w.Key("total").IntArray(report.total, NUTRIENT_COUNT);
    WriteSharesJson(w, report.total, report.goals);
    WriteGoalsJson(w, report.total, report.goals);
    w.EndObject();
}

std::string ReportJson(const DayReport& report) {
    JsonWriter w;
    w.BeginObject();
    w.Key("file").String(report.file);
    w.Key("meals").BeginArray();
    for (const MealReport& meal : report.meals)
        WriteMealJson(w, meal, report.goals);
    w.EndArray();
    // Leaves the key without a value; WriteDayJson must follow at once, as its opening brace
    // starts that value.
    w.Key("day");
    WriteDayJson(w, report);
    w.EndObject();
    return w.Text();
}

// Quotes a field when it holds a comma, a quote or a line break, and doubles the quotes inside: 5"
// pipe becomes "5"" pipe". Other fields go out unchanged.
std::string CsvField(std::string_view s) {
    if (s.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(s);
    std::string out = "\"";
    for (char c : s) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

void PrintCsv(std::ostream& out, const DayReport& report) {
    out << "meal,id,name,unit,amount,servings,weight,energy,protein,carbohydrate,fat\n";
    for (const MealReport& meal : report.meals) {
        // A meal without entries gives no row, and totals are left out, so each row after the
        // header is one entry.
        for (const EntryReport& e : meal.entries) {
            auto [name, unit] = SplitFoodText(e.text);
            out << CsvField(meal.name) << ',' << e.food.foodId << ',' << CsvField(name) << ','
                << CsvField(unit) << ',' << e.food.amount << ',' << FormatServings(e.servings, true);
            // Relies on the vector running weight, energy, protein, carbohydrate, fat, the order
            // of the last five header columns.
            for (int i = 0; i < NUTRIENT_COUNT; ++i)
                out << ',' << e.nutrients[i];
            out << "\n";
        }
    }
}

std::string Row(const char* amount, const std::string& servings, const CNutrientVector& v,
                const std::string& text) {
    char buf[160];
    // The widths match the heading line in PrintTable: Amount ends at column 9, Servings at 18,
    // Weight at 26, and the text starts after column 59. Change both together.
    std::snprintf(buf, sizeof buf, "  %7s %8s %7d %7d %8d %6d %6d  ", amount, servings.c_str(), v[kWeight],
                  v[kEnergy], v[kProtein], v[kCarbohydrate], v[kFat]);
    // The text is joined on outside the buffer, so a long food name is not cut at its size.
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
        // Empty amount and servings are still padded to their widths, which puts the totals under
        // the right columns.
        out << Row("", "", meal.total, "Meal total");
    }
    out << "\nDAY\n" << Row("", "", report.total, "Day total");
    out << "(weight, protein, carbohydrate and fat in g; energy in kcal)\n";
}

int Analyze(const std::vector<std::string>& words) {
    ArgParser args(words);
    bool json = args.Flag("--json");
    bool csv = args.Flag("--csv");
    std::string settingsPath;
    if (!args.Option("--settings", settingsPath))
        settingsPath = DefaultSettingsPath().string();
    // Positional() treats a leftover "--x" as a usage error, so it has to come after the flags and
    // options have been taken.
    auto rest = args.Positional();
    if (rest.size() != 1)
        throw UsageError{"analyze needs one diet file"};
    if (json && csv)
        throw UsageError{"choose one of --json and --csv"};
    // Comes before the report is built, because names and nutrients of personal foods are looked
    // up there.
    UseWorkingDirectoryPersonalFoods();
    // The settings are only read: the command line never asks and never writes them.
    const CSettingsStore settings{settingsPath};
    // The whole report is computed before any of it is printed, so an exception from loading
    // leaves no half-written output.
    DayReport report = AnalyzeDay(rest[0], LoadDietFile(rest[0]), ReadGoals(settings));
    if (json)
        std::cout << ReportJson(report) << "\n";
    else if (csv)
        PrintCsv(std::cout, report);
    else
        PrintTable(std::cout, report);
    return kExitOk;
}

// Constructed during static initialisation, so the command is known before main() dispatches. The
// braces follow CliCommand: name, synopsis, help, run. The help spells out the JSON and CSV forms,
// so it changes along with the writers above.
const CliRegistration kAnalyze{
    {"analyze", "entries, meal totals and the day total of a diet file",
     "usage: zel-cli analyze DAY.qd [--json | --csv] [--settings FILE]\n\n"
     "Reads the diet file DAY.qd (personal foods from ./userfood.txt) and shows every entry\n"
     "with its amount, servings and nutrients, each meal's total and the day's total.\n"
     "Nutrients are [weight g, energy kcal, protein g, carbohydrate g, fat g].\n\n"
     "--json  {\"file\", \"meals\": [6 x {\"name\", \"entries\": [{\"id\", \"text\", \"amount\",\n"
     "        \"servings\", \"nutrients\": [5]}], \"total\": [5], \"shares\": [3],\n"
     "        \"fat_warning\"}], \"day\": {\"total\": [5], \"shares\": [3], \"fat_warning\", \"goals\"}}\n"
     "        shares: percent of the energy from [protein, carbohydrate, fat]; fat_warning: the\n"
     "        fat share reaches \"Fat Warning Percent\". goals: null while the settings hold no\n"
     "        caloric-need age or ideal weight, else {\"reference\": \"RDA\" or \"Personal\",\n"
     "        \"requirement\": [5], \"percent\": [4 x number or null], \"colour\": [4 x\n"
     "        \"yellow\", \"green\", \"magenta\" or \"red\"]} for energy, protein, carbohydrate\n"
     "        and fat; without stored preferences the ranges are 1 to 9999.\n"
     "--csv   one row per entry: meal,id,name,unit,amount,servings,weight,energy,protein,\n"
     "        carbohydrate,fat (with a header row)\n"
     "--settings FILE  the settings to read goals from (default: the user's ZEL.INI);\n"
     "        they are only read, never written\n\n"
     "A missing, unreadable or damaged file is reported on one line, exit status 2.\n",
     Analyze}};

} // namespace
} // namespace zel::cli
