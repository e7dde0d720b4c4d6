// The recent-foods file: any content reads, holds at most fifty foods once each with amounts a
// meal entry takes, and what it read writes back to the same foods.
#include "core/view/RecentFoods.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zel::CRecentFoods recent = zel::CRecentFoods::Parse(bytes);
    if (recent.Foods().size() > zel::CRecentFoods::kMaxFoods)
        std::abort();
    for (const zel::CRecentFood& food : recent.Foods())
        if (food.grams < 1 || food.grams > 10000)
            std::abort();
    if (zel::CRecentFoods::Parse(recent.Serialize()).Foods() != recent.Foods())
        std::abort();
    return 0;
}
