/*
 * Pins down the binary format of the tracker files and how loading and saving behave on damage. A
 * file holds a 16-bit user count, then for each user a class tag, a name and a counted list of
 * 16-bit values, low byte first. The first user spells out the class name and schema, and later
 * ones refer back to it. Hand-built bytes go straight through DeserializeTracker, while the file
 * functions work in a temporary directory. Failures arrive as FileError with a kind and a path,
 * and a failed load leaves the tracker empty.
 */
#include "core/common/FileError.h"
#include "core/trackers/TrackerFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zel;
using zel::test::TempDir;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}
Bytes Text(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

// Ann weighing 150 and 148.
const Bytes kAnnFile = Cat({{0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x12, 0x00},
                            Text("CUserWeightHistory"),
                            {0x03, 'A', 'n', 'n', 0x02, 0x00, 0x96, 0x00, 0x94, 0x00}});

// Two diet users, the second by class reference.
Bytes TwoDietUsers() {
    // The first tag, 0xFFFF, introduces a class: schema 0, name length 0x10 = 16, then the name.
    // The second user has 0x8001, the high bit plus class index 1, so the name is not repeated.
    return Cat({{0x02, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x10, 0x00},
                Text("CUserDietHistory"),
                {0x02, 'B', 'o', 0x04, 0x00, 10, 0, 20, 0, 30, 0, 60, 0},
                {0x01, 0x80, 0x01, 'C', 0x00, 0x00}});
}

// The stale user gives the size check its point: a failed load must empty the tracker, not just
// leave it alone. BadFormat at the end is merely something to return, as ADD_FAILURE has already
// failed the test.
template <typename Tracker> FileErrorKind LoadFailure(const Bytes& bytes) {
    Tracker tracker;
    tracker.AddUser("stale");
    try {
        DeserializeTracker(bytes, tracker, "t.dat");
    } catch (const FileError& e) {
        EXPECT_EQ(e.Path(), "t.dat");
        EXPECT_EQ(tracker.GetSize(), 0);
        return e.Kind();
    }
    ADD_FAILURE() << "the bytes loaded";
    return FileErrorKind::BadFormat;
}

} // namespace

TEST(TrackerFiles, WeightFileExampleByteForByte) {
    CWeightTracker tracker;
    EXPECT_EQ(tracker.AddUser("Ann"), 0);
    tracker.GetAt(0).m_values = {150, 148};
    // 2 bytes of user count, 6 of tag, schema and name length, 18 of class name, 4 for the name
    // Ann with its length, 2 of value count and 4 for the two weights.
    EXPECT_EQ(kAnnFile.size(), 36u);
    EXPECT_EQ(SerializeTracker(tracker), kAnnFile);
    CWeightTracker loaded;
    DeserializeTracker(kAnnFile, loaded);
    EXPECT_EQ(loaded, tracker);
}

TEST(TrackerFiles, EmptyTrackerAndUserWithoutValues) {
    TempDir dir;
    CDietTracker empty;
    SaveTrackerFile(dir / "dt.dat", empty);
    EXPECT_EQ(TempDir::Read(dir / "dt.dat"), std::string(2, '\0'));
    CDietTracker loaded;
    loaded.AddUser("stale");
    EXPECT_TRUE(LoadTrackerFile(dir / "dt.dat", loaded));
    EXPECT_EQ(loaded.GetSize(), 0);

    CWeightTracker one;
    one.AddUser("Z");
    EXPECT_EQ(SerializeTracker(one), Cat({{0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x12, 0x00},
                                          Text("CUserWeightHistory"),
                                          {0x01, 'Z', 0x00, 0x00}}));
}

TEST(TrackerFiles, NameLengthsAroundTheLongForm) {
    for (std::size_t n : {254u, 255u}) {
        CWeightTracker tracker;
        tracker.AddUser(std::string(n, 'q'));
        Bytes bytes = SerializeTracker(tracker);
        // One byte holds lengths up to 254. 0xFF marks a 16-bit length that follows, so 255
        // already needs the long form: 0xFF, then 0xFF 0x00.
        Bytes prefix = n == 254 ? Bytes{0xFE} : Bytes{0xFF, 0xFF, 0x00};
        ASSERT_EQ(bytes.size(), 26 + prefix.size() + n + 2);
        EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), bytes.begin() + 26)) << n;
        CWeightTracker loaded;
        DeserializeTracker(bytes, loaded);
        EXPECT_EQ(loaded, tracker);
    }
}

TEST(TrackerFiles, RoundTripKeepsUsersValuesAndDietGroups) {
    TempDir dir;
    CDietTracker tracker;
    for (int u = 0; u < 5; ++u) {
        int i = tracker.AddUser("user " + std::to_string(u));
        EXPECT_EQ(i, u);
        for (int v = 0; v < u * DIET_VALUES_PER_DAY; ++v)
            tracker.GetAt(i).m_values.push_back(static_cast<std::uint16_t>(u * 1000 + v));
    }
    // One extra value leaves the last day incomplete and is also the largest 16-bit number. The
    // file stores the plain list without regard to day groups.
    tracker.GetAt(4).m_values.push_back(65535);
    tracker.RemoveUser(1);
    ASSERT_EQ(tracker.GetSize(), 4);
    EXPECT_EQ(tracker.GetAt(1).m_strName, "user 2");
    SaveTrackerFile(dir / "dt.dat", tracker);
    CDietTracker loaded;
    EXPECT_TRUE(LoadTrackerFile(dir / "dt.dat", loaded));
    EXPECT_EQ(loaded, tracker);

    CDietTracker two;
    DeserializeTracker(TwoDietUsers(), two);
    ASSERT_EQ(two.GetSize(), 2);
    EXPECT_EQ(two.GetAt(0).m_values, std::vector<std::uint16_t>({10, 20, 30, 60}));
    EXPECT_EQ(two.GetAt(1).m_strName, "C");
    EXPECT_EQ(SerializeTracker(two), TwoDietUsers());
}

TEST(TrackerFiles, EachFileAcceptsOnlyItsOwnHistoryClass) {
    EXPECT_EQ(LoadFailure<CWeightTracker>(TwoDietUsers()), FileErrorKind::BadClass);
    EXPECT_EQ(LoadFailure<CDietTracker>(kAnnFile), FileErrorKind::BadClass);
    Bytes schema1 = kAnnFile;
    schema1[4] = 0x01;
    EXPECT_EQ(LoadFailure<CWeightTracker>(schema1), FileErrorKind::BadSchema);
    // All 64 announced letters are present, so it is the name that is refused, not an early end.
    Bytes longName = Cat({{0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x40, 0x00}, Text(std::string(64, 'C'))});
    EXPECT_EQ(LoadFailure<CWeightTracker>(longName), FileErrorKind::BadClass);
    // The valid tag here is 0x8001. Two of these lack the high bit, and the other two carry the
    // class indices 2 and 0.
    for (std::uint16_t tag : {0x0000, 0x0002, 0x8002, 0x8000}) {
        Bytes b = TwoDietUsers(); // the second user's tag is at byte 37
        b[37] = static_cast<std::uint8_t>(tag & 0xFF);
        b[38] = static_cast<std::uint8_t>(tag >> 8);
        EXPECT_EQ(LoadFailure<CDietTracker>(b), FileErrorKind::BadIndex) << std::hex << tag;
    }
}

TEST(TrackerFiles, EveryTruncationIsEndOfFile) {
    Bytes full = TwoDietUsers();
    // Starts at 0, where even the user count is missing, and stops one byte short of the whole
    // file. LoadFailure also checks each time that a first user already read does not remain.
    for (std::size_t n = 0; n < full.size(); ++n)
        EXPECT_EQ(
            LoadFailure<CDietTracker>(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n))),
            FileErrorKind::EndOfFile)
            << n;
    // A value count of 65535 in a short file is an early end, not a large allocation.
    Bytes huge = Cat({Bytes(kAnnFile.begin(), kAnnFile.begin() + 30), {0xFF, 0xFF, 0x01, 0x00}});
    // The first 30 bytes end after Ann's name, so the count claims 65535 values and a single one
    // follows.
    EXPECT_EQ(LoadFailure<CWeightTracker>(huge), FileErrorKind::EndOfFile);
}

TEST(TrackerFiles, UserLimitOnWritingAndReading) {
    CWeightTracker full;
    for (int u = 0; u < MAX_TRACKER_USERS; ++u)
        full.AddUser("u");
    Bytes bytes = SerializeTracker(full);
    CWeightTracker loaded;
    DeserializeTracker(bytes, loaded);
    EXPECT_EQ(loaded.GetSize(), MAX_TRACKER_USERS);

    full.AddUser("one too many");
    try {
        SerializeTracker(full, "wt.dat");
        ADD_FAILURE() << "an overfull tracker was written";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Kind(), FileErrorKind::BadIndex);
    }
    // The same file with one more user record read by the archive.
    bytes[0] = static_cast<std::uint8_t>((MAX_TRACKER_USERS + 1) & 0xFF);
    bytes[1] = static_cast<std::uint8_t>((MAX_TRACKER_USERS + 1) >> 8);
    // SerializeTracker refuses to produce this file, so the count is patched and the record
    // appended by hand: class reference 0x8001, name length 1, the letter u, no values.
    bytes.insert(bytes.end(), {0x01, 0x80, 0x01, 'u', 0x00, 0x00});
    EXPECT_EQ(LoadFailure<CWeightTracker>(bytes), FileErrorKind::BadIndex);
}

TEST(TrackerFiles, MissingDamagedAndFailedSave) {
    TempDir dir;
    CWeightTracker tracker;
    tracker.AddUser("stale");
    // A missing file is no error: the call returns false and still empties the tracker.
    EXPECT_FALSE(LoadTrackerFile(dir / "wt.dat", tracker));
    EXPECT_EQ(tracker.GetSize(), 0);

    auto damaged = dir.WriteBytes("wt.dat", Bytes(kAnnFile.begin(), kAnnFile.end() - 1));
    try {
        LoadTrackerFile(damaged, tracker);
        ADD_FAILURE() << "a damaged file loaded";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Kind(), FileErrorKind::EndOfFile);
        EXPECT_EQ(e.Path(), damaged.string());
    }
    EXPECT_EQ(tracker.GetSize(), 0);

    // A name too long for its length word: nothing is written and the old file stays.
    dir.WriteBytes("wt.dat", kAnnFile);
    tracker.AddUser(std::string(65536, 'n'));
    EXPECT_THROW(SaveTrackerFile(dir / "wt.dat", tracker), FileError);
    EXPECT_EQ(TempDir::Read(dir / "wt.dat"), std::string(kAnnFile.begin(), kAnnFile.end()));
    // A single directory entry means the failed save left no temporary file beside wt.dat.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}
