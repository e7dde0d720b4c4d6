#pragma once
// The raised or sunken edge of our controls: `width` rings inside `r`, each lit on the top and
// left and shaded on the bottom and right; rings stop where the rectangle has no room left.
#include <QColor>
#include <QPainter>
#include <QRect>

namespace zel {

inline void DrawEdge(QPainter& p, const QRect& r, int width, const QColor& topLeft,
                     const QColor& bottomRight) {
    for (int i = 0; i < width; ++i) {
        const QRect b = r.adjusted(i, i, -i, -i);
        if (b.width() < 2 || b.height() < 2)
            return;
        p.setPen(topLeft);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
}

} // namespace zel
