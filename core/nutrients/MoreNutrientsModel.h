#pragma once
// What the "More Nutrients" window shows of a diet window's day: for the day, its current meal
// or its selected entry, one row per further nutrient with its amount, unit, the reference intake
// for the user's life stage, the percent of it and its class, and how many of the entries it is
// known for; sorted as the user asks; and the top sources of the nutrient the user chose.
//
// The model keeps a copy of the day it was last given, so a window that outlives its diet window
// never reads a day that is gone. A day of 100 entries is summed afresh on every change (see
// bench/bench_nutrient_totals.cpp).
#include "core/diet/Day.h"
#include "core/nutrients/Nutrients.h"
#include "core/nutrients/ReferenceIntakes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zel {

enum class NutrientScope { kDay = 0, kMeal = 1, kEntry = 2 };

// The columns of the nutrient table, in the order they show.
enum NutrientColumn : int {
    kNutrientName = 0,
    kNutrientAmount = 1,
    kNutrientUnit = 2,
    kNutrientReference = 3,
    kNutrientPercent = 4,
    kNutrientKnown = 5
};
inline constexpr int NUTRIENT_COLUMN_COUNT = 6;

// The columns of the top-sources table.
enum SourceColumn : int { kSourceFood = 0, kSourceMeal = 1, kSourceAmount = 2, kSourceShare = 3 };
inline constexpr int SOURCE_COLUMN_COUNT = 4;

struct CNutrientRow {
    int nutrient = 0;
    std::optional<double> amount;              // none while known for no entry
    std::optional<CReferenceIntake> reference; // none without an age, or for no reference at all
    std::optional<double> percent;
    std::optional<IntakeClass> intakeClass;
    int known = 0;
    int entries = 0;
};

// "a woman of 31-50 years", "a pregnant woman of 19-30 years".
std::string LifeStageText(LifeStage stage);
// The colour of a class as the analysis panel paints its goal classes (0x00BBGGRR): below yellow,
// within green, above magenta, an upper limit passed red.
std::uint32_t IntakeClassRgb(IntakeClass c);
// A nutrient amount to three significant places at most: "1234", "56.7", "0.89", "0".
std::string NutrientAmountText(double amount);

class CMoreNutrientsModel {
public:
    CMoreNutrientsModel();

    // The reference intakes' life stage; none while the caloric need holds no age.
    void SetLifeStage(std::optional<LifeStage> stage);
    // The day as its diet window shows it: the current meal and the selected entry of that meal
    // (-1 for none). The model copies the day.
    void SetDay(const CDay& day, int currentMeal, int selectedEntry);
    // No diet window to follow.
    void ClearDay();
    bool HasDay() const { return m_hasDay; }

    void SetScope(NutrientScope scope);
    NutrientScope Scope() const { return m_scope; }

    // Sorts by a column, keeping the order through later changes. Rows without a value in that
    // column come last either way; equal values keep the table's order.
    void Sort(int column, bool descending);
    int SortColumn() const { return m_sortColumn; }
    bool SortDescending() const { return m_descending; }

    const std::vector<CNutrientRow>& Rows() const { return m_rows; }
    // The row showing a nutrient, -1 when none does.
    int RowOf(int nutrient) const;
    std::string CellText(int row, int column) const;
    static std::string ColumnTitle(int column);

    // "Day: 12 entries", "LUNCH: 3 entries", "Selected entry: Milk, 244 g", "No entry selected".
    std::string ScopeText() const;
    // "Reference intakes for a man of 19-30 years", or how to get them.
    std::string ReferenceNote() const;

    // The entries of the scope contributing to a nutrient, largest first, with their share of the
    // scope's total.
    std::vector<CNutrientSource> Sources(int nutrient, std::size_t limit) const;
    static std::string SourceCellText(const CNutrientSource& source, int nutrient, int column);
    static std::string SourceColumnTitle(int column);

private:
    void Recompute();
    void ApplySort();
    CDay ScopedDay() const;

    CDay m_day;
    bool m_hasDay = false;
    int m_meal = 0;
    int m_entry = -1;
    NutrientScope m_scope = NutrientScope::kDay;
    std::optional<LifeStage> m_stage;
    int m_sortColumn = -1; // the table's own order
    bool m_descending = false;
    std::vector<CNutrientRow> m_rows;
};

} // namespace zel
