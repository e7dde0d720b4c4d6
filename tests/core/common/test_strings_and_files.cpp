#include "core/common/AtomicFile.h"
#include "core/common/FileError.h"
#include "core/common/StringTable.h"
#include "core/common/Text.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <set>

using namespace zel;
using zel::test::TempDir;

TEST(StringTable, NumbersAreUniqueAndLookupsWork) {
    std::set<unsigned> seen;
    for (const auto& e : AllStrings())
        EXPECT_TRUE(seen.insert(e.id).second) << "string " << e.id << " is defined twice";
    EXPECT_EQ(LoadString(IDS_APP_TITLE), "Velmora Nutrition Series");
    EXPECT_EQ(LoadString(IDS_MEAL_NAME_BASE + 5), "SNACK - Evening");
    EXPECT_EQ(LoadString(IDS_FOOD_GROUP_BASE + 29), "Beverages, alcoholic");
    EXPECT_EQ(LoadString(IDS_NUTRIENT_SHORT + 3), "Carbohy");
    EXPECT_EQ(LoadString(IDS_FOOD_DELETED), "9999;Food has been deleted from personal database!");
    // Texts whose blanks and separators are part of what the program shows or splits.
    EXPECT_EQ(LoadString(20094), "Calories from fat:   ");
    EXPECT_EQ(LoadString(4), "\nReriZiv\nReriZiv Document\nVelmora (*.qd)\n.qd\nVMQD\nSlimwell");
    EXPECT_EQ(LoadString(32936), "Find food lowest in a nutrient"); // a command's status-bar prompt
    EXPECT_EQ(FindString(1), nullptr);
}

TEST(AtomicFile, ReplacesWholeAndKeepsOldFileOnFailure) {
    TempDir dir;
    auto path = dir / "day.qd";
    WriteFileAtomic(path, std::string_view("first"));
    WriteFileAtomic(path, std::string_view("second version"));
    EXPECT_EQ(TempDir::Read(path), "second version");
    // A folder that does not exist cannot take the temporary file: an error, and nothing written.
    EXPECT_THROW(WriteFileAtomic(dir / "missing" / "x.qd", std::string_view("x")), FileError);
    // No temporary files are left behind.
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.Path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(AtomicFile, ASymbolicLinkStaysALinkToTheReplacedFile) {
    TempDir dir;
    std::filesystem::create_directory(dir / "elsewhere");
    auto real = dir.Write("elsewhere/ZEL.INI", "old");
    std::filesystem::create_symlink(real, dir / "ZEL.INI");
    WriteFileAtomic(dir / "ZEL.INI", std::string_view("new"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "ZEL.INI"));
    EXPECT_EQ(TempDir::Read(real), "new");
}

TEST(AtomicFile, ReadRefusesOversizedAndMissingFiles) {
    TempDir dir;
    auto path = dir.Write("big", std::string(100, 'x'));
    EXPECT_EQ(ReadFileBytes(path, 100).size(), 100u);
    try {
        ReadFileBytes(path, 99);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.Kind(), FileErrorKind::BadFormat);
    }
    try {
        ReadFileBytes(dir / "none", 10);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.Kind(), FileErrorKind::CannotOpen);
        EXPECT_EQ(e.Path(), (dir / "none").string());
    }
}

// Well-formed UTF-8 stays; every byte outside a well-formed sequence is its Latin-1 character.
TEST(TextFromFileBytes, Utf8AsItIsOtherBytesAsLatin1) {
    const std::pair<std::string, std::string> cases[] = {
        {"Ann", "Ann"},
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},                         // UTF-8 "Zoë"
        {"Zo\xEB", "Zo\xC3\xAB"},                             // Latin-1 "Zoë"
        {"Zo\xC3\xAB M\xFCller", "Zo\xC3\xAB M\xC3\xBCller"}, // both in one name
        {"\xF0\x9F\x8D\x8E", "\xF0\x9F\x8D\x8E"},             // a four-byte character
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                     // an overlong '/' is two Latin-1 bytes
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},         // a surrogate is not UTF-8
        {"caf\xC3", "caf\xC3\x83"},                           // a sequence cut short at the end
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(TextFromFileBytes(bytes), text) << bytes;
}
