/*
 * Turns numbers, texts, word lists and object headers into bytes and back. The writer appends to a
 * growing buffer. The reader moves an offset over the caller's bytes and checks that enough remain
 * before it takes them. Both sides number classes and objects by the same steps, so headers must
 * be read in the order they were written, or class references stop matching.
 */
#include "core/common/Archive.h"

#include <algorithm>
#include <limits>

namespace zel {

namespace {

// Class names reach error messages, which must stay one readable line.
std::string Printable(std::string_view text) {
    // Bytes outside 0x20 to 0x7E become '?', so a line feed or a UTF-8 byte in a name cannot break
    // up the message.
    std::string out;
    for (unsigned char c : text)
        out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    return out;
}

} // namespace

// The limit 32766 is 0x7FFE, so a class reference is at most 0xFFFE and can never be mistaken for
// the new-class tag 0xFFFF.
std::uint32_t CArchiveWriter::NextMapIndex() {
    if (m_mapCount >= ARCHIVE_MAX_MAP_COUNT)
        throw FileError(FileErrorKind::BadIndex, m_fileName,
                        "too many objects for one file (at most " + std::to_string(ARCHIVE_MAX_MAP_COUNT) +
                            " classes and objects)");
    return ++m_mapCount;
}

void CArchiveWriter::WriteWord(std::uint16_t value) {
    m_bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    m_bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low word first, and each word low byte first: 0x12345678 becomes 78 56 34 12.
void CArchiveWriter::WriteDword(std::uint32_t value) {
    WriteWord(static_cast<std::uint16_t>(value & 0xFFFF));
    WriteWord(static_cast<std::uint16_t>(value >> 16));
}

void CArchiveWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void CArchiveWriter::WriteString(std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint16_t>::max())
        throw FileError(FileErrorKind::BadFormat, m_fileName,
                        "a text of " + std::to_string(text.size()) + " characters is too long for the file");
    // 0xFF is the marker for a length word, so a text of exactly 255 bytes already needs the long
    // form: 254 is written as FE, 255 as FF FF 00, 300 as FF 2C 01.
    if (text.size() < 0xFF) {
        WriteByte(static_cast<std::uint8_t>(text.size()));
    } else {
        WriteByte(0xFF);
        WriteWord(static_cast<std::uint16_t>(text.size()));
    }
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

void CArchiveWriter::WriteWordArray(std::span<const std::uint16_t> values) {
    if (values.size() > std::numeric_limits<std::uint16_t>::max())
        throw FileError(FileErrorKind::BadFormat, m_fileName,
                        std::to_string(values.size()) + " values are too many for one list in the file");
    WriteWord(static_cast<std::uint16_t>(values.size()));
    for (std::uint16_t v : values)
        WriteWord(v);
}

// For a first class A, the class takes index 1 and its object 2, after the full description. The
// next A object is written as 0x8001 and takes index 3. A new class B would then take 4 and its
// object 5.
void CArchiveWriter::WriteObjectHeader(const CArchiveClass& cls) {
    auto known = m_classes.find(cls.name);
    if (known != m_classes.end()) {
        std::uint32_t classIndex = known->second;
        // The object's own index goes unused here but must still be counted, or later class
        // indexes would differ from the reader's.
        NextMapIndex();
        WriteWord(static_cast<std::uint16_t>(ARCHIVE_CLASS_TAG | classIndex));
        return;
    }
    if (cls.name.size() > ARCHIVE_MAX_CLASS_NAME)
        throw FileError(FileErrorKind::BadClass, m_fileName,
                        "class name " + Printable(cls.name) + " is too long");
    // Both indexes are taken before any byte is written, so a full map throws without leaving half
    // a header in the buffer. The class comes first, because later tags refer to its index.
    std::uint32_t classIndex = NextMapIndex();
    NextMapIndex();
    m_classes.emplace(std::string(cls.name), classIndex);
    WriteWord(ARCHIVE_NEW_CLASS_TAG);
    WriteWord(cls.schema);
    WriteWord(static_cast<std::uint16_t>(cls.name.size()));
    m_bytes.insert(m_bytes.end(), cls.name.begin(), cls.name.end());
}

// The reported position is the current offset, so callers that want to point at the start of an
// item move m_offset back first.
void CArchiveReader::Fail(FileErrorKind kind, const std::string& what) const {
    throw FileError(kind, m_fileName, what + " at byte " + std::to_string(m_offset));
}

// Leaves the offset alone. As the offset advances only over bytes checked here, it never passes
// the end and Remaining() cannot wrap around.
void CArchiveReader::Need(std::size_t count) const {
    if (count > Remaining())
        Fail(FileErrorKind::EndOfFile, "unexpected end of file");
}

std::uint32_t CArchiveReader::NextMapIndex() {
    if (m_mapCount >= ARCHIVE_MAX_MAP_COUNT)
        Fail(FileErrorKind::BadIndex,
             "more than " + std::to_string(ARCHIVE_MAX_MAP_COUNT) + " classes and objects");
    return ++m_mapCount;
}

std::uint8_t CArchiveReader::ReadByte() {
    Need(1);
    return m_bytes[m_offset++];
}

std::uint16_t CArchiveReader::ReadWord() {
    Need(2);
    auto value = static_cast<std::uint16_t>(m_bytes[m_offset] | (m_bytes[m_offset + 1] << 8));
    m_offset += 2;
    return value;
}

std::uint32_t CArchiveReader::ReadDword() {
    // Two statements fix the order of the reads; within a single expression the compiler could
    // call them either way round.
    std::uint32_t low = ReadWord();
    std::uint32_t high = ReadWord();
    return low | (high << 16);
}

std::vector<std::uint8_t> CArchiveReader::ReadBytes(std::size_t count) {
    Need(count);
    std::vector<std::uint8_t> out(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_offset),
                                  m_bytes.begin() + static_cast<std::ptrdiff_t>(m_offset + count));
    m_offset += count;
    return out;
}

std::string CArchiveReader::ReadString() {
    std::size_t length = ReadByte();
    if (length == 0xFF)
        length = ReadWord();
    // Checked before the string is built, so a false length fails without an allocation.
    Need(length);
    std::string out(reinterpret_cast<const char*>(m_bytes.data() + m_offset), length);
    m_offset += length;
    return out;
}

std::vector<std::uint16_t> CArchiveReader::ReadWordArray() {
    std::size_t count = ReadWord();
    // The count is at most 65535, so the product cannot overflow. Checking the whole list here
    // keeps reserve within what the data really holds.
    Need(2 * count);
    std::vector<std::uint16_t> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(ReadWord());
    return out;
}

std::size_t CArchiveReader::ReadObjectHeader(std::span<const CArchiveClass> accepted) {
    // Gives accepted.size() for a name that is not in the list.
    auto position = [&](std::string_view name) {
        return static_cast<std::size_t>(std::find_if(accepted.begin(), accepted.end(),
                                                     [&](const CArchiveClass& c) { return c.name == name; }) -
                                        accepted.begin());
    };
    // Kept so that a refused tag is reported where it starts, not after its two bytes.
    std::size_t tagOffset = m_offset;
    std::uint16_t tag = ReadWord();
    if (tag == ARCHIVE_NEW_CLASS_TAG) {
        std::uint16_t schema = ReadWord();
        std::uint16_t length = ReadWord();
        if (length > ARCHIVE_MAX_CLASS_NAME)
            Fail(FileErrorKind::BadClass, "a class name of " + std::to_string(length) + " characters");
        Need(length);
        std::string name(reinterpret_cast<const char*>(m_bytes.data() + m_offset), length);
        m_offset += length;
        std::size_t at = position(name);
        if (at == accepted.size())
            Fail(FileErrorKind::BadClass, "unexpected object class " + Printable(name));
        // The name equals an accepted one by now, so the message can show it without Printable.
        if (accepted[at].schema != schema)
            Fail(FileErrorKind::BadSchema,
                 "unsupported schema " + std::to_string(schema) + " of class " + name);
        // Same order as in the writer: class, then object. A class described twice gets a second
        // entry under its own index, and both indexes stay valid for references.
        std::uint32_t classIndex = NextMapIndex();
        m_classes.emplace(classIndex, std::move(name));
        NextMapIndex();
        return at;
    }
    if (tag & ARCHIVE_CLASS_TAG) {
        std::uint32_t classIndex = tag & ~ARCHIVE_CLASS_TAG;
        // Only class indexes are keys, so a reference to an object's index is refused, as is
        // 0x8000, whose index 0 is never given out.
        auto known = m_classes.find(classIndex);
        if (known == m_classes.end()) {
            m_offset = tagOffset;
            Fail(FileErrorKind::BadIndex,
                 "class reference " + std::to_string(classIndex) + " names no class");
        }
        // Looked up again for each object because the accepted list may differ from call to call:
        // a class described earlier can be out of place here.
        std::size_t at = position(known->second);
        if (at == accepted.size()) {
            m_offset = tagOffset;
            Fail(FileErrorKind::BadClass, "unexpected object class " + Printable(known->second));
        }
        NextMapIndex();
        return at;
    }
    // What is left are tags below 0x8000, and each of them ends in an error.
    m_offset = tagOffset;
    Fail(FileErrorKind::BadIndex, tag == ARCHIVE_NULL_TAG
                                      ? std::string("a null object")
                                      : "a repeated object (reference " + std::to_string(tag) + ")");
}

} // namespace zel
