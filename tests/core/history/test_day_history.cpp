/*
 * Drives the day editor as a user would and checks that its history can take changes back and
 * bring them again exactly. Edits go through CDayEditor, which changes the day behind the view and
 * records a named step; the tests then compare the day, the totals the view keeps and the state of
 * the history. Seeded random runs cover arbitrary mixtures of operations, and the tests after them
 * pin down single rules: step names, the meal shown after an undo, the clean point and the step
 * limit.
 */
#include "core/common/Random.h"
#include "core/diet/DietFile.h"
#include "core/fooddb/FoodLookup.h"
#include "core/history/DayEditor.h"
#include "core/view/QuickAmount.h"
#include "support/ViewWorld.h"

#include <gtest/gtest.h>

#include <random>

namespace zel::test {
namespace {

// Compares the totals the view keeps with totals computed afresh from the day. A failed ASSERT
// leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
void ExpectTotalsMatchDay(const CDietViewLogic& view) {
    for (int m = 0; m < MEAL_COUNT; ++m)
        ASSERT_EQ(view.MealTotal(m), GetMealNutrients(view.Day().Meal(m))) << "meal " << m;
    ASSERT_EQ(view.DayTotal(), GetDayNutrients(view.Day()));
}

// The member order matters: the view is built on the day and the editor on the view, so each must
// exist before the next. Edits land in `day` itself, which lets tests serialize it directly.
struct EditWorld : ViewWorld {
    CDay day;
    CDietViewLogic view;
    CDayEditor editor{view};
    explicit EditWorld(const CDay& start = {}) : day(start), view(day, Services()) {}
};

CDay Fixture() {
    CDay day;
    day.Meal(kBreakfast) = {{0, 244}, {2, 100}};
    day.Meal(kLunch) = {{16, 250}};
    day.Meal(kDinner) = {{376, 120}, {400, 10}, {33, 50}};
    return day;
}

// One random change, selection or history step, as a user might make them in any order.
void RandomStep(EditWorld& w, std::mt19937& rng, CRandom& menuRandom) {
    // Gives 0 to n - 1, so n must be at least 1. That is why an empty meal selects -1 below
    // instead of calling pick.
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const int meal = static_cast<int>(w.view.Day().Meal(w.view.CurrentMeal()).size());
    switch (pick(14)) {
    case 0:
        w.view.SelectMeal(pick(MEAL_COUNT));
        break;
    case 1:
        w.view.SelectMealEntry(meal ? pick(meal) : -1);
        break;
    case 2:
        w.view.SelectFoodRow(pick(static_cast<int>(w.view.FoodListRows().size())));
        w.editor.Eat(CDietViewLogic::kFromFoodList, 0);
        break;
    case 3:
        // Ids below 600 are all built-in foods. About one time in three the amount is 0, which
        // asks for the food's own serving.
        w.editor.Eat(pick(600), static_cast<std::uint16_t>(pick(3) ? pick(400) : 0));
        break;
    case 4:
        w.editor.DeleteMealEntry();
        break;
    case 5: {
        // The texts mix plain numbers with a unit suffix, a zero, a minus sign, letters and five
        // digits, so refused input takes part in the runs too.
        static const char* const texts[] = {"50g", "1000", "0", "-3", "abc", "12345", "7"};
        w.editor.ApplyAmount(texts[pick(7)]);
        break;
    }
    case 6:
        w.editor.ApplyQuickAmount(static_cast<unsigned>(ID_SERVING_FIRST + pick(SERVING_FACTOR_COUNT)));
        break;
    case 7:
        w.editor.CutMeal();
        break;
    case 8:
        w.view.CopyMeal();
        w.editor.PasteMeal();
        break;
    case 9:
        w.editor.ClearMeal();
        break;
    case 10:
        // Clearing the day comes up in only 1 of 56 steps, so meals have time to fill between
        // clearings. Otherwise whatever was last cut or copied is pasted.
        if (pick(4) == 0)
            w.editor.ClearDay();
        else
            w.editor.PasteMeal();
        break;
    case 11:
        if (pick(6) == 0)
            w.editor.GenerateMenu(menuRandom, 0);
        break;
    case 12:
        w.editor.Undo();
        break;
    default:
        w.editor.Redo();
        break;
    }
}

TEST(DayHistory, RandomEditsUndoToTheStartAndRedoToTheEndByteForByte) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        EditWorld w(seed % 2 ? Fixture() : CDay{});
        const std::vector<std::uint8_t> start = SerializeDay(w.day);
        // Both generators start from the seed that a failure prints, so a failing run can be
        // repeated alone.
        std::mt19937 rng(seed);
        CRandom menuRandom(static_cast<std::uint16_t>(seed));
        for (int step = 0; step < 120; ++step) {
            RandomStep(w, rng, menuRandom);
            ASSERT_NO_FATAL_FAILURE(ExpectTotalsMatchDay(w.view)) << "seed " << seed << " step " << step;
        }
        // The run may end on undos, so the end is as many redos away from the start as it took
        // undos to get there.
        const std::vector<std::uint8_t> end = SerializeDay(w.day);
        int undone = 0;
        for (; w.editor.History().CanUndo(); ++undone) {
            w.editor.Undo();
            ASSERT_NO_FATAL_FAILURE(ExpectTotalsMatchDay(w.view)) << "seed " << seed;
        }
        // This holds only while no step has been forgotten: the 120 steps of a run must fit within
        // CDayHistory::kMaxSteps.
        EXPECT_EQ(SerializeDay(w.day), start) << "seed " << seed;
        for (int i = 0; i < undone; ++i) {
            ASSERT_TRUE(w.editor.History().CanRedo());
            w.editor.Redo();
            ASSERT_NO_FATAL_FAILURE(ExpectTotalsMatchDay(w.view)) << "seed " << seed;
        }
        EXPECT_EQ(SerializeDay(w.day), end) << "seed " << seed;
    }
}

TEST(DayHistory, NamesTheChangesAndKeepsOnlyRealOnes) {
    EditWorld w(Fixture());
    const CDayHistory& h = w.editor.History();
    EXPECT_FALSE(h.CanUndo() || h.CanRedo());
    EXPECT_EQ(h.UndoName(), "");

    w.editor.DeleteMealEntry(); // nothing selected
    w.editor.ClearMeal();       // breakfast is cleared...
    w.view.SelectMeal(kMorningSnack);
    w.editor.ClearMeal(); // ...the empty snack is not a change
    w.editor.Undo();
    EXPECT_EQ(h.RedoName(), "Clear Meal");
    // One undo emptied the history, so neither the delete without a selection nor the clearing of
    // an empty meal was recorded.
    EXPECT_FALSE(h.CanUndo());

    w.view.SelectMeal(kLunch);
    w.editor.Eat(0, 0);
    // The step name uses the food's text without its "0;" prefix.
    EXPECT_EQ(h.UndoName(), "Eat Milk [1 cup]");
    EXPECT_FALSE(h.CanRedo()) << "a new change forgets what could be redone";
    w.editor.ApplyAmount("80");
    EXPECT_EQ(h.UndoName(), "Amount of Milk [1 cup]");
    w.view.SelectMealEntry(0);
    w.editor.DeleteMealEntry();
    EXPECT_EQ(h.UndoName(), "Delete " + GetFoodName(16).substr(GetFoodName(16).find(';') + 1));
    w.editor.ClearDay();
    EXPECT_EQ(h.UndoName(), "Clear Day");
    CRandom rng(7);
    w.editor.GenerateMenu(rng, 1500);
    EXPECT_EQ(h.UndoName(), "Generate Menu");
}

TEST(DayHistory, UndoShowsTheChangedMealWithItsTotals) {
    EditWorld w(Fixture());
    w.view.SelectMeal(kLunch);
    w.editor.Eat(0, 300);
    const CNutrientVector lunchAfter = w.view.CurrentMealTotal();
    w.view.SelectMeal(kDinner);

    // The change was made in lunch while dinner is now shown, so undo has to switch the view back,
    // and every part of it is reported as changed.
    CViewChanges c = w.editor.Undo();
    EXPECT_TRUE(c.modified && c.mealBox && c.mealListRows && c.mealColumn && c.dayColumn && c.goalColumn);
    EXPECT_EQ(w.view.CurrentMeal(), kLunch);
    EXPECT_EQ(w.view.MealListRows().size(), 1u);
    EXPECT_EQ(w.view.CurrentMealTotal(), GetMealNutrients(Fixture().Meal(kLunch)));
    EXPECT_EQ(w.view.DayTotal(), GetDayNutrients(Fixture()));

    w.view.SelectMeal(kBreakfast);
    w.editor.Redo();
    EXPECT_EQ(w.view.CurrentMeal(), kLunch);
    EXPECT_EQ(w.view.CurrentMealTotal(), lunchAfter);
    EXPECT_FALSE(w.editor.Redo().Any()) << "nothing more to redo";
}

TEST(DayHistory, TheCleanPointFollowsSavesAndIsLostWhenItsBranchIs) {
    EditWorld w(Fixture());
    const CDayHistory& h = w.editor.History();
    EXPECT_TRUE(h.IsClean());
    w.editor.Eat(0, 0);
    EXPECT_FALSE(h.IsClean());
    w.editor.Undo();
    EXPECT_TRUE(h.IsClean()) << "back at the file as read";

    w.editor.Eat(0, 0);
    w.editor.Eat(2, 0);
    w.editor.MarkClean(); // saved with both
    w.editor.Undo();
    EXPECT_FALSE(h.IsClean());
    w.editor.Redo();
    EXPECT_TRUE(h.IsClean());
    w.editor.Undo();
    // The new change discards the undone step, and the state marked clean goes with it.
    w.editor.Eat(16, 0); // the saved state can no longer be reached
    w.editor.Undo();
    w.editor.Undo();
    // Two undos reach the start; the third finds nothing and must do no harm.
    w.editor.Undo();
    EXPECT_FALSE(h.IsClean()) << "the start is not what was saved";

    EditWorld recovered(Fixture());
    // After MarkDirty no state counts as saved, so even undoing everything does not make the day
    // clean.
    recovered.editor.MarkDirty();
    recovered.editor.Eat(0, 0);
    recovered.editor.Undo();
    EXPECT_FALSE(recovered.editor.History().IsClean());

    // Replacing the day empties the history and makes the new day the clean point.
    w.editor.DayReplaced();
    EXPECT_TRUE(h.IsClean());
    EXPECT_FALSE(h.CanUndo() || h.CanRedo());
}

TEST(DayHistory, ForgetsTheOldestBeyondItsLimit) {
    CDayHistory h;
    CDay a, b;
    a.Meal(kLunch) = {{0, 1}};
    b.Meal(kLunch) = {{0, 2}};
    // The loop makes kMaxSteps + 1 records, one more than fits. Switching between a and b makes
    // each a real change that starts from the day the last one ended with.
    for (std::size_t i = 0; i <= CDayHistory::kMaxSteps; ++i)
        ASSERT_TRUE(i % 2 ? h.Record("odd", b, a, 0, 0) : h.Record("even", a, b, 0, 0));
    // Equal days before and after are no change, so nothing is recorded and the count below is not
    // affected.
    EXPECT_FALSE(h.Record("same", a, a, 0, 0));
    std::size_t steps = 0;
    while (h.Undo())
        ++steps;
    EXPECT_EQ(steps, CDayHistory::kMaxSteps);
    EXPECT_FALSE(h.IsClean()) << "the first state was forgotten";
}

} // namespace
} // namespace zel::test
