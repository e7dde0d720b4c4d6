/*
 * These tests drive the weight tracker's model as its window would: they type weights, press
 * buttons, pick users and graph types, then read back the texts, enabled states, graph and update
 * it returns. An update names the controls to refresh and may carry a message and a control to
 * focus. Weighings are kept per user as 16-bit values, and most commands act on the current user,
 * so a test needs a user before it can record anything. Work stays in memory until Save, and the
 * later tests cover damaged files, failed saves and the bytes of names.
 */
#include "core/trackers/WeightTrackerModel.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace zel;
using namespace zel::weight_tracker;
using zel::test::TempDir;

namespace {

// The member order matters: file is built from dir and model from file, and C++ initialises
// members in the order they are declared.
struct WeightWorld {
    TempDir dir;
    std::filesystem::path file = dir / "wt.dat";
    CWeightTrackerModel model{file};

    // A wt.dat with the given users, then the model opened on it.
    void Open(const std::vector<std::pair<std::string, std::vector<std::uint16_t>>>& users) {
        CWeightTracker t;
        // AddUser returns the new user's index, so users keep the order of the list and a test can
        // address them as 0, 1 and so on.
        for (const auto& [name, values] : users)
            t.GetAt(t.AddUser(name)).m_values = values;
        SaveTrackerFile(file, t);
        // The model made with the struct is replaced by a fresh one, so nothing from an earlier
        // state remains when Initialise reads the file just saved.
        model = CWeightTrackerModel(file);
        model.Initialise();
    }
    // Needs a current user, since the index is -1 when there is none.
    std::vector<std::uint16_t> Values() const { return model.Tracker().GetAt(model.CurrentUser()).m_values; }
};

bool EntryButtonsEnabled(const CWeightTrackerModel& m) {
    // The three buttons depend on the current user having at least one weighing, so a change that
    // touches only one of them fails here.
    bool a = m.IsEnabled(kClearAll), b = m.IsEnabled(kDeleteLastEntry), c = m.IsEnabled(kPrintGraph);
    EXPECT_TRUE(a == b && b == c) << "the entry buttons switch together";
    return a;
}

} // namespace

TEST(WeightTrackerModel, OpeningWithoutAFileThenAddingTheFirstUser) {
    WeightWorld w;
    CDialogUpdate opened = w.model.Initialise();
    EXPECT_TRUE(opened.message.empty());
    EXPECT_TRUE(w.model.UserNames().empty());
    EXPECT_EQ(w.model.CurrentUser(), -1);
    EXPECT_EQ(w.model.EntryCountText(), "");
    EXPECT_FALSE(w.model.Graph().refreshed);
    // Without a file all five buttons start enabled. They take on their real states when the first
    // user is added, which is why the entry buttons are disabled further down.
    for (int id : {kAddWeight, kDeleteLastEntry, kClearAll, kDeleteUser, kPrintGraph})
        EXPECT_TRUE(w.model.IsEnabled(id)) << id;

    CDialogUpdate added = w.model.AddUser("Ann");
    EXPECT_EQ(w.model.UserNames(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(w.model.CurrentUser(), 0);
    EXPECT_EQ(w.model.NewUserText(), "");
    EXPECT_TRUE(added.Has(kNewUserEdit) && added.Has(kGraph) && added.Has(kEntryCount));
    EXPECT_EQ(w.model.EntryCountText(), "0 entries");
    EXPECT_TRUE(w.model.Graph().refreshed);
    // No points are counted, yet the series holds one zero, so the graph is never handed an empty
    // set.
    EXPECT_EQ(w.model.Graph().numPoints, 0);
    EXPECT_EQ(w.model.Graph().sets, std::vector<std::vector<float>>{{0.0f}});
    EXPECT_EQ(w.model.Graph().title, "Ann's weight graph");
    EXPECT_FALSE(EntryButtonsEnabled(w.model));
    EXPECT_TRUE(w.model.IsEnabled(kAddWeight));
    EXPECT_TRUE(w.model.IsEnabled(kDeleteUser));
}

TEST(WeightTrackerModel, AddingAUserNeedsAName) {
    WeightWorld w;
    w.model.Initialise();
    CDialogUpdate u = w.model.AddUser("");
    EXPECT_EQ(u.message, "Please enter a name first.");
    EXPECT_EQ(u.focus, kNewUserEdit);
    EXPECT_TRUE(w.model.UserNames().empty());
}

TEST(WeightTrackerModel, TypedWeights) {
    struct Case {
        const char* text;
        int recorded; // -1: refused
    };
    // A weight must lie from 20 to 32767. Blanks and a plus sign may come before the digits and
    // text after them is ignored, so "150 lbs" gives 150, but text in front is refused. The long
    // numbers check that a value too large is refused instead of wrapping into the range.
    const Case cases[] = {
        {"19", -1},         {"20", 20},  {"150 lbs", 150}, {"  +45", 45}, {"lbs 150", -1},
        {"", -1},           {"-30", -1}, {"32767", 32767}, {"32768", -1}, {"99999999999999999999", -1},
        {"4294967446", -1}, // would wrap to 150 in 32 bits
    };
    for (const Case& c : cases) {
        // A new world for each row, so Values() holds at most the one weight that row recorded.
        WeightWorld w;
        w.model.Initialise();
        w.model.AddUser("Ann");
        CDialogUpdate u = w.model.AddWeight(c.text);
        EXPECT_EQ(w.model.WeightText(), c.text) << "the text stays as typed";
        // A refusal selects the whole text, so that typing replaces it, and leaves the weighings
        // untouched.
        if (c.recorded < 0) {
            EXPECT_EQ(u.message, "Invalid value.\n\nField: Weight") << c.text;
            EXPECT_EQ(u.focus, kWeightEdit);
            EXPECT_TRUE(u.selectAll);
            EXPECT_TRUE(w.Values().empty()) << c.text;
        } else {
            EXPECT_TRUE(u.message.empty()) << c.text;
            EXPECT_EQ(w.Values(), std::vector<std::uint16_t>{static_cast<std::uint16_t>(c.recorded)})
                << c.text;
        }
    }
}

TEST(WeightTrackerModel, EntryCountAndGraphTitleFollowTheWeighings) {
    WeightWorld w;
    w.model.Initialise();
    w.model.AddUser("Ann");
    CDialogUpdate first = w.model.AddWeight("150");
    // The first weighing turns these buttons on, so the update must name them for the window to
    // redraw them.
    EXPECT_TRUE(first.Has(kClearAll) && first.Has(kDeleteLastEntry) && first.Has(kPrintGraph));
    EXPECT_TRUE(EntryButtonsEnabled(w.model));
    EXPECT_EQ(w.model.EntryCountText(), "1 entry");
    EXPECT_EQ(w.model.Graph().title, "Ann's weight graph");
    w.model.AddWeight("148");
    EXPECT_EQ(w.model.EntryCountText(), "2 entries");
    // The title counts each weighing as one week and speaks of a trend only from the second on;
    // with one weighing it stays the plain graph title.
    EXPECT_EQ(w.model.Graph().title, "Ann's weight trend over 2 weeks");
    EXPECT_EQ(w.model.Graph().numPoints, 2);
    EXPECT_EQ(w.model.Graph().sets, (std::vector<std::vector<float>>{{150.0f, 148.0f}}));
}

TEST(WeightTrackerModel, QuickAdd) {
    WeightWorld w;
    w.model.Initialise();
    std::vector<CQuickAddItem> items;
    // Quick add offers values around the last weight, so it first needs a user and then a
    // weighing. Each missing step has its own message and sends the focus to the box that supplies
    // it.
    CDialogUpdate none = w.model.QuickAdd(items);
    EXPECT_EQ(none.message, "Please add a user.");
    EXPECT_EQ(none.focus, kNewUserEdit);
    EXPECT_TRUE(items.empty());

    w.model.AddUser("Ann");
    CDialogUpdate empty = w.model.QuickAdd(items);
    EXPECT_EQ(empty.message, "Please enter Ann's initial weight in edit box.");
    EXPECT_EQ(empty.focus, kWeightEdit);
    EXPECT_TRUE(empty.selectAll);

    w.model.AddWeight("150");
    EXPECT_TRUE(w.model.QuickAdd(items).message.empty());
    ASSERT_EQ(items.size(), 7u);
    // The seven items run from three below to three above the last weight: 150 gives 147 to 153,
    // with commands 3000 to 3006.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(items[static_cast<std::size_t>(i)].command, 3000 + i);
        EXPECT_EQ(items[static_cast<std::size_t>(i)].text, std::to_string(147 + i));
    }
    // Command 3006 is the offset +3, so 150 becomes 153. The value goes into the weight box and is
    // recorded in the same step.
    CDialogUpdate chosen = w.model.QuickAddCommand(3006);
    EXPECT_TRUE(chosen.Has(kWeightEdit));
    EXPECT_EQ(w.model.WeightText(), "153");
    EXPECT_EQ(w.Values(), (std::vector<std::uint16_t>{150, 153}));
    // 3007 lies just past the last item and is ignored.
    EXPECT_TRUE(w.model.QuickAddCommand(3007).Empty());
}

TEST(WeightTrackerModel, QuickAddBelowThreeCountsFromTheLastWeight) {
    WeightWorld w;
    w.Open({{"Kid", {1}}});
    std::vector<CQuickAddItem> items;
    w.model.QuickAdd(items);
    ASSERT_EQ(items.size(), 7u);
    // Three below 1 would be -2, so the labels start at 0 instead and still number seven.
    EXPECT_EQ(items.front().text, "0");
    EXPECT_EQ(items.back().text, "6");
    // The chosen value is the last weight plus the offset: 1 - 3 = -2, which is refused.
    CDialogUpdate u = w.model.QuickAddCommand(3000);
    EXPECT_EQ(w.model.WeightText(), "-2");
    EXPECT_EQ(u.message, "Invalid value.\n\nField: Weight");
    EXPECT_EQ(w.Values(), std::vector<std::uint16_t>{1});
}

TEST(WeightTrackerModel, DeletingTheOnlyWeighing) {
    WeightWorld w;
    w.Open({{"Ann", {150, 149}}});
    EXPECT_EQ(w.model.CurrentUser(), 0);
    // Opening does not copy the last weight into the box, whereas deleting an entry or selecting a
    // user does.
    EXPECT_EQ(w.model.WeightText(), "") << "the weight box stays empty on opening";
    EXPECT_EQ(w.model.Graph().title, "Ann's weight trend over 2 weeks");
    // Removing 149 leaves 150 as the last weighing, and the box shows it.
    w.model.DeleteLastEntry();
    EXPECT_EQ(w.model.WeightText(), "150");
    EXPECT_TRUE(EntryButtonsEnabled(w.model));
    CDialogUpdate u = w.model.DeleteLastEntry();
    EXPECT_TRUE(u.Has(kWeightEdit));
    EXPECT_EQ(w.model.WeightText(), "");
    EXPECT_FALSE(EntryButtonsEnabled(w.model));
    // With nothing left to delete the call changes nothing and returns an empty update.
    EXPECT_TRUE(w.model.DeleteLastEntry().Empty());
}

TEST(WeightTrackerModel, ClearAllEmptiesTheCurrentUserOnly) {
    WeightWorld w;
    w.Open({{"Ann", {150, 149}}, {"Bob", {200}}});
    w.model.ClearAll();
    EXPECT_TRUE(w.model.Tracker().GetAt(0).m_values.empty());
    EXPECT_EQ(w.model.Tracker().GetAt(1).m_values, std::vector<std::uint16_t>{200});
    EXPECT_FALSE(EntryButtonsEnabled(w.model));
    // Selecting Bob also brings the entry buttons back, because they follow the current user's
    // weighings.
    w.model.SelectUser(1);
    EXPECT_EQ(w.model.WeightText(), "200");
    EXPECT_TRUE(EntryButtonsEnabled(w.model));
    EXPECT_EQ(w.model.Graph().title, "Bob's weight graph");
}

TEST(WeightTrackerModel, DeletingUsers) {
    WeightWorld w;
    w.Open({{"Ann", {150}}, {"Bob", {}}});
    // Bob is last in the list, so after his deletion the selection has to move back to Ann at
    // index 0; index 1 no longer exists.
    w.model.SelectUser(1);
    w.model.DeleteUser();
    EXPECT_EQ(w.model.UserNames(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(w.model.CurrentUser(), 0);
    EXPECT_EQ(w.model.WeightText(), "150");

    w.model.DeleteUser();
    EXPECT_TRUE(w.model.UserNames().empty());
    EXPECT_EQ(w.model.CurrentUser(), -1);
    // Once the last user is deleted all five buttons are off, unlike the state on opening without
    // a file, where they are all on.
    for (int id : {kAddWeight, kDeleteLastEntry, kClearAll, kDeleteUser, kPrintGraph})
        EXPECT_FALSE(w.model.IsEnabled(id)) << id;
    EXPECT_EQ(w.model.WeightText(), "");
    EXPECT_EQ(w.model.Graph().title, "");
    EXPECT_EQ(w.model.EntryCountText(), "0 entries");
    EXPECT_FALSE(w.model.Print());
    EXPECT_TRUE(w.model.DeleteUser().Empty());
    EXPECT_TRUE(w.model.AddWeight("150").Empty()) << "no current user: nothing happens";

    // Adding a user after that must bring back the buttons that need only a user, while those that
    // need a weighing stay off.
    w.model.AddUser("Cy");
    EXPECT_TRUE(w.model.IsEnabled(kDeleteUser));
    EXPECT_TRUE(w.model.IsEnabled(kAddWeight));
    EXPECT_FALSE(EntryButtonsEnabled(w.model)) << "Cy has no weighings yet";
}

TEST(WeightTrackerModel, GraphTypesAndGrid) {
    WeightWorld w;
    w.model.Initialise();
    EXPECT_EQ(w.model.Graph().graphType, 6);
    struct Row {
        int row, graphType, gridStyle;
    };
    // Row 1 is the one that turns the grid off. Row 2 follows it to show that the grid comes back,
    // and row 0 ends on the opening type 6.
    for (Row r : {Row{1, 3, 0}, Row{2, 8, 1}, Row{0, 6, 1}}) {
        EXPECT_TRUE(w.model.SelectGraphType(r.row).Has(kGraph));
        EXPECT_EQ(w.model.Graph().graphType, r.graphType);
        EXPECT_EQ(w.model.Graph().gridStyle, r.gridStyle);
        EXPECT_EQ(w.model.GraphTypeRow(), r.row);
    }
    EXPECT_TRUE(w.model.SelectGraphType(3).Empty());
}

TEST(WeightTrackerModel, OnlySavingWritesTheFile) {
    WeightWorld w;
    w.Open({{"Ann", {150}}});
    // The raw bytes are compared, so even rewriting the file with other content for the same users
    // would show.
    std::string before = TempDir::Read(w.file);
    w.model.AddWeight("149");
    w.model.AddUser("Bob");
    EXPECT_EQ(TempDir::Read(w.file), before) << "closing without saving keeps the file";
    ASSERT_TRUE(w.model.Save().message.empty());
    EXPECT_TRUE(w.model.SaveSucceeded());
    CWeightTracker reloaded;
    ASSERT_TRUE(LoadTrackerFile(w.file, reloaded));
    EXPECT_EQ(reloaded, w.model.Tracker());
}

// A damaged file opens empty, and is set aside before a save can replace it; the message names
// the file, what is wrong and where it is kept.
TEST(WeightTrackerModel, ADamagedFileOpensEmptyAndIsKeptBesideTheNewOne) {
    TempDir dir;
    const std::vector<unsigned char> damaged = {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x05,
                                                0x00, 'C',  'F',  'o',  'o',  'd'};
    auto file = dir.WriteBytes("wt.dat", damaged);
    CWeightTrackerModel model(file);
    CDialogUpdate u = model.Initialise();
    EXPECT_NE(u.message.find(file.string() + ":"), std::string::npos) << u.message;
    EXPECT_NE(u.message.find((dir / "wt.dat.damaged").string()), std::string::npos) << u.message;
    EXPECT_TRUE(model.UserNames().empty());
    EXPECT_EQ(model.CurrentUser(), -1);
    model.AddUser("Ann");
    model.Save();
    // Read after the save, so this shows that the old bytes outlive the new wt.dat.
    EXPECT_EQ(TempDir::Read(dir / "wt.dat.damaged"), std::string(damaged.begin(), damaged.end()));
    CWeightTracker saved;
    ASSERT_TRUE(LoadTrackerFile(file, saved));
    EXPECT_EQ(saved.UserNames(), std::vector<std::string>{"Ann"});
}

TEST(WeightTrackerModel, AFailedSaveKeepsTheDataAndNamesTheFile) {
    TempDir dir;
    auto file = dir / "wt.dat";
    std::filesystem::create_directory(file); // nothing can replace a folder
    CWeightTrackerModel model(file);
    model.Initialise();
    model.AddUser("Ann");
    CDialogUpdate u = model.Save();
    EXPECT_FALSE(model.SaveSucceeded());
    EXPECT_NE(u.message.find(file.string()), std::string::npos) << u.message;
    EXPECT_EQ(model.UserNames(), std::vector<std::string>{"Ann"});
    // The failed save must not have removed what stood in its place.
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

// A name from an older file in Latin-1 shows like the same name the program writes in UTF-8, and
// both keep their bytes in the file.
TEST(WeightTrackerModel, NamesShowByTheTextRuleAndKeepTheirBytes) {
    WeightWorld w;
    // In Latin-1 the byte EB is "ë", but alone it is not valid UTF-8, where the same letter is C3
    // AB. The two users therefore differ in their bytes and look alike on screen.
    w.Open({{"Zo\xEB", {150}}, {"Zo\xC3\xAB", {150, 148}}});
    EXPECT_EQ(w.model.UserNames(), (std::vector<std::string>{"Zo\xC3\xAB", "Zo\xC3\xAB"}));
    EXPECT_EQ(w.model.Graph().title, "Zo\xC3\xAB's weight graph");
    w.model.Save();
    CWeightTracker reloaded;
    ASSERT_TRUE(LoadTrackerFile(w.file, reloaded));
    // Conversion is for display only. Had it changed the stored name, saving would have rewritten
    // the user's bytes as UTF-8.
    EXPECT_EQ(reloaded.GetAt(0).m_strName, "Zo\xEB");
}
