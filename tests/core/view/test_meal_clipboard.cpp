/*
 * Checks copying, cutting, clearing and pasting whole meals through the clipboard that views of
 * one ViewWorld share. Copy and cut replace the clipboard's content with copies of the current
 * meal's entries, while clear leaves the clipboard alone. Paste inserts those entries into the
 * current meal and keeps them for further pastes, in the same day or another. An operation without
 * anything to work on reports a message and leaves the day unmodified.
 */
#include "ViewFixture.h"

namespace zel::test {
namespace {

// Each entry is a food id and its grams. The two meals share no food and differ in length, so a
// mix-up between them shows.
const CMeal kThree = {{0, 244}, {2, 100}, {16, 250}};
const CMeal kTwo = {{376, 120}, {400, 10}};

class MealClipboard : public ::testing::Test {
protected:
    ViewWorld world;
    CDay day;
};

TEST_F(MealClipboard, CopyClearPasteRestoresTheMealAndItsTotals) {
    day.Meal(kBreakfast) = kThree;
    day.Meal(kLunch) = kTwo;
    CDietViewLogic view(day, world.Services());
    const CNutrientVector meal = view.CurrentMealTotal(), total = view.DayTotal();

    CViewChanges c = view.CopyMeal();
    EXPECT_FALSE(c.modified) << "copying leaves the day as it was";
    EXPECT_TRUE(c.message.empty());
    EXPECT_EQ(world.clipboard.Meal(), kThree);

    c = view.ClearMeal();
    EXPECT_TRUE(c.modified && c.mealColumn && c.dayColumn && c.goalColumn && c.foodColumn);
    EXPECT_TRUE(day.Meal(kBreakfast).empty());
    // These follow the current meal alone: lunch still has entries, yet nothing can be copied, cut
    // or cleared.
    EXPECT_FALSE(view.CanCopyMeal() || view.CanCutMeal() || view.CanClearMeal());
    EXPECT_TRUE(view.CanPasteMeal());

    c = view.PasteMeal();
    EXPECT_TRUE(c.modified && c.mealListRows && c.mealColumn && c.dayColumn && c.goalColumn && c.foodColumn);
    EXPECT_EQ(c.focus, ViewFocus::kEatButton);
    EXPECT_EQ(day.Meal(kBreakfast), kThree);
    EXPECT_EQ(view.CurrentMealTotal(), meal);
    EXPECT_EQ(view.DayTotal(), total);
    EXPECT_EQ(view.SelectedMealRow(), -1);
    EXPECT_EQ(view.MealListRows().size(), 3u);
}

TEST_F(MealClipboard, PasteGoesAfterTheSelectedRowOrAtTheStart) {
    world.clipboard.Fill(kTwo);
    day.Meal(kBreakfast) = kThree;
    CDietViewLogic view(day, world.Services());
    view.SelectMealEntry(1);
    view.PasteMeal();
    // With row 1 selected the two new entries land at indexes 2 and 3, and the old third entry
    // moves to index 4.
    EXPECT_EQ(day.Meal(kBreakfast), (CMeal{kThree[0], kThree[1], kTwo[0], kTwo[1], kThree[2]}));

    view.PasteMeal(); // nothing is selected after a paste
    EXPECT_EQ(day.Meal(kBreakfast).size(), 7u);
    EXPECT_EQ(day.Meal(kBreakfast)[0], kTwo[0]);
    EXPECT_EQ(day.Meal(kBreakfast)[1], kTwo[1]);
    EXPECT_EQ(world.clipboard.Meal(), kTwo) << "pasting keeps the clipboard";
    ExpectTotalsMatchDay(view);
}

TEST_F(MealClipboard, CopyInOneDayPasteInAnother) {
    CDay other;
    day.Meal(kDinner) = kTwo;
    CDietViewLogic first(day, world.Services());
    // Both views are built on the same world, so what the first one cuts is there for the second
    // to paste.
    CDietViewLogic second(other, world.Services());
    first.SelectMeal(kDinner);
    CViewChanges c = first.CutMeal();
    EXPECT_TRUE(c.modified);
    EXPECT_TRUE(day.IsEmpty());
    ExpectTotalsMatchDay(first);

    second.SelectMeal(kAfternoonSnack);
    second.PasteMeal();
    EXPECT_EQ(other.Meal(kAfternoonSnack), kTwo);
    ExpectTotalsMatchDay(second);
}

TEST_F(MealClipboard, AnEmptySourceIsReportedAndChangesNothing) {
    world.clipboard.Fill(kTwo);
    CDietViewLogic view(day, world.Services());
    // The three commands have the same signature, so pointers to them can share one loop. The
    // clipboard is compared afterwards, because a refused copy or cut must not wipe what it held.
    for (auto op : {&CDietViewLogic::CopyMeal, &CDietViewLogic::CutMeal, &CDietViewLogic::ClearMeal}) {
        CViewChanges c = (view.*op)();
        EXPECT_EQ(c.message, "Meal is empty!");
        EXPECT_FALSE(c.modified);
    }
    EXPECT_EQ(world.clipboard.Meal(), kTwo);

    world.clipboard.Clear();
    EXPECT_FALSE(view.CanPasteMeal());
    CViewChanges c = view.PasteMeal();
    EXPECT_EQ(c.message, "Clipboard is empty! Nothing to paste.");
    EXPECT_EQ(c.focus, ViewFocus::kEatButton);
    EXPECT_FALSE(c.modified);
    EXPECT_TRUE(day.IsEmpty());
}

TEST_F(MealClipboard, CopyReplacesWhatTheClipboardHeld) {
    world.clipboard.Fill(kThree);
    day.Meal(kBreakfast) = kTwo;
    CDietViewLogic view(day, world.Services());
    view.CopyMeal();
    EXPECT_EQ(world.clipboard.Meal(), kTwo);
    // Changes the source entry behind the view to show that the clipboard does not refer to it.
    day.Meal(kBreakfast)[0].amount = 1;
    EXPECT_EQ(world.clipboard.Meal(), kTwo) << "the clipboard holds copies";
}

} // namespace
} // namespace zel::test
