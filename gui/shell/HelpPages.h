#pragma once
// The program's help: HTML pages shown in the user's web browser, or in the program's own help
// window when no browser can show them. Every window names its page here.
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace zel {

// The pages, perhaps with a section after "#"; each window's page is set with SetHelpPage
// (gui/common/HelpRequest.h).
inline constexpr const char* HELP_INDEX_PAGE = "index.html";
inline constexpr const char* HELP_USING_PAGE = "using-help.html";
inline constexpr const char* HELP_SEARCH_PAGE = "search.html";
inline constexpr const char* HELP_DIET_WINDOW_PAGE = "diet-window.html";
inline constexpr const char* HELP_DAYS_REPORT_PAGE = "days-report.html";
inline constexpr const char* HELP_MOUSE_OPTION_PAGE = "diet-window.html#mouse-option";
inline constexpr const char* HELP_SCREEN_COLOUR_PAGE = "diet-window.html#colour";
inline constexpr const char* HELP_OPEN_SAVE_PAGE = "getting-started.html#days";
inline constexpr const char* HELP_QUICK_ADD_PAGE = "quick-add.html";
inline constexpr const char* HELP_ADD_FOOD_PAGE = "personal-foods.html#add";
inline constexpr const char* HELP_EDIT_FOOD_PAGE = "personal-foods.html#edit";
inline constexpr const char* HELP_DELETE_FOOD_PAGE = "personal-foods.html#delete";
inline constexpr const char* HELP_RENAME_GROUPS_PAGE = "personal-foods.html#rename";
inline constexpr const char* HELP_INTAKE_PREFERENCE_PAGE = "analysis.html#intake-preference";
inline constexpr const char* HELP_FAT_WARNING_PAGE = "analysis.html#fat-warning";
inline constexpr const char* HELP_CALORIC_ANALYSIS_PAGE = "graphs.html#caloric-analysis";
inline constexpr const char* HELP_NUTRIENT_ANALYSIS_PAGE = "graphs.html#nutrient-analysis";
inline constexpr const char* HELP_PRINT_PAGE = "printing.html#print";
inline constexpr const char* HELP_PRINT_SETUP_PAGE = "printing.html#print-setup";
inline constexpr const char* HELP_PRINTER_FONT_PAGE = "printing.html#printer-font";
inline constexpr const char* HELP_CALORIC_NEED_PAGE = "caloric-need.html";
inline constexpr const char* HELP_DESIRABLE_WEIGHT_PAGE = "desirable-weight.html";
inline constexpr const char* HELP_BODY_MASS_INDEX_PAGE = "body-mass-index.html";
inline constexpr const char* HELP_HEART_RATE_PAGE = "target-heart-rate.html";
inline constexpr const char* HELP_CALORIC_EXPENDITURE_PAGE = "caloric-expenditure.html";
inline constexpr const char* HELP_WEIGHT_PLANNER_PAGE = "weight-planner.html";
inline constexpr const char* HELP_WEIGHT_TRACKER_PAGE = "weight-tracker.html";
inline constexpr const char* HELP_DIET_TRACKER_PAGE = "diet-tracker.html";
inline constexpr const char* HELP_PYRAMID_PAGE = "pyramid.html";
inline constexpr const char* HELP_CALORIE_OPTIONS_PAGE = "menu-generator.html#calorie-options";
inline constexpr const char* HELP_ABOUT_PAGE = "files-and-folders.html#data-folder";
inline constexpr const char* HELP_RECOVERY_PAGE = "files-and-folders.html#recovery";
inline constexpr const char* HELP_DIARY_PAGE = "diary.html";
inline constexpr const char* HELP_BACKUP_PAGE = "backup.html";
inline constexpr const char* HELP_MORE_NUTRIENTS_PAGE = "more-nutrients.html";
inline constexpr const char* HELP_USDA_CATALOGUE_PAGE = "usda-catalogue.html";
inline constexpr const char* HELP_RECIPES_PAGE = "recipes.html";

// The folder of the installed pages (share/velmora/help beside the program), else the pages of
// the source tree the program was built from; empty when neither exists.
QString HelpDirectory();
// The page's file URL with its section as the fragment; invalid when the page is missing.
QUrl HelpPageUrl(const QString& page);

// Whether a web browser would show a local page: xdg-open needs a handler of text/html (its
// default application, as `xdg-mime query default text/html` names it) or one of the browsers it
// falls back to. Qt's openUrl reports success as soon as xdg-open starts, even when xdg-open then
// finds nothing to open the page with, so the program asks before.
bool WebBrowserAvailable();

// Shows the page (empty: the contents) in the browser, or in the help window when no browser
// shows it or ownWindow asks for that; a page that is not installed is reported in a message.
void ShowHelpPage(const QString& page, QWidget* from, bool ownWindow = false);

// Tests replace the browser: the function gets the URL and says whether a browser showed it.
// An empty function puts the real one back.
void SetBrowserForTesting(std::function<bool(const QUrl&)> browser);

} // namespace zel
