// Personal food lines: any line parses, and the parsed values keep the rules the lookups rely on
// (a positive serving weight, no negative nutrient).
#include "core/fooddb/PersonalFoods.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    zel::CPersonalFood food = zel::ParsePersonalLine(line);
    if (food.p[0] <= 0)
        std::abort();
    for (int k = 1; k < 5; ++k)
        if (food.p[k] < 0)
            std::abort();
    // Only the first PERSONAL_LINE_MAX bytes are read; shown as UTF-8, a Latin-1 byte takes two.
    if (food.nameWithUnit.size() > 2 * zel::PERSONAL_LINE_MAX)
        std::abort();
    return 0;
}
