/*
 * Holds the state of one add: the found foods, the chosen one, a measure or typed weight, and the
 * editable name, unit and group. A search picks its first hit, a pick resets the name, group,
 * measure and weight, and a change of food or amount recomputes the serving through Update. Edits
 * to the name or unit therefore have to follow the choice they belong to, and adding uses the
 * serving last computed.
 */
#include "core/catalogue/CatalogueAddModel.h"

#include "core/common/Text.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace zel {

namespace {

std::string Grams(double grams) {
    // Stream formatting gives up to six significant digits without trailing zeros: 227.0 prints as
    // 227, 28.35 as 28.35.
    std::ostringstream out;
    out << grams;
    return out.str();
}

std::optional<double> ParseGrams(std::string_view text) {
    text = TrimBlanks(text);
    double value = 0;
    // Fixed format stops at an exponent, so "1e3" leaves text unread and is refused, as is "12,5".
    // A negative number passes here and is refused by MakeCatalogueServing.
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

CCatalogueAddModel::CCatalogueAddModel(const CCatalogue& catalogue) : m_catalogue(catalogue) {}

void CCatalogueAddModel::Search(std::string_view text) {
    // The pointers lead into the catalogue's own foods, so the catalogue must outlive this model.
    m_found = m_catalogue.Search(text, kMaxFound);
    Choose(m_found.empty() ? -1 : 0);
}

std::string CCatalogueAddModel::FoundText(const CCatalogueFood& food) {
    const std::string kcal = food.values[0] ? std::to_string(std::lround(*food.values[0])) : std::string("?");
    return Concat({food.name, " \u2014 ", kcal, " kcal per 100 g"});
}

void CCatalogueAddModel::Choose(int index) {
    m_chosen = index >= 0 && static_cast<std::size_t>(index) < m_found.size()
                   ? m_found[static_cast<std::size_t>(index)]
                   : nullptr;
    m_measure = 0;
    m_typedGrams.clear();
    m_name = m_chosen ? StoredFoodText(m_chosen->name, CATALOGUE_NAME_MAX) : std::string();
    m_group = m_chosen ? DefaultPyramidGroup(m_chosen->srGroup, m_chosen->name) : 0;
    Update();
}

std::vector<std::string> CCatalogueAddModel::MeasureItems() const {
    std::vector<std::string> items;
    if (!m_chosen)
        return items;
    for (const CCatalogueMeasure& m : m_chosen->measures)
        items.push_back(Concat({PlainMeasureLabel(m.label), " (", Grams(m.grams), " g)"}));
    // This single item stands at index 0, which ChooseMeasure accepts even though the food has no
    // measures.
    if (items.empty())
        items.push_back("100 g");
    return items;
}

void CCatalogueAddModel::ChooseMeasure(int index) {
    if (!m_chosen || index < 0 ||
        static_cast<std::size_t>(index) >= std::max<std::size_t>(m_chosen->measures.size(), 1))
        return;
    m_measure = index;
    m_typedGrams.clear();
    Update();
}

void CCatalogueAddModel::TypeGrams(std::string_view text) {
    m_typedGrams = std::string(text);
    Update();
}

// An early return leaves no serving, which makes CanAdd false, while the unit keeps its last text.
// A new serving overwrites the unit, including one the user typed.
void CCatalogueAddModel::Update() {
    m_serving.reset();
    if (!m_chosen)
        return;
    CCatalogueAmount amount;
    if (!TrimBlanks(m_typedGrams).empty()) {
        std::optional<double> grams = ParseGrams(m_typedGrams);
        if (!grams)
            return;
        // Range and rounding are left to MakeCatalogueServing: 12.6 becomes 13 with the unit "13
        // g", 0.4 becomes 1, and 9999.4 is refused.
        amount.grams = *grams;
    } else if (m_chosen->measures.empty()) {
        amount.grams = 100;
    } else {
        amount.measure = static_cast<std::size_t>(m_measure);
    }
    m_serving = MakeCatalogueServing(*m_chosen, amount);
    if (m_serving)
        m_unit = StoredFoodText(m_serving->unit, CATALOGUE_UNIT_MAX);
}

std::string CCatalogueAddModel::ServingText() const {
    if (!m_chosen)
        return "Choose a food.";
    if (!m_serving)
        return Concat(
            {"Please enter a weight from 1 to ", std::to_string(CATALOGUE_SERVING_MAX_G), " grams."});
    const auto& v = m_serving->values;
    return Concat({std::to_string(v[0]), " g: ", std::to_string(v[1]), " kcal, protein ",
                   std::to_string(v[2]), " g, carbohydrate ", std::to_string(v[3]), " g, fat ",
                   std::to_string(v[4]), " g"});
}

std::string CCatalogueAddModel::UnknownText() const {
    if (!m_serving || m_serving->unknown.empty())
        return {};
    std::string names;
    for (std::string_view n : m_serving->unknown)
        names += Concat({names.empty() ? "" : ", ", n});
    return Concat({"Unknown in SR24, stored as 0: ", names});
}

std::string CCatalogueAddModel::StoredText() const {
    return Concat(
        {StoredFoodText(m_name, CATALOGUE_NAME_MAX), " [", StoredFoodText(m_unit, CATALOGUE_UNIT_MAX), "]"});
}

CCatalogueAddResult CCatalogueAddModel::Add(CPersonalFoodFile& file) const {
    if (!CanAdd()) {
        CCatalogueAddResult refused;
        // With a food chosen, only the serving can be missing, so ServingText gives the request
        // for a weight.
        refused.message = m_chosen ? ServingText() : "Please choose a food first.";
        return refused;
    }
    CCatalogueLine line;
    line.serving = *m_serving;
    line.name = m_name;
    line.unit = m_unit;
    line.group = m_group;
    return AddCatalogueFood(file, *m_chosen, line);
}

} // namespace zel
