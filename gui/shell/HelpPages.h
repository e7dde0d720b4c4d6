#pragma once
// The program's help: a few HTML pages opened in the user's web browser.
#include <QString>
#include <QUrl>

namespace zel {

inline constexpr const char* HELP_INDEX_PAGE = "index.html";
inline constexpr const char* HELP_USING_PAGE = "using-help.html";
inline constexpr const char* HELP_DIET_WINDOW_PAGE = "diet-window.html";
inline constexpr const char* HELP_DIARY_PAGE = "diary.html";
inline constexpr const char* HELP_USDA_CATALOGUE_PAGE = "usda-catalogue.html";

// The folder of the installed pages (share/velmora/help beside the program), else the pages of
// the source tree the program was built from; empty when neither exists.
QString HelpDirectory();
QUrl HelpPageUrl(const QString& page);
// False when the page is missing or no browser could be started.
bool OpenHelpPage(const QString& page);

} // namespace zel
