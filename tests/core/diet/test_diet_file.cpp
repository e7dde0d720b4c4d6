/*
 * Checks how a day of six meals is saved to and loaded from a diet file. A meal is a word with its
 * entry count, followed by a class tag, a food id and an amount for each entry; the first entry in
 * the file also describes the class. Hand-built bytes pass through DeserializeDay() to reach
 * damage that SerializeDay() would not write. The last tests use real files to check that errors
 * name the path and that a failed save keeps the old content.
 */
#include "core/common/FileError.h"
#include "core/diet/DietFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zel;
using zel::test::TempDir;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Breakfast: food 0 244 g, food 642 100 g; dinner: food 300 170 g.
const Bytes kExampleFile = {0x02, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 0x43, 0x46, 0x6F, 0x6F, 0x64,
                            0x00, 0x00, 0xF4, 0x00, 0x01, 0x80, 0x82, 0x02, 0x64, 0x00, 0x00, 0x00, 0x00,
                            0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x80, 0x2C, 0x01, 0xAA, 0x00, 0x00, 0x00};

// The same day as the bytes above. After breakfast, six zero bytes are the three empty meals
// before dinner. Dinner then refers to the class as 0x8001, and 0x2C, 0x01 is food 300. The last
// two bytes are the empty evening snack.
CDay ExampleDay() {
    CDay day;
    day.Meal(kBreakfast) = {{0, 244}, {642, 100}};
    day.Meal(kDinner) = {{300, 170}};
    return day;
}

// Low byte first, as the archive stores words: 0x8001 becomes 0x01, 0x80.
void PutWord(Bytes& b, std::uint16_t w) {
    b.push_back(static_cast<std::uint8_t>(w & 0xFF));
    b.push_back(static_cast<std::uint8_t>(w >> 8));
}

// A breakfast of one entry whose class description has the given schema and name.
Bytes OneEntryFile(std::uint16_t schema, const std::string& name) {
    Bytes b;
    PutWord(b, 1);
    PutWord(b, 0xFFFF);
    PutWord(b, schema);
    PutWord(b, static_cast<std::uint16_t>(name.size()));
    b.insert(b.end(), name.begin(), name.end());
    // Food id 0 and an amount of 100, so only the class description can be the cause of a failure.
    PutWord(b, 0);
    PutWord(b, 100);
    // The five remaining meals need their zero counts, or the file would end too early.
    for (int m = 1; m < MEAL_COUNT; ++m)
        PutWord(b, 0);
    return b;
}

// Loads damaged bytes and returns the kind of the error. The name is only a label here, no file is
// opened, and the check on the path makes sure that the label reaches the error.
FileErrorKind LoadFailure(const Bytes& bytes) {
    try {
        DeserializeDay(bytes, "day.qd");
    } catch (const FileError& e) {
        EXPECT_EQ(e.Path(), "day.qd");
        return e.Kind();
    }
    ADD_FAILURE() << "the bytes loaded";
    return FileErrorKind::BadFormat;
}

// One meal of n entries, the first with the class description and the rest by class reference.
Bytes ManyEntriesFile(std::uint16_t n) {
    Bytes b;
    PutWord(b, n);
    for (std::uint16_t i = 0; i < n; ++i) {
        if (i == 0) {
            const Bytes desc = {0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 'C', 'F', 'o', 'o', 'd'};
            b.insert(b.end(), desc.begin(), desc.end());
        } else {
            // The class is entry 1 in the map, so later entries name it as 0x8001.
            PutWord(b, 0x8001);
        }
        PutWord(b, i);
        PutWord(b, 1);
    }
    for (int m = 1; m < MEAL_COUNT; ++m)
        PutWord(b, 0);
    return b;
}

} // namespace

TEST(DietFile, ExampleDayByteForByte) {
    EXPECT_EQ(SerializeDay(ExampleDay()), kExampleFile);
    EXPECT_EQ(DeserializeDay(kExampleFile), ExampleDay());
}

TEST(DietFile, EmptyDayIsTwelveZeros) {
    // Six counts of two bytes each, and no class description, since no entry needs one.
    EXPECT_EQ(SerializeDay(CDay()), Bytes(12, 0));
    EXPECT_TRUE(DeserializeDay(Bytes(12, 0)).IsEmpty());
}

TEST(DietFile, EveningSnackOnlyDescribesTheClassThere) {
    CDay day;
    day.Meal(kEveningSnack) = {{16, 55}};
    // Ten zero bytes are the five empty meals before the evening snack. The description belongs to
    // the first entry in the file, whichever meal that is in.
    const Bytes expected = {0,    0,    0,    0,    0,   0,   0,   0,   0,   0,    0x01, 0x00, 0xFF, 0xFF,
                            0x00, 0x00, 0x05, 0x00, 'C', 'F', 'o', 'o', 'd', 0x10, 0x00, 0x37, 0x00};
    EXPECT_EQ(SerializeDay(day), expected);
    EXPECT_EQ(DeserializeDay(expected), day);
}

TEST(DietFile, RoundTripKeepsEveryMealInOrder) {
    TempDir dir;
    CDay day;
    // Meals get one to six entries with ids that differ between meals, so a lost, swapped or
    // reordered meal shows up. The first entry in each has amount 0, which must survive the trip
    // too.
    for (int m = 0; m < MEAL_COUNT; ++m)
        for (int i = 0; i <= m; ++i)
            day.Meal(m).push_back(
                {static_cast<std::uint16_t>(m * 100 + i), static_cast<std::uint16_t>(i * 37)});
    day.Meal(kLunch).push_back({65535, 65535}); // a deleted personal food keeps its id
    SaveDietFile(dir / "day.qd", day);
    EXPECT_EQ(LoadDietFile(dir / "day.qd"), day);
    // Reading the totals straight from the file has to agree with computing them from the day in
    // memory.
    EXPECT_EQ(ReadDayNutrients(dir / "day.qd"), GetDayNutrients(day));
}

TEST(DietFile, AmountZeroLoadsAsOneServing) {
    CDay day =
        DeserializeDay(Bytes{0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 'C', 'F', 'o', 'o', 'd', 0x00,
                             0x00, 0x00, 0x00, 0,    0,    0,    0,    0,    0,   0,   0,   0,   0});
    // Loading keeps the stored 0. The nutrient calculation then takes it as one serving, 244 g for
    // this food, while the serving count still reports 0.
    ASSERT_EQ(day.Meal(kBreakfast), CMeal({{0, 0}}));
    EXPECT_EQ(GetFoodNutrients(day.Meal(kBreakfast)[0]), CNutrientVector(244, 149, 8, 11, 8));
    EXPECT_DOUBLE_EQ(GetFoodServingCount(day.Meal(kBreakfast)[0]), 0.0);
}

// The schema must be 0 and the name exactly "CFood", with case, length and blanks all counting.
// The explicit length of 6 keeps the zero character in the name, where a plain literal would end
// before it.
TEST(DietFile, ClassDescriptionsThatAreRefused) {
    struct Case {
        std::uint16_t schema;
        std::string name;
        FileErrorKind kind;
    };
    const Case cases[] = {
        {1, "CFood", FileErrorKind::BadSchema},
        {0xFFFF, "CFood", FileErrorKind::BadSchema},
        {0, "CMeal", FileErrorKind::BadClass},
        {0, "cfood", FileErrorKind::BadClass},
        {0, "CFoo", FileErrorKind::BadClass},
        {0, std::string("CFood\0", 6), FileErrorKind::BadClass},
        {0, "", FileErrorKind::BadClass},
        {0, std::string(63, 'x'), FileErrorKind::BadClass},
        {0, "CFood" + std::string(59, ' '), FileErrorKind::BadClass}, // 64 characters
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadFailure(OneEntryFile(c.schema, c.name)), c.kind) << c.name.size() << " " << c.name;
}

TEST(DietFile, LongClassNameIsRefusedBeforeItIsRead) {
    // Name length 0xFFFF in a short file: the length alone is enough to refuse it.
    EXPECT_EQ(LoadFailure({0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 'C'}), FileErrorKind::BadClass);
    // 0x40 is 64, one more than the longest name, and no name bytes follow. The result is still
    // BadClass and not EndOfFile, so the length is checked first.
    EXPECT_EQ(LoadFailure({0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x40, 0x00}), FileErrorKind::BadClass);
}

TEST(DietFile, TagsThatNameNoUsableClassAreBadIndex) {
    // First entry as in the example, second entry with the tag under test.
    for (std::uint16_t tag : {0x0000, 0x0001, 0x0002, 0x7FFF, 0x8000, 0x8002, 0x8003, 0xFFFE}) {
        // The first 17 bytes end just before the second entry's tag; copying resumes at byte 19,
        // so only those two bytes change.
        Bytes b(kExampleFile.begin(), kExampleFile.begin() + 17);
        PutWord(b, tag);
        b.insert(b.end(), kExampleFile.begin() + 19, kExampleFile.end());
        EXPECT_EQ(LoadFailure(b), FileErrorKind::BadIndex) << std::hex << tag;
    }
    // A class reference before any class was described.
    EXPECT_EQ(LoadFailure({0x01, 0x00, 0x01, 0x80, 0x00, 0x00, 0x64, 0x00}), FileErrorKind::BadIndex);
}

TEST(DietFile, EveryTruncationIsEndOfFile) {
    // Covers 0 to 38 of the 39 bytes. Cuts fall inside counts, tags, the class name and amounts,
    // and each has to be reported as an early end.
    for (std::size_t n = 0; n < kExampleFile.size(); ++n)
        EXPECT_EQ(
            LoadFailure(Bytes(kExampleFile.begin(), kExampleFile.begin() + static_cast<std::ptrdiff_t>(n))),
            FileErrorKind::EndOfFile)
            << n << " bytes";
}

TEST(DietFile, HugeCountInTinyFileIsEndOfFile) {
    // The count promises 65535 entries, but the data stops one byte into the second entry's food
    // id. Reading must fail there, whatever the count says.
    Bytes b = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 'C',  'F',
               'o',  'o',  'd',  0,    0,    0,    0,    0x01, 0x80, 0};
    EXPECT_EQ(LoadFailure(b), FileErrorKind::EndOfFile);
}

TEST(DietFile, BytesAfterTheSixthMealAreIgnored) {
    Bytes b = kExampleFile;
    b.push_back(0x42);
    EXPECT_EQ(DeserializeDay(b), ExampleDay());
}

TEST(DietFile, MapCounterLimitOnWritingAndReading) {
    CDay full;
    // The limit belongs to the day and not to a meal, because map numbers run on through the file.
    // One entry in dinner brings the day exactly to the maximum.
    full.Meal(kLunch).assign(MAX_DAY_ENTRIES - 1, CFood{});
    full.Meal(kDinner).push_back({1, 2});
    Bytes bytes = SerializeDay(full);
    EXPECT_EQ(DeserializeDay(bytes), full);

    CDay over = full;
    // One entry too many, again in another meal; the writer has to refuse it, since the reader
    // could not load the result.
    over.Meal(kEveningSnack).push_back({3, 4});
    try {
        SerializeDay(over, "over.qd");
        ADD_FAILURE() << "an overfull day was written";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Kind(), FileErrorKind::BadIndex);
        EXPECT_EQ(e.Path(), "over.qd");
    }

    // These bytes are built by hand because the writer stops at the limit and could not show how
    // the reader treats one entry more.
    EXPECT_EQ(DeserializeDay(ManyEntriesFile(MAX_DAY_ENTRIES)).Meal(kBreakfast).size(), MAX_DAY_ENTRIES);
    EXPECT_EQ(LoadFailure(ManyEntriesFile(MAX_DAY_ENTRIES + 1)), FileErrorKind::BadIndex);
}

TEST(DietFile, FileErrorsNameTheFile) {
    TempDir dir;
    auto missing = dir / "missing.qd";
    try {
        LoadDietFile(missing);
        ADD_FAILURE() << "a missing file loaded";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Kind(), FileErrorKind::CannotOpen);
        EXPECT_EQ(e.Path(), missing.string());
    }
    // Unlike LoadDietFile(), this call takes a missing file as a day with nothing eaten. Damage
    // still throws, as the next case shows.
    EXPECT_EQ(ReadDayNutrients(missing), CNutrientVector());

    // One entry is promised and its tag is 0, which names no class, so the kind is BadIndex.
    auto damaged = dir.WriteBytes("damaged.qd", {0x01, 0x00, 0x00, 0x00});
    try {
        ReadDayNutrients(damaged);
        ADD_FAILURE() << "a damaged file was read";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Kind(), FileErrorKind::BadIndex);
        EXPECT_EQ(e.Path(), damaged.string());
        // The message text has to contain the path too, so that a user can see which file is
        // meant.
        EXPECT_NE(std::string(e.what()).find(damaged.string()), std::string::npos);
    }
}

TEST(DietFile, FailedSaveLeavesTheOldFile) {
    TempDir dir;
    auto path = dir / "day.qd";
    SaveDietFile(path, ExampleDay());
    CDay over;
    // One entry above the limit makes the save fail after a good file already exists at the path.
    over.Meal(kBreakfast).assign(MAX_DAY_ENTRIES + 1, CFood{});
    EXPECT_THROW(SaveDietFile(path, over), FileError);
    EXPECT_EQ(LoadDietFile(path), ExampleDay());
    // A single directory entry means that the failed save left no temporary file beside the old
    // one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    EXPECT_THROW(SaveDietFile(dir / "no-such-folder" / "day.qd", ExampleDay()), FileError);
}
