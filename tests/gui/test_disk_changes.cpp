// A diet file changed by another program while its window is open: an unmodified day follows the
// file, a modified one asks, and a save never overwrites the newer file unasked.
#include "FrameTestSupport.h"

#include "core/diet/DietFile.h"
#include "gui/document/ZelDoc.h"

#include <QtTest>

#include <fstream>

using namespace zel;
using namespace zel::test;

namespace {

CDay DayWith(int meal, CFood food) {
    CDay day;
    day.Meal(meal).push_back(food);
    return day;
}

// What another program does to the file: replace it (a new file renamed over it, as most
// editors and sync tools do) or rewrite it in place.
void WriteBehindTheBack(const std::filesystem::path& path, const CDay& day, bool replace) {
    if (replace) {
        SaveDietFile(path, day);
        return;
    }
    const std::vector<std::uint8_t> bytes = SerializeDay(day);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Saves `day` as monday.qd in the fixture's folder and opens it in a window.
CDietWindow* OpenMonday(FrameFixture& f, const CDay& day) {
    SaveDietFile(f.dir / "monday.qd", day);
    return f.frame->OpenDocumentFile(f.FilePath("monday.qd"));
}

// Monday opened empty, then modified in its window by eating a food.
CDietWindow* OpenModifiedMonday(FrameFixture& f) {
    CDietWindow* window = OpenMonday(f, CDay());
    if (window)
        window->View().ApplyChanges(window->View().Logic().AddFoodToMeal(0, 0));
    return window;
}

} // namespace

class DiskChangesTest : public QObject {
    Q_OBJECT

private slots:
    void unmodifiedDayFollowsItsFileAndKeepsTheMeal_data();
    void unmodifiedDayFollowsItsFileAndKeepsTheMeal();
    void modifiedDayAsks_data();
    void modifiedDayAsks();
    void saveBeforeTheWatchNoticesStillAsks();
};

void DiskChangesTest::unmodifiedDayFollowsItsFileAndKeepsTheMeal_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("replaced") << true;
    QTest::newRow("rewritten in place") << false;
}

void DiskChangesTest::unmodifiedDayFollowsItsFileAndKeepsTheMeal() {
    QFETCH(bool, replace);
    FrameFixture f;
    const auto path = f.dir / "monday.qd";
    CDietWindow* window = OpenMonday(f, DayWith(kBreakfast, {0, 244}));
    QVERIFY(window);
    CZelView& view = window->View();
    view.ApplyChanges(view.Logic().SelectMeal(kLunch));

    const CDay theirs = DayWith(kLunch, {3, 100});
    WriteBehindTheBack(path, theirs, replace);
    QTRY_VERIFY(window->Document().Day() == theirs);
    QCOMPARE(view.Logic().CurrentMeal(), int(kLunch));
    QCOMPARE(view.Logic().MealListRows().size(), std::size_t{1});
    QVERIFY(!window->Document().IsModified());
    QVERIFY(f.prompts.changedFileQuestions.isEmpty());

    // The watch survives the change: a second one is seen too.
    const CDay again = DayWith(kLunch, {3, 200});
    WriteBehindTheBack(path, again, replace);
    QTRY_VERIFY(window->Document().Day() == again);
    QVERIFY(view.Logic().DayTotal() == GetDayNutrients(again));
}

void DiskChangesTest::modifiedDayAsks_data() {
    QTest::addColumn<bool>("reload");
    QTest::newRow("reload") << true;
    QTest::newRow("keep the window's day") << false;
}

void DiskChangesTest::modifiedDayAsks() {
    QFETCH(bool, reload);
    FrameFixture f;
    const auto path = f.dir / "monday.qd";
    CDietWindow* window = OpenModifiedMonday(f);
    QVERIFY(window);
    CZelView& view = window->View();
    const CDay mine = window->Document().Day();
    f.prompts.changedFileChoice = reload ? ChangedFileChoice::kReload : ChangedFileChoice::kKeep;

    const CDay theirs = DayWith(kDinner, {5, 50});
    WriteBehindTheBack(path, theirs, true);
    QTRY_COMPARE(f.prompts.changedFileQuestions.size(), 1);
    QVERIFY(f.prompts.changedFileQuestions[0].startsWith(
        f.FilePath("monday.qd") + QStringLiteral("\nwas changed by another program.")));
    QCOMPARE(window->Document().Day() == theirs, reload);
    QCOMPARE(window->Document().IsModified(), !reload);
    QVERIFY(view.Logic().DayTotal() == GetDayNutrients(window->Document().Day()));

    // Keeping was the answer for this version of the file: saving replaces it without asking.
    f.frame->RunCommand(ID_FILE_SAVE);
    QCOMPARE(f.prompts.changedFileQuestions.size(), 1);
    QVERIFY(LoadDietFile(path) == (reload ? theirs : mine));
}

void DiskChangesTest::saveBeforeTheWatchNoticesStillAsks() {
    FrameFixture f;
    const auto path = f.dir / "monday.qd";
    CDietWindow* window = OpenModifiedMonday(f);
    QVERIFY(window);
    const CDay theirs = DayWith(kDinner, {5, 50});
    WriteBehindTheBack(path, theirs, false);
    f.prompts.changedFileChoice = ChangedFileChoice::kReload;
    f.frame->RunCommand(ID_FILE_SAVE);
    QCOMPARE(f.prompts.changedFileQuestions.size(), 1);
    QVERIFY(LoadDietFile(path) == theirs);
    QVERIFY(window->Document().Day() == theirs);
    QVERIFY(!window->Document().IsModified());
}

QTEST_MAIN(DiskChangesTest)
#include "test_disk_changes.moc"
