/*
 * Tests the byte format of the archive from both sides: a writer fills a buffer, the bytes are
 * compared or measured, and a reader takes them back in the same order. Objects are preceded by a
 * class header that is written in full once and afterwards replaced by a short tag, so writer and
 * reader must count classes and objects alike. Refusals are checked by the kind of the FileError.
 */
#include "core/common/Archive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zel;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The name and the number both go into the full header, the number as a word right after FF FF.
constexpr CArchiveClass kA{"CA", 0};
constexpr CArchiveClass kB{"CB", 3};

// Runs the action and returns the kind of its FileError. If nothing is thrown, the test is marked
// as failed, and the value returned then only satisfies the signature.
FileErrorKind Failure(auto&& action) {
    try {
        action();
    } catch (const FileError& e) {
        return e.Kind();
    }
    ADD_FAILURE() << "no failure";
    return FileErrorKind::BadFormat;
}

} // namespace

TEST(Archive, NumbersAreLittleEndian) {
    CArchiveWriter w;
    w.WriteByte(0x01);
    w.WriteWord(0x0302);
    w.WriteDword(0x07060504);
    EXPECT_EQ(w.Bytes(), Bytes({1, 2, 3, 4, 5, 6, 7}));
    CArchiveReader r(w.Bytes());
    EXPECT_EQ(r.ReadByte(), 0x01);
    EXPECT_EQ(r.ReadWord(), 0x0302);
    EXPECT_EQ(r.ReadDword(), 0x07060504u);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(Failure([&] { r.ReadByte(); }), FileErrorKind::EndOfFile);
}

TEST(Archive, EachClassAndObjectTakesTheNextMapIndex) {
    // A is index 1, its object 2; B is 3, its object 4; the next A object is tagged 0x8001 and
    // the next B object 0x8003.
    CArchiveWriter w;
    for (const CArchiveClass* c : {&kA, &kB, &kA, &kB})
        w.WriteObjectHeader(*c);
    // A class seen for the first time takes FF FF, its number, the length of its name and the
    // name. Later objects take two bytes, low byte first, so 0x8001 appears as 01 80.
    const Bytes expected = {0xFF, 0xFF, 0x00, 0x00, 0x02, 0x00, 'C',  'A',  0xFF, 0xFF,
                            0x03, 0x00, 0x02, 0x00, 'C',  'B',  0x01, 0x80, 0x03, 0x80};
    EXPECT_EQ(w.Bytes(), expected);

    const CArchiveClass both[] = {kA, kB};
    CArchiveReader r(w.Bytes());
    // The result is the position in the list of accepted classes, not the index in the map.
    EXPECT_EQ(r.ReadObjectHeader(both), 0u);
    EXPECT_EQ(r.ReadObjectHeader(both), 1u);
    EXPECT_EQ(r.ReadObjectHeader(both), 0u);
    EXPECT_EQ(r.ReadObjectHeader(both), 1u);

    // A recorded class that is not accepted at this point is the wrong class, not a bad index.
    const CArchiveClass onlyA[] = {kA};
    CArchiveReader r2(w.Bytes());
    // The reader has to pass the first three headers in order, since only reading them builds the
    // map that the fourth one's tag refers to.
    r2.ReadObjectHeader(both);
    r2.ReadObjectHeader(both);
    r2.ReadObjectHeader(onlyA);
    EXPECT_EQ(Failure([&] { r2.ReadObjectHeader(onlyA); }), FileErrorKind::BadClass);
}

TEST(Archive, WriterRefusesWhatNoReaderCouldRead) {
    CArchiveWriter w("x.dat");
    EXPECT_EQ(Failure([&] { w.WriteObjectHeader({std::string(64, 'C'), 0}); }), FileErrorKind::BadClass);
    EXPECT_EQ(Failure([&] { w.WriteString(std::string(65536, 'a')); }), FileErrorKind::BadFormat);
    EXPECT_EQ(Failure([&] { w.WriteWordArray(std::vector<std::uint16_t>(65536)); }),
              FileErrorKind::BadFormat);
    // The refused calls left no bytes behind, so the writer can still be used.
    EXPECT_TRUE(w.Bytes().empty());
    // 63 characters are the longest name accepted. This first header takes indexes 1 and 2, for
    // class and object; each one in the loop takes one more, up to ARCHIVE_MAX_MAP_COUNT, and the
    // next is refused.
    w.WriteObjectHeader({std::string(63, 'C'), 0});
    for (std::uint32_t i = 2; i < ARCHIVE_MAX_MAP_COUNT; ++i)
        w.WriteObjectHeader({std::string(63, 'C'), 0});
    EXPECT_EQ(Failure([&] { w.WriteObjectHeader({std::string(63, 'C'), 0}); }), FileErrorKind::BadIndex);
}

TEST(Archive, StringAndWordArrayLengths) {
    for (std::size_t n : {0u, 1u, 254u, 255u, 256u, 65535u}) {
        CArchiveWriter w;
        w.WriteString(std::string(n, 'n'));
        // Lengths below 255 take one byte. From 255 on, a marker byte and a two-byte length take
        // three, so 254 characters give 255 bytes and 255 give 258.
        ASSERT_EQ(w.Bytes().size(), n + (n < 255 ? 1 : 3)) << n;
        CArchiveReader r(w.Bytes());
        EXPECT_EQ(r.ReadString(), std::string(n, 'n'));
        EXPECT_TRUE(r.AtEnd());
    }
    // Counts larger than the data are an early end, whatever they promise.
    const Bytes shortString = {0xFF, 0xFF, 0xFF, 'a'};
    EXPECT_EQ(Failure([&] { CArchiveReader(shortString).ReadString(); }), FileErrorKind::EndOfFile);
    // The count promises 65535 words and a single one follows.
    const Bytes shortArray = {0xFF, 0xFF, 0x01, 0x00};
    EXPECT_EQ(Failure([&] { CArchiveReader(shortArray).ReadWordArray(); }), FileErrorKind::EndOfFile);
}
