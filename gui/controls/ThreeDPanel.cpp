/*
 * Paints a panel with two bevels, a partial flood of colour and a centred text, which is either
 * the caption or the percentage. The setters bring values into range and ask for a repaint;
 * paintPanel then derives everything from the fields, with floodRect giving the filled area and
 * textPlate deciding whether the text needs a background.
 */
#include "gui/controls/ThreeDPanel.h"

#include "gui/controls/ColorValue.h"
#include "gui/controls/ControlAccessibility.h"
#include "gui/controls/Edge.h"

#include <QPainter>

#include <algorithm>

namespace zel {

namespace {

const QColor kFace(192, 192, 192);
const QColor kLight(255, 255, 255);
const QColor kDark(128, 128, 128);

} // namespace

CThreeDPanel::CThreeDPanel(QWidget* parent) : QWidget(parent) {
    InstallControlAccessibility();
}

int CThreeDPanel::foreColorValue() const {
    return ValueFromColor(m_foreColor);
}
void CThreeDPanel::setForeColorValue(int value) {
    m_foreColor = ColorFromValue(value);
    update();
}
int CThreeDPanel::floodColorValue() const {
    return ValueFromColor(m_floodColor);
}
void CThreeDPanel::setFloodColorValue(int value) {
    m_floodColor = ColorFromValue(value);
    update();
}
void CThreeDPanel::setFloodType(int type) {
    // An unknown type means no flood, so floodRect and the choice of text see only the listed
    // kinds.
    m_floodType = (type >= kNoFlood && type <= kFromCentre) ? type : kNoFlood;
    update();
}
void CThreeDPanel::setFloodShowPct(int show) {
    m_showPercent = show != 0;
    update();
}
void CThreeDPanel::setFloodPercent(int percent) {
    const int clamped = std::clamp(percent, 0, 100);
    // An unchanged percentage causes neither a repaint nor an announcement, so a caller may set it
    // as often as it likes during a long task.
    if (clamped == m_percent)
        return;
    m_percent = clamped;
    update();
    NotifyAccessibleValue(this);
}
void CThreeDPanel::setBevelWidth(int pixels) {
    m_bevel = std::clamp(pixels, 0, 10);
    update();
}
void CThreeDPanel::setBorderWidth(int pixels) {
    m_border = std::clamp(pixels, 0, 10);
    update();
}
void CThreeDPanel::setOutline(int on) {
    m_outline = on != 0;
    update();
}
void CThreeDPanel::setCaption(const QString& text) {
    m_caption = text;
    update();
}

QSize CThreeDPanel::sizeHint() const {
    return QSize(100, fontMetrics().height() + 8);
}

// Whole pixels, rounded down: 33 percent of 200 is 66. QRect::right() and bottom() name the last
// pixel inside, hence the + 1 when filling from the far side. From the centre both sides shrink,
// so 50 percent of 200 by 20 is a 100 by 10 rectangle, a quarter of the area.
QRect CThreeDPanel::floodRect(const QRect& r) const {
    const int w = r.width() * m_percent / 100;
    const int h = r.height() * m_percent / 100;
    switch (m_floodType) {
    case kLeftToRight:
        return QRect(r.left(), r.top(), w, r.height());
    case kRightToLeft:
        return QRect(r.right() + 1 - w, r.top(), w, r.height());
    case kTopToBottom:
        return QRect(r.left(), r.top(), r.width(), h);
    case kBottomToTop:
        return QRect(r.left(), r.bottom() + 1 - h, r.width(), h);
    case kFromCentre:
        return QRect(r.left() + (r.width() - w) / 2, r.top() + (r.height() - h) / 2, w, h);
    default:
        return {};
    }
}

QColor CThreeDPanel::faceColor() {
    return kFace;
}

QColor CThreeDPanel::textPlate() const {
    // The flood counts from the first percent, whether or not it has reached the text yet.
    const bool flooded = m_floodType != kNoFlood && m_percent > 0;
    if (ContrastRatio(m_foreColor, kFace) >= kReadableContrast &&
        (!flooded || ContrastRatio(m_foreColor, m_floodColor) >= kReadableContrast))
        return {};
    // The search starts with the face colour and needs a strictly better contrast to leave it, so
    // the face wins a tie.
    QColor best = kFace;
    for (const QColor& c : {QColor(Qt::white), QColor(Qt::black)})
        if (ContrastRatio(m_foreColor, c) > ContrastRatio(m_foreColor, best))
            best = c;
    return best;
}

// Draws into the painter and rectangle it is given, not necessarily the widget's own. The save and
// restore pair hands the painter back with its pen, brush, font and clip unchanged.
void CThreeDPanel::paintPanel(QPainter& p, const QRect& rect) const {
    p.save();
    QRect r = rect;
    if (m_outline) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    p.fillRect(r, kFace);
    // Outer bevel raised, border, inner bevel sunken: the classic 3-D panel.
    DrawEdge(p, r, m_bevel, kLight, kDark);
    // With bevel and border both 1, the inner area starts 3 pixels in from each side, or 4 with
    // the outline.
    r.adjust(m_bevel + m_border, m_bevel + m_border, -m_bevel - m_border, -m_bevel - m_border);
    DrawEdge(p, r, m_bevel, kDark, kLight);
    const QRect inner = r.adjusted(m_bevel, m_bevel, -m_bevel, -m_bevel);
    const QRect flood = floodRect(inner);
    if (!flood.isEmpty())
        p.fillRect(flood, m_floodColor);

    QString text = m_caption;
    // The percentage replaces the caption whenever a flood type is set, even at 0 percent.
    if (m_floodType != kNoFlood && m_showPercent)
        text = QString::number(m_percent) + QLatin1Char('%');
    if (!text.isEmpty()) {
        p.setFont(font());
        // Keeps a long text, and its plate, from running over the bevels.
        p.setClipRect(inner);
        if (const QColor plate = textPlate(); plate.isValid()) {
            const QRect bound = p.fontMetrics().boundingRect(inner, Qt::AlignCenter, text);
            p.fillRect(bound.adjusted(-2, 0, 2, 0), plate);
        }
        p.setPen(m_foreColor);
        p.drawText(inner, Qt::AlignCenter, text);
    }
    p.restore();
}

void CThreeDPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintPanel(p, rect());
}

} // namespace zel
