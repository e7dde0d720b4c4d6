#include "gui/app/ToolbarTable.h"

#include "gui/shell/CommandIds.h"

#include <array>

namespace zel {

namespace {

constexpr CToolbarEntry Button(int id, int image) {
    return {id, ToolbarStyle::kButton, image};
}
constexpr CToolbarEntry Separator() {
    return {0, ToolbarStyle::kSeparator, 6};
}

constexpr std::array<CToolbarEntry, TOOLBAR_LONG_COUNT> kLongList = {
    Button(ID_FILE_NEW, 0),
    Button(ID_FILE_OPEN, 1),
    Button(ID_FILE_SAVE, 2),
    Separator(),
    Button(ID_FILE_PRINT, 3),
    Separator(),
    Button(ID_FIND_LOWEST, 5),
    Button(ID_FIND_HIGHEST, 6),
    Separator(),
    Button(ID_EDIT_CUT, 7),
    Button(ID_EDIT_COPY, 8),
    Button(ID_EDIT_PASTE, 9),
    Button(ID_EDIT_CLEAR, 10),
    Separator(),
    Button(ID_CALORIC_NEED, 11),
    Button(ID_CALORIC_EXPENDITURE, 12),
    Separator(),
    Button(ID_TARGET_HEART_RATE, 13),
    Button(ID_INTAKE_PREFERENCE, 14),
    Button(ID_WEIGHT_PLANNER, 15),
    Separator(),
    Button(ID_PYRAMID_ANALYSIS, 30),
    Button(ID_GENERATE_MENU, 33),
    Separator(),
    Button(ID_WEIGHT_TRACKER, 16),
    Button(ID_DIET_TRACKER, 17),
    Separator(),
    Button(ID_SCREEN_COLOR, 18),
    Separator(),
    Button(ID_SEARCH_BY_NAME, 19),
    Button(ID_SHOW_FOOD_GROUPS, 20),
    Button(ID_SHOW_PERSONAL_FOODS, 21),
    Separator(),
    Button(ID_CALORIC_ANALYSIS, 22),
    Button(ID_NUTRIENT_ANALYSIS, 23),
    Separator(),
    Button(ID_FAT_WARNING, 24),
    Button(ID_MOUSE_OPTION, 25),
    Separator(),
    Button(ID_APP_ABOUT, 4),
    Button(ID_CONTEXT_HELP, 26),
    Separator(),
    Button(ID_QUICK_ADD, 34),
    Button(ID_MORE_NUTRIENTS, 35),
    Button(ID_FILE_TODAY, 36),
    Button(ID_ADD_FROM_CATALOGUE, 37),
};

// The short list's own buttons before the trailing group.
constexpr std::size_t kClassicShortCount = 35;

constexpr std::array<CToolbarEntry, TOOLBAR_SHORT_COUNT> MakeShortList() {
    std::array<CToolbarEntry, TOOLBAR_SHORT_COUNT> list{};
    // The classic short list, then the group both lists end with: a separator and the buttons
    // after it (Quick Add first), the long list's last entries.
    constexpr std::size_t kLeftOut = TOOLBAR_LONG_COUNT - TOOLBAR_SHORT_COUNT;
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i] = kLongList[i < kClassicShortCount ? i : i + kLeftOut];
    list[17] = Separator();
    return list;
}

constexpr std::array<CToolbarEntry, TOOLBAR_SHORT_COUNT> kShortList = MakeShortList();

} // namespace

std::span<const CToolbarEntry> ToolbarTable(int screenHeight) {
    if (screenHeight >= 600)
        return kLongList;
    return kShortList;
}

CToolbarSizes ToolbarButtonSizes(int screenHeight) {
    if (screenHeight > 600)
        return CToolbarSizes{QSize(27, 26), QSize(16, 15)};
    // The classic toolbar default, smaller than the tall screen's buttons; the toolkit's own
    // default (24-pixel icons in 33-pixel buttons) would push buttons behind the overflow arrow.
    return CToolbarSizes{QSize(24, 22), QSize(16, 15)};
}

} // namespace zel
