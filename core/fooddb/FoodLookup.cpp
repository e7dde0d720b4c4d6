/*
 * Answers questions about a food by its id: name, nutrients, servings and weights. Ids below
 * BUILTIN_FOOD_COUNT index the built-in tables, and higher ones go to the personal food file that
 * is currently set. The lookups share that file through one global pointer, so it must be set
 * before personal foods can be found. Missing and deleted foods get fixed fallback values instead
 * of an error.
 */
#include "core/fooddb/FoodLookup.h"

#include "core/common/Settings.h"
#include "core/common/StringTable.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"

#include <algorithm>
#include <limits>

namespace zel {

namespace {

// Not owned: the file must outlive its use here. Null means that no personal foods exist.
const CPersonalFoodFile* g_personalFoods = nullptr;

// Null covers four cases alike: a built-in id, no file set, an id the file does not have and a
// deleted food.
const CPersonalFood* PersonalFoodFor(std::uint16_t id) {
    if (id < BUILTIN_FOOD_COUNT || !g_personalFoods)
        return nullptr;
    const CPersonalFood* food = g_personalFoods->Food(id - BUILTIN_FOOD_COUNT);
    return food && !food->deleted ? food : nullptr;
}

// value * grams / divisor in 64 bits; the result saturates where it no longer fits 32 bits.
std::int32_t Scale(std::int64_t value, std::int64_t grams, std::int64_t divisor) {
    // The division drops the fraction, and the divisor must not be zero.
    std::int64_t r = value * grams / divisor;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(r, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void SetPersonalFoodFile(const CPersonalFoodFile* file) {
    g_personalFoods = file;
}
const CPersonalFoodFile* GetPersonalFoodFile() {
    return g_personalFoods;
}

// Remembers the file set before and puts it back at the end of the scope, which also undoes a
// SetPersonalFoodFile call made in between. Nested scopes must end in reverse order.
ScopedPersonalFoodFile::ScopedPersonalFoodFile(const CPersonalFoodFile* file) : m_previous(g_personalFoods) {
    g_personalFoods = file;
}
ScopedPersonalFoodFile::~ScopedPersonalFoodFile() {
    g_personalFoods = m_previous;
}

int GetPersonalFoodCount() {
    return g_personalFoods ? g_personalFoods->GetPersonalFoodCount() : 0;
}

bool IsBuiltinFood(std::uint16_t id) {
    return id < BUILTIN_FOOD_COUNT;
}

bool FoodExists(std::uint16_t id) {
    return IsBuiltinFood(id) || PersonalFoodFor(id) != nullptr;
}

bool IsDeletedFood(std::uint16_t id) {
    return !FoodExists(id);
}

std::string GetFoodName(std::uint16_t id) {
    if (id < BUILTIN_FOOD_COUNT) {
        const char* text = FoodTextTable[id];
        return text && *text ? std::string(text) : LoadString(IDS_NAME_MISSING);
    }
    if (const CPersonalFood* food = PersonalFoodFor(id))
        return std::to_string(id) + ";" + food->nameWithUnit;
    return LoadString(IDS_FOOD_DELETED);
}

CNutrientVector GetFoodNutrients(std::uint16_t id, std::uint16_t amount) {
    CNutrientVector v;
    if (id < BUILTIN_FOOD_COUNT) {
        const std::uint16_t* r = FoodNutrientTable[id];
        // Amount 0 stands for one serving of the food's own serving weight.
        std::int32_t grams = amount ? amount : r[0];
        v[kWeight] = grams;
        // Built-in values are per 100 grams and multiplied by NutrientScale: a stored 35 with
        // scale 10 and 150 grams gives 35 * 150 / 1000 = 5.
        for (int i = 1; i < NUTRIENT_COUNT; ++i)
            v[i] = Scale(r[i], grams, 100 * NutrientScale[i]);
        return v;
    }
    if (const CPersonalFood* food = PersonalFoodFor(id)) {
        std::int32_t grams = amount ? amount : food->p[0];
        v[kWeight] = grams;
        for (int i = 1; i < NUTRIENT_COUNT; ++i)
            v[i] = Scale(food->p[i], grams, food->p[0]);
        return v;
    }
    v[kWeight] = 1;
    return v;
}

// Unlike in GetFoodNutrients, amount 0 gives no servings here. The division is done in double, so
// a serving weight of zero gives infinity or NaN, which the exports show as empty or null.
double GetFoodServingCount(std::uint16_t id, std::uint16_t amount) {
    if (id < BUILTIN_FOOD_COUNT)
        return static_cast<double>(amount) / FoodNutrientTable[id][0];
    if (const CPersonalFood* food = PersonalFoodFor(id))
        return static_cast<double>(amount) / food->p[0];
    return 1.0;
}

CServingVector GetFoodPyramidServings(std::uint16_t id, std::uint16_t amount) {
    CServingVector s;
    if (id < BUILTIN_FOOD_COUNT) {
        const std::uint16_t* r = FoodPyramidTable[id];
        for (int i = 0; i < PYRAMID_GROUP_COUNT; ++i)
            if (r[i] != 0)
                s[i] = static_cast<float>(static_cast<double>(amount) / r[i]);
        return s;
    }
    if (const CPersonalFood* food = PersonalFoodFor(id); food && food->HasPyramidGroup())
        s[food->group - 1] = static_cast<float>(static_cast<double>(amount) / food->p[0]);
    return s;
}

std::uint16_t GetFoodPortionWeight(std::uint16_t id, int level) {
    if (id >= BUILTIN_FOOD_COUNT)
        return 0;
    // Levels outside 0 to 2 take the nearest one; the three weights sit in columns 6 to 8 of the
    // row.
    level = std::clamp(level, 0, 2);
    return FoodPyramidTable[id][6 + level];
}

std::int32_t GetFoodEnergy(std::uint16_t id, std::uint16_t amount) {
    return GetFoodNutrients(id, amount)[kEnergy];
}

std::uint16_t GetFoodServingWeight(std::uint16_t id) {
    if (id < BUILTIN_FOOD_COUNT)
        return FoodNutrientTable[id][0];
    if (const CPersonalFood* food = PersonalFoodFor(id))
        return static_cast<std::uint16_t>(std::min<std::int32_t>(food->p[0], 65535));
    return 1;
}

// The result is wider than the 16-bit ids used above, so check its range before narrowing: 65541
// would become food 5.
std::int32_t FoodIdFromText(std::string_view text) {
    return LeadingNumber(text);
}

} // namespace zel
