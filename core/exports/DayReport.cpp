/*
 * Computes a day once into a CDayReport and renders that report as JSON or CSV. AnalyzeDay fills
 * the entries and totals of the meals, then the day's totals, and last the references, which
 * depend on the day's energy. The writers take the finished report and add up nothing themselves.
 * Where a value cannot be given, such as a percentage without a goal, JSON gets null and CSV an
 * empty field.
 */
#include "core/exports/DayReport.h"

#include "core/analysis/Analysis.h"
#include "core/common/StringTable.h"
#include "core/fooddb/FoodLookup.h"

#include <cmath>
#include <cstdio>

namespace zel {

namespace {

Json NutrientArray(const CNutrientVector& v) {
    Json a = Json::array();
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        a.push_back(v[i]);
    return a;
}

Json EntryJson(const CEntryReport& e, const CNutrientReferences& refs) {
    Json j = Json::object();
    j["id"] = e.food.foodId;
    j["text"] = JsonText(e.text);
    j["amount"] = e.food.amount;
    // A serving weight of zero makes the count infinite or NaN, which JSON cannot express;
    // RatioNumber turns it into null.
    j["servings"] = RatioNumber(e.servings);
    j["nutrients"] = NutrientArray(e.nutrients);
    j["more_nutrients"] = MoreNutrientsJson(e.more, refs, false);
    return j;
}

// The energy shares [protein, carbohydrate, fat] of a total and its fat warning.
void PutShares(Json& j, const CNutrientVector& v, const CAnalysisGoals& goals) {
    // Three plain numbers in braces become a JSON array, so the order here is the order readers
    // rely on.
    j["shares"] = {ProteinCaloriePercent(v), CarbohydrateCaloriePercent(v), FatCaloriePercent(v)};
    j["fat_warning"] = IsFatWarning(v, goals.FatWarningPercent);
}

// The day's goal column: null without goals.
Json GoalsJson(const CNutrientVector& day, const CAnalysisGoals& goals) {
    // A requirement vector equal to a default-built one counts as "no goals", so the whole object
    // becomes null instead of percentages of nothing.
    if (goals.RequirementVector == CNutrientVector{})
        return nullptr;
    Json j = Json::object();
    j["reference"] = goals.UsePersonalPreference ? "Personal" : "RDA";
    j["requirement"] = NutrientArray(goals.RequirementVector);
    j["percent"] = Json::array();
    j["colour"] = Json::array();
    // These two arrays run from kEnergy to kFat and leave out the weight, whereas "requirement"
    // starts at index 0 with the weight. The same nutrient therefore sits at different positions
    // in them.
    for (int i = kEnergy; i <= kFat; ++i) {
        auto p = PercentOfGoal(goals, day[i], i);
        j["percent"].push_back(p ? Json(*p) : Json(nullptr));
    }
    for (int i = kEnergy; i <= kFat; ++i)
        j["colour"].push_back(GoalClassName(GoalColour(goals, day[i], i)));
    return j;
}

// One element of "meals". Further per-meal values belong here, after "total".
Json MealJson(const CMealReport& meal, const CDayReport& report) {
    Json j = Json::object();
    j["name"] = JsonText(meal.name);
    j["entries"] = Json::array();
    for (const CEntryReport& e : meal.entries)
        j["entries"].push_back(EntryJson(e, report.references));
    j["total"] = NutrientArray(meal.total);
    PutShares(j, meal.total, report.goals);
    // The references are those of the whole day, so a meal's percentage is its share of the day's
    // intake target and not a target for the meal.
    j["more_nutrients"] = MoreNutrientsJson(meal.more, report.references, false);
    return j;
}

// The "day" object. Further per-day values belong here, after "total".
Json DayJson(const CDayReport& report) {
    Json j = Json::object();
    j["total"] = NutrientArray(report.total);
    PutShares(j, report.total, report.goals);
    j["goals"] = GoalsJson(report.total, report.goals);
    j["more_nutrients"] = MoreNutrientsJson(report.more, report.references, true);
    return j;
}

} // namespace

CDayReport AnalyzeDay(std::string file, const CDay& day, const CAnalysisGoals& goals,
                      std::optional<LifeStage> stage) {
    CDayReport report;
    report.file = std::move(file);
    report.goals = goals;
    for (int m = 0; m < MEAL_COUNT; ++m) {
        CMealReport& meal = report.meals[static_cast<std::size_t>(m)];
        meal.index = m;
        // The meal names must have consecutive string ids in meal order, starting at
        // IDS_MEAL_NAME_BASE.
        meal.name = LoadString(IDS_MEAL_NAME_BASE + static_cast<unsigned>(m));
        for (const CFood& food : day.Meal(m)) {
            // A fresh total per entry, so it covers this food alone; the meal's own total is
            // computed separately below.
            CNutrientTotals more;
            more.Add(food);
            // Filled by position: the order must follow the members of CEntryReport, or values
            // land in the wrong field.
            meal.entries.push_back(
                {food, GetFoodName(food.foodId), GetFoodServingCount(food), GetFoodNutrients(food), more});
        }
        meal.total = GetMealNutrients(day.Meal(m));
        meal.more = GetMealNutrientTotals(day.Meal(m));
    }
    report.total = GetDayNutrients(day);
    report.more = GetDayNutrientTotals(day);
    // Has to come after report.total is set, because the day's energy is part of what the
    // references are computed from.
    report.references = {stage, static_cast<double>(report.total[kEnergy])};
    return report;
}

// Cuts at the first semicolon and at the last " [", so a name may hold brackets of its own.
// "12;Milk [1 cup]" becomes "Milk [1 cup]" and then "Milk" and "1 cup". Without a closing bracket
// at the very end the whole rest is the name and the unit is empty. A text without its id must not
// hold a semicolon, or its start is lost.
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

// One third gives "0.333333333" when precise and "0.33" otherwise; infinity and NaN give an empty
// text.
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

Json DayReportJson(const CDayReport& report) {
    Json j = Json::object();
    j["file"] = JsonText(report.file);
    j["meals"] = Json::array();
    for (const CMealReport& meal : report.meals)
        j["meals"].push_back(MealJson(meal, report));
    j["day"] = DayJson(report);
    return j;
}

void WriteDayCsv(std::ostream& out, const CDayReport& report, bool allNutrients) {
    out << "meal,id,name,unit,amount,servings,weight,energy,protein,carbohydrate,fat";
    if (allNutrients)
        PutMoreNutrientsCsvHeader(out);
    out << "\n";
    for (const CMealReport& meal : report.meals) {
        for (const CEntryReport& e : meal.entries) {
            // The text is split into two columns and its id prefix dropped, as the id has a column
            // of its own.
            auto [name, unit] = SplitFoodText(e.text);
            out << CsvField(meal.name) << ',' << e.food.foodId << ',' << CsvField(name) << ','
                << CsvField(unit) << ',' << e.food.amount << ',' << FormatServings(e.servings, true);
            for (int i = 0; i < NUTRIENT_COUNT; ++i)
                out << ',' << e.nutrients[i];
            // Must be asked under the same flag as the header above, or the rows and the header
            // differ in length.
            if (allNutrients)
                PutMoreNutrientsCsvValues(out, e.food);
            out << "\n";
        }
    }
}

} // namespace zel
