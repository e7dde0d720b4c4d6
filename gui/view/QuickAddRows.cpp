/*
 * Draws a list of text rows from three values: the rows, the highlighted index and m_first, the
 * first row shown. The setters change these and ask for a repaint. paintEvent places row i at (i -
 * m_first) * RowHeight(), and mousePressEvent turns a click back into a row by the same rule, so
 * the two must change together.
 */
#include "gui/view/QuickAddRows.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace zel {

CQuickAddRows::CQuickAddRows(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("quickAddList"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

int CQuickAddRows::RowHeight() const {
    return fontMetrics().height() + 4;
}

// Counts whole rows only: 210 pixels at 20 a row give 10. paintEvent draws one row more, so a
// cut-off row fills the rest.
int CQuickAddRows::VisibleCount() const {
    return std::max(1, height() / RowHeight());
}

void CQuickAddRows::setRows(QStringList rows, int highlighted) {
    m_rows = std::move(rows);
    m_highlighted = highlighted;
    m_first = 0;
    update();
}

void CQuickAddRows::setRowText(int row, const QString& text) {
    if (row >= 0 && row < m_rows.size())
        m_rows[row] = text;
    update();
}

// Scrolls no further than needed: with 10 rows visible from row 0, row 12 makes row 3 the first.
void CQuickAddRows::setHighlighted(int row) {
    m_highlighted = row;
    if (row >= 0 && row < m_rows.size()) {
        if (row < m_first)
            m_first = row;
        else if (row >= m_first + VisibleCount())
            m_first = row - VisibleCount() + 1;
    }
    update();
}

void CQuickAddRows::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), pal.base());
    const int h = RowHeight();
    const int last = std::min<int>(static_cast<int>(m_rows.size()), m_first + VisibleCount() + 1);
    for (int i = m_first; i < last; ++i) {
        const QRect r(0, (i - m_first) * h, width(), h);
        if (i == m_highlighted) {
            painter.fillRect(r, pal.highlight());
            painter.setPen(pal.highlightedText().color());
        } else {
            painter.setPen(pal.text().color());
        }
        painter.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                         m_rows[i]);
    }
}

void CQuickAddRows::mousePressEvent(QMouseEvent* event) {
    const int row = m_first + event->position().toPoint().y() / RowHeight();
    if (event->button() == Qt::LeftButton && row >= 0 && row < m_rows.size())
        emit rowClicked(row);
}

} // namespace zel
