#pragma once
// What the Quick Add popup lists for a typed text: the matching foods best first, or on an empty
// name the recent foods, each with the amount Enter eats. The catalogue is a snapshot of the foods
// that are not hidden, taken when the popup opens, so each keystroke only ranks names.
#include "core/view/QuickAddText.h"
#include "core/view/RecentFoods.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class CFoodAttributeDatabase;

struct CQuickAddRow {
    std::uint16_t foodId = 0;
    std::string name; // "Milk [1 cup]"
    // What the row shows when not highlighted: one serving, or for a recent food its last amount.
    std::uint16_t listGrams = 0;
    std::int32_t listKcal = 0;
    // What Enter eats, as the text was read; nullopt when a typed amount is out of range.
    std::optional<std::uint16_t> grams;
    std::int32_t kcal = 0;
};

class CQuickAddCatalogue {
public:
    static constexpr std::size_t kMaxRows = 50;

    // Built-in foods by name (not unit) in id order, then personal foods by name and unit in file
    // order, the hidden ones left out: the foods and texts the food search looks through.
    explicit CQuickAddCatalogue(const CFoodAttributeDatabase& attributes);
    std::size_t Size() const { return m_ids.size(); }

    std::vector<CQuickAddRow> Rows(std::string_view text, const CRecentFoods& recent) const;

private:
    CQuickAddRow MakeRow(std::uint16_t id, std::string name, std::uint16_t listGrams,
                         const std::optional<CTypedAmount>& amount) const;

    const CFoodAttributeDatabase& m_attributes;
    std::vector<std::uint16_t> m_ids;
    std::vector<std::string> m_names;      // as listed, without the id
    std::vector<std::string> m_matchTexts; // lower-cased, what a search looks at
};

// "Milk [1 cup] — 244 g, 150 kcal"; highlighted, the amount Enter eats.
std::string QuickAddRowText(const CQuickAddRow& row, bool highlighted);

} // namespace zel
