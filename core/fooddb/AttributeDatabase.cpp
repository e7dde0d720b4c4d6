/*
 * Keeps the attribute words in memory and moves them to and from the little-endian file. Changes
 * made through TestAttribute reach the disk only when Save is called. Load and Deserialize leave a
 * full set of words even on failure, so lookups by id stay within the vector.
 */
#include "core/fooddb/AttributeDatabase.h"

#include "core/common/AtomicFile.h"
#include "core/common/DamagedFile.h"
#include "core/common/FileError.h"

namespace zel {

std::uint16_t CFoodAttributeDatabase::TestAttribute(std::uint16_t id, std::uint16_t mask, int operation) {
    if (id >= ATTRIBUTE_WORD_COUNT)
        return 0;
    std::uint16_t& word = m_words[id];
    switch (operation) {
    case kAttrTest:
        // With mask 0 the answer is reversed: 1 means visible, 0 hidden.
        if (mask == 0)
            return (word & ATTR_HIDDEN) ? 0 : 1;
        return static_cast<std::uint16_t>(word & mask);
    case kAttrSet:
        word = static_cast<std::uint16_t>(word | mask);
        return 0;
    case kAttrClear:
        word = static_cast<std::uint16_t>(word & ~mask);
        return 0;
    case kAttrNotAnd:
        // A full 16-bit complement and not a yes or no: word 6 with mask 2 gives 65533.
        return static_cast<std::uint16_t>(~(word & mask));
    case kAttrAnd:
        return static_cast<std::uint16_t>(word & mask);
    default:
        return 0;
    }
}

std::vector<std::uint8_t> CFoodAttributeDatabase::Serialize() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(2 + 2 * m_words.size());
    auto put = [&](std::uint16_t w) {
        bytes.push_back(static_cast<std::uint8_t>(w & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(w >> 8));
    };
    // The count goes first, low byte first: 4643 is written as 0x23, 0x12.
    put(static_cast<std::uint16_t>(m_words.size()));
    for (std::uint16_t w : m_words)
        put(w);
    return bytes;
}

bool CFoodAttributeDatabase::Deserialize(const std::vector<std::uint8_t>& bytes) {
    auto word = [&](std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)); };
    // The size test must come first, since word(0) reads two bytes. A full file takes 2 + 2 * 4643
    // = 9288 bytes; bytes beyond that are ignored.
    if (bytes.size() < 2 || word(0) != ATTRIBUTE_WORD_COUNT ||
        bytes.size() < 2u + 2u * ATTRIBUTE_WORD_COUNT) {
        Reset();
        return false;
    }
    m_words.resize(ATTRIBUTE_WORD_COUNT);
    for (std::size_t i = 0; i < ATTRIBUTE_WORD_COUNT; ++i)
        m_words[i] = word(2 + 2 * i);
    return true;
}

std::string CFoodAttributeDatabase::Load(const std::filesystem::path& path) {
    Reset();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return {};
    try {
        // The real file is 9288 bytes; anything much larger is not an attribute file.
        if (Deserialize(ReadFileBytes(path, 1u << 20)))
            return {};
        // Thrown to the handler just below, so that wrong content and a failed read are treated
        // alike. In both cases the words are already zero.
        throw FileError(FileErrorKind::BadFormat, path.string(),
                        "not an attribute file (it must hold " + std::to_string(ATTRIBUTE_WORD_COUNT) +
                            " attribute words)");
    } catch (const FileError& e) {
        return DamagedFileMessage(e, SetAsideDamagedFile(path),
                                  "Hidden foods and personal food groups start empty.");
    }
}

void CFoodAttributeDatabase::Save(const std::filesystem::path& path) const {
    WriteFileAtomic(path, Serialize());
}

} // namespace zel
