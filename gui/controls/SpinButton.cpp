/*
 * Draws two arrow buttons and turns presses, keys and wheel turns into spinUp() and spinDown().
 * All input ends in step(), which emits the signal and then tells screen readers about the new
 * value. A mouse press also sets m_held and starts m_repeat; m_held decides both which arrow looks
 * sunken and which way the timer steps, until stopRepeat() clears it on release or loss of focus.
 */
#include "gui/controls/SpinButton.h"

#include "gui/controls/ColorValue.h"
#include "gui/controls/ControlAccessibility.h"
#include "gui/controls/Edge.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QWheelEvent>

#include <algorithm>

namespace zel {

namespace {

// The pause before an held arrow starts repeating, so one click never gives two steps.
constexpr int kFirstRepeatPause = 400;

// Swapping the two colours is all that makes the edge look pressed in.
void DrawBevel(QPainter& p, const QRect& r, int width, bool sunken) {
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    DrawEdge(p, r, width, sunken ? dark : light, sunken ? light : dark);
}

} // namespace

CSpinButton::CSpinButton(QWidget* parent) : QWidget(parent) {
    InstallControlAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_repeat.setSingleShot(false);
    connect(&m_repeat, &QTimer::timeout, this, &CSpinButton::repeatStep);
}

void CSpinButton::setDelay(int milliseconds) {
    // The lower limit of 1 matters: a timer with interval 0 would fire on every pass of the event
    // loop. A change made while an arrow is held takes effect at the next repeat, when
    // repeatStep() sets the interval again.
    m_delay = std::clamp(milliseconds, 1, 10000);
}

void CSpinButton::setSpinOrientation(int orientation) {
    // Any value other than kHorizontal counts as vertical. The size hints depend on the
    // orientation, so the layout has to be told as well.
    m_orientation = orientation == kHorizontal ? kHorizontal : kVertical;
    updateGeometry();
    update();
}

int CSpinButton::foreColorValue() const {
    return ValueFromColor(m_foreColor);
}
void CSpinButton::setForeColorValue(int value) {
    setForeColor(ColorFromValue(value));
}

void CSpinButton::setForeColor(const QColor& color) {
    m_foreColor = color;
    update();
}

void CSpinButton::setBorderThickness(int pixels) {
    m_border = std::clamp(pixels, 0, 4);
    update();
}

void CSpinButton::setTdThickness(int pixels) {
    m_bevel = std::clamp(pixels, 0, 4);
    update();
}

QSize CSpinButton::sizeHint() const {
    const int unit = std::max(fontMetrics().height(), 12);
    return m_orientation == kVertical ? QSize(unit, unit * 3 / 2 + 2) : QSize(unit * 2, unit);
}

QSize CSpinButton::minimumSizeHint() const {
    return m_orientation == kVertical ? QSize(10, 14) : QSize(14, 10);
}

// The second half takes the odd pixel, so the two faces meet without a gap: 15 rows inside the
// border give 7 to the up arrow and 8 to the down arrow. Painting and hit testing both use these
// rectangles and so agree. Callers pass kUp or kDown, not kNone.
QRect CSpinButton::arrowRect(Arrow arrow) const {
    const QRect inner = rect().adjusted(m_border, m_border, -m_border, -m_border);
    if (m_orientation == kVertical) {
        const int half = inner.height() / 2;
        return arrow == Arrow::kUp
                   ? QRect(inner.left(), inner.top(), inner.width(), half)
                   : QRect(inner.left(), inner.top() + half, inner.width(), inner.height() - half);
    }
    const int half = inner.width() / 2;
    return arrow == Arrow::kDown
               ? QRect(inner.left(), inner.top(), half, inner.height())
               : QRect(inner.left() + half, inner.top(), inner.width() - half, inner.height());
}

// The outer border belongs to neither arrow, so a press there gives kNone and no step.
CSpinButton::Arrow CSpinButton::arrowAt(const QPoint& pos) const {
    if (arrowRect(Arrow::kUp).contains(pos))
        return Arrow::kUp;
    if (arrowRect(Arrow::kDown).contains(pos))
        return Arrow::kDown;
    return Arrow::kNone;
}

void CSpinButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The arrows have a fixed colour, so the face is fixed too: the classic grey in every theme.
    p.fillRect(rect(), QColor(192, 192, 192));
    if (m_border > 0) {
        p.setPen(QPen(QColor(0, 0, 0), 1));
        for (int i = 0; i < m_border; ++i)
            p.drawRect(rect().adjusted(i, i, -1 - i, -1 - i));
    }
    for (Arrow a : {Arrow::kUp, Arrow::kDown}) {
        const QRect r = arrowRect(a);
        const bool sunken = m_held == a;
        DrawBevel(p, r, m_bevel, sunken);
        // A filled triangle pointing the arrow's way, half the face's smaller side.
        const QRect face =
            r.adjusted(m_bevel, m_bevel, -m_bevel, -m_bevel).translated(sunken ? 1 : 0, sunken ? 1 : 0);
        const int size = std::max(2, std::min(face.width(), face.height()) / 2);
        const QPoint c = face.center();
        QPolygon tri;
        if (m_orientation == kVertical) {
            const int dy = a == Arrow::kUp ? -1 : 1;
            // Two base corners, then the tip. For an up arrow with size 6 centred on (10, 10), dy
            // is -1: the base runs from (4, 13) to (16, 13) and the tip is at (10, 7).
            tri << QPoint(c.x() - size, c.y() - dy * size / 2) << QPoint(c.x() + size, c.y() - dy * size / 2)
                << QPoint(c.x(), c.y() + dy * size / 2);
        } else {
            const int dx = a == Arrow::kUp ? 1 : -1;
            tri << QPoint(c.x() - dx * size / 2, c.y() - size) << QPoint(c.x() - dx * size / 2, c.y() + size)
                << QPoint(c.x() + dx * size / 2, c.y());
        }
        const QColor arrowColour = isEnabled() ? m_foreColor : QColor(128, 128, 128);
        p.setPen(arrowColour);
        p.setBrush(arrowColour);
        p.drawPolygon(tri);
        p.setBrush(Qt::NoBrush);
    }
    // Drawn last, because the arrows and the border would paint over it.
    if (hasFocus()) {
        p.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// The signal comes first, so that directly connected slots have run before the accessible value is
// announced. With kNone neither happens.
void CSpinButton::step(Arrow arrow) {
    if (arrow == Arrow::kUp)
        emit spinUp();
    else if (arrow == Arrow::kDown)
        emit spinDown();
    else
        return;
    // The dialog has rewritten the value by now.
    NotifyAccessibleValue(this);
}

void CSpinButton::stepUp() {
    step(Arrow::kUp);
}

void CSpinButton::stepDown() {
    step(Arrow::kDown);
}

// The first timeout comes after the longer opening pause; from here on the interval is m_delay.
// With a delay of 100 the steps fall at 0, 400, 500 and 600 ms.
void CSpinButton::repeatStep() {
    m_repeat.setInterval(m_delay);
    step(m_held);
}

// Repaints only if an arrow was held, so calling it again, as when the focus goes after the
// release, changes nothing.
void CSpinButton::stopRepeat() {
    m_repeat.stop();
    if (m_held != Arrow::kNone) {
        m_held = Arrow::kNone;
        update();
    }
}

// QWidget passes a double click on to this handler too, so quick clicking loses no steps.
void CSpinButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const Arrow a = arrowAt(event->position().toPoint());
    if (a == Arrow::kNone)
        return;
    m_held = a;
    update();
    // The timer starts before the first step on purpose. If a slot takes the focus away,
    // focusOutEvent() can then stop it; started afterwards, it would keep running with no arrow
    // held. A delay above 400 also sets the first pause.
    m_repeat.start(std::max(kFirstRepeatPause, m_delay));
    step(a);
}

void CSpinButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        stopRepeat();
    else
        QWidget::mouseReleaseEvent(event);
}

// A slot that opens another window can swallow the mouse release, so losing the focus has to end
// the repeat as well.
void CSpinButton::focusOutEvent(QFocusEvent* event) {
    stopRepeat();
    QWidget::focusOutEvent(event);
}

void CSpinButton::keyPressEvent(QKeyEvent* event) {
    const bool vertical = m_orientation == kVertical;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        step(Arrow::kUp);
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        step(Arrow::kDown);
        break;
    case Qt::Key_Right:
        // Left and Right step only when the arrows lie side by side. Otherwise the base class
        // ignores the key, which leaves it to the parent.
        if (vertical)
            QWidget::keyPressEvent(event);
        else
            step(Arrow::kUp);
        break;
    case Qt::Key_Left:
        if (vertical)
            QWidget::keyPressEvent(event);
        else
            step(Arrow::kDown);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CSpinButton::wheelEvent(QWheelEvent* event) {
    const int dy = event->angleDelta().y();
    if (dy > 0)
        step(Arrow::kUp);
    else if (dy < 0)
        step(Arrow::kDown);
    // Accepted even without vertical movement, so that a scrolling parent does not move under the
    // pointer.
    event->accept();
}

} // namespace zel
