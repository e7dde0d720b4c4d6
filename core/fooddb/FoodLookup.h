#pragma once
// One set of lookups that turns a food id and an amount into texts and numbers, for built-in and
// personal foods alike. Amount 0 means one serving where a lookup says so.
#include "core/common/NutrientVector.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zel {

class CPersonalFoodFile;

// The program-wide personal food file the lookups consult; nullptr means no personal foods.
void SetPersonalFoodFile(const CPersonalFoodFile* file);
const CPersonalFoodFile* GetPersonalFoodFile();

// Installs a personal food file for the lifetime of the guard, then restores the previous one.
class ScopedPersonalFoodFile {
public:
    explicit ScopedPersonalFoodFile(const CPersonalFoodFile* file);
    ~ScopedPersonalFoodFile();
    ScopedPersonalFoodFile(const ScopedPersonalFoodFile&) = delete;
    ScopedPersonalFoodFile& operator=(const ScopedPersonalFoodFile&) = delete;

private:
    const CPersonalFoodFile* m_previous;
};

// Number of personal foods now in the file (0 without one).
int GetPersonalFoodCount();
bool IsBuiltinFood(std::uint16_t id);
// True for built-in ids and personal ids that have a line in the file not marked deleted.
bool FoodExists(std::uint16_t id);
// A personal id past the end of the file or whose line is marked deleted: lists leave it out and
// the lookups give the deleted food's text and values.
bool IsDeletedFood(std::uint16_t id);

std::string GetFoodName(std::uint16_t id);
CNutrientVector GetFoodNutrients(std::uint16_t id, std::uint16_t amount);
double GetFoodServingCount(std::uint16_t id, std::uint16_t amount);
CServingVector GetFoodPyramidServings(std::uint16_t id, std::uint16_t amount);
std::uint16_t GetFoodPortionWeight(std::uint16_t id, int level);
std::int32_t GetFoodEnergy(std::uint16_t id, std::uint16_t amount);
// The serving weight in grams that amount 0 stands for (1 for a deleted food).
std::uint16_t GetFoodServingWeight(std::uint16_t id);

// The food id of a list row: its leading decimal number (the text up to the semicolon). A row
// without a number reads 0, as a plain decimal conversion does.
std::int32_t FoodIdFromText(std::string_view text);

} // namespace zel
