#pragma once
// The automatic menu generator: empties the window's day and refills it with a balanced one-day
// menu near a calorie target, through the same view operations a user's edits take. Every choice
// and every pick draws exactly one number from the generator, so equal seeds give equal menus.
#include "core/view/DietViewLogic.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zel {

class CRandom;
class CSettingsStore;

inline constexpr std::uint16_t MENU_CALORIES_MIN = 800;
inline constexpr std::uint16_t MENU_CALORIES_MAX = 3000;
// Per cent of the day's target for meals 0..5.
inline constexpr int MenuMealShare[MEAL_COUNT] = {20, 3, 30, 3, 40, 4};

struct CMenuResult {
    std::int32_t target = 0; // T
    int level = 0;           // portion level 0..3
    int selectedMeal = 0;    // the meal shown when the run ends: 0, 2 or 4
    CViewChanges changes;    // everything the run changed in the view
};

// The stored target: "Mascot calories" of section "Options", 0 (random) when absent.
std::uint16_t ReadMenuCalorieTarget(const CSettingsStore& settings);
// 0 below 1400, 1 below 2000, 2 below 2400, otherwise 3.
int MenuPortionLevel(std::int32_t target);

// configuredTarget 0 draws a target of 1400 to 1599.
CMenuResult GenerateMenu(CDietViewLogic& view, CRandom& rng, std::uint16_t configuredTarget);

// The grams a pick of food adds at a portion level: the level's portion weight, cut in proportion
// when it would pass the remaining calories and carries more than 20 kcal (never below 1 g).
std::uint16_t MenuPortion(std::uint16_t food, int level, std::int32_t remaining);

// The pyramid group (1 milk, 2 meat, 3 vegetable, 4 fruit, 5 bread) the view's day lacks most.
int MostLackingGroup(const CDietViewLogic& view);
bool FruitLacking(const CDietViewLogic& view);
// The same rules over a day's pyramid servings and fat grams.
int MostLackingGroup(CServingVector servings, std::int32_t fatGrams);
bool FruitLacking(const CServingVector& servings);
// The foods of pick list k in their order; empty for a number that names no list.
std::span<const std::uint16_t> MenuPickList(int k);

// "&Generate a random menu!" or "&Generate a 1500-Calorie menu!".
std::string GenerateMenuItemText(std::uint16_t target);
// The status line while a menu is generated, and the text of status pane 2.
std::string MenuStatusMessage(std::uint16_t target);
std::string MenuStatusPane(std::uint16_t target);

// The Calorie Options dialog: opens on the stored target held to 800..3000; OK accepts only a
// whole number in that range and then stores it.
class CCalorieOptionsModel {
public:
    explicit CCalorieOptionsModel(CSettingsStore& settings);
    std::uint16_t Calories() const { return m_calories; }

    struct OkResult {
        bool accepted = false;
        std::string message;        // shown when refused; the dialog stays open on the field
        std::uint16_t calories = 0; // the new MenuCalorieTarget when accepted
        bool stored = false;        // false when the settings file could not be written
    };
    OkResult Ok(std::string_view fieldText);

private:
    CSettingsStore& m_settings;
    std::uint16_t m_calories;
};

} // namespace zel
