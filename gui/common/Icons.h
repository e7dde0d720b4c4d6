#pragma once
// The program's icons and pictures from resources/icons (icons.qrc): each comes in several PNG
// sizes, plus its SVG where this Qt can draw SVG, so it stays sharp at any scale.
#include <QIcon>
#include <QString>

namespace zel {

// The program icon (main window, About box, start-up banner).
QIcon ProgramIcon();

// The toolbar picture of a command of the toolbar list (57600 New ... 57668 Context help); a null
// icon for any other id.
QIcon ToolbarIcon(unsigned commandId);

// The diet view's picture buttons.
enum class ViewPicture {
    kFatNormal,
    kFatWarning,
    kFoodGraph,
    kSortAscending,
    kSortAscendingShown, // while an ascending sort is shown
    kSortDescending,
    kSortDescendingShown, // while a descending sort is shown
    kOrderNormal,         // the "Normal" button while the reverse order is shown
    kOrderNormalCurrent,  // the "Normal" button while the normal order is shown
    kOrderReverse,
    kOrderReverseCurrent,
    kGlobalSearch,
    kLocalSearch,
};
QIcon PictureIcon(ViewPicture picture);

// An icon from the folders of icons.qrc by base name, e.g. "toolbar/file-new" or "pictures/fat-normal".
QIcon IconFromResources(const QString& baseName);

} // namespace zel
