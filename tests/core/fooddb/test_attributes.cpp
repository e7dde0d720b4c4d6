/*
 * Checks the table that keeps one 16-bit word of attribute bits for each food id, and the file it
 * is stored in. TestAttribute both changes and queries a word depending on the operation passed,
 * Word reads it raw, and Save and Load carry the whole table. Each case starts from a fresh
 * database, so a bit found later was put there by the test itself.
 */
#include "core/fooddb/AttributeDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace zel;
using zel::test::TempDir;

TEST(Attributes, EveryOperationOfTestAttribute) {
    CFoodAttributeDatabase db;
    EXPECT_EQ(db.TestAttribute(5, 0, kAttrTest), 1); // not hidden
    db.TestAttribute(5, ATTR_HIDDEN | PersonalGroupBit(3), kAttrSet);
    EXPECT_EQ(db.TestAttribute(5, 0, kAttrTest), 0);
    EXPECT_EQ(db.TestAttribute(5, PersonalGroupBit(3), kAttrTest), 8);
    EXPECT_EQ(db.TestAttribute(5, 0xFF, kAttrAnd), 9);
    // The answer is a 16-bit complement, not the word with the bit taken out, which would be 9 &
    // ~8 = 1.
    EXPECT_EQ(db.TestAttribute(5, 8, kAttrNotAnd), 0xFFF7);
    db.TestAttribute(5, ATTR_HIDDEN, kAttrClear);
    EXPECT_EQ(db.Word(5), 8);
    // Ids past the table have no word.
    db.TestAttribute(4643, 1, kAttrSet);
    // A mask of 0 asks whether the food is visible, so an id outside the table reads as hidden,
    // while 4642, the last id, reads as visible.
    EXPECT_EQ(db.TestAttribute(4643, 0, kAttrTest), 0);
    EXPECT_EQ(db.TestAttribute(4642, 0, kAttrTest), 1);
}

TEST(Attributes, FileRoundTripKeepsUnusedBits) {
    TempDir dir;
    CFoodAttributeDatabase db;
    db.TestAttribute(0, 0x8001, kAttrSet);
    db.TestAttribute(4642, 0x0100, kAttrSet);
    db.Save(dir / "fad.dat");
    auto bytes = TempDir::Read(dir / "fad.dat");
    // A two-byte count comes first, low byte first: 0x1223 is 4643. One two-byte word for each id
    // follows.
    ASSERT_EQ(bytes.size(), 2u + 2u * 4643u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x23);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x12);
    CFoodAttributeDatabase back;
    back.Load(dir / "fad.dat");
    EXPECT_EQ(back.Word(0), 0x8001);
    EXPECT_EQ(back.Word(4642), 0x0100);
}

// A file that is there but is no attribute file resets the table, is kept as fad.dat.damaged
// before the save at exit could replace it, and is reported naming both; a missing one is silent.
TEST(Attributes, ADamagedFileIsSetAsideAndReported) {
    // This file agrees with itself, 0x1222 being 4642 words, so only the comparison with the
    // expected count can reject it.
    std::vector<unsigned char> wrongCount(2 + 2 * 4642, 0xFF);
    wrongCount[0] = 0x22;
    wrongCount[1] = 0x12;
    std::vector<unsigned char> tooLarge(2u << 20, 0x00);
    tooLarge[0] = 0x23;
    tooLarge[1] = 0x12;
    const std::vector<unsigned char> cases[] = {wrongCount, {0x23, 0x12, 0x01, 0x00}, {0x23}, tooLarge};
    for (const auto& bytes : cases) {
        TempDir dir;
        CFoodAttributeDatabase db;
        // The bit is set beforehand so that a 0 afterwards proves Load reset the table.
        db.TestAttribute(7, 1, kAttrSet);
        const auto file = dir.WriteBytes("fad.dat", bytes);
        const std::string message = db.Load(file);
        EXPECT_EQ(db.Word(7), 0);
        EXPECT_NE(message.find(file.string() + ":"), std::string::npos) << message;
        EXPECT_NE(message.find((dir / "fad.dat.damaged").string()), std::string::npos) << message;
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(TempDir::Read(dir / "fad.dat.damaged"), std::string(bytes.begin(), bytes.end()));
    }
    TempDir dir;
    CFoodAttributeDatabase db;
    db.TestAttribute(7, 1, kAttrSet);
    EXPECT_EQ(db.Load(dir / "fad.dat"), "");
    EXPECT_EQ(db.Word(7), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "fad.dat.damaged"));
}
