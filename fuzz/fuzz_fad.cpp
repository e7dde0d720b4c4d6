// The attribute file. The first byte chooses how the rest becomes a file: as it is (a damaged or
// foreign file), or laid out as a file of the right size (the count word, then the rest as the
// 4643 words, zero-filled), with extra bytes after it or one byte short. Mutations thus reach
// the words the loader keeps and the lists built from them, not only the size check.
#include "core/fooddb/AttributeDatabase.h"
#include "core/view/PersonalGroups.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::size_t kFileBytes = 2u + 2u * zel::ATTRIBUTE_WORD_COUNT;

std::vector<std::uint8_t> Shape(std::uint8_t mode, const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> file(data, data + size);
    if (mode % 4 == 0)
        return file;
    std::vector<std::uint8_t> words(kFileBytes, 0);
    words[0] = static_cast<std::uint8_t>(zel::ATTRIBUTE_WORD_COUNT & 0xFF);
    words[1] = static_cast<std::uint8_t>(zel::ATTRIBUTE_WORD_COUNT >> 8);
    std::copy_n(file.begin(), std::min(file.size(), kFileBytes - 2), words.begin() + 2);
    if (mode % 4 == 2)
        words.insert(words.end(), file.begin(), file.end());
    else if (mode % 4 == 3)
        words.pop_back();
    return words;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::vector<std::uint8_t> input = Shape(data[0], data + 1, size - 1);
    zel::CFoodAttributeDatabase db;
    const bool ok = db.Deserialize(input);
    const std::vector<std::uint8_t> written = db.Serialize();
    if (written.size() != kFileBytes)
        std::abort();
    if (ok != (input.size() >= kFileBytes && input[0] == written[0] && input[1] == written[1]))
        std::abort();
    if (ok && !std::equal(written.begin(), written.end(), input.begin()))
        std::abort();
    if (!ok && written != zel::CFoodAttributeDatabase().Serialize())
        std::abort();

    // The list of one attribute bit (chosen by the first byte) holds every built-in food it marks.
    const auto mask = static_cast<std::uint16_t>(1u << (data[0] / 4 % 16));
    const int builtin = zel::CountAttribute(db, mask, true);
    if (zel::AttributeListRows(db, mask).size() < static_cast<std::size_t>(builtin))
        std::abort();
    for (std::uint16_t id : {0, 642, 4642, 4643, 65535}) {
        const std::uint16_t before = db.Word(id);
        (void)db.TestAttribute(id, 0, zel::kAttrTest);
        db.TestAttribute(id, 0x0100, zel::kAttrSet);
        if (id < zel::ATTRIBUTE_WORD_COUNT && db.TestAttribute(id, 0x0100, zel::kAttrTest) == 0)
            std::abort();
        db.TestAttribute(id, 0x0100, zel::kAttrClear);
        if ((db.Word(id) | 0x0100) != (before | 0x0100))
            std::abort();
    }
    return 0;
}
