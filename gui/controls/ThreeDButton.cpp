/*
 * Paints a push button by hand: a black frame, a bevel and a caption on a fixed grey face, instead
 * of the style's own button. QPushButton still supplies the state that paintEvent reads, and the
 * bevel width feeds both the painting and the size hint.
 */
#include "gui/controls/ThreeDButton.h"

#include "gui/controls/Edge.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace zel {

CThreeDButton::CThreeDButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void CThreeDButton::setBevelWidth(int pixels) {
    m_bevel = std::clamp(pixels, 0, 6);
    update();
}

QSize CThreeDButton::sizeHint() const {
    // A caption of 40 by 16 with a bevel of 2 asks for 64 by 28 pixels.
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, textOrSpace());
    return QSize(text.width() + 4 * m_bevel + 16, text.height() + 2 * m_bevel + 8);
}

QString CThreeDButton::textOrSpace() const {
    // An empty caption is measured as a space, which keeps the button one text line high.
    return text().isEmpty() ? QStringLiteral(" ") : text();
}

void CThreeDButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A checkable button stays sunken while it is checked.
    const bool down = isDown() || isChecked();
    QRect r = rect();
    p.fillRect(r, QColor(192, 192, 192));
    // Black frame, thicker for the default button, then the bevel.
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
    if (isDefault()) {
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    const QColor light = down ? QColor(128, 128, 128) : QColor(255, 255, 255);
    // When down, this edge has the grey of the face and disappears, leaving only the shadow at the
    // top left.
    const QColor dark = down ? QColor(192, 192, 192) : QColor(128, 128, 128);
    DrawEdge(p, r.adjusted(0, 0, -1, -1), m_bevel, light, dark);
    QRect textRect = r.adjusted(m_bevel, m_bevel, -m_bevel, -m_bevel);
    if (down)
        textRect.translate(1, 1);
    // The face is fixed grey, so the text is fixed black (a dark theme's light text would vanish).
    p.setPen(isEnabled() ? QColor(Qt::black) : QColor(128, 128, 128));
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    // TextHideMnemonic drops the ampersand from the caption instead of printing it.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this))
        flags = Qt::AlignCenter | Qt::TextHideMnemonic;
    p.drawText(textRect, flags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

} // namespace zel
