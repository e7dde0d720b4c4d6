// The SR24 catalogue file: any content reads without crashing; what it keeps is in ndb order,
// with values and measures in range, and every kept food makes a stored line within the limits
// (counted in characters, as the name and unit fields count them).
#include "core/catalogue/Catalogue.h"
#include "core/catalogue/CatalogueAdd.h"
#include "core/common/Utf8.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zel::CCatalogue catalogue = zel::CCatalogue::Parse(bytes);
    std::uint32_t last = 0;
    for (std::size_t i = 0; i < catalogue.Size(); ++i) {
        const zel::CCatalogueFood& food = catalogue.Foods()[i];
        if (food.ndb > 99999 || (i > 0 && food.ndb <= last) ||
            food.measures.size() > zel::CATALOGUE_MAX_MEASURES)
            std::abort();
        last = food.ndb;
        for (const auto& value : food.values)
            if (value && (*value < 0 || *value > 1e6))
                std::abort();
        for (std::size_t m = 0; m <= food.measures.size(); ++m) {
            zel::CCatalogueAmount amount;
            if (m < food.measures.size())
                amount.measure = m;
            else
                amount.grams = 100;
            const auto line = zel::MakeCatalogueLine(food, amount);
            if (!line)
                continue;
            if (line->serving.grams < 1 || line->serving.grams > zel::CATALOGUE_SERVING_MAX_G ||
                zel::CharacterCount(line->name) > zel::CATALOGUE_NAME_MAX ||
                zel::CharacterCount(line->unit) > zel::CATALOGUE_UNIT_MAX || line->group < 0 ||
                line->group > 6)
                std::abort();
            for (std::int32_t v : line->serving.values)
                if (v < 0)
                    std::abort();
        }
        if (catalogue.Find(food.ndb) != &food)
            std::abort();
    }
    (void)catalogue.Search(bytes.substr(0, 40), 50);
    return 0;
}
