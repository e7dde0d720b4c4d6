/*
 * Produces the rows, counts and menu texts for hidden foods and personal groups, both of which are
 * bits in one attribute word per food id. Lists and counts come from testing a mask against those
 * words. Group names are kept in the settings, with the group number as the key, and fall back to
 * a numbered default. CRenameGroupsModel reads names and counts once when it is built; after that
 * EmptyGroup changes the attributes at once, while names reach the settings only through Store.
 */
#include "core/view/PersonalGroups.h"

#include "core/common/Settings.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/view/FoodSearch.h"

#include <algorithm>

namespace zel {

namespace {

constexpr const char* kGroupSection = "FoodGroups";
// A default no stored value can equal, to tell an absent key from an empty one.
constexpr const char* kAbsent = "\x01";
// A shortened name is 32 characters and "...", 35 in all, so it is never longer than a name shown
// whole: 35 characters stay, 36 are cut.
constexpr std::size_t kShownNameChars = 32;
constexpr std::size_t kLongestShownName = 35;

std::string DefaultGroupName(int k) {
    return "Personal list " + std::to_string(k);
}

// Names are UTF-8; cuts and lengths count characters, so no cut splits one.
std::size_t CharacterCount(std::string_view text) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter
    // counts once.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Stops at the lead byte of the character after the last wanted one. For "aéb" and a count of 2
// that is byte 3, the "b", so both bytes of "é" are kept. A shorter text comes back whole.
std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && seen++ == count)
            break;
    }
    return std::string(text.substr(0, end));
}

std::string Items(int count) {
    return std::to_string(count) + " item" + (count == 1 ? "" : "s");
}

} // namespace

// The upper bound is the number of attribute words, so a returned id has a word to look up.
std::optional<std::uint16_t> ValidFoodRowId(std::string_view row) {
    std::int32_t id = FoodIdFromText(row);
    if (id < 0 || id >= ATTRIBUTE_WORD_COUNT)
        return std::nullopt;
    return static_cast<std::uint16_t>(id);
}

void AppendPersonalMatches(std::vector<std::string>& rows, const CFoodAttributeDatabase& attributes,
                           std::uint16_t mask) {
    ForEachPersonalFood(MAX_PERSONAL_FOODS_WITH_ATTRIBUTES, [&](std::uint16_t id, const CPersonalFood& food) {
        // Mask 0 asks for the foods that are not hidden; any other mask takes a food with at least
        // one of its bits, hidden or not.
        const bool passes = mask == 0 ? !attributes.IsHidden(id) : (attributes.Word(id) & mask) != 0;
        if (passes)
            rows.push_back(std::to_string(id) + ";" + food.nameWithUnit);
    });
}

std::vector<std::string> AttributeListRows(const CFoodAttributeDatabase& attributes, std::uint16_t mask) {
    std::vector<std::string> rows;
    for (std::uint16_t id = 0; id < BUILTIN_FOOD_COUNT; ++id)
        if (attributes.Word(id) & mask)
            rows.push_back(GetFoodName(id));
    // With mask 0 the loop above finds nothing, but AppendPersonalMatches would read it as "all
    // that are not hidden"; the check keeps the list empty.
    if (mask != 0)
        AppendPersonalMatches(rows, attributes, mask);
    return rows;
}

// Looks at words only, not at the food file, so a deleted personal food stays out of the count
// because DeletePersonalFood clears its bits.
int CountAttribute(const CFoodAttributeDatabase& attributes, std::uint16_t mask, bool builtinOnly) {
    const std::uint16_t end = builtinOnly ? BUILTIN_FOOD_COUNT : ATTRIBUTE_WORD_COUNT;
    int count = 0;
    for (std::uint16_t id = 0; id < end; ++id)
        if (attributes.Word(id) & mask)
            ++count;
    return count;
}

std::string GroupMenuName(const CSettingsStore& settings, int k) {
    std::string name = settings.GetSettingText(kGroupSection, std::to_string(k), kAbsent);
    return name == kAbsent ? DefaultGroupName(k) : name;
}

std::string GroupShowItemText(std::string_view name, int count) {
    return std::string(name) + " (" + Items(count) + ")";
}

std::string ShowHiddenItemText(int count) {
    return "Show all hi&dden foods (" + Items(count) + ").";
}

std::string HideItemText(bool hide, const std::string* selectedRow) {
    const std::string word = hide ? "&Hide" : "&Unhide";
    if (!selectedRow)
        return word + ": No food selected!";
    if (!ValidFoodRowId(*selectedRow))
        return "Cannot " + word + ": ";
    std::string_view row = *selectedRow;
    std::size_t semicolon = row.find(';');
    std::string name(semicolon == std::string_view::npos ? std::string_view() : row.substr(semicolon + 1));
    if (CharacterCount(name) > kLongestShownName)
        name = FirstCharacters(name, kShownNameChars) + "...";
    return word + ": " + name;
}

CRenameGroupsModel::CRenameGroupsModel(CSettingsStore& settings, CFoodAttributeDatabase& attributes)
    : m_settings(settings), m_attributes(attributes) {
    for (int k = 1; k <= PERSONAL_FOOD_GROUPS; ++k) {
        // An empty stored name counts as absent here and shows the default, whereas GroupMenuName
        // returns it empty.
        std::string name = m_settings.GetSettingText(kGroupSection, std::to_string(k), "");
        auto index = static_cast<std::size_t>(k - 1);
        m_names[index] = name.empty() ? DefaultGroupName(k) : name;
        // Built-in foods only, the same ones that EmptyGroup clears, so setting the count to 0
        // there is exact.
        m_counts[index] = CountAttribute(m_attributes, PersonalGroupBit(k), true);
    }
}

// Personal foods keep their bit for the group. The range check also protects the index k - 1
// below.
void CRenameGroupsModel::EmptyGroup(int k) {
    if (k < 1 || k > PERSONAL_FOOD_GROUPS)
        return;
    for (std::uint16_t id = 0; id < BUILTIN_FOOD_COUNT; ++id)
        m_attributes.TestAttribute(id, PersonalGroupBit(k), kAttrClear);
    m_counts[static_cast<std::size_t>(k - 1)] = 0;
}

bool CRenameGroupsModel::Store(const std::array<std::string, PERSONAL_FOOD_GROUPS>& typed) {
    bool written = true;
    for (int k = 1; k <= PERSONAL_FOOD_GROUPS; ++k) {
        auto index = static_cast<std::size_t>(k - 1);
        m_names[index] = FirstCharacters(typed[index], GROUP_NAME_MAX);
        // The write stands before "&& written" so that one failed group does not keep the later
        // ones from being written; the result is true only if all succeeded.
        written = m_settings.WriteSettingText(kGroupSection, std::to_string(k), m_names[index]) && written;
    }
    return written;
}

} // namespace zel
