#pragma once
// The numbered texts of the program: captions, messages, labels, settings names.
#include <span>
#include <string>

namespace zel {

struct CStringEntry {
    unsigned id;
    const char* text;
};

// nullptr when the number has no text.
const char* FindString(unsigned id);
// Empty when the number has no text.
std::string LoadString(unsigned id);
std::span<const CStringEntry> AllStrings();

// Frequently used numbers.
inline constexpr unsigned IDS_APP_TITLE = 57344;     // message box caption
inline constexpr unsigned IDS_MEAL_NAME_BASE = 700;  // + meal index 0..5
inline constexpr unsigned IDS_FOOD_GROUP_BASE = 706; // + food-list group 0..29
inline constexpr unsigned IDS_PYRAMID_GROUP_BASE = 900;
inline constexpr unsigned IDS_NUTRIENT_NAME = 1000; // + nutrient index: full name
inline constexpr unsigned IDS_NUTRIENT_SHORT = 1100;
inline constexpr unsigned IDS_NUTRIENT_LABEL = 1200;
inline constexpr unsigned IDS_NUTRIENT_UNIT_WORD = 1300;
inline constexpr unsigned IDS_NUTRIENT_UNIT = 1400;
inline constexpr unsigned IDS_FOOD_TEXT_BASE = 2000; // + food id; served by GetFoodName
inline constexpr unsigned IDS_NAME_MISSING = 20045;
inline constexpr unsigned IDS_FOOD_DELETED = 20046;

} // namespace zel
