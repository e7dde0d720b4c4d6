#pragma once
// What the Quick Add popup lists for a typed text: the matching foods best first, or on an empty
// name the recent foods, each with the amount Enter eats. The catalogue is a snapshot of the foods
// that are not hidden, taken when the popup opens, so each keystroke only ranks names. Below them,
// when asked for, come the SR24 catalogue's matches, each with its first household measure.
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
class CPersonalFoodFile;

struct CQuickAddRow {
    std::uint16_t foodId = 0;
    std::string name; // "Milk [1 cup]"
    // What the row shows when not highlighted: one serving, or for a recent food its last amount.
    std::uint16_t listGrams = 0;
    std::int32_t listKcal = 0;
    // What Enter eats, as the text was read; nullopt when a typed amount is out of range.
    std::optional<std::uint16_t> grams;
    std::int32_t kcal = 0;
    // A catalogue food that is no personal food yet (foodId is 0): its ndb; Enter takes it with
    // the first measure (100 g where SR24 has none) through TakeQuickAddRow.
    std::optional<std::uint32_t> ndb;
};

class CQuickAddCatalogue {
public:
    static constexpr std::size_t kMaxRows = 50;

    // Built-in foods by name (not unit) in id order, then personal foods by name and unit in file
    // order, the hidden ones left out: the foods and texts the food search looks through.
    // withUsda adds the SR24 catalogue's matches below them (read on the first typed name).
    explicit CQuickAddCatalogue(const CFoodAttributeDatabase& attributes, bool withUsda = false);
    std::size_t Size() const { return m_ids.size(); }

    std::vector<CQuickAddRow> Rows(std::string_view text, const CRecentFoods& recent) const;

private:
    CQuickAddRow MakeRow(std::uint16_t id, std::string name, std::uint16_t listGrams,
                         const std::optional<CTypedAmount>& amount) const;

    void AddUsdaRows(std::string_view name, const std::optional<CTypedAmount>& amount,
                     std::vector<CQuickAddRow>& rows) const;

    const CFoodAttributeDatabase& m_attributes;
    bool m_withUsda = false;
    // Catalogue foods already taken, by ndb and serving grams: the personal food that is each.
    std::vector<std::pair<std::pair<std::uint32_t, std::int32_t>, std::uint16_t>> m_taken;
    std::vector<std::uint16_t> m_ids;
    std::vector<std::string> m_names;      // as listed, without the id
    std::vector<std::string> m_matchTexts; // lower-cased, what a search looks at
};

// The personal food a catalogue row stands for: the live one taken before from the same food and
// measure, else a new one appended to file with that measure. nullopt with message set when the
// food could not be added.
std::optional<std::uint16_t> TakeQuickAddRow(const CQuickAddRow& row, CPersonalFoodFile& file,
                                             std::string& message);

// "Milk [1 cup] — 244 g, 150 kcal"; highlighted, the amount Enter eats.
std::string QuickAddRowText(const CQuickAddRow& row, bool highlighted);

} // namespace zel
