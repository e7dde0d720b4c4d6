#include "core/view/QuickAddList.h"

#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/search/NameRanking.h"
#include "core/view/FoodSearch.h"

#include <algorithm>

namespace zel {

namespace {

std::string WithoutId(const std::string& row) {
    const std::size_t semicolon = row.find(';');
    return semicolon == std::string::npos ? row : row.substr(semicolon + 1);
}

} // namespace

CQuickAddCatalogue::CQuickAddCatalogue(const CFoodAttributeDatabase& attributes) : m_attributes(attributes) {
    for (std::uint16_t id = 0; id < BUILTIN_FOOD_COUNT; ++id) {
        if (attributes.IsHidden(id))
            continue;
        std::string name = WithoutId(GetFoodName(id));
        m_ids.push_back(id);
        m_matchTexts.push_back(LowerAscii(name.substr(0, name.find('['))));
        m_names.push_back(std::move(name));
    }
    ForEachListedPersonalFood(attributes, [this](std::uint16_t id, const CPersonalFood& food) {
        m_ids.push_back(id);
        m_matchTexts.push_back(LowerAscii(food.nameWithUnit));
        m_names.push_back(food.nameWithUnit);
    });
}

CQuickAddRow CQuickAddCatalogue::MakeRow(std::uint16_t id, std::string name, std::uint16_t listGrams,
                                         const std::optional<CTypedAmount>& amount) const {
    CQuickAddRow row;
    row.foodId = id;
    row.name = std::move(name);
    row.listGrams = listGrams;
    row.listKcal = GetFoodEnergy(id, listGrams);
    row.grams = amount ? AmountGrams(*amount, GetFoodServingWeight(id)) : std::optional(listGrams);
    row.kcal = row.grams ? GetFoodEnergy(id, *row.grams) : 0;
    return row;
}

std::vector<CQuickAddRow> CQuickAddCatalogue::Rows(std::string_view text, const CRecentFoods& recent) const {
    const CQuickAddText read = ParseQuickAddText(text);
    std::optional<CTypedAmount> amount = read.amount;
    std::string name = read.name;
    std::vector<std::size_t> found = RankNames(MakeNameQuery(name), m_matchTexts, kMaxRows);
    if (found.empty() && read.bareNumber) {
        amount = read.bareNumber;
        name = *read.nameBeforeNumber;
        found = RankNames(MakeNameQuery(name), m_matchTexts, kMaxRows);
    }

    std::vector<CQuickAddRow> rows;
    if (MakeNameQuery(name).words.empty()) {
        for (const CRecentFood& food : recent.Foods()) {
            if (IsDeletedFood(food.foodId) || m_attributes.IsHidden(food.foodId))
                continue;
            rows.push_back(MakeRow(food.foodId, WithoutId(GetFoodName(food.foodId)), food.grams, amount));
        }
        return rows;
    }
    rows.reserve(found.size());
    for (std::size_t i : found)
        rows.push_back(MakeRow(m_ids[i], m_names[i], GetFoodServingWeight(m_ids[i]), amount));
    return rows;
}

std::string QuickAddRowText(const CQuickAddRow& row, bool highlighted) {
    std::string text = row.name + " \u2014 ";
    if (!highlighted)
        return text + std::to_string(row.listGrams) + " g, " + std::to_string(row.listKcal) + " kcal";
    if (!row.grams)
        return text + "amount out of range (1 to 10000 g)";
    return text + std::to_string(*row.grams) + " g, " + std::to_string(row.kcal) + " kcal";
}

} // namespace zel
