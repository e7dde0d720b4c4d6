#include "core/view/PersonalFoodEdit.h"

#include "core/common/FileError.h"
#include "core/diet/Day.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"

#include <algorithm>

namespace zel {

namespace {

// The hidden bit and the seven personal group bits; the unused high bits are written back as read.
constexpr std::uint16_t kListBits = 0x00FF;

const CPersonalFood* LiveFood(const CPersonalFoodFile& file, std::uint16_t id) {
    if (id < BUILTIN_FOOD_COUNT)
        return nullptr;
    const CPersonalFood* food = file.Food(id - BUILTIN_FOOD_COUNT);
    return food && !food->deleted ? food : nullptr;
}

std::string NoSuchFood(std::uint16_t id) {
    return "Food " + std::to_string(id) + " is not a personal food.";
}

} // namespace

std::optional<CAddFoodFields> PersonalFoodFields(const CPersonalFoodFile& file, std::uint16_t id) {
    const CPersonalFood* food = LiveFood(file, id);
    if (!food)
        return std::nullopt;
    CAddFoodFields fields;
    SplitNameAndUnit(food->nameWithUnit, fields.name, fields.unit);
    for (std::size_t k = 0; k < fields.values.size(); ++k)
        fields.values[k] = std::to_string(food->p[k]);
    // A group the dialog has no item for means no group, as "Don't know" does.
    fields.group = food->group >= 0 && food->group < ADD_FOOD_GROUP_COUNT ? food->group : 0;
    return fields;
}

std::string EditPersonalFood(CPersonalFoodFile& file, std::uint16_t id, const CAddFoodFields& typed,
                             int* field) {
    if (field)
        *field = 0;
    if (!LiveFood(file, id))
        return NoSuchFood(id);
    CValidFood food;
    if (std::string message = ValidateFoodFields(typed, food, field); !message.empty())
        return message;
    try {
        file.ReplacePersonalLine(id - BUILTIN_FOOD_COUNT, food.line);
    } catch (const FileError& error) {
        return error.what();
    }
    return {};
}

std::string DeletePersonalFood(CPersonalFoodFile& file, CFoodAttributeDatabase& attributes,
                               std::uint16_t id) {
    if (!LiveFood(file, id))
        return NoSuchFood(id);
    try {
        file.DeletePersonalLine(id - BUILTIN_FOOD_COUNT);
    } catch (const FileError& error) {
        return error.what();
    }
    attributes.TestAttribute(id, kListBits, kAttrClear);
    return {};
}

int CountDaysUsingFood(const std::vector<const CDay*>& days, std::uint16_t id) {
    return static_cast<int>(std::count_if(days.begin(), days.end(), [id](const CDay* day) {
        for (int m = 0; m < MEAL_COUNT; ++m)
            for (const CFood& entry : day->Meal(m))
                if (entry.foodId == id)
                    return true;
        return false;
    }));
}

} // namespace zel
