/*
 * Computes every control rectangle of the diet window from font metrics and a client size, without
 * touching a widget. Compute works out the shared sizes first, then places the two columns, the
 * pictures and the panel from them. The other two functions run the same sums backwards, from
 * wanted box and list sizes to a client size, so a change to the spacing belongs in both.
 */
#include "gui/view/ViewLayout.h"

#include <algorithm>

namespace zel {

CViewLayout CViewLayout::Compute(const CViewMetrics& m, QSize client) {
    CViewLayout v;
    const int W = client.width();
    const int H = client.height();
    v.H1 = std::max(1, m.lineHeight);
    v.h = v.H1 / 2;
    v.c = std::max(1, m.averageCharWidth);
    const int h = v.h;
    const int H1 = v.H1;
    v.buttonWidth = std::max(9 * v.c, m.minimumButtonWidth);
    v.editHeight = std::max(3 * H1 / 2, m.minimumEditHeight);
    // Each half of the width holds margin, box, gap, button and margin, hence three times h; a
    // window too small gives 0, never a negative width.
    v.boxWidth = std::max(0, W / 2 - 3 * h - v.buttonWidth);
    v.panelHeight = 7 * H1;
    v.listHeight = std::max(0, H - 4 * h - h / 2 - v.editHeight - v.panelHeight);
    const int bw = v.buttonWidth;
    const int eh = v.editHeight;
    const int cb = v.boxWidth;
    const QSize icon = m.icon;

    // The drop-down parts reach 9 and 32 lines down from the top.
    v.mealDropLines = std::max(1, (9 * H1 - h) / H1 - 1);
    // With H1 16 and h 8 this is 504 / 16 - 1 = 30 lines.
    v.groupDropLines = std::max(1, (32 * H1 - h) / H1 - 1);
    v.mealBox = QRect(h, h, cb, eh);
    v.groupBox = QRect(W / 2 + h, h, cb, eh);
    v.searchField = QRect(v.groupBox.left(), v.groupBox.top(), cb, eh);
    v.mealList = QRect(h, 2 * h + eh, cb, v.listHeight);
    v.foodList = QRect(v.groupBox.left(), v.mealList.top(), cb, v.listHeight);
    const int listBottom = v.mealList.top() + v.listHeight; // exclusive, as the rectangles are

    const int middle = v.mealList.left() + cb + h;
    v.deleteButton = QRect(middle, v.mealList.top(), bw, 2 * H1);
    v.amountOkButton = QRect(middle, listBottom - 2 * H1, bw, 2 * H1);
    v.amountField = QRect(middle, v.amountOkButton.top() - h - eh, bw, eh);
    v.searchButton = QRect(v.groupBox.left() + cb + h, v.groupBox.top(), bw, eh);
    v.eatButton = QRect(v.foodList.left() + cb + h, v.foodList.top(), bw, 2 * H1);
    v.previousDay = QRect(middle, v.mealBox.top(), bw / 2, eh);
    // Takes what the halving left over: 63 pixels split into 31 and 32.
    v.nextDay = QRect(middle + bw / 2, v.mealBox.top(), bw - bw / 2, eh);

    QPoint anchor(v.deleteButton.left(), v.deleteButton.top() + v.deleteButton.height() + h);
    // When the icon would reach the amount field, the pair moves to the right column: with
    // listBottom 300, h 8 and a 32-pixel icon it spans 236 to 268, just above the sort pictures.
    if (anchor.y() + icon.height() >= v.amountField.top())
        anchor = QPoint(v.eatButton.left(), listBottom + h / 2 - 2 * icon.height() - 4);
    v.fatPictures = QRect(anchor, icon);
    v.foodGraph = QRect(anchor + QPoint(icon.width(), 0), icon);

    v.normalOrder = QRect(QPoint(v.eatButton.left(), v.groupBox.top()), icon);
    // The search pictures share the places of the order pictures, so only one pair may show at a
    // time.
    v.globalSearch = v.normalOrder;
    v.reverseOrder = v.normalOrder.translated(icon.width(), 0);
    v.localSearch = v.reverseOrder;

    const int sortDrop = m.screenHeight < 480 ? h / 3 : 0;
    v.sortAscending = QRect(QPoint(v.eatButton.left(), listBottom - icon.height() + sortDrop), icon);
    v.sortDescending = v.sortAscending.translated(icon.width(), 0);

    v.panel = QRect(0, H - h - v.panelHeight, W, v.panelHeight + h);
    return v;
}

namespace {

// The client size at which Compute gives boxes `boxChars` characters wide and lists `listLines`
// lines high: the inverse of Compute's sizes.
QSize ClientSizeFor(const CViewMetrics& m, int boxChars, int listLines) {
    const int H1 = std::max(1, m.lineHeight);
    const int h = H1 / 2;
    const int c = std::max(1, m.averageCharWidth);
    const int bw = std::max(9 * c, m.minimumButtonWidth);
    const int eh = std::max(3 * H1 / 2, m.minimumEditHeight);
    // Doubled after the sum, so that W / 2 in Compute is exact: 12 characters of 7 pixels, h 8 and
    // a 63-pixel button give 342, and 171 - 24 - 63 is 84 again.
    const int width = 2 * (boxChars * c + 3 * h + bw);
    const int height = 4 * h + h / 2 + eh + 7 * H1 + listLines * H1;
    return {width, height};
}

} // namespace

QSize CViewLayout::NormalClientSize(const CViewMetrics& metrics) {
    return ClientSizeFor(metrics, 40, 16);
}

QSize CViewLayout::MinimumClientSize(const CViewMetrics& metrics) {
    return ClientSizeFor(metrics, 12, 3);
}

} // namespace zel
