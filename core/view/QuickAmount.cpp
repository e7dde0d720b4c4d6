/*
 * Turns the kind set for a mouse button into a popup menu, and the chosen command id into grams.
 * AmountMenuItems numbers its items from the same bases and tables that QuickAmountGrams decodes,
 * so these two and IsQuickAmountCommand must change together. Kinds come from the settings through
 * ReadMouseOption; the dialog model edits its own copy and passes it to the shared CMouseOptions
 * in Ok.
 */
#include "core/view/QuickAmount.h"

#include "core/common/Settings.h"
#include "core/common/StringTable.h"
#include "core/fooddb/FoodLookup.h"

namespace zel {

namespace {

constexpr const char* kSection = "Mouse Option";

const char* KeyOf(int button) {
    return button == kRightButton ? "Right" : "Left";
}
int DefaultOf(int button) {
    return button == kRightButton ? kMouseOunce : kMouseServing;
}
int ValidKind(int kind) {
    return kind >= kMouseOff && kind <= kMouseGram ? kind : kMouseOff;
}

} // namespace

// A factor's position is its offset from ID_SERVING_FIRST, and ServingFactorTexts runs parallel to
// it, so an entry moved in one must move in the other.
const std::array<float, SERVING_FACTOR_COUNT> ServingFactors = {0.1f, 0.2f, 0.25f, 0.33f, 0.5f, 0.75f,
                                                                1.0f, 1.5f, 2.0f,  3.0f,  4.0f, 5.0f};
const std::array<const char*, SERVING_FACTOR_COUNT> ServingFactorTexts = {
    ".1", ".2", ".25", ".33", ".5", ".75", "1", "1.5", "2", "3", "4", "5"};
const std::array<std::uint16_t, GRAM_AMOUNT_COUNT> GramAmounts = {10,  25,  50,  75,  100,
                                                                  150, 200, 250, 300, 500};

void CMouseOptions::SetKind(int button, int kind) {
    m_kind[button == kRightButton ? 1 : 0] = ValidKind(kind);
}

void CMouseOptions::Load(const CSettingsStore& settings) {
    SetKind(kLeftButton, ReadMouseOption(settings, kLeftButton));
    SetKind(kRightButton, ReadMouseOption(settings, kRightButton));
}

// An absent key gives the button's default, but a stored value out of range gives Off: with 7
// under "Left" the result is 0, not 1.
int ReadMouseOption(const CSettingsStore& settings, int button) {
    return ValidKind(settings.GetSettingInt(kSection, KeyOf(button), DefaultOf(button)));
}

std::vector<CAmountMenuItem> AmountMenuItems(int kind) {
    std::vector<CAmountMenuItem> items;
    switch (kind) {
    case kMouseGram:
        for (int i = 0; i < GRAM_AMOUNT_COUNT; ++i)
            items.push_back({std::to_string(GramAmounts[static_cast<std::size_t>(i)]) + " g",
                             ID_GRAM_FIRST + static_cast<unsigned>(i)});
        break;
    case kMouseOunce:
        for (int k = 1; k <= OUNCE_ITEM_COUNT; ++k)
            items.push_back({std::to_string(k) + " oz.", ID_OUNCE_BASE + static_cast<unsigned>(k)});
        break;
    case kMouseServing:
        for (int i = 0; i < SERVING_FACTOR_COUNT; ++i)
            items.push_back({ServingFactorTexts[static_cast<std::size_t>(i)],
                             ID_SERVING_FIRST + static_cast<unsigned>(i)});
        items.push_back({LoadString(20052), 0});
        break;
    default:
        break;
    }
    return items;
}

bool IsQuickAmountCommand(unsigned id) {
    return (id >= ID_SERVING_FIRST && id < ID_SERVING_FIRST + SERVING_FACTOR_COUNT) ||
           (id > ID_OUNCE_BASE && id <= ID_OUNCE_BASE + OUNCE_ITEM_COUNT) ||
           (id >= ID_GRAM_FIRST && id < ID_GRAM_FIRST + GRAM_AMOUNT_COUNT);
}

std::optional<std::uint16_t> QuickAmountGrams(unsigned id, std::uint16_t foodId) {
    if (id >= ID_SERVING_FIRST && id < ID_SERVING_FIRST + SERVING_FACTOR_COUNT) {
        // The float factor times the whole serving weight is exact in double, as it was in the
        // extended precision of the original arithmetic.
        auto serving = GetFoodNutrients(foodId, 0)[kWeight];
        double grams = static_cast<double>(ServingFactors[id - ID_SERVING_FIRST]) * serving;
        // Truncates instead of rounding: a quarter of 30 g is 7.5 and gives 7. A tenth of 5 g
        // would give 0, hence the minimum below.
        auto whole = static_cast<std::int64_t>(grams);
        if (whole < 1)
            whole = 1;
        // Five servings of 20000 g make 100000, which would wrap to 34464 in 16 bits; the cap
        // gives 65535.
        return static_cast<std::uint16_t>(whole > 65535 ? 65535 : whole);
    }
    // Ounce ids start at the base plus 1, so the base itself is no amount. 4 oz. make 113.4 and
    // give 113; the smallest result, 28, needs no minimum.
    if (id > ID_OUNCE_BASE && id <= ID_OUNCE_BASE + OUNCE_ITEM_COUNT)
        return static_cast<std::uint16_t>(static_cast<double>(id - ID_OUNCE_BASE) * GRAMS_PER_OUNCE);
    if (id >= ID_GRAM_FIRST && id < ID_GRAM_FIRST + GRAM_AMOUNT_COUNT)
        return GramAmounts[id - ID_GRAM_FIRST];
    return std::nullopt;
}

CMouseOptionDialogModel::CMouseOptionDialogModel(CSettingsStore& settings) : m_settings(settings) {
    m_kind = {ReadMouseOption(settings, kLeftButton), ReadMouseOption(settings, kRightButton)};
}

void CMouseOptionDialogModel::SetKind(int button, int kind) {
    m_kind[button == kRightButton ? 1 : 0] = ValidKind(kind);
}

bool CMouseOptionDialogModel::Ok(CMouseOptions& options) {
    bool stored = m_settings.WriteSettingInt(kSection, "Left", m_kind[0]);
    // The write comes first in the expression, so "Right" is still attempted when "Left" has
    // failed.
    stored = m_settings.WriteSettingInt(kSection, "Right", m_kind[1]) && stored;
    options.SetKind(kLeftButton, m_kind[0]);
    options.SetKind(kRightButton, m_kind[1]);
    return stored;
}

} // namespace zel
