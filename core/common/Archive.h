#pragma once
// The object archive shared by the diet, tracker and attribute files: little-endian numbers,
// archive strings, word arrays and the object protocol that tags every serialized object with its
// class. One writer and one reader implement the protocol, so every file format gets the same
// limits and the same refusals.
//
// Object protocol. Each object starts with a tag word:
//   0xFFFF           a class seen for the first time: schema word, name-length word, name bytes;
//   0x8000 + index   a class already described, by its map index;
//   below 0x8000     a null object (0) or a back-reference to an object already read.
// Map indexes count from 1 per archive; each new class and each object takes the next one, and
// no index may pass ARCHIVE_MAX_MAP_COUNT. Our files never share objects and never hold null
// entries, so readers refuse the tags below 0x8000.
#include "core/common/FileError.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

inline constexpr std::uint16_t ARCHIVE_NEW_CLASS_TAG = 0xFFFF;
inline constexpr std::uint16_t ARCHIVE_CLASS_TAG = 0x8000;
inline constexpr std::uint16_t ARCHIVE_NULL_TAG = 0x0000;
inline constexpr std::uint32_t ARCHIVE_MAX_MAP_COUNT = 32766;
// Class names are kept in a 64-byte buffer with its terminator.
inline constexpr std::size_t ARCHIVE_MAX_CLASS_NAME = 63;

// A serializable class as it appears in a file.
struct CArchiveClass {
    std::string_view name;
    std::uint16_t schema = 0;
};

class CArchiveWriter {
public:
    // fileName only names the file in errors.
    explicit CArchiveWriter(std::string fileName = {}) : m_fileName(std::move(fileName)) {}

    void WriteByte(std::uint8_t value) { m_bytes.push_back(value); }
    void WriteWord(std::uint16_t value);
    void WriteDword(std::uint32_t value);
    void WriteBytes(std::span<const std::uint8_t> bytes);
    // One length byte below 255, else 0xFF and a length word. Longer texts throw BadFormat.
    void WriteString(std::string_view text);
    // Count word, then the words. More than 65535 values throw BadFormat.
    void WriteWordArray(std::span<const std::uint16_t> values);
    // The tag (and on first use the class description) of a new object of class cls; throws
    // BadIndex when the map is full.
    void WriteObjectHeader(const CArchiveClass& cls);

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(m_bytes); }

private:
    std::uint32_t NextMapIndex();

    std::string m_fileName;
    std::vector<std::uint8_t> m_bytes;
    std::map<std::string, std::uint32_t, std::less<>> m_classes; // name -> map index
    std::uint32_t m_mapCount = 0;
};

// Reads from a byte range that the caller keeps alive. Every failure is a FileError naming the
// file; nothing is allocated for a count before the bytes it counts are known to be there.
class CArchiveReader {
public:
    CArchiveReader(std::span<const std::uint8_t> bytes, std::string fileName = {})
        : m_bytes(bytes), m_fileName(std::move(fileName)) {}

    std::uint8_t ReadByte();
    std::uint16_t ReadWord();
    std::uint32_t ReadDword();
    std::vector<std::uint8_t> ReadBytes(std::size_t count);
    std::string ReadString();
    std::vector<std::uint16_t> ReadWordArray();
    // Reads an object's tag and class description and records the object in the map. accepted
    // lists the classes allowed at this point; the result is the position of the object's class
    // in it. A class outside the list or a name of 64 characters or more is BadClass, a known name
    // with another schema BadSchema, a null tag, a back-reference, a class index that names no
    // accepted class or a full map BadIndex.
    std::size_t ReadObjectHeader(std::span<const CArchiveClass> accepted);

    std::size_t Offset() const { return m_offset; }
    std::size_t Remaining() const { return m_bytes.size() - m_offset; }
    bool AtEnd() const { return m_offset == m_bytes.size(); }
    const std::string& FileName() const { return m_fileName; }

    [[noreturn]] void Fail(FileErrorKind kind, const std::string& what) const;

private:
    void Need(std::size_t count) const;
    std::uint32_t NextMapIndex();

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_offset = 0;
    std::string m_fileName;
    // A hostile file may describe a class many times over, so lookups must stay cheap.
    std::map<std::uint32_t, std::string> m_classes; // map index -> class name
    std::uint32_t m_mapCount = 0;
};

} // namespace zel
