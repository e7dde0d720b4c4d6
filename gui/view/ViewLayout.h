#pragma once
// Where the diet window's controls go, derived from the font and the client size: H1 is the line
// height, h half of it, c the average character width. Boxes take half the width each, buttons
// nine characters, the analysis panel seven lines at the bottom and the lists the rest.
#include <QRect>
#include <QSize>

namespace zel {

struct CViewMetrics {
    int lineHeight = 0;       // H1: character height plus external leading
    int averageCharWidth = 0; // c
    QSize icon;               // the platform's standard icon size
    int screenHeight = 0;
    // The least height the toolkit's edit fields and drop-down boxes need, and the least width
    // its buttons need for "Amt. OK"; the placement grows to them where the font alone would not.
    int minimumEditHeight = 0;
    int minimumButtonWidth = 0;
};

struct CViewLayout {
    int H1 = 0, h = 0, c = 0;
    int buttonWidth = 0; // bw
    int editHeight = 0;  // eh
    int boxWidth = 0;    // cb
    int panelHeight = 0; // P
    int listHeight = 0;  // L
    int groupDropLines = 0;
    int mealDropLines = 0;

    QRect mealBox, groupBox, searchField;
    QRect mealList, foodList;
    QRect deleteButton, amountOkButton, amountField, searchButton, eatButton;
    QRect fatPictures, foodGraph;
    QRect normalOrder, reverseOrder, globalSearch, localSearch;
    QRect sortAscending, sortDescending;
    QRect previousDay, nextDay; // the arrows of a dated day, between the two boxes
    QRect panel;                // the analysis panel widget: full width, panel plus its bottom margin

    static CViewLayout Compute(const CViewMetrics& metrics, QSize client);
    // The client size of a diet window that is not maximised: the boxes and lists 40 characters
    // wide, the lists 16 lines high. The window commands (Cascade, restore, new windows after
    // Tile) give diet windows this size.
    static QSize NormalClientSize(const CViewMetrics& metrics);
    // The least client size at which every control still shows: boxes of 12 characters and lists
    // of 3 lines.
    static QSize MinimumClientSize(const CViewMetrics& metrics);
};

} // namespace zel
