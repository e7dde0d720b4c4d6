#pragma once
// A day as zel-cli analyze shows it, computed once: every entry with its servings and nutrients,
// each meal's total and the day's, and its JSON and CSV forms (the backup keeps the same forms
// beside each day it saves).
#include "core/analysis/AnalysisGoals.h"
#include "core/diet/Day.h"
#include "core/exports/Json.h"
#include "core/exports/MoreNutrients.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zel {

struct CEntryReport {
    CFood food;
    std::string text; // "id;Name [unit]"
    double servings = 0;
    CNutrientVector nutrients;
    CNutrientTotals more;
};

struct CMealReport {
    int index = 0;
    std::string name;
    std::vector<CEntryReport> entries;
    CNutrientVector total;
    CNutrientTotals more;
};

struct CDayReport {
    std::string file;
    std::array<CMealReport, MEAL_COUNT> meals;
    CNutrientVector total;
    CAnalysisGoals goals; // as stored; no goals while the caloric-need inputs are missing
    CNutrientTotals more;
    CNutrientReferences references;
};

// The report of a day read from `file`, measured against the goals and life stage of the settings.
CDayReport AnalyzeDay(std::string file, const CDay& day, const CAnalysisGoals& goals,
                      std::optional<LifeStage> stage);

// {"file", "meals": [...], "day": {...}} as zel-cli analyze --json documents it.
Json DayReportJson(const CDayReport& report);

// One row per entry: meal,id,name,unit,amount,servings,weight,energy,protein,carbohydrate,fat
// (with a header row); with allNutrients then the further nutrients' amounts by key.
void WriteDayCsv(std::ostream& out, const CDayReport& report, bool allNutrients);

// The name and unit of a food text "id;Name [unit]".
std::pair<std::string, std::string> SplitFoodText(std::string_view text);

// Empty when the food has no serving weight to count by. CSV keeps full precision (precise), the
// table two places.
std::string FormatServings(double servings, bool precise);

} // namespace zel
