#pragma once
// The "Add Recipe or Food to Personal Database" dialog: it opens on the current meal's totals, so
// a meal composed in the diet window is saved as one recipe, and every Add appends one line to
// the personal food file; the new food is at once a food of every list and lookup.
#include "core/common/DialogUpdate.h"
#include "core/common/NutrientVector.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class CPersonalFoodFile;

inline constexpr std::size_t ADD_FOOD_NAME_MAX = 80;
inline constexpr std::size_t ADD_FOOD_UNIT_MAX = 20;
inline constexpr int ADD_FOOD_GROUP_COUNT = 7;

// The values a personal food's serving may hold, as the dialog accepts them: weight, energy,
// protein, carbohydrate, fat.
struct CFoodValueRange {
    std::int32_t low;
    std::int32_t high;
};
inline constexpr std::array<CFoodValueRange, NUTRIENT_COUNT> ADD_FOOD_VALUE_RANGES = {
    {{10, 9999}, {0, 99999}, {0, 99999}, {0, 99999}, {0, 99999}}};

// The control ids of the food fields, for CDialogUpdate::focus: name, unit, then the five values.
enum FoodField : int { kFoodNameField = 1, kFoodUnitField = 2, kFoodValueField = 3 /* + nutrient index */ };
// "Name", "Unit", "Weight (g)", "Energy (kcal)", ...: the field as its label names it.
std::string FoodFieldLabel(int field);

// What the dialog's controls show or hold: texts as typed, the group item index.
struct CAddFoodFields {
    std::string name;
    std::string unit;
    std::array<std::string, NUTRIENT_COUNT> values; // weight, energy, protein, carbohydrate, fat
    int group = 6;
};

class CAddFoodModel {
public:
    explicit CAddFoodModel(const CNutrientVector& currentMealTotal);

    // "0 - Don't know", "1 - Sweets", then the five pyramid groups.
    static std::vector<std::string> GroupItems();
    // The values to show in the controls.
    CAddFoodFields Fields() const;
    int EntriesAdded() const { return m_entriesAdded; }

    // Add: takes the typed values with validation and appends the food's line. Returns the message
    // to show: a validation message naming its field, with the focus there (nothing written), or
    // the file error of a failed write (the count and the fields stay as they were); an empty
    // update when the food was added.
    CDialogUpdate Add(const CAddFoodFields& typed, CPersonalFoodFile& file);

private:
    std::string m_name;
    std::string m_unit;
    std::array<std::int32_t, NUTRIENT_COUNT> m_values{};
    int m_group = 6;
    int m_entriesAdded = 0;
};

// The dialog's validation of typed fields, in the order it exchanges the controls: the numbers, then
// name and unit (their characters, then the bytes of the line they make), then the name "(deleted)"
// with an empty unit (the mark of a deleted food). Returns the message of the first failure, with
// its field in `field` when asked, or empty with `food` set.
struct CValidFood {
    std::array<std::int32_t, NUTRIENT_COUNT> values{};
    int group = 6;
    std::string line; // the food's line, with its line feed
};
std::string ValidateFoodFields(const CAddFoodFields& typed, CValidFood& food, int* field = nullptr);
// The update a refusal of ValidateFoodFields (or a file error, field 0) shows.
CDialogUpdate FoodFieldsRefused(const std::string& message, int field);

// The number of a field, as the dialog's validation reads it: blanks around an optional sign and
// digits; nullopt for anything else. Longer digit strings saturate, so range checks catch them.
std::optional<std::int64_t> ParseIntegerField(std::string_view text);

} // namespace zel
