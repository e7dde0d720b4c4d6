/*
 * Holds the nutrient table for a day, one meal or one entry, and makes the texts its cells show.
 * Each setter stores its input and runs Recompute, which rebuilds every row from the scoped day
 * and ends with ApplySort, so rows never lag behind the day, scope or life stage. The chosen sort
 * survives a rebuild. Cell texts are formatted on request from the rows, while the list of food
 * sources is worked out afresh from the scoped day.
 */
#include "core/nutrients/MoreNutrientsModel.h"

#include "core/analysis/Analysis.h"
#include "core/common/StringTable.h"
#include "core/common/Text.h"
#include "core/fooddb/FoodLookup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace zel {

namespace {

std::string Fixed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

std::string PercentText(double percent) {
    return Concat({Fixed(percent, 0), " %"});
}

// A reference value as the tables print it: "3400", "2.4", "0.9", "0.015".
std::string ReferenceValueText(double value) {
    // From 100 up the value is printed whole, because %.3g would turn 3400 into "3.4e+03". Below
    // that it keeps three significant digits and drops trailing zeros.
    if (value >= 100)
        return Fixed(value, 0);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3g", value);
    return buf;
}

std::string UpperKindText(std::string_view kind) {
    if (kind == "ENERGY_SHARE_MAX")
        return "energy ceiling";
    if (kind == "LIMIT")
        return "limit";
    return std::string(kind);
}

// Joins target and upper value, either of which may be missing. An upper value of 45 of kind
// "LIMIT" with no target gives "max 45 limit"; with neither the text is empty.
std::string ReferenceText(const CReferenceIntake& r) {
    std::string text;
    if (r.target)
        text = r.targetIsCeiling ? Concat({"under ", ReferenceValueText(*r.target), " ", r.targetKind})
                                 : Concat({ReferenceValueText(*r.target), " ", r.targetKind});
    if (r.upper) {
        std::string upper = Concat({"max ", ReferenceValueText(*r.upper), " ", UpperKindText(r.upperKind)});
        text = text.empty() ? upper : Concat({text, ", ", upper});
    }
    return text;
}

// The food's name without its id and serving: "Milk, whole, 3.25% milkfat".
std::string FoodNameOnly(std::uint16_t foodId) {
    std::string text = GetFoodName(foodId);
    std::string_view name = text;
    // Drops everything up to the first semicolon, then a bracketed part at the very end: "12;Milk
    // [1 cup]" becomes "Milk". Searching for the bracket from the back leaves earlier brackets in
    // the name alone.
    if (std::size_t semicolon = name.find(';'); semicolon != std::string_view::npos)
        name.remove_prefix(semicolon + 1);
    if (!name.empty() && name.back() == ']')
        if (std::size_t open = name.rfind(" ["); open != std::string_view::npos)
            name = name.substr(0, open);
    return std::string(name);
}

std::string EntryGramsText(const CFood& entry) {
    // An amount of zero stands for one serving, not for no food.
    return entry.amount ? Concat({std::to_string(entry.amount), " g"}) : std::string("1 serving");
}

std::string MealName(int meal) {
    return LoadString(IDS_MEAL_NAME_BASE + static_cast<unsigned>(meal));
}

// The value a row sorts by in a column; none sorts last.
std::optional<double> SortValue(const CNutrientRow& row, int column) {
    switch (column) {
    case kNutrientAmount:
        return row.amount;
    case kNutrientReference:
        // A nutrient with only an upper value sorts by that, among the targets of the others.
        if (row.reference)
            return row.reference->target ? row.reference->target : row.reference->upper;
        return std::nullopt;
    case kNutrientPercent:
        return row.percent;
    case kNutrientKnown:
        return row.known;
    default:
        return std::nullopt;
    }
}

} // namespace

std::string LifeStageText(LifeStage stage) {
    static constexpr const char* kPeople[] = {"a man", "a woman", "a pregnant woman", "a lactating woman"};
    static constexpr const char* kBands[] = {"19-30", "31-50", "51-70", "71 and more"};
    // The arithmetic depends on the order of the LifeStage values: four age bands for men starting
    // at a multiple of four, four for women, then two each for pregnant and lactating women.
    // Reordering or inserting a stage would give wrong texts here without any error.
    int person = stage < kWoman19 ? 0 : stage < kPregnant19 ? 1 : stage < kLactating19 ? 2 : 3;
    int band = person < 2 ? stage % 4 : (stage - kPregnant19) % 2;
    return Concat({kPeople[person], " of ", kBands[band], " years"});
}

std::uint32_t IntakeClassRgb(IntakeClass c) {
    // Intake classes borrow the goal colours, so both displays change together. The names do not
    // match one to one: kAbove takes the "somewhat above" colour and kOverLimit the "well above"
    // one.
    switch (c) {
    case IntakeClass::kBelow:
        return GoalClassRgb(GoalClass::kBelow);
    case IntakeClass::kWithin:
        return GoalClassRgb(GoalClass::kWithin);
    case IntakeClass::kAbove:
        return GoalClassRgb(GoalClass::kSomewhatAbove);
    case IntakeClass::kOverLimit:
        return GoalClassRgb(GoalClass::kWellAbove);
    }
    return 0;
}

std::string NutrientAmountText(double amount) {
    // Fewer decimals as the amount grows: 250.4 gives "250", 12.34 gives "12.3" and 1.234 gives
    // "1.23". An exact zero prints as "0", so it differs from a trace such as 0.001, which prints
    // as "0.00". The magnitude is used so that a negative amount gets the same precision.
    double magnitude = std::fabs(amount);
    if (magnitude >= 100 || amount == 0)
        return Fixed(amount, 0);
    return Fixed(amount, magnitude >= 10 ? 1 : 2);
}

CMoreNutrientsModel::CMoreNutrientsModel() {
    Recompute();
}

// Passing nullopt removes the references, percentages and classes from all rows, while the amounts
// stay.
void CMoreNutrientsModel::SetLifeStage(std::optional<LifeStage> stage) {
    m_stage = stage;
    Recompute();
}

void CMoreNutrientsModel::SetDay(const CDay& day, int currentMeal, int selectedEntry) {
    m_day = day;
    m_hasDay = true;
    m_meal = std::clamp(currentMeal, 0, MEAL_COUNT - 1);
    const int entries = static_cast<int>(m_day.Meal(m_meal).size());
    // Tested against the clamped meal, so it must follow the clamp. A selection outside that meal
    // becomes -1, and ScopedDay and ScopeText index the meal with m_entry after testing only for a
    // negative value.
    m_entry = selectedEntry >= 0 && selectedEntry < entries ? selectedEntry : -1;
    Recompute();
}

void CMoreNutrientsModel::ClearDay() {
    m_day = CDay();
    m_hasDay = false;
    m_meal = 0;
    m_entry = -1;
    Recompute();
}

void CMoreNutrientsModel::SetScope(NutrientScope scope) {
    m_scope = scope;
    Recompute();
}

// Builds the day that the totals and sources are computed from. A meal or entry is put back under
// its own meal number, so code that reads the meal from the result still finds the right one.
CDay CMoreNutrientsModel::ScopedDay() const {
    switch (m_scope) {
    case NutrientScope::kDay:
        return m_day;
    case NutrientScope::kMeal: {
        CDay scoped;
        scoped.Meal(m_meal) = m_day.Meal(m_meal);
        return scoped;
    }
    case NutrientScope::kEntry: {
        CDay scoped;
        // With no entry selected the scoped day stays empty, and so do the totals.
        if (m_entry >= 0)
            scoped.Meal(m_meal).push_back(m_day.Meal(m_meal)[static_cast<std::size_t>(m_entry)]);
        return scoped;
    }
    }
    return {};
}

void CMoreNutrientsModel::Recompute() {
    const CNutrientTotals totals = GetDayNutrientTotals(ScopedDay());
    // References are daily: a meal or an entry shows its part of the day's reference, and the
    // saturated-fat ceiling follows the whole day's energy.
    const double dayEnergy = static_cast<double>(GetDayNutrients(m_day)[kEnergy]);
    // Rows start blank, in nutrient order, so nothing from an earlier scope or life stage is left
    // in the optional fields.
    m_rows.assign(MORE_NUTRIENT_COUNT, {});
    for (int n = 0; n < MORE_NUTRIENT_COUNT; ++n) {
        CNutrientRow& row = m_rows[static_cast<std::size_t>(n)];
        row.nutrient = n;
        row.known = totals.KnownCount(n);
        row.entries = totals.EntryCount();
        // With no known value the amount stays unset, which CellText shows as "unknown" instead of
        // a misleading zero.
        if (row.known > 0)
            row.amount = totals.Amount(n);
        if (m_stage) {
            CReferenceIntake r = GetReferenceIntake(n, *m_stage, dayEnergy);
            // A reference with neither value is dropped, so a row that has one always has
            // something to show and to sort by.
            if (r.target || r.upper)
                row.reference = r;
        }
        // Percentage and class need both sides; a row lacking either keeps them unset and its
        // percentage cell is empty.
        if (row.reference && row.amount) {
            row.percent = PercentOfReference(*row.amount, *row.reference);
            IntakeClass c = ClassifyIntake(*row.amount, *row.reference);
            // Below or within is a judgement on a whole day only; a limit passed is one anywhere.
            if (m_scope == NutrientScope::kDay || c == IntakeClass::kOverLimit || c == IntakeClass::kAbove)
                row.intakeClass = c;
        }
    }
    ApplySort();
}

void CMoreNutrientsModel::Sort(int column, bool descending) {
    m_sortColumn = column;
    m_descending = descending;
    ApplySort();
}

void CMoreNutrientsModel::ApplySort() {
    // Going back to nutrient order first makes the result independent of earlier sorts, since the
    // stable sorts below leave ties in this order. An out-of-range column stops here, which gives
    // the unsorted table.
    std::sort(m_rows.begin(), m_rows.end(),
              [](const CNutrientRow& a, const CNutrientRow& b) { return a.nutrient < b.nutrient; });
    if (m_sortColumn < 0 || m_sortColumn >= NUTRIENT_COLUMN_COUNT)
        return;
    const int column = m_sortColumn;
    const bool descending = m_descending;
    if (column == kNutrientName || column == kNutrientUnit) {
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](const CNutrientRow& a, const CNutrientRow& b) {
            const CNutrientInfo& x = GetNutrientInfo(a.nutrient);
            const CNutrientInfo& y = GetNutrientInfo(b.nutrient);
            std::string_view sx = column == kNutrientName ? x.label : x.unit;
            std::string_view sy = column == kNutrientName ? y.label : y.unit;
            // Descending swaps the operands instead of negating the result. Negation would call
            // equal rows "less" than each other, which std::stable_sort does not allow.
            return descending ? sy < sx : sx < sy;
        });
        return;
    }
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const CNutrientRow& a, const CNutrientRow& b) {
        std::optional<double> x = SortValue(a, column);
        std::optional<double> y = SortValue(b, column);
        // A row without a value goes last in both directions, and two such rows count as equal.
        // Values 5, none, 2 sort to 2, 5, none ascending and 5, 2, none descending.
        if (!x || !y)
            return x.has_value() && !y.has_value();
        return descending ? *y < *x : *x < *y;
    });
}

// Sorting moves rows, so a nutrient's number is not its row index. A caller that wants to follow a
// nutrient across a sort or rebuild must look it up again; -1 means there is no such row.
int CMoreNutrientsModel::RowOf(int nutrient) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].nutrient == nutrient)
            return static_cast<int>(i);
    return -1;
}

std::string CMoreNutrientsModel::CellText(int row, int column) const {
    // A row outside the table throws std::out_of_range, negative ones included, as the cast makes
    // them huge. An unknown column only gives an empty text.
    const CNutrientRow& r = m_rows.at(static_cast<std::size_t>(row));
    const CNutrientInfo& info = GetNutrientInfo(r.nutrient);
    switch (column) {
    case kNutrientName:
        return info.label;
    case kNutrientAmount:
        return r.amount ? NutrientAmountText(*r.amount) : std::string("unknown");
    case kNutrientUnit:
        return info.unit;
    case kNutrientReference:
        return r.reference ? ReferenceText(*r.reference) : std::string();
    case kNutrientPercent:
        return r.percent ? PercentText(*r.percent) : std::string();
    case kNutrientKnown:
        // Shows how complete the amount is: "3 of 5 entries" means two entries had no value for
        // this nutrient and the total leaves them out.
        return Concat({std::to_string(r.known), " of ", std::to_string(r.entries),
                       r.entries == 1 ? " entry" : " entries"});
    default:
        return {};
    }
}

std::string CMoreNutrientsModel::ColumnTitle(int column) {
    static constexpr const char* kTitles[NUTRIENT_COLUMN_COUNT] = {
        "Nutrient", "Amount", "Unit", "Reference intake", "% of reference", "Known for"};
    return column >= 0 && column < NUTRIENT_COLUMN_COUNT ? kTitles[column] : "";
}

std::string CMoreNutrientsModel::ScopeText() const {
    if (!m_hasDay)
        return "No diet window is open";
    // Every row carries the same entry count for the scope, so whichever row the sort put first
    // will do.
    const int entries = m_rows.empty() ? 0 : m_rows.front().entries;
    const std::string count = Concat({std::to_string(entries), entries == 1 ? " entry" : " entries"});
    switch (m_scope) {
    case NutrientScope::kDay:
        return Concat({"Day: ", count});
    case NutrientScope::kMeal:
        return Concat({MealName(m_meal), ": ", count});
    case NutrientScope::kEntry:
        if (m_entry < 0)
            return Concat({"No entry selected in ", MealName(m_meal)});
        const CFood& entry = m_day.Meal(m_meal)[static_cast<std::size_t>(m_entry)];
        return Concat({"Selected entry: ", FoodNameOnly(entry.foodId), ", ", EntryGramsText(entry)});
    }
    return {};
}

std::string CMoreNutrientsModel::ReferenceNote() const {
    if (!m_stage)
        return "Give your age in Tools > Caloric need to see your reference intakes";
    return Concat({"Reference intakes for ", LifeStageText(*m_stage)});
}

std::vector<CNutrientSource> CMoreNutrientsModel::Sources(int nutrient, std::size_t limit) const {
    // An out-of-range nutrient, such as -1 for no selection, gives an empty list.
    if (nutrient < 0 || nutrient >= MORE_NUTRIENT_COUNT)
        return {};
    return GetTopSources(ScopedDay(), nutrient, limit);
}

// The source does not carry its nutrient, so the caller must pass the same one it gave to Sources,
// or the amount gets the wrong unit.
std::string CMoreNutrientsModel::SourceCellText(const CNutrientSource& source, int nutrient, int column) {
    switch (column) {
    case kSourceFood:
        return Concat({FoodNameOnly(source.entry.foodId), ", ", EntryGramsText(source.entry)});
    case kSourceMeal:
        return MealName(source.meal);
    case kSourceAmount:
        return Concat({NutrientAmountText(source.amount), " ", GetNutrientInfo(nutrient).unit});
    case kSourceShare:
        // A trace is a source all the same, and "0 %" would say it is none.
        return source.share < 0.005 ? std::string("<1 %") : PercentText(source.share * 100);
    default:
        return {};
    }
}

std::string CMoreNutrientsModel::SourceColumnTitle(int column) {
    // The titles stand in the order of the column numbers, so a new column needs its title at the
    // matching place.
    static constexpr const char* kTitles[SOURCE_COLUMN_COUNT] = {"Food", "Meal", "Amount", "Share"};
    return column >= 0 && column < SOURCE_COLUMN_COUNT ? kTitles[column] : "";
}

} // namespace zel
