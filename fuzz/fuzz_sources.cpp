// userfood-sources.tsv: any content reads; every record it keeps is one of ours (a personal food
// id, a kind it knows) and writes back as a line that reads as the same record.
#include "core/catalogue/FoodSources.h"
#include "core/fooddb/FoodTables.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zel::CFoodSources sources = zel::CFoodSources::Parse(bytes);
    std::string written;
    for (const zel::CFoodSource& record : sources.Records()) {
        if (record.foodId < zel::BUILTIN_FOOD_COUNT ||
            record.ingredients.size() > zel::FOOD_SOURCE_MAX_INGREDIENTS)
            std::abort();
        written += zel::FormatFoodSourceLine(record);
    }
    const zel::CFoodSources again = zel::CFoodSources::Parse(written);
    if (again.Records().size() != sources.Records().size())
        std::abort();
    for (std::size_t i = 0; i < again.Records().size(); ++i) {
        const zel::CFoodSource& a = sources.Records()[i];
        const zel::CFoodSource& b = again.Records()[i];
        if (a.foodId != b.foodId || a.kind != b.kind || a.ndb != b.ndb || a.grams != b.grams ||
            a.portions != b.portions || a.ingredients != b.ingredients)
            std::abort();
    }
    return 0;
}
