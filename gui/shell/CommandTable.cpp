/*
 * Keeps two constant arrays, one row per command and one row per key, and answers lookups over
 * them by command id. The command id is the only link between the arrays, so a key row takes
 * effect for a command only when both use the same number. Menu texts also spell out a key after
 * the tab; that is plain text, which has to be kept in step with the key rows by hand. The
 * functions only read the arrays, so they can be called in any order. Prompts additionally pass
 * through the string table, whose text takes precedence over the row's own.
 */
#include "gui/shell/CommandTable.h"

#include "gui/shell/CommandIds.h"

#include "core/common/StringTable.h"

#include <algorithm>
#include <array>

namespace zel {

namespace {

// The personal food group items read their texts from the settings when the menu opens; the text
// here is what shows before that. A prompt of nullptr is the command's numbered text in the string
// table; the others are prompts of our own.
const CCommandInfo kCommands[] = {
    {ID_FILE_NEW, "&New\tCtrl+N", "Create a new diet day", "New"},
    {ID_FILE_OPEN, "&Open...\tCtrl+O", "Open an existing diet file", "Open"},
    {ID_FILE_TODAY, "&Today\tCtrl+T", "Open today's day of the diary", "Today"},
    {ID_PREVIOUS_DAY, "Pre&vious Day\tAlt+Left", "Go to the diary's day before this one", "Previous day"},
    {ID_NEXT_DAY, "Next Da&y\tAlt+Right", "Go to the diary's day after this one", "Next day"},
    {ID_FILE_CLOSE, "&Close", "Close the active diet day", nullptr},
    {ID_FILE_SAVE, "&Save\tCtrl+S", "Save the active diet day", "Save"},
    {ID_FILE_SAVE_AS, "Save &As...", "Save the active diet day under a new name", nullptr},
    {ID_FILE_PRINT, "&Print...\tCtrl+P", "Print the nutritional analysis of the day", "Print"},
    {ID_FILE_PRINT_SETUP, "P&rint Setup...", "Change the printer and printing options", nullptr},
    {ID_FILE_EXPORT_PDF, "Export as PD&F...",
     "Write the printed nutritional analysis of the day to a PDF file", nullptr},
    {ID_EXPORT_ALL_DATA, "Export A&ll Data...",
     "Save every day, personal food, tracker and the settings in one zip archive", nullptr},
    {ID_RESTORE_BACKUP, "Restore from &Backup...",
     "Put the files of an exported archive back into the data folder", nullptr},
    {ID_FILE_MRU_FILE1, "Recent File", "Open this diet file", nullptr},
    {ID_FILE_MRU_FILE1 + 1, "Recent File", "Open this diet file", nullptr},
    {ID_FILE_MRU_FILE1 + 2, "Recent File", "Open this diet file", nullptr},
    {ID_FILE_MRU_FILE1 + 3, "Recent File", "Open this diet file", nullptr},
    {ID_APP_EXIT, "E&xit", "Quit the program; asks to save modified days", nullptr},

    {ID_EDIT_CUT, "Cu&t Meal\tCtrl+X", nullptr, "Cut meal"},
    {ID_EDIT_COPY, "&Copy Meal\tCtrl+C", nullptr, "Copy meal"},
    {ID_EDIT_PASTE, "&Paste Meal\tCtrl+V", nullptr, "Paste meal"},
    {ID_EDIT_CLEAR, "C&lear Meal", nullptr, "Clear meal"},
    {ID_EDIT_UNDO, "&Undo\tCtrl+Z", "Undo the last change to the day", nullptr},
    {ID_EDIT_REDO, "&Redo\tCtrl+Y", "Redo the change last undone", nullptr},
    {ID_REPEAT_PREVIOUS_DAY, "Rep&eat from Previous Day\tCtrl+Shift+R",
     "Put the same meal of the day before into this meal", nullptr},

    {ID_CALORIC_ANALYSIS, "&Caloric analysis of diet ...", nullptr, "Caloric analysis of diet"},
    {ID_NUTRIENT_ANALYSIS, "&Nutrient analysis of diet ...", nullptr, "Nutrient analysis of diet"},
    {ID_WEIGHT_PLANNER, "&Weight Control Planner ...", nullptr, "Weight control planner"},
    {ID_DESIRABLE_WEIGHT, "&Desirable weight ...", nullptr, nullptr},
    {ID_BODY_MASS_INDEX, "&Body Mass Index ...", nullptr, nullptr},
    {ID_TARGET_HEART_RATE, "&Target Heart Rate ...", "Find your target heart rate for exercise",
     "Target heart rate"},
    {ID_WEIGHT_TRACKER, "&Weight Tracker ...", nullptr, "Weight tracker"},
    {ID_DIET_TRACKER, "D&iet Tracker ...", nullptr, "Diet tracker"},
    {ID_DAYS_REPORT, "Days &Report ...", "See a week, a month or any range of diary days together", nullptr},
    {ID_CALORIC_NEED, "Caloric &need ...", nullptr, "Caloric need"},
    {ID_CALORIC_EXPENDITURE, "Caloric &expenditure ...", "Find the calories your activities burn",
     "Caloric expenditure"},

    {ID_PRINTER_FONT, "Choose Printer &Font ...", nullptr, nullptr},
    {ID_SCREEN_COLOR, "Choose Screen &Color ...", "Choose the background colour of the diet window",
     "Screen color"},
    {ID_FAT_WARNING, "Set Fat &Warning Level ...", nullptr, "Set fat warning level"},
    {ID_INTAKE_PREFERENCE, "Set &Nutrient Intake Preference ...", nullptr, "Nutrient intake preference"},
    {ID_SHOW_PERSONAL_PERCENT, "Show % Personal Intake Preference", nullptr, nullptr},
    {ID_MOUSE_OPTION, "Set &Mouse Button Input ...", nullptr, "Set mouse button input"},
    {ID_REVERSE_GROUPS, "Re&verse Food Group List", "Show the food groups in the other order", nullptr},
    {ID_DIARY_FOLDER, "&Diary Folder...", "Choose the folder of the diary's dated days", nullptr},

    {ID_ADD_PERSONAL_FOOD, "&Add Food or Recipe to Personal Database ...", nullptr, nullptr},
    {ID_EDIT_PERSONAL_FOOD, "&Edit Personal Food ...", "Correct the selected personal food in every day",
     nullptr},
    {ID_DELETE_PERSONAL_FOOD, "De&lete Personal Food",
     "Delete the selected personal food; its id stays taken", nullptr},
    {ID_SHOW_FOOD_GROUPS, "Show Velmora Food &Groups", "Show the foods of the selected food group",
     "Show food groups"},
    {ID_SHOW_PERSONAL_FOODS, "Show &Personal Food Database", "List the foods of your personal database",
     "Show personal food database"},
    {ID_SEARCH_BY_NAME, "&Search Food by Name", nullptr, "Search food by name"},
    {ID_HIDE_SELECTED, "&Hide Selected Food >", "Hide the selected food from the food lists", nullptr},
    {ID_HIDE_MEAL_FOODS, "Hide All Foods in &Meal Listbox <",
     "Hide all foods of the meal from the food lists", nullptr},
    {ID_HIDE_LISTED_FOODS, "Hide All Foods in &Food Listbox >", "Hide all foods of the food list", nullptr},
    {ID_SHOW_HIDDEN, "Show All Hid&den Foods", "List the foods you have hidden", nullptr},
    {ID_UNHIDE_SELECTED, "&Unhide Selected Food", "Show the selected hidden food again", nullptr},
    {ID_QUICK_ADD, "&Quick Add...\tCtrl+K", "Find a food by typing a few letters and eat it", "Quick add"},
    {ID_MORE_NUTRIENTS, "More &Nutrients...\tCtrl+Shift+N",
     "Show fibre, fats, vitamins and minerals of the day against your reference intakes", "More nutrients"},
    {ID_ADD_FROM_CATALOGUE, "Add from USDA &Catalogue...",
     "Find any of the 7,879 USDA SR24 foods and add it to your personal database", "Add from USDA catalogue"},
    {ID_SAVE_MEAL_AS_RECIPE, "Save Meal as &Recipe...",
     "Make the foods of the current meal one food of your personal database", nullptr},
    {ID_FIND_LOWEST, "", nullptr, "Find food lowest"},
    {ID_FIND_HIGHEST, "", nullptr, "Find food highest"},

#define ZEL_GROUP_ITEMS(first, prompt)                                                                       \
    {first, "Personal list 1", prompt, nullptr}, {first + 1, "Personal list 2", prompt, nullptr},            \
        {first + 2, "Personal list 3", prompt, nullptr}, {first + 3, "Personal list 4", prompt, nullptr},    \
        {first + 4, "Personal list 5", prompt, nullptr}, {first + 5, "Personal list 6", prompt, nullptr}, {  \
        first + 6, "Personal list 7", prompt, nullptr                                                        \
    }
    ZEL_GROUP_ITEMS(ID_GROUP_ADD_FOOD, "Add selected food to this group"),
    ZEL_GROUP_ITEMS(ID_GROUP_ADD_MEAL, "Add all foods in meal to this group"),
    ZEL_GROUP_ITEMS(ID_GROUP_SHOW, "Show all foods from this group in listbox"),
    ZEL_GROUP_ITEMS(ID_GROUP_DELETE_FOOD, "Remove selected food from this group"),
#undef ZEL_GROUP_ITEMS
    {ID_REVIEW_GROUPS, "&Review food lists...", nullptr, nullptr},

    {ID_CALORIE_OPTIONS, "&Calorie Options ...", "Set the calorie target of generated menus", nullptr},
    {ID_GENERATE_MENU, "&Generate a Menu!", nullptr, "Generate a menu"},
    {ID_PYRAMID_ANALYSIS, "&Pyramid Analysis...", nullptr, "Pyramid analysis"},

    {ID_WINDOW_CASCADE, "&Cascade", "Arrange the diet windows so they overlap", nullptr},
    {ID_WINDOW_TILE_HORZ, "&Tile", "Arrange the diet windows side by side", nullptr},
    {ID_WINDOW_ARRANGE, "&Arrange Icons", "Arrange the minimised diet windows along the bottom", nullptr},
    {ID_NEXT_PANE, "", "", nullptr},
    {ID_PREV_PANE, "", "", nullptr},

    {ID_HELP_INDEX, "&Index", "List the help topics", nullptr},
    {ID_HELP_USING, "&Using Help", "How to use the help pages", nullptr},
    {ID_APP_ABOUT, "&About ...", "Show the program's name, memory and disk space", "About"},
    {ID_CONTEXT_HELP, "", "Click on a button, menu or window to get help on it", "Context help"},
    {ID_HELP, "", "Show the help page of the active window", nullptr},
    {ID_DEFAULT_HELP, "", "List the help topics", nullptr},
};

// Ties one key combination to one command. A command with several keys has several rows:
// ID_EDIT_CUT appears once with Ctrl+X and once with Shift+Delete. The reverse does not hold, as
// each combination stands in one row only; Qt treats a shortcut shared by two enabled actions in
// the same context as ambiguous and triggers neither.
struct Accelerator {
    // A CommandId value; nothing checks that kCommands has a row for it.
    int id;
    // One key with its modifiers, pressed together. Two-step sequences such as Ctrl+K followed by
    // another key do not fit here.
    QKeyCombination key;
};

// The size is written out and must follow the rows. A row too many fails to compile, but a row too
// few compiles and leaves a default entry with id 0, which AllAcceleratorKeys would then hand out
// as a key. Where a command has several rows, the key named in its menu text comes first: Ctrl+Z
// stands before Alt+Backspace for ID_EDIT_UNDO, and Ctrl+Y before Ctrl+Shift+Z for ID_EDIT_REDO.
// CommandShortcuts keeps that order, and Qt takes the first of an action's shortcuts as its
// primary one.
const std::array<Accelerator, 25> kAccelerators = {{
    {ID_FILE_NEW, Qt::CTRL | Qt::Key_N},
    {ID_FILE_OPEN, Qt::CTRL | Qt::Key_O},
    {ID_FILE_SAVE, Qt::CTRL | Qt::Key_S},
    {ID_FILE_PRINT, Qt::CTRL | Qt::Key_P},
    {ID_FILE_CLOSE, QKeyCombination(Qt::Key_F4)},
    {ID_EDIT_CUT, Qt::CTRL | Qt::Key_X},
    {ID_EDIT_CUT, Qt::SHIFT | Qt::Key_Delete},
    {ID_EDIT_COPY, Qt::CTRL | Qt::Key_C},
    {ID_EDIT_COPY, Qt::CTRL | Qt::Key_Insert},
    {ID_EDIT_PASTE, Qt::CTRL | Qt::Key_V},
    {ID_EDIT_PASTE, Qt::SHIFT | Qt::Key_Insert},
    {ID_HELP, QKeyCombination(Qt::Key_F1)},
    {ID_CONTEXT_HELP, Qt::SHIFT | Qt::Key_F1},
    {ID_EDIT_UNDO, Qt::CTRL | Qt::Key_Z},
    {ID_EDIT_UNDO, Qt::ALT | Qt::Key_Backspace},
    {ID_EDIT_REDO, Qt::CTRL | Qt::Key_Y},
    {ID_EDIT_REDO, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
    {ID_QUICK_ADD, Qt::CTRL | Qt::Key_K},
    {ID_MORE_NUTRIENTS, Qt::CTRL | Qt::SHIFT | Qt::Key_N},
    {ID_FILE_TODAY, Qt::CTRL | Qt::Key_T},
    {ID_PREVIOUS_DAY, Qt::ALT | Qt::Key_Left},
    {ID_NEXT_DAY, Qt::ALT | Qt::Key_Right},
    {ID_REPEAT_PREVIOUS_DAY, Qt::CTRL | Qt::SHIFT | Qt::Key_R},
    {ID_NEXT_PANE, QKeyCombination(Qt::Key_F6)},
    {ID_PREV_PANE, Qt::SHIFT | Qt::Key_F6},
}};

} // namespace

// The span looks straight into the constant array, so it and pointers to its rows stay valid for
// the whole run. Callers have to expect rows with an empty menuText, such as ID_FIND_LOWEST and
// ID_CONTEXT_HELP. ID_CALORIC_EQUIVALENCE and ID_MENU_STATUS have no row, so a walk over the span
// does not meet them.
std::span<const CCommandInfo> AllCommands() {
    return kCommands;
}

// The string table is asked even when the row has a prompt, so changing a row's prompt shows no
// effect while a numbered text exists for that id. For ID_FILE_NEW the lookup uses 57600; if it
// finds nothing, the result is "Create a new diet day".
QString CommandPrompt(const CCommandInfo& info) {
    // FindString is keyed by unsigned numbers, and the command ids are all positive, so the cast
    // keeps their value. The text is decoded as Latin-1, one character per byte; UTF-8 text with
    // accented letters would come out garbled.
    if (const char* text = FindString(static_cast<unsigned>(info.id)))
        return QString::fromLatin1(text);
    // A row with no prompt and no numbered text yields an empty string, so callers need no null
    // check.
    return QString::fromLatin1(info.prompt ? info.prompt : "");
}

// Scans the rows from the top and returns the first match, so a second row with the same id would
// never be found. Submenu items are found by their computed number: 33003 is ID_GROUP_ADD_FOOD + 2
// and gives the row "Personal list 3", while 33008 lies past the seven groups and gives nullptr.
// The recent files work alike, with 57617 as the second of them.
const CCommandInfo* FindCommand(int id) {
    auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                           [id](const CCommandInfo& c) { return c.id == id; });
    // The end position must not be dereferenced, hence the test first. A found row is returned as
    // a pointer into the constant array, which the caller must not delete.
    return it == std::end(kCommands) ? nullptr : &*it;
}

// Returns a command's keys in table order: two for ID_EDIT_COPY, one for ID_FILE_SAVE. The list is
// empty for a command without keys, such as ID_FILE_SAVE_AS, and equally for an unknown id, so an
// empty result does not tell the two apart.
QList<QKeySequence> CommandShortcuts(int id) {
    QList<QKeySequence> keys;
    // Runs through all rows without stopping at the first match, since a command may have further
    // keys.
    for (const Accelerator& a : kAccelerators)
        if (a.id == id)
            keys.append(QKeySequence(a.key));
    return keys;
}

// Gives one sequence per row, in table order and without the command ids. Commands with two keys
// contribute both.
QList<QKeySequence> AllAcceleratorKeys() {
    QList<QKeySequence> keys;
    for (const Accelerator& a : kAccelerators)
        keys.append(QKeySequence(a.key));
    return keys;
}

} // namespace zel
