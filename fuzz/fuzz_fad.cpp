// The attribute file: any input is either a valid attribute file, which writes back as the bytes
// it was read from, or resets the database to zeros.
#include "core/fooddb/AttributeDatabase.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> input(data, data + size);
    zel::CFoodAttributeDatabase db;
    bool ok = db.Deserialize(input);
    std::vector<std::uint8_t> written = db.Serialize();
    if (written.size() != 2u + 2u * zel::ATTRIBUTE_WORD_COUNT)
        std::abort();
    if (ok && !std::equal(written.begin(), written.end(), input.begin()))
        std::abort();
    if (!ok && db.Serialize() != zel::CFoodAttributeDatabase().Serialize())
        std::abort();
    for (std::uint16_t id : {0, 642, 4642, 4643, 65535})
        (void)db.TestAttribute(id, 0, zel::kAttrTest);
    return 0;
}
