#pragma once
// Diet files with exactly known day totals, for the planner and tracker tests: each file holds one
// entry of a personal food whose serving is the wanted total, so no table rounding gets in the way.
#include "core/diet/DietFile.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"
#include "support/TempDir.h"

#include <memory>
#include <string>

namespace zel::test {

class DayFiles {
public:
    DayFiles() : m_foods(m_dir / "userfood.txt", /*create=*/true), m_scope(&m_foods) {}

    const std::filesystem::path& Path() const { return m_dir.Path(); }
    std::filesystem::path operator/(std::string_view name) const { return m_dir / name; }
    const TempDir& Dir() const { return m_dir; }

    // A diet file whose day total is [weight, energy, protein, carbohydrate, fat].
    std::filesystem::path Write(const std::string& name, std::int32_t energy, std::int32_t protein,
                                std::int32_t carbohydrate, std::int32_t fat, std::int32_t weight = 100) {
        const std::int32_t values[5] = {weight, energy, protein, carbohydrate, fat};
        m_foods.AppendPersonalLine(FormatPersonalLine("Day " + name, "1 day", values, 0));
        CDay day;
        auto id = static_cast<std::uint16_t>(BUILTIN_FOOD_COUNT + m_foods.GetPersonalFoodCount() - 1);
        day.Meal(kBreakfast).push_back({id, static_cast<std::uint16_t>(weight)});
        auto path = m_dir / name;
        SaveDietFile(path, day);
        return path;
    }

private:
    TempDir m_dir;
    CPersonalFoodFile m_foods;
    ScopedPersonalFoodFile m_scope;
};

} // namespace zel::test
