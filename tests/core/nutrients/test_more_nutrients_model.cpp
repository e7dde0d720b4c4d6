/*
 * Checks the model behind a table of further nutrients: amounts, references, classes, sorting,
 * sources and the texts of its cells. A test gives the model a life stage, a day with its current
 * meal and entry, and a scope, then reads the rows back. Scope, life stage and sort order outlast
 * a new SetDay, and several tests build on that, so the order of the calls within a test matters.
 * MakeDay mixes two foods with known values and one without, which keeps unknown apart from zero
 * throughout.
 */
#include "core/nutrients/MoreNutrientsModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace zel;

namespace {

constexpr std::uint16_t kMilk = 0;  // iron 0.03 mg, sodium 43 mg per 100 g
constexpr std::uint16_t kBeef = 54; // iron 3.08 mg, sodium 87 mg per 100 g
// A food whose further nutrients are unknown; it counts as an entry and adds no amount.
constexpr std::uint16_t kPersonal = 700;

// For keys that exist: the result is dereferenced without a check.
int N(const char* key) {
    return *FindNutrient(key);
}

// Breakfast a cup of milk; lunch 85 g of beef and a personal food; lunch is current.
CDay MakeDay() {
    CDay day;
    day.Meal(kBreakfast) = {{kMilk, 244}};
    day.Meal(kLunch) = {{kBeef, 85}, {kPersonal, 100}};
    return day;
}

// Sorting moves the rows, so a nutrient's row is looked up through RowOf and not by its own index.
// The reference points into the model's rows; take a new one after changing the scope, the day or
// the order.
const CNutrientRow& RowFor(const CMoreNutrientsModel& model, int nutrient) {
    return model.Rows().at(static_cast<std::size_t>(model.RowOf(nutrient)));
}

} // namespace

TEST(MoreNutrientsModel, ScopesSumTheirEntriesAndCountWhatIsKnown) {
    CMoreNutrientsModel model;
    model.SetLifeStage(kMan19);
    model.SetDay(MakeDay(), kLunch, 0);
    const int iron = N("iron_mg");
    // Amounts are the value per 100 g times the grams over 100: milk 0.03 x 2.44 = 0.0732 mg, beef
    // 3.08 x 0.85 = 2.618 mg, together 2.6912 mg. The personal food raises the entries but not the
    // known ones, hence 2 of 3 for the day and 1 of 2 for lunch.
    struct Case {
        NutrientScope scope;
        double amount;
        int known, entries;
        const char* text;
    } cases[] = {
        {NutrientScope::kDay, 0.03 * 2.44 + 3.08 * 0.85, 2, 3, "Day: 3 entries"},
        {NutrientScope::kMeal, 3.08 * 0.85, 1, 2, "LUNCH: 2 entries"},
        {NutrientScope::kEntry, 3.08 * 0.85, 1, 1, "Selected entry: Beef, ground, 90% lean, browned, 85 g"},
    };
    for (const Case& c : cases) {
        model.SetScope(c.scope);
        const CNutrientRow& row = RowFor(model, iron);
        EXPECT_NEAR(*row.amount, c.amount, 1e-9) << c.text;
        EXPECT_EQ(row.known, c.known) << c.text;
        EXPECT_EQ(row.entries, c.entries) << c.text;
        EXPECT_EQ(model.ScopeText(), c.text);
        // The reference is the day's, whatever the scope: 8 mg for a man of 19-30.
        EXPECT_NEAR(*row.percent, c.amount * 100 / 8, 1e-9) << c.text;
    }
    // The loop ends on the entry scope, and the checks from here on rely on it. 2.618 of 8 mg is
    // 32.7, shown as 33 %.
    EXPECT_EQ(model.CellText(model.RowOf(iron), kNutrientKnown), "1 of 1 entry");
    EXPECT_EQ(model.CellText(model.RowOf(iron), kNutrientPercent), "33 %");

    // The personal food alone: every further nutrient unknown.
    model.SetDay(MakeDay(), kLunch, 1);
    EXPECT_FALSE(RowFor(model, iron).amount);
    EXPECT_EQ(model.CellText(model.RowOf(iron), kNutrientAmount), "unknown");
    EXPECT_EQ(model.CellText(model.RowOf(iron), kNutrientKnown), "0 of 1 entry");
    EXPECT_FALSE(RowFor(model, iron).percent);

    // Index -1 selects no entry, so the entry scope sums nothing. That is a different text from
    // having no day at all, as after ClearDay.
    model.SetDay(MakeDay(), kLunch, -1);
    EXPECT_EQ(model.ScopeText(), "No entry selected in LUNCH");
    EXPECT_EQ(RowFor(model, iron).entries, 0);
    model.ClearDay();
    EXPECT_EQ(model.ScopeText(), "No diet window is open");
}

TEST(MoreNutrientsModel, ClassesJudgeTheDayAndLimitsEverywhere) {
    CMoreNutrientsModel model;
    const int iron = N("iron_mg");
    const int sodium = N("sodium_mg");
    CDay day = MakeDay();
    day.Meal(kLunch).push_back({kMilk, 5400}); // 2,322 mg of sodium: the day passes 2,300 mg
    model.SetDay(day, kBreakfast, 0);
    // Without a life stage there is nothing to compare with: reference and class stay empty, and
    // the note asks for the age.
    EXPECT_FALSE(RowFor(model, iron).reference);
    EXPECT_FALSE(RowFor(model, iron).intakeClass);
    EXPECT_EQ(model.ReferenceNote(), "Give your age in Tools > Caloric need to see your reference intakes");

    model.SetLifeStage(kWoman31);
    EXPECT_EQ(model.ReferenceNote(), "Reference intakes for a woman of 31-50 years");
    EXPECT_EQ(RowFor(model, sodium).intakeClass, IntakeClass::kOverLimit);
    EXPECT_EQ(RowFor(model, iron).intakeClass, IntakeClass::kBelow); // 4.3 mg against 18
    EXPECT_EQ(model.CellText(model.RowOf(iron), kNutrientReference), "18 RDA, max 45 UL");
    EXPECT_EQ(model.CellText(model.RowOf(sodium), kNutrientReference), "1500 AI, max 2300 CDRR");

    // Breakfast's milk is far below the day's iron, which says nothing of a meal.
    model.SetScope(NutrientScope::kMeal);
    EXPECT_FALSE(RowFor(model, iron).intakeClass);
    // Lunch alone has 2,322 mg from the added milk and 74 mg from the beef. A meal past the day's
    // limit has already taken the day past it, so this class holds in the meal scope too.
    model.SetDay(day, kLunch, 2);
    EXPECT_EQ(RowFor(model, sodium).intakeClass, IntakeClass::kOverLimit);
}

TEST(MoreNutrientsModel, SortsByTheChosenColumnWithUnknownsLastAndKeepsTheOrder) {
    CMoreNutrientsModel model;
    model.SetLifeStage(kMan31);
    model.SetDay(MakeDay(), kLunch, 0);
    for (bool descending : {false, true}) {
        model.Sort(kNutrientPercent, descending);
        const auto& rows = model.Rows();
        ASSERT_EQ(rows.size(), std::size_t{MORE_NUTRIENT_COUNT});
        std::size_t withPercent = 0;
        while (withPercent < rows.size() && rows[withPercent].percent)
            ++withPercent;
        // Both groups must be present, or the checks of the order below would have little or
        // nothing to compare.
        ASSERT_GT(withPercent, 10u);
        ASSERT_LT(withPercent, rows.size());
        // Rows without a percent come last in both directions, so descending is not simply
        // ascending reversed.
        for (std::size_t i = withPercent; i < rows.size(); ++i)
            EXPECT_FALSE(rows[i].percent) << i;
        for (std::size_t i = 1; i < withPercent; ++i)
            EXPECT_TRUE(descending ? *rows[i - 1].percent >= *rows[i].percent
                                   : *rows[i - 1].percent <= *rows[i].percent)
                << i;
    }
    // The order holds as the day changes.
    CDay day = MakeDay();
    // The beef changes the percents, so SetDay has to sort the rows again. The loop above ended on
    // descending, which is the order expected here.
    day.Meal(kDinner) = {{kBeef, 500}};
    model.SetDay(day, kLunch, 0);
    EXPECT_EQ(model.SortColumn(), kNutrientPercent);
    EXPECT_GE(*model.Rows()[0].percent, *model.Rows()[1].percent);

    model.Sort(kNutrientName, false);
    EXPECT_EQ(model.CellText(0, kNutrientName), "Alcohol");
    // Column -1 drops the sorting and brings back the nutrients' own order, with nutrient 0 first.
    model.Sort(-1, false);
    EXPECT_EQ(model.Rows()[0].nutrient, 0);
}

TEST(MoreNutrientsModel, SourcesFollowTheScopeLargestFirst) {
    CMoreNutrientsModel model;
    model.SetDay(MakeDay(), kLunch, 0);
    const int iron = N("iron_mg");
    // No scope has been set, so the sources are those of the whole day. Beef gives 2.618 of 2.6912
    // mg, or 97 %, and milk the remaining 0.0732 mg.
    std::vector<CNutrientSource> day = model.Sources(iron, 10);
    ASSERT_EQ(day.size(), 2u); // the personal food contributes nothing known
    EXPECT_EQ(day[0].entry.foodId, kBeef);
    EXPECT_EQ(day[1].entry.foodId, kMilk);
    EXPECT_NEAR(day[0].share + day[1].share, 1, 1e-12);
    EXPECT_EQ(CMoreNutrientsModel::SourceCellText(day[1], iron, kSourceMeal), "BREAKFAST");
    EXPECT_EQ(CMoreNutrientsModel::SourceCellText(day[1], iron, kSourceAmount), "0.07 mg");
    EXPECT_EQ(CMoreNutrientsModel::SourceCellText(day[0], iron, kSourceShare), "97 %");
    // Made by hand, as the day has no source this small: a share under half a per cent would round
    // to 0 % and look like none.
    const CNutrientSource trace{kBreakfast, 0, {kMilk, 1}, 0.0003, 0.004};
    EXPECT_EQ(CMoreNutrientsModel::SourceCellText(trace, iron, kSourceShare), "<1 %");

    model.SetScope(NutrientScope::kMeal);
    std::vector<CNutrientSource> lunch = model.Sources(iron, 10);
    ASSERT_EQ(lunch.size(), 1u);
    EXPECT_DOUBLE_EQ(lunch[0].share, 1);
    // One past the last nutrient gives an empty list.
    EXPECT_TRUE(model.Sources(MORE_NUTRIENT_COUNT, 10).empty());
}

TEST(MoreNutrientsModel, KeepsItsOwnCopyOfTheDay) {
    CMoreNutrientsModel model;
    auto day = std::make_unique<CDay>(MakeDay());
    model.SetDay(*day, kLunch, 0);
    // The day is destroyed before the model is asked, so a model that kept a pointer or reference
    // would read freed memory here.
    day.reset();
    EXPECT_EQ(model.Sources(N("iron_mg"), 10).size(), 2u);
    EXPECT_EQ(RowFor(model, N("iron_mg")).entries, 3);
}

TEST(MoreNutrientsModel, TextsOfLifeStagesAndAmounts) {
    EXPECT_EQ(LifeStageText(kMan71), "a man of 71 and more years");
    EXPECT_EQ(LifeStageText(kWoman19), "a woman of 19-30 years");
    EXPECT_EQ(LifeStageText(kPregnant31), "a pregnant woman of 31-50 years");
    EXPECT_EQ(LifeStageText(kLactating19), "a lactating woman of 19-30 years");
    // Decimals shrink as the amount grows: two for 0.891, one for 56.78, none for 1234.4. Zero is
    // a plain 0 without decimals.
    EXPECT_EQ(NutrientAmountText(1234.4), "1234");
    EXPECT_EQ(NutrientAmountText(56.78), "56.8");
    EXPECT_EQ(NutrientAmountText(0.891), "0.89");
    EXPECT_EQ(NutrientAmountText(0), "0");
}
