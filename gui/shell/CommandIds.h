#pragma once
// The command numbers of the menus, the accelerators, the toolbar and the view's popups. The
// numbers are the program's own: settings, help and the toolbar table refer to them.
namespace zel {

enum CommandId : int {
    // File
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_TODAY = 32980,
    // The diary's dated days
    ID_PREVIOUS_DAY = 32981,
    ID_NEXT_DAY = 32982,
    ID_FILE_MRU_FILE1 = 57616, // to ID_FILE_MRU_FILE1 + 3
    ID_EXPORT_ALL_DATA = 32990,
    ID_RESTORE_BACKUP = 32991,
    ID_APP_EXIT = 57665,

    // Edit (the meal clipboard)
    ID_EDIT_CLEAR = 57633,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_REPEAT_PREVIOUS_DAY = 32983,

    // Window and help
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE_HORZ = 57651,
    ID_APP_ABOUT = 57664,
    ID_HELP_INDEX = 57666,
    ID_HELP_USING = 57667,
    ID_CONTEXT_HELP = 57668,
    ID_HELP = 57669,
    ID_DEFAULT_HELP = 57670,
    ID_NEXT_PANE = 57680, // accelerators only; nothing answers them
    ID_PREV_PANE = 57681,

    // Tools
    ID_DESIRABLE_WEIGHT = 32768,
    ID_CALORIC_NEED = 32769,
    ID_BODY_MASS_INDEX = 32776,
    ID_WEIGHT_PLANNER = 32780,
    ID_CALORIC_ANALYSIS = 32785,
    ID_NUTRIENT_ANALYSIS = 32786,
    ID_CALORIC_EXPENDITURE = 32909,
    ID_TARGET_HEART_RATE = 32943,
    ID_WEIGHT_TRACKER = 32944,
    ID_DIET_TRACKER = 32945,

    // Options
    ID_PRINTER_FONT = 32778,
    ID_FAT_WARNING = 32782,
    ID_SCREEN_COLOR = 32793,
    ID_INTAKE_PREFERENCE = 32794,
    ID_REVERSE_GROUPS = 32941,
    ID_MOUSE_OPTION = 32947,
    ID_SHOW_PERSONAL_PERCENT = 32965,
    ID_DIARY_FOLDER = 32986,

    // Database
    ID_SEARCH_BY_NAME = 32772,
    ID_SHOW_FOOD_GROUPS = 32773,
    ID_SHOW_PERSONAL_FOODS = 32777,
    ID_FIND_LOWEST = 32936,
    ID_FIND_HIGHEST = 32937,
    ID_ADD_PERSONAL_FOOD = 32954,
    ID_HIDE_SELECTED = 32955,
    ID_HIDE_MEAL_FOODS = 32956,
    ID_HIDE_LISTED_FOODS = 32957,
    ID_UNHIDE_SELECTED = 32958,
    ID_SHOW_HIDDEN = 32959,
    ID_QUICK_ADD = 32975,
    ID_MORE_NUTRIENTS = 32976,
    ID_DAYS_REPORT = 32984,
    ID_FILE_EXPORT_PDF = 32985,
    ID_ADD_FROM_CATALOGUE = 32992,
    ID_SAVE_MEAL_AS_RECIPE = 32993,
    ID_EDIT_PERSONAL_FOOD = 32966,
    ID_DELETE_PERSONAL_FOOD = 32967,

    // Personal food groups: first id of each submenu, + 0..6 for groups 1..7
    ID_GROUP_ADD_FOOD = 33001,
    ID_GROUP_ADD_MEAL = 33021,
    ID_GROUP_SHOW = 33041,
    ID_GROUP_DELETE_FOOD = 33061,
    ID_REVIEW_GROUPS = 32961,

    // Food pyramid
    ID_PYRAMID_ANALYSIS = 32942,
    ID_GENERATE_MENU = 32950,
    ID_CALORIE_OPTIONS = 32952,

    // Sent by the view and the menu generator to the frame; no menu item.
    ID_CALORIC_EQUIVALENCE = 32939,
    ID_MENU_STATUS = 32951,
};

inline constexpr int RECENT_FILE_COUNT = 4;
inline constexpr int PERSONAL_GROUP_COUNT = 7;

} // namespace zel
