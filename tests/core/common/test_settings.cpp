/*
 * Checks the INI settings store: typed reads with defaults, writes that keep the rest of the file,
 * and behaviour when the file is changed by others or cannot be written. Values go through a real
 * file in a temporary folder, and several tests compare its exact text. Stores on the same path
 * see each other's writes only through that file, so whatever a store keeps in memory has to give
 * way to a newer file.
 */
#include "core/common/Settings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace zel;
using zel::test::TempDir;

TEST(Settings, MissingFileReadsDefaultsAndFirstWriteCreatesIt) {
    TempDir dir;
    CSettingsStore s(dir / "ZEL.INI");
    EXPECT_EQ(s.GetSettingInt("Options", "Fat Warning Percent", 30), 30);
    EXPECT_EQ(s.GetSettingText("FoodGroups", "1", "Personal list 1"), "Personal list 1");
    ASSERT_TRUE(s.WriteSettingInt("Options", "Fat Warning Percent", 25));
    EXPECT_EQ(TempDir::Read(dir / "ZEL.INI"), "[Options]\nFat Warning Percent=25\n");
    // Section and key names match in either case, although the file keeps the spelling it was
    // written with.
    EXPECT_EQ(s.GetSettingInt("options", "FAT WARNING PERCENT", 30), 25);
}

TEST(Settings, IntegersAreSixteenBitsBothWays) {
    TempDir dir;
    CSettingsStore s(dir / "ZEL.INI");
    // 0xC0C0 is 49344, beyond a signed 16-bit number, so it is stored as 49344 - 65536 = -16192.
    // Casting to uint16_t after the read brings the bits back.
    s.WriteSettingInt("Color", "View LW", 0xC0C0);
    EXPECT_EQ(s.GetSettingText("Color", "View LW", ""), "-16192");
    EXPECT_EQ(static_cast<std::uint16_t>(s.GetSettingInt("Color", "View LW", 0)), 0xC0C0);
    // Only the low 16 bits are kept: 0xFFFF, which reads as -1.
    s.WriteSettingInt("Color", "View HW", 0x1FFFF);
    EXPECT_EQ(s.GetSettingInt("Color", "View HW", 0), -1);
}

TEST(Settings, ReadsTheLeadingNumberAndZeroForText) {
    TempDir dir;
    auto path = dir.Write("ZEL.INI", "[foodgroups]\r\n1=Breakfast things\r\n[Caloric Need]\nAge= 42 years\n"
                                     "Weight=abc\nActivity=-3x\nHuge=99999999999999999999\n");
    CSettingsStore s(path);
    EXPECT_EQ(s.GetSettingText("FoodGroups", "1", "x"), "Breakfast things");
    EXPECT_EQ(s.GetSettingInt("Caloric Need", "Age", 0), 42);
    // The default is for a missing key only; a key whose text has no number reads as 0.
    EXPECT_EQ(s.GetSettingInt("Caloric Need", "Weight", 180), 0);
    EXPECT_EQ(s.GetSettingInt("Caloric Need", "Activity", 5), -3);
    s.GetSettingInt("Caloric Need", "Huge", 0); // must not overflow
}

TEST(Settings, WritingKeepsEveryOtherLine) {
    TempDir dir;
    auto path = dir.Write("ZEL.INI", "; my notes\n[Options]\nUse PDA=1\n\n[BMI]\nWeight=225\nodd line\n");
    CSettingsStore s(path);
    // An existing key is replaced on its own line and takes the caller's spelling. A new key goes
    // behind the last line of its section, before the blank line, and a new section goes to the
    // end of the file.
    s.WriteSettingInt("options", "use pda", 0);
    s.WriteSettingInt("Options", "Mascot calories", 1500);
    // The line feed becomes a blank, since it would otherwise split the value into a second line.
    s.WriteSettingText("BMI", "Note", "two\nlines");
    s.WriteSettingInt("THR", "Age", 40);
    EXPECT_EQ(TempDir::Read(path), "; my notes\n[Options]\nuse pda=0\nMascot calories=1500\n\n[BMI]\n"
                                   "Weight=225\nodd line\nNote=two lines\n\n[THR]\nAge=40\n");
}

TEST(Settings, EveryReadSeesTheLastWriteOfAnotherStore) {
    TempDir dir;
    CSettingsStore a(dir / "ZEL.INI"), b(dir / "ZEL.INI");
    a.WriteSettingInt("Options", "Fat Warning Percent", 20);
    EXPECT_EQ(b.GetSettingInt("Options", "Fat Warning Percent", 30), 20);
    b.WriteSettingInt("Options", "Fat Warning Percent", 40);
    EXPECT_EQ(a.GetSettingInt("Options", "Fat Warning Percent", 30), 40);
}

// A file that has not changed for a while is read once and then served from memory; every change
// by another writer must still be seen: a replacement of the same size, and a rewrite in place of
// the same size with its modification time set back.
TEST(Settings, ASettledFileIsReadOnceYetEveryChangeIsSeen) {
    TempDir dir;
    const std::filesystem::path path = dir / "ZEL.INI";
    CSettingsStore a(path), b(path);
    b.WriteSettingInt("Options", "Fat Warning Percent", 20);
    // Waits until the file counts as settled, so that the store may answer the second read below
    // from memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100)); // settled
    EXPECT_EQ(a.GetSettingInt("Options", "Fat Warning Percent", 30), 20);
    EXPECT_EQ(a.GetSettingInt("Options", "Fat Warning Percent", 30), 20);

    const auto settled = std::filesystem::last_write_time(path);
    // The temporary stream closes at the end of this statement, so the time set next is not
    // overwritten by a late flush. The text is as long as before, so neither size nor modification
    // time gives the change away.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "[Options]\nFat Warning Percent=22\n";
    std::filesystem::last_write_time(path, settled);
    EXPECT_EQ(a.GetSettingInt("Options", "Fat Warning Percent", 30), 22);

    b.WriteSettingInt("Options", "Fat Warning Percent", 21);
    std::filesystem::last_write_time(path, settled);
    EXPECT_EQ(a.GetSettingInt("Options", "Fat Warning Percent", 30), 21);

    // Once the file is gone the remembered value must not be served, so the default comes back.
    std::filesystem::remove(path);
    EXPECT_EQ(a.GetSettingInt("Options", "Fat Warning Percent", 30), 30);
}

TEST(Settings, UnreadableFileReadsEmptyAndIsNeverOverwritten) {
    TempDir dir;
    // A folder under the file's name can be neither read nor replaced as a file: reads give the
    // default and writes return false.
    std::filesystem::create_directory(dir / "ZEL.INI"); // not a regular file
    CSettingsStore s(dir / "ZEL.INI");
    EXPECT_EQ(s.GetSettingInt("Options", "Use PDA", 7), 7);
    EXPECT_FALSE(s.WriteSettingInt("Options", "Use PDA", 1));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "ZEL.INI"));
}

TEST(Settings, TextIsStoredAndReadBackUnchanged) {
    TempDir dir;
    CSettingsStore s(dir / "ZEL.INI");
    // Blanks at both ends are part of the value, and only the first equals sign separates it from
    // the key. An empty text is a stored value, so it must come back as empty and not as the
    // default.
    for (const std::string text : {"  padded name  ", "\tTabbed\t", "a = b", "", " "}) {
        ASSERT_TRUE(s.WriteSettingText("FoodGroups", "1", text));
        EXPECT_EQ(s.GetSettingText("FoodGroups", "1", "default"), text) << '"' << text << '"';
    }
    // A file written with CR LF line ends reads without the carriage return.
    auto path = dir.Write("CRLF.INI", "[FoodGroups]\r\n1= Soups \r\n");
    EXPECT_EQ(CSettingsStore(path).GetSettingText("FoodGroups", "1", ""), " Soups ");
}

// A folder that cannot hold the file: every value lives on in memory, the failure is reported once
// with the file and the reason, and the first write that succeeds again stores them all.
TEST(Settings, AnUnwritableFileKeepsValuesInMemoryAndSaysSoOnce) {
    TempDir dir;
    // A plain file stands where the parent folder should be, so neither the folder nor the
    // settings file can be created.
    auto blocker = dir.Write("velmora", "a file where the settings folder should be");
    CSettingsStore s(blocker / "ZEL.INI");
    std::vector<std::string> reports;
    s.SetWriteFailureHandler([&](const std::string& message) { reports.push_back(message); });
    EXPECT_FALSE(s.WriteSettingInt("Caloric Need", "Age", 35));
    EXPECT_FALSE(s.WriteSettingText("FoodGroups", "2", " Soups"));
    // The names differ in case from the first write but mean the same setting, so the kept value
    // is updated and not doubled.
    EXPECT_FALSE(s.WriteSettingInt("caloric need", "AGE", 36));
    EXPECT_EQ(s.GetSettingInt("Caloric Need", "Age", 0), 36);
    EXPECT_EQ(s.GetSettingText("FoodGroups", "2", ""), " Soups");
    // Three writes have failed by now, and only the first one is reported.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find((blocker / "ZEL.INI").string()), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("Not a directory"), std::string::npos) << reports[0];

    // With the blocker gone, the next write creates the folder itself and then the file.
    std::filesystem::remove(blocker);
    EXPECT_TRUE(s.WriteSettingInt("THR", "Age", 40));
    // The values kept in memory come first, in the order they were first written and with their
    // first spelling, followed by the new one.
    EXPECT_EQ(TempDir::Read(blocker / "ZEL.INI"),
              "[Caloric Need]\nAge=36\n\n[FoodGroups]\n2= Soups\n\n[THR]\nAge=40\n");
    EXPECT_EQ(reports.size(), 1u);
}
