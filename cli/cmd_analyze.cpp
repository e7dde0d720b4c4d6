// zel-cli analyze: the entries, meal totals and day total of a diet file.
#include "cli/CliCommand.h"
#include "cli/Json.h"

#include "core/analysis/Requirements.h"
#include "core/common/Settings.h"
#include "core/diet/DietFile.h"
#include "core/exports/DayReport.h"
#include "core/nutrients/ReferenceIntakes.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string_view>

namespace zel::cli {
namespace {

// Amount and servings come in as text so that the total rows can leave both columns blank by
// passing "". The field widths match the heading line in PrintTable; change them together.
std::string Row(const char* amount, const std::string& servings, const CNutrientVector& v,
                const std::string& text) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "  %7s %8s %7d %7d %8d %6d %6d  ", amount, servings.c_str(), v[kWeight],
                  v[kEnergy], v[kProtein], v[kCarbohydrate], v[kFat]);
    // The food text is appended outside the buffer, so a long name is not cut at the buffer's
    // size.
    return buf + text + "\n";
}

void PrintTable(std::ostream& out, const CDayReport& report) {
    out << report.file << "\n";
    for (const CMealReport& meal : report.meals) {
        out << "\n" << meal.name << "\n";
        // A meal without entries gets neither the column heading nor a total row.
        if (meal.entries.empty()) {
            out << "  (no entries)\n";
            continue;
        }
        out << "   Amount Servings  Weight  Energy  Protein  Carbs    Fat  Food\n";
        for (const CEntryReport& e : meal.entries) {
            // An empty servings text is shown as NA, which keeps the column from looking like that
            // of a total row.
            std::string servings = FormatServings(e.servings, false);
            out << Row(std::to_string(e.food.amount).c_str(), servings.empty() ? "NA" : servings, e.nutrients,
                       e.text);
        }
        out << Row("", "", meal.total, "Meal total");
    }
    out << "\nDAY\n" << Row("", "", report.total, "Day total");
    out << "(weight, protein, carbohydrate and fat in g; energy in kcal)\n";
}

// The initial values are the defaults: an option that is not given leaves its field alone.
// DefaultSettingsPath() is called when the object is made, which is while the options are being
// declared, before parsing.
struct AnalyzeOptions {
    bool json = false;
    bool csv = false;
    bool allNutrients = false;
    std::filesystem::path settings = DefaultSettingsPath();
    std::string file;
};

// The personal food file has to be in place before the day is loaded and analysed, since the food
// lookups use it. Nothing is caught here: an exception, such as the one for an unreadable
// userfood.txt, passes to the caller, and because the report is complete before the first output,
// no half-printed table precedes it.
int Analyze(const AnalyzeOptions& o) {
    UseDataFolderPersonalFoods();
    // The settings are only read: the command line never asks and never writes them.
    const CSettingsStore settings{o.settings};
    CDayReport report =
        AnalyzeDay(o.file, LoadDietFile(o.file), ReadGoals(settings), ReadLifeStage(settings));
    // The parser refuses --json together with --csv, so the order of these tests decides nothing.
    // allNutrients matters to the CSV form alone; the JSON form takes only the report.
    if (o.json)
        PrintJson(DayReportJson(report));
    else if (o.csv)
        WriteDayCsv(std::cout, report, o.allNutrients);
    else
        PrintTable(std::cout, report);
    return kExitOk;
}

// Constructing this object puts the command into the registry. The empty group makes it a command
// of its own, typed as "zel-cli analyze".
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
         // CLI11 keeps references to the fields of this object and fills them while parsing, after
         // this function has returned. The returned action shares ownership, so it must be kept
         // until parsing is over and the command has run. A shared_ptr is used because a
         // std::function needs a callable that can be copied, which a captured unique_ptr would
         // prevent.
         auto o = std::make_shared<AnalyzeOptions>();
         app.add_option("DAY.qd", o->file, "the diet file")->required();
         auto* json = app.add_flag("--json", o->json, "print one JSON object");
         // excludes() makes the two output forms a usage fault when both are given, and needs()
         // below does the same for --all-nutrients without --csv.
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
