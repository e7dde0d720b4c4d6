/*
 * Checks the typed fields of a food, builds its line for the personal food file and appends it.
 * Add() first runs ValidateFoodFields(), which reports the first failure together with its field,
 * then writes the line, and changes the model's own fields last. A refusal or a failed write
 * therefore leaves the model as it was. Fields() turns the stored values back into text for the
 * controls.
 */
#include "core/view/AddFoodModel.h"

#include "core/common/FileError.h"
#include "core/common/StringTable.h"
#include "core/common/Text.h"
#include "core/common/Utf8.h"
#include "core/fooddb/PersonalFoods.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

namespace zel {

namespace {

constexpr unsigned IDS_PYRAMID_MILK = 901; // .. 905 bread
// Small enough that one more step of value * 10 + 9 still fits in 64 bits, and far above the range
// limits.
constexpr std::int64_t kSaturated = std::numeric_limits<std::int64_t>::max() / 16;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string TooLong(std::size_t limit) {
    return "Please enter no more than " + std::to_string(limit) + " characters.";
}

// In nutrient index order, because FoodFieldLabel() indexes it with the field id less
// kFoodValueField.
constexpr std::array<const char*, NUTRIENT_COUNT> kValueLabels = {
    "Weight (g)", "Energy (kcal)", "Protein (g)", "Carbohydrate (g)", "Total Fat (g)"};

} // namespace

// Field 3 gives index 0, "Weight (g)", and field 7 gives "Total Fat (g)". An id outside the
// fields, such as 0 for a file error, gives an empty label.
std::string FoodFieldLabel(int field) {
    if (field == kFoodNameField)
        return "Name";
    if (field == kFoodUnitField)
        return "Unit";
    const int k = field - kFoodValueField;
    return k >= 0 && k < NUTRIENT_COUNT ? kValueLabels[static_cast<std::size_t>(k)] : "";
}

CDialogUpdate FoodFieldsRefused(const std::string& message, int field) {
    return CDialogUpdate::Refused(message, field, FoodFieldLabel(field));
}

std::optional<std::int64_t> ParseIntegerField(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // One sign is taken, and digits must follow it directly: "-5" is read, while "- 5" and "--5"
    // are refused in the loop below.
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches an empty or blank field and a lone sign, which would otherwise come out as 0.
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // The loop goes on after saturating, so a letter behind a long run of digits still refuses
        // the text.
        value = std::min(value * 10 + (c - '0'), kSaturated);
    }
    return negative ? -value : value;
}

CAddFoodModel::CAddFoodModel(const CNutrientVector& currentMealTotal)
    : m_name("Please enter food or recipe name here."), m_unit("1 serving") {
    for (int k = 0; k < NUTRIENT_COUNT; ++k)
        m_values[static_cast<std::size_t>(k)] = currentMealTotal[k];
}

// The position of an item is the group number that the dialog hands back, so the order must stay
// in step with the numbers in the texts.
std::vector<std::string> CAddFoodModel::GroupItems() {
    std::vector<std::string> items = {"0 - Don't know", "1 - Sweets"};
    for (unsigned id = IDS_PYRAMID_MILK; id < IDS_PYRAMID_MILK + 5; ++id)
        items.push_back(LoadString(id));
    return items;
}

CAddFoodFields CAddFoodModel::Fields() const {
    CAddFoodFields fields;
    fields.name = m_name;
    fields.unit = m_unit;
    for (std::size_t k = 0; k < m_values.size(); ++k)
        fields.values[k] = std::to_string(m_values[k]);
    fields.group = m_group;
    return fields;
}

// Works on local values and fills `food` at the very end, so a refusal leaves it untouched.
// `field` is written on refusal only, so the caller sets its starting value.
std::string ValidateFoodFields(const CAddFoodFields& typed, CValidFood& food, int* field) {
    const auto refuse = [field](int id, std::string message) {
        if (field)
            *field = id;
        return message;
    };
    std::array<std::int32_t, NUTRIENT_COUNT> values{};
    for (std::size_t k = 0; k < values.size(); ++k) {
        const int id = kFoodValueField + static_cast<int>(k);
        std::optional<std::int64_t> v = ParseIntegerField(typed.values[k]);
        if (!v)
            return refuse(id, "Please enter an integer.");
        const CFoodValueRange& range = ADD_FOOD_VALUE_RANGES[k];
        // A weight of 9 is refused and 10 is accepted. Checking in 64 bits before the cast also
        // stops saturated numbers from being cut down into range.
        if (*v < range.low || *v > range.high)
            return refuse(id, "Please enter an integer between " + std::to_string(range.low) + " and " +
                                  std::to_string(range.high) + ".");
        values[k] = static_cast<std::int32_t>(*v);
    }
    if (CharacterCount(typed.name) > ADD_FOOD_NAME_MAX)
        return refuse(kFoodNameField, TooLong(ADD_FOOD_NAME_MAX));
    if (CharacterCount(typed.unit) > ADD_FOOD_UNIT_MAX)
        return refuse(kFoodUnitField, TooLong(ADD_FOOD_UNIT_MAX));
    // A food saved in this form would be indistinguishable from one that was deleted.
    if (typed.name == DELETED_PERSONAL_NAME && typed.unit.empty())
        return refuse(
            kFoodNameField,
            "\"(deleted)\" with no unit marks a deleted food. Please choose another name or enter a unit.");
    // An index outside the list is pulled to its nearest end, not refused: 9 becomes 6 and -5
    // becomes -1.
    const int group = std::clamp(typed.group, -1, ADD_FOOD_GROUP_COUNT - 1);
    std::string line = FormatPersonalLine(typed.name, typed.unit, values.data(), group);
    // The reader takes a line's first bytes only, and letters beyond plain English take two to four
    // bytes there, so a name that fits in characters can still push the numbers out of reach.
    if (line.size() - 1 > PERSONAL_LINE_MAX)
        return refuse(
            kFoodNameField,
            Concat({"This name and unit are too long for the personal food file: with the values they "
                    "take ",
                    std::to_string(line.size() - 1), " bytes there and a food may take ",
                    std::to_string(PERSONAL_LINE_MAX),
                    ". Letters with accents and other signs take two to four bytes each. Please "
                    "shorten the name or the unit."}));
    food.values = values;
    food.group = group;
    food.line = std::move(line);
    return {};
}

// Appends before touching any member, so the count and the shown fields change only after a
// successful write. A FileError becomes the message of the update, without a focus field.
CDialogUpdate CAddFoodModel::Add(const CAddFoodFields& typed, CPersonalFoodFile& file) {
    CValidFood food;
    int field = 0;
    if (std::string message = ValidateFoodFields(typed, food, &field); !message.empty())
        return FoodFieldsRefused(message, field);
    try {
        file.AppendPersonalLine(food.line);
    } catch (const FileError& error) {
        CDialogUpdate failed;
        failed.message = error.what();
        return failed;
    }
    m_values = food.values;
    // The unit field shows the unit as written, its quotes and brackets blanked.
    m_unit = typed.unit;
    // Each such sign becomes one blank, so the length stays the same: "1 [cup]" is shown as "1
    // cup ".
    std::replace_if(
        m_unit.begin(), m_unit.end(), [](char c) { return c == '"' || c == '[' || c == ']'; }, ' ');
    m_group = food.group;
    ++m_entriesAdded;
    // The confirmation takes the place of the name, so Fields() returns it as the next name: "You
    // have added 2 food entries."
    m_name = "You have added " + std::to_string(m_entriesAdded) + " food entr" +
             (m_entriesAdded == 1 ? "y." : "ies.");
    return {};
}

} // namespace zel
