#pragma once
// Hidden foods and the seven personal food groups: the attribute bits they are made of, the lists
// they put into the food list, the texts of their menu items, and the model of the "Rename
// Personal Food Groups" dialog.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class CFoodAttributeDatabase;
class CSettingsStore;

inline constexpr int PERSONAL_FOOD_GROUPS = 7;
inline constexpr std::size_t GROUP_NAME_MAX = 40;

// The food id of a row that has an attribute word (0..4642); nullopt for any other row.
std::optional<std::uint16_t> ValidFoodRowId(std::string_view row);

// The personal foods that pass the test, as rows "id;Name [unit]" in file order: mask 0 asks for
// the foods that are not hidden, any other mask for those with a bit of it. Only the first 4000
// personal foods have attribute words, so only they are listed.
void AppendPersonalMatches(std::vector<std::string>& rows, const CFoodAttributeDatabase& attributes,
                           std::uint16_t mask);
// The built-in foods with a bit of mask in id order, then the personal ones.
std::vector<std::string> AttributeListRows(const CFoodAttributeDatabase& attributes, std::uint16_t mask);
// The foods of ids 0..4642 whose word has a bit of mask; builtinOnly stops at the built-in foods.
int CountAttribute(const CFoodAttributeDatabase& attributes, std::uint16_t mask, bool builtinOnly = false);

// The menu's name of group k (1..7): section "FoodGroups", key k; "Personal list k" when absent.
std::string GroupMenuName(const CSettingsStore& settings, int k);
// "&Show foods in" item: the name and " (2 items)".
std::string GroupShowItemText(std::string_view name, int count);
// "Show all hi&dden foods (1 item)."
std::string ShowHiddenItemText(int count);
// The text of "&Hide Selected Food >" (hide) or "&Unhide Selected Food" (!hide) for the selected
// food-list row, nullptr when none is selected.
std::string HideItemText(bool hide, const std::string* selectedRow);

// The "Rename Personal Food Groups" dialog: the names and the built-in food counts of the seven
// groups; "Empty Group" clears a group at once, OK stores the names.
class CRenameGroupsModel {
public:
    CRenameGroupsModel(CSettingsStore& settings, CFoodAttributeDatabase& attributes);

    // What the fields show: the names as the dialog opened, whatever has been typed since.
    const std::array<std::string, PERSONAL_FOOD_GROUPS>& Names() const { return m_names; }
    // Built-in foods only; personal foods in a group are counted by the menu alone.
    const std::array<int, PERSONAL_FOOD_GROUPS>& Counts() const { return m_counts; }
    // Clears group k (1..7) in the built-in foods at once; Cancel does not bring it back.
    void EmptyGroup(int k);
    // OK: each name cut to 40 characters and stored as "FoodGroups", key k. False when the
    // settings could not be written.
    bool Store(const std::array<std::string, PERSONAL_FOOD_GROUPS>& typed);

private:
    CSettingsStore& m_settings;
    CFoodAttributeDatabase& m_attributes;
    std::array<std::string, PERSONAL_FOOD_GROUPS> m_names;
    std::array<int, PERSONAL_FOOD_GROUPS> m_counts{};
};

} // namespace zel
