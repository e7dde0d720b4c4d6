// zel-cli summary: many days at once, from diet files or from a range of the diary's dated days.
#include "cli/CliCommand.h"
#include "cli/DesktopExport.h"
#include "cli/Json.h"

#include "core/analysis/Analysis.h"
#include "core/analysis/Requirements.h"
#include "core/common/DataFolder.h"
#include "core/common/Settings.h"
#include "core/common/Text.h"
#include "core/diary/DiarySummary.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

namespace zel::cli {
namespace {

// An average number of servings as a person reads it: two decimals at most, no trailing zeros
// (the JSON keeps the full value).
std::string ServingsText(double servings) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", servings);
    std::string shown = text;
    // The format always writes a decimal point, so stripping stops there at the latest and cannot
    // eat zeros of the whole part: "10.00" becomes "10." and then "10", while "2.50" becomes
    // "2.5".
    while (shown.back() == '0')
        shown.pop_back();
    if (shown.back() == '.')
        shown.pop_back();
    // A tiny negative value such as -0.001 is formatted as "-0.00" and stripped to "-0"; it is
    // shown as a plain zero.
    return shown == "-0" ? "0" : shown;
}

// Indexed by the nutrient constants, so the order must match them. Weight comes first and stands
// outside the kEnergy to kFat loops, which cover the four nutrients that have a percent of goal.
// The names are also keys in the JSON output.
const char* kNutrientNames[NUTRIENT_COUNT] = {"weight", "energy", "protein", "carbohydrate", "fat"};
// Indexed by pyramid group. These names are column headings in the CSV and labels in the table,
// and their order is the one the help gives for the servings array.
const char* kGroupNames[PYRAMID_GROUP_COUNT] = {"fats_sweets", "milk", "meat", "vegetable", "fruit", "bread"};

// The words are part of the JSON and CSV formats, so changing one changes what scripts read. The
// switch has no default, which lets a compiler warn when a state is added without a word.
const char* StateName(DiaryDayState s) {
    switch (s) {
    case DiaryDayState::kFood:
        return "food";
    case DiaryDayState::kEmpty:
        return "empty";
    case DiaryDayState::kMissing:
        return "missing";
    case DiaryDayState::kDamaged:
        return "damaged";
    }
    return "";
}

// An empty day counts as having figures because its zeros are real. Missing and damaged days have
// none, and the output forms show null, blank fields or the state instead of zeros.
bool HasFigures(const CDiaryDay& d) {
    return d.state == DiaryDayState::kFood || d.state == DiaryDayState::kEmpty;
}

// One requirement that differs from the default vector is enough. A single nutrient may therefore
// still lack a goal when this returns true, which is why the callers also handle an absent
// percent.
bool HasGoals(const CAnalysisGoals& goals) {
    return goals.RequirementVector != CNutrientVector{};
}

Json NutrientArray(const CNutrientVector& v) {
    Json a = Json::array();
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        a.push_back(v[i]);
    return a;
}

Json ServingArray(const CServingVector& v) {
    Json a = Json::array();
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        a.push_back(FloatNumber(v[g]));
    return a;
}

// Percent and colour of energy, protein, carbohydrate and fat; null without goals.
Json GoalJson(const CNutrientVector& total, const CAnalysisGoals& goals) {
    if (!HasGoals(goals))
        return nullptr;
    Json j = Json::object();
    j["percent"] = Json::array();
    j["colour"] = Json::array();
    for (int i = kEnergy; i <= kFat; ++i) {
        // The percent may be absent for one nutrient although goals exist. A null is pushed then,
        // so that the percent and colour arrays both keep four entries and the same index means
        // the same nutrient.
        auto p = PercentOfGoal(goals, total[i], i);
        j["percent"].push_back(p ? Json(*p) : Json(nullptr));
        j["colour"].push_back(GoalClassName(GoalColour(goals, total[i], i)));
    }
    return j;
}

// Every day gets the same keys whatever its state, with null where there are no figures, so a
// reader can tell an unknown day from one with nothing eaten. Only "error" is optional, and it
// appears on damaged days.
Json DayJson(const CDiaryDay& d, const CAnalysisGoals& goals) {
    Json j = Json::object();
    j["day"] = JsonText(d.name);
    j["state"] = StateName(d.state);
    const bool figures = HasFigures(d);
    j["total"] = figures ? NutrientArray(d.total) : Json(nullptr);
    j["goals"] = figures ? GoalJson(d.total, goals) : Json(nullptr);
    j["servings"] = figures ? ServingArray(d.servings) : Json(nullptr);
    if (d.state == DiaryDayState::kDamaged)
        j["error"] = JsonText(d.error);
    return j;
}

// The extremes are stored as positions in the list of days; this turns one into the name of the
// day, or into null when no day qualifies.
Json ExtremeDay(const CDiarySummary& s, const std::optional<std::size_t>& index) {
    return index ? JsonText(s.days[*index].name) : Json(nullptr);
}

Json SummaryJson(const CDiarySummary& s) {
    Json j = Json::object();
    j["days"] = Json::array();
    for (const CDiaryDay& d : s.days)
        j["days"].push_back(DayJson(d, s.goals));
    Json avg = Json::object();
    avg["food_days"] = s.foodDays;
    // Without a day with food an average would be a meaningless zero, so the three averaged values
    // become null while food_days still says 0.
    const bool any = s.foodDays > 0;
    avg["total"] = any ? NutrientArray(s.average) : Json(nullptr);
    avg["goals"] = any ? GoalJson(s.average, s.goals) : Json(nullptr);
    avg["servings"] = any ? ServingArray(s.averageServings) : Json(nullptr);
    j["average"] = avg;
    Json ex = Json::object();
    // Covers all five nutrients including weight, whereas the table lists extremes from energy
    // onwards.
    for (int n = 0; n < NUTRIENT_COUNT; ++n) {
        const CDiaryExtremes& e = s.extremes[static_cast<std::size_t>(n)];
        ex[kNutrientNames[n]] = {{"highest", ExtremeDay(s, e.highest)},
                                 {"lowest", ExtremeDay(s, e.lowest)},
                                 {"best", ExtremeDay(s, e.best)},
                                 {"worst", ExtremeDay(s, e.worst)}};
    }
    j["extremes"] = ex;
    return j;
}

// Returns an empty text when there is no percent. The CSV writes that as a blank field and the
// table replaces it with NA.
std::string PercentText(const CAnalysisGoals& goals, std::int32_t total, int nutrient) {
    auto p = PercentOfGoal(goals, total, nutrient);
    return p ? std::to_string(*p) : std::string();
}

// Writes one line of 17 fields: name, state, five totals, four percents and six servings. Values
// that are not known are left blank but their commas are kept, so that each later column stays
// under its heading.
void CsvRow(std::ostream& out, const std::string& name, const char* state, bool figures,
            const CNutrientVector& total, const CServingVector& servings, const CAnalysisGoals& goals) {
    out << CsvField(name) << ',' << state;
    for (int n = 0; n < NUTRIENT_COUNT; ++n)
        out << ',' << (figures ? std::to_string(total[n]) : std::string());
    for (int n = kEnergy; n <= kFat; ++n)
        out << ',' << (figures ? PercentText(goals, total[n], n) : std::string());
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g) {
        out << ',';
        // The comma is already written, so only the value is conditional. It goes out as a JSON
        // number and is not cut to two decimals as ServingsText does for the table.
        if (figures)
            out << FloatNumber(servings[g]).dump();
    }
    out << "\n";
}

void PrintCsv(std::ostream& out, const CDiarySummary& s) {
    // The heading is typed out by hand in the order in which CsvRow writes its fields; a change to
    // one needs the same change in the other.
    out << "day,state,weight,energy,protein,carbohydrate,fat,energy_percent,protein_percent,"
           "carbohydrate_percent,fat_percent";
    for (const char* g : kGroupNames)
        out << ',' << g;
    out << "\n";
    for (const CDiaryDay& d : s.days)
        CsvRow(out, d.name, StateName(d.state), HasFigures(d), d.total, d.servings, s.goals);
    // The word "average" also fills the state column. No day has that state, so the last row can
    // be recognised even if a diet file is called "average".
    CsvRow(out, "average", "average", s.foodDays > 0, s.average, s.averageServings, s.goals);
}

std::string TableRow(const std::string& name, const CNutrientVector& v, const CAnalysisGoals& goals) {
    char buf[160];
    // The widths match the heading in PrintTable. Weight is printed last although it is the first
    // entry of the vector. The name width is a minimum: a date of 10 characters is padded to 12,
    // and a longer file name shifts its row.
    std::snprintf(buf, sizeof buf, "%-12s %7d %8d %6d %6d %7d", name.c_str(), v[kEnergy], v[kProtein],
                  v[kCarbohydrate], v[kFat], v[kWeight]);
    std::string row = buf;
    // The same test decides in PrintTable whether the percent headings are written, so headings
    // and columns appear together.
    if (HasGoals(goals)) {
        for (int n = kEnergy; n <= kFat; ++n) {
            std::string p = PercentText(goals, v[n], n);
            std::snprintf(buf, sizeof buf, " %5s%%", p.empty() ? "NA" : p.c_str());
            row += buf;
        }
    }
    return row + "\n";
}

void PrintTable(std::ostream& out, const CDiarySummary& s) {
    out << "Day           Energy  Protein  Carbs    Fat  Weight";
    if (HasGoals(s.goals))
        out << "  Energy Protein Carbs  Fat (% of goal)";
    out << "\n";
    for (const CDiaryDay& d : s.days) {
        if (HasFigures(d))
            out << TableRow(d.name, d.total, s.goals);
        else
            out << d.name << "  (" << StateName(d.state) << ")\n";
    }
    out << "\nAverage over " << s.foodDays << (s.foodDays == 1 ? " day" : " days") << " with food\n";
    // The lines below dereference the highest and lowest day without a test, which relies on at
    // least one day with food. This return has to stay ahead of them.
    if (s.foodDays == 0)
        return;
    out << TableRow("average", s.average, s.goals);
    out << "Servings:";
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        out << ' ' << kGroupNames[g] << ' ' << ServingsText(s.averageServings[g]);
    out << "\n\n";
    for (int n = kEnergy; n <= kFat; ++n) {
        const CDiaryExtremes& e = s.extremes[static_cast<std::size_t>(n)];
        out << kNutrientNames[n] << ": highest " << s.days[*e.highest].name << ", lowest "
            << s.days[*e.lowest].name;
        // Best and worst depend on a goal and may be absent. Only best is tested, so the summary
        // has to set both or neither.
        if (e.best)
            out << ", best " << s.days[*e.best].name << ", worst " << s.days[*e.worst].name;
        out << "\n";
    }
    out << "(weight, protein, carbohydrate and fat in g; energy in kcal)\n";
}

// Holds the options for all three text forms and the PDF. Several fields are valid only in certain
// combinations; Summary and ChooseDiaryRange check those before any day is read.
struct SummaryOptions {
    bool json = false;
    bool csv = false;
    std::filesystem::path settings = DefaultSettingsPath();
    std::vector<std::string> files;
    // Kept because --diary may stand without a folder. The diary string is then empty, just as
    // when the option is absent, and only the option's count tells the two apart.
    CLI::Option* diaryOption = nullptr;
    std::string diary;
    std::string from;
    std::string to;
    std::string range;
    std::string output;
    bool withFoods = false;
    // The settings path always holds a value because of its default, so a separate flag records
    // whether the user named one.
    bool settingsGiven = false;
};

// A folder that could be opened and the dates to take from it, as ChooseDiaryRange has checked
// them.
struct DiaryChoice {
    std::filesystem::path folder;
    CDiaryRange range;
};

// Serves both the text forms and the PDF, so the two accept the same dates and report the same
// errors. A wrong combination of options or an unknown range name is a UsageError; a bad date or
// folder is a runtime_error.
DiaryChoice ChooseDiaryRange(const SummaryOptions& o) {
    const bool dates = !o.from.empty() || !o.to.empty();
    // The comparison catches two mistakes at once. With dates and a range both sides are true,
    // with neither both are false, and in either case the two are equal and the call is refused.
    if (dates == !o.range.empty())
        throw UsageError{"--diary wants either --from and --to or --range"};
    CDiaryRange range{};
    if (!o.range.empty()) {
        auto kind = ParseDiaryRangeKind(o.range);
        if (!kind)
            throw UsageError{"--range: unknown range '" + o.range + "'"};
        range = DiaryRangeOf(*kind, LocalToday());
    } else {
        // At least one date is known to be present here, so this refuses a call with just one of
        // the two.
        if (o.from.empty() || o.to.empty())
            throw UsageError{"--diary wants both --from and --to"};
        auto from = ParseDiaryDate(o.from);
        if (!from)
            throw std::runtime_error("--from " + o.from + ": not a date of the form YYYY-MM-DD");
        auto to = ParseDiaryDate(o.to);
        if (!to)
            throw std::runtime_error("--to " + o.to + ": not a date of the form YYYY-MM-DD");
        // Equal dates pass, since both ends are included and the range is then a single day.
        if (*from > *to)
            throw std::runtime_error("--from " + o.from + " is after --to " + o.to);
        range = {*from, *to};
    }
    // A bare --diary takes the folder from the settings, and a named one overrides them.
    const std::filesystem::path folder =
        o.diary.empty() ? ResolveDiaryFolder(CSettingsStore{o.settings}) : std::filesystem::path(o.diary);
    std::error_code ec;
    // Opened only to see whether the folder can be read; the iterator is not used further. The
    // error code form does not throw, so the message can name the folder. Unchecked, an unreadable
    // folder could pass for a range of missing days.
    std::filesystem::directory_iterator probe(folder, ec);
    if (ec)
        throw std::runtime_error(folder.string() + ": cannot read the folder (" + ec.message() + ")");
    return {folder, range};
}

// The same days as pages of a Days Report, drawn by the desktop program.
int SummaryPdf(const SummaryOptions& o, bool diary) {
    if (o.json || o.csv)
        throw UsageError{"-o writes a PDF; --json and --csv print text"};
    std::vector<std::string> args = {"-o", o.output};
    if (o.settingsGiven)
        args.push_back(Concat({"--settings=", o.settings.string()}));
    if (o.withFoods)
        args.emplace_back("--with-foods");
    if (diary) {
        // A named range is turned into two dates here, so the desktop program receives fixed days
        // and does not work out "today" a second time.
        const DiaryChoice choice = ChooseDiaryRange(o);
        args.push_back(Concat({"--diary=", choice.folder.string()}));
        args.push_back(Concat({"--from=", FormatDiaryDate(choice.range.from)}));
        args.push_back(Concat({"--to=", FormatDiaryDate(choice.range.to)}));
    } else {
        // Ends the options, so a file name that starts with a dash is still read as a file.
        args.emplace_back("--");
        args.insert(args.end(), o.files.begin(), o.files.end());
    }
    return RunDesktopExport(args, o.output);
}

int Summary(const SummaryOptions& o) {
    const bool diary = o.diaryOption->count() > 0;
    // True on both sides when files and --diary are given together, false on both when neither is
    // given; either way the call is refused.
    if (diary == !o.files.empty())
        throw UsageError{"give either diet files or --diary"};
    if (!diary && (!o.from.empty() || !o.to.empty() || !o.range.empty()))
        throw UsageError{"--from, --to and --range go with --diary"};
    // The checks above hold for both kinds of output. The PDF path leaves here, before any day is
    // read, and passes --with-foods on; past this point that option has no meaning and is refused.
    if (!o.output.empty())
        return SummaryPdf(o, diary);
    if (o.withFoods)
        throw UsageError{"--with-foods goes with -o"};
    std::vector<CDiarySource> sources;
    if (diary) {
        const DiaryChoice choice = ChooseDiaryRange(o);
        sources = DiarySources(choice.folder, choice.range);
    } else
        for (const std::string& f : o.files)
            sources.push_back({f, std::nullopt});
    // Has to precede the summary, which reads the days and may meet personal foods in them.
    UseDataFolderPersonalFoods();
    // The settings are only read: the command line never asks and never writes them.
    const CSettingsStore settings{o.settings};
    const CDiarySummary s = SummariseDays(sources, ReadGoals(settings));
    if (o.json)
        PrintJson(SummaryJson(s));
    else if (o.csv)
        PrintCsv(std::cout, s);
    else
        PrintTable(std::cout, s);
    // Flushed before failures are reported on standard error, so that the summary comes first when
    // both streams go to the same place.
    std::cout.flush();
    int status = kExitOk;
    // Runs through all days so that each damaged one is named, not just the first. Missing days
    // are an ordinary result and leave the status at success.
    for (const CDiaryDay& d : s.days)
        if (d.state == DiaryDayState::kDamaged)
            status = FileFailure(d.error);
    return status;
}

const CCliRegistration kSummary{
    {"", "summary", "a summary over many days: per day, averaged, best and worst",
     "Summarises the diet files FILE... or the diary's dated days YYYY-MM-DD.qd from --from to\n"
     "--to (both included) or over a --range: this-week and last-week (Monday to Sunday),\n"
     "this-month, last-7-days, last-14-days, last-30-days (ending today). The diary folder is\n"
     "DIR, by default the one chosen in the desktop program (Options > Diary Folder, stored in\n"
     "the settings as [Diary] DiaryFolder=), else $XDG_DATA_HOME/velmora/diary\n"
     "(~/.local/share/velmora/diary).\n"
     "Each day shows its energy, protein, carbohydrate, fat and weight, the percent of goals\n"
     "from the settings as zel-cli analyze does, and its food pyramid servings. A date without\n"
     "a file is missing, never zero. The averages count only the days that have food; highest\n"
     "and lowest are the days of the largest and smallest total, best and worst the days\n"
     "nearest to and farthest from the goal (none without goals).\n\n"
     "--json  {\"days\": [{\"day\", \"state\": \"food\", \"empty\", \"missing\" or \"damaged\",\n"
     "        \"total\": [5] or null, \"goals\": {\"percent\": [4], \"colour\": [4]} or null,\n"
     "        \"servings\": [6] or null, \"error\" (damaged days only)}], \"average\":\n"
     "        {\"food_days\", \"total\", \"goals\", \"servings\"}, \"extremes\": {\"weight\", \"energy\",\n"
     "        \"protein\", \"carbohydrate\", \"fat\": {\"highest\", \"lowest\", \"best\", \"worst\"}}}\n"
     "        total: [weight g, energy kcal, protein g, carbohydrate g, fat g]; servings:\n"
     "        [fats and sweets, milk, meat, vegetable, fruit, bread].\n"
     "--csv   one row per day and a last row \"average\" (with a header row)\n"
     "-o OUT.pdf  the printed Days Report of the same days instead (the day table, the chart,\n"
     "        the servings, the best and worst days, the further nutrients; with --with-foods\n"
     "        each day's foods), drawn by the desktop program 'zel --export-pdf', found beside\n"
     "        zel-cli, in the same build tree or on the PATH; status 2 when there is none\n\n"
     "A damaged day is named on standard error, the others still summarised, exit status 2.\n"
     "A bad date, --from after --to or an unreadable folder: one line, exit status 2.\n",
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<SummaryOptions>();
         app.add_option("FILE", o->files, "diet files to summarise");
         // Zero or one value lets --diary stand alone. A file name directly after it is taken as
         // the folder, so "--diary a.qd" does not summarise a.qd.
         o->diaryOption = app.add_option("--diary", o->diary, "summarise dated days of the diary folder DIR")
                              ->expected(0, 1)
                              ->type_name("[DIR]");
         app.add_option("--from", o->from, "the first date")->type_name("DATE");
         app.add_option("--to", o->to, "the last date")->type_name("DATE");
         app.add_option("--range", o->range, "a named range instead of --from and --to")->type_name("NAME");
         auto* json = app.add_flag("--json", o->json, "print one JSON object");
         app.add_flag("--csv", o->csv, "print one CSV row per day")->excludes(json);
         auto* settings = app.add_option("--settings", o->settings,
                                         "the settings to read goals from (default: the user's ZEL.INI)")
                              ->type_name("FILE");
         app.add_option("-o", o->output, "write the printed Days Report to a PDF")->type_name("OUT.pdf");
         app.add_flag("--with-foods", o->withFoods, "with -o: list each day's foods as well");
         // The count is read inside the action because it is known only after parsing. The
         // captured option pointer belongs to the CLI11 app, which therefore has to outlive the
         // action, as it must for diaryOption.
         return [o, settings] {
             o->settingsGiven = settings->count() > 0;
             return Summary(*o);
         };
     }}};

} // namespace
} // namespace zel::cli
