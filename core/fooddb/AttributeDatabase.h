#pragma once
// One 16-bit attribute word per food id 0..4642 (bit 1 hidden, bits 2..128 personal groups 1..7),
// kept in fad.dat as a count word followed by the words, little-endian.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zel {

inline constexpr std::uint16_t ATTRIBUTE_WORD_COUNT = 4643;
inline constexpr std::uint16_t ATTR_HIDDEN = 1;
// The bit of personal food group k (1..7).
constexpr std::uint16_t PersonalGroupBit(int k) {
    return static_cast<std::uint16_t>(1u << k);
}

enum AttributeOperation : int {
    kAttrTest = 0,   // mask 0: 1 when the food is not hidden; otherwise word AND mask
    kAttrSet = 1,    // word |= mask
    kAttrClear = 2,  // word &= ~mask
    kAttrNotAnd = 3, // NOT (word AND mask)
    kAttrAnd = 4,    // word AND mask
};

class CFoodAttributeDatabase {
public:
    CFoodAttributeDatabase() { Reset(); }

    void Reset() { m_words.assign(ATTRIBUTE_WORD_COUNT, 0); }
    // Ids from 4643 on have no word: tests give 0 and changes are ignored.
    std::uint16_t TestAttribute(std::uint16_t id, std::uint16_t mask, int operation);
    std::uint16_t Word(std::uint16_t id) const { return id < ATTRIBUTE_WORD_COUNT ? m_words[id] : 0; }
    bool IsHidden(std::uint16_t id) const { return (Word(id) & ATTR_HIDDEN) != 0; }

    // Loads the file; anything else resets the database to zeros. A missing file is simply empty.
    // A file that is there but is no attribute file (unreadable, a count other than 4643, cut
    // short, far too large) is set aside as "fad.dat.damaged" before anything can replace it, and
    // the returned text tells the user so; it is empty otherwise.
    std::string Load(const std::filesystem::path& path);
    // Replaces the file atomically; throws FileError and leaves the old file on failure.
    void Save(const std::filesystem::path& path) const;

    std::vector<std::uint8_t> Serialize() const;
    // False (and reset) when the bytes are not a valid attribute file.
    bool Deserialize(const std::vector<std::uint8_t>& bytes);

private:
    std::vector<std::uint16_t> m_words;
};

} // namespace zel
