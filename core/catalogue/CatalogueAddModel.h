#pragma once
// The "Add from USDA Catalogue" dialog: a search over the catalogue as the user types, the chosen
// food's household measures (or 100 g) and a typed weight, the line the food will be stored as
// (its five values, name, unit and pyramid group, the last three editable), and Add.
#include "core/catalogue/CatalogueAdd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class CPersonalFoodFile;

class CCatalogueAddModel {
public:
    static constexpr std::size_t kMaxFound = 300;

    explicit CCatalogueAddModel(const CCatalogue& catalogue);

    // Each keystroke of the search field: the matching foods, best first; the first is chosen.
    void Search(std::string_view text);
    const std::vector<const CCatalogueFood*>& Found() const { return m_found; }
    // "Butter, salted — 717 kcal per 100 g" ("? kcal" where SR24 has no energy).
    static std::string FoundText(const CCatalogueFood& food);

    // Chooses a found food (-1 for none): its first measure, SR24's name and its group.
    void Choose(int index);
    const CCatalogueFood* Chosen() const { return m_chosen; }
    // The measure list: "1 cup (227 g)", ..., or "100 g" for a food SR24 gives none.
    std::vector<std::string> MeasureItems() const;
    int Measure() const { return m_measure; }
    // Chooses a measure; a typed weight is cleared. The unit follows the measure.
    void ChooseMeasure(int index);
    // The weight field: a positive number of grams replaces the measure; empty goes back to it.
    void TypeGrams(std::string_view text);
    const std::string& TypedGrams() const { return m_typedGrams; }

    void SetName(std::string_view name) { m_name = std::string(name); }
    void SetUnit(std::string_view unit) { m_unit = std::string(unit); }
    void SetGroup(int group) { m_group = group; }
    const std::string& Name() const { return m_name; }
    const std::string& Unit() const { return m_unit; }
    int Group() const { return m_group; }

    // The serving as it will be stored, or nullopt (no food, or a weight that is no positive number
    // of grams up to 9999).
    const std::optional<CCatalogueServing>& Serving() const { return m_serving; }
    // "14 g: 100 kcal, protein 0 g, carbohydrate 0 g, fat 11 g", or why there is none.
    std::string ServingText() const;
    // "Unknown in SR24, stored as 0: energy, fat", or empty.
    std::string UnknownText() const;
    // "Butter, salted [1 tbsp]": name and unit as the line will hold them.
    std::string StoredText() const;
    bool CanAdd() const { return m_chosen && m_serving; }

    // Appends the food; the result's message says why not.
    CCatalogueAddResult Add(CPersonalFoodFile& file) const;

private:
    void Update();

    const CCatalogue& m_catalogue;
    std::vector<const CCatalogueFood*> m_found;
    const CCatalogueFood* m_chosen = nullptr;
    int m_measure = 0;
    std::string m_typedGrams;
    std::string m_name;
    std::string m_unit;
    int m_group = 0;
    std::optional<CCatalogueServing> m_serving;
};

} // namespace zel
