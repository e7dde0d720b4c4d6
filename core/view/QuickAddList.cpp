/*
 * Turns the typed text into popup rows and a chosen row into a food id. The constructor builds the
 * snapshot once; Rows then parses the text, ranks the snapshot's match texts and prices each hit
 * through MakeRow, with AddUsdaRows filling what room is left. An empty name takes a separate path
 * through the recent foods. TakeQuickAddRow runs when a row is eaten and appends to the personal
 * food file only if the row carries an ndb and no live food already stands for it.
 */
#include "core/view/QuickAddList.h"

#include "core/catalogue/CatalogueAdd.h"
#include "core/catalogue/FoodSources.h"
#include "core/common/Text.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/search/NameRanking.h"
#include "core/view/FoodSearch.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// Cuts at the first semicolon only, so "12;Milk [1 cup]" gives "Milk [1 cup]" and a later
// semicolon stays in the name. A row without one comes back whole.
std::string WithoutId(const std::string& row) {
    const std::size_t semicolon = row.find(';');
    return semicolon == std::string::npos ? row : row.substr(semicolon + 1);
}

// The serving Quick Add takes a catalogue food with.
CCatalogueAmount FirstMeasure(const CCatalogueFood& food) {
    // The first field picks a measure by index and the second gives plain grams. Listing and
    // taking both go through here, so a row is added with the same serving it was shown with.
    if (food.measures.empty())
        return {std::nullopt, 100};
    return {0, 0};
}

} // namespace

// Keeps a reference to attributes, which must outlive this object. m_ids, m_names and m_matchTexts
// are parallel: each food pushes to all three, because Rows uses one ranked index for the id and
// the name.
CQuickAddCatalogue::CQuickAddCatalogue(const CFoodAttributeDatabase& attributes, bool withUsda)
    : m_attributes(attributes), m_withUsda(withUsda) {
    for (std::uint16_t id = 0; id < BUILTIN_FOOD_COUNT; ++id) {
        if (attributes.IsHidden(id))
            continue;
        std::string name = WithoutId(GetFoodName(id));
        m_ids.push_back(id);
        // Must come before the move of name below. "Milk [1 cup]" is matched as "milk ", so typing
        // "cup" does not bring up built-in foods by their unit; a name without a bracket is used
        // whole.
        m_matchTexts.push_back(LowerAscii(name.substr(0, name.find('['))));
        m_names.push_back(std::move(name));
    }
    ForEachListedPersonalFood(attributes, [this](std::uint16_t id, const CPersonalFood& food) {
        m_ids.push_back(id);
        m_matchTexts.push_back(LowerAscii(food.nameWithUnit));
        m_names.push_back(food.nameWithUnit);
    });
    if (!withUsda)
        return;
    // Without a personal food file m_taken stays empty and each catalogue match is listed as a
    // USDA row. Records whose food FindLiveFoodSource does not find are skipped, so such a food is
    // offered from the catalogue again.
    if (const CPersonalFoodFile* file = GetPersonalFoodFile()) {
        const CFoodSources sources = CFoodSources::Load(FoodSourcesPath(file->Path()));
        for (const CFoodSource& record : sources.Records())
            if (record.kind == FoodSourceKind::kCatalogue &&
                FindLiveFoodSource(*file, sources, record.foodId))
                m_taken.push_back({{record.ndb, record.grams}, record.foodId});
    }
}

void CQuickAddCatalogue::AddUsdaRows(std::string_view name, const std::optional<CTypedAmount>& amount,
                                     std::vector<CQuickAddRow>& rows) const {
    // Marks where the rows already found end, so a taken catalogue food is compared with those
    // alone and not with the rows added below.
    const std::size_t own = rows.size();
    // Asks for a full 50 even when less room is left, since some matches give no line or repeat a
    // listed food; the check inside the loop keeps the total at 50.
    for (const CCatalogueFood* food : GetCatalogue().Search(name, kMaxRows)) {
        if (rows.size() >= kMaxRows)
            return;
        std::optional<CCatalogueLine> line = MakeCatalogueLine(*food, FirstMeasure(*food));
        if (!line)
            continue;
        const auto grams = static_cast<std::uint16_t>(line->serving.grams);
        // Both ndb and serving grams must agree. A food taken earlier with another weight does not
        // count, and the catalogue row is still listed.
        auto taken = std::find_if(m_taken.begin(), m_taken.end(), [&](const auto& t) {
            return t.first == std::make_pair(food->ndb, line->serving.grams);
        });
        if (taken != m_taken.end()) {
            // Already a personal food: listed as that food, once.
            const std::uint16_t id = taken->second;
            if (std::none_of(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(own),
                             [id](const CQuickAddRow& r) { return r.foodId == id; }))
                rows.push_back(MakeRow(id, WithoutId(GetFoodName(id)), GetFoodServingWeight(id), amount));
            continue;
        }
        CQuickAddRow row;
        row.ndb = food->ndb;
        row.name = Concat({line->name, " [", line->unit, "] (USDA)"});
        row.listGrams = grams;
        // Scales from the serving's energy: with 150 kcal in 244 g, a typed 100 g gives 61.47,
        // shown as 61. An amount out of range leaves grams empty and kcal 0.
        const double kcalPerGram = static_cast<double>(line->serving.values[1]) / grams;
        row.listKcal = line->serving.values[1];
        row.grams = amount ? AmountGrams(*amount, grams) : std::optional(grams);
        row.kcal = row.grams ? static_cast<std::int32_t>(std::lround(kcalPerGram * *row.grams)) : 0;
        rows.push_back(std::move(row));
    }
}

// listGrams is what the row shows and the default amount, but a typed "2x" counts servings of the
// food itself. For a recent food last eaten at 300 g with a 244 g serving, no amount means 300 g
// and "2x" means 488 g.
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

// Recomputes all rows from the text on each call and changes no member, so the order of calls does
// not matter.
std::vector<CQuickAddRow> CQuickAddCatalogue::Rows(std::string_view text, const CRecentFoods& recent) const {
    const CQuickAddText read = ParseQuickAddText(text);
    std::optional<CTypedAmount> amount = read.amount;
    std::string name = read.name;
    std::vector<std::size_t> found = RankNames(MakeNameQuery(name), m_matchTexts, kMaxRows);
    // With "milk 200", the number is first tried as part of the name. Only if no snapshot food
    // matches does it become 200 g and "milk" is ranked instead. USDA matches have no say in this,
    // as they are searched later with the name settled here.
    if (found.empty() && read.bareNumber) {
        amount = read.bareNumber;
        name = *read.nameBeforeNumber;
        found = RankNames(MakeNameQuery(name), m_matchTexts, kMaxRows);
    }

    std::vector<CQuickAddRow> rows;
    // Also reached by an amount alone: "200g" lists the recent foods, each at 200 g.
    if (MakeNameQuery(name).words.empty()) {
        for (const CRecentFood& food : recent.Foods()) {
            // Recent foods are stored by id and can outlast the food, and this path does not go
            // through the snapshot, so deleted and hidden foods are filtered here.
            if (IsDeletedFood(food.foodId) || m_attributes.IsHidden(food.foodId))
                continue;
            rows.push_back(MakeRow(food.foodId, WithoutId(GetFoodName(food.foodId)), food.grams, amount));
        }
        return rows;
    }
    rows.reserve(found.size());
    for (std::size_t i : found)
        rows.push_back(MakeRow(m_ids[i], m_names[i], GetFoodServingWeight(m_ids[i]), amount));
    if (m_withUsda)
        AddUsdaRows(name, amount, rows);
    return rows;
}

std::optional<std::uint16_t> TakeQuickAddRow(const CQuickAddRow& row, CPersonalFoodFile& file,
                                             std::string& message) {
    // A row without an ndb is already a food the program knows; file and message are left alone.
    if (!row.ndb)
        return row.foodId;
    const CCatalogueFood* food = GetCatalogue().Find(*row.ndb);
    std::optional<CCatalogueLine> line = food ? MakeCatalogueLine(*food, FirstMeasure(*food)) : std::nullopt;
    if (!line) {
        message = "The food is no longer in the USDA catalogue.";
        return std::nullopt;
    }
    // Looks in the file itself and not in the popup's snapshot, so a food added since the popup
    // opened is reused and not appended twice.
    if (std::optional<std::uint16_t> taken = FindTakenCatalogueFood(file, food->ndb, line->serving.grams))
        return taken;
    CCatalogueAddResult added = AddCatalogueFood(file, *food, *line);
    // message can be set on success too, as a warning. Callers must judge by the returned id, not
    // by whether message is empty.
    message = added.foodId ? added.warning : added.message;
    return added.foodId;
}

std::string QuickAddRowText(const CQuickAddRow& row, bool highlighted) {
    std::string text = row.name + " \u2014 ";
    if (!highlighted)
        return text + std::to_string(row.listGrams) + " g, " + std::to_string(row.listKcal) + " kcal";
    // Only a highlighted row tells of a bad amount; the others show their listed weight whatever
    // was typed.
    if (!row.grams)
        return text + "amount out of range (1 to 10000 g)";
    return text + std::to_string(*row.grams) + " g, " + std::to_string(row.kcal) + " kcal";
}

} // namespace zel
