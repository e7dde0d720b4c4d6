/*
 * Measures and paints report text, bars and lines through a QPainter, in the pixels of the
 * painter's device. SelectFont sets the one font that both the measuring methods and the text
 * drawing use, so sizes asked for before a font change do not hold after it. With drawing switched
 * off the drawing methods return at once while measuring goes on as before, which lets a caller
 * lay out a page unseen. Wrapped text is broken by LayOut both when its height is measured and
 * when it is drawn, so the two agree on the lines.
 */
#include "gui/printing/PainterCanvas.h"

#include "gui/common/QtText.h"

#include <QColor>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace zel {

namespace {

// What a printer offers when no font was chosen: a plain face at 10 points.
QFont DeviceDefaultFont() {
    return QFont(QStringLiteral("Arial"), 10);
}

// The lowest byte is red, the next green, the third blue: 0x0000FF gives pure red and 0xFF0000
// pure blue. The top byte is dropped.
QColor Colour(std::uint32_t rgb) {
    return QColor(static_cast<int>(rgb & 0xff), static_cast<int>((rgb >> 8) & 0xff),
                  static_cast<int>((rgb >> 16) & 0xff));
}

} // namespace

CPainterCanvas::CPainterCanvas(QPainter& painter) : m_painter(painter), m_font(DeviceDefaultFont()) {
    m_painter.setFont(m_font);
    m_painter.setPen(Qt::black);
}

CReportPage CPainterCanvas::Page() const {
    const QPaintDevice* device = m_painter.device();
    return {device->width(), device->height(), device->logicalDpiX(), device->logicalDpiY()};
}

// Measures the default font, not the selected one, so the answer does not change with SelectFont.
int CPainterCanvas::DefaultCharHeight() const {
    return QFontMetrics(DeviceDefaultFont(), m_painter.device()).height();
}

void CPainterCanvas::SelectFont(const CReportFont& font) {
    QFont qfont(font.faceName.empty() ? QStringLiteral("Arial") : Qs(font.faceName));
    qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
    qfont.setItalic(font.italic);
    // A negative height is the pixel size of the characters themselves: -40 selects 40 pixels.
    if (font.height < 0) {
        qfont.setPixelSize(-font.height);
    } else if (font.height > 0) {
        // A positive height is the whole character cell; the pixel size is the character alone.
        qfont.setPixelSize(font.height);
        const int cell = QFontMetrics(qfont, m_painter.device()).height();
        if (cell > font.height) {
            // Scales by the ratio of wanted to measured cell. For a height of 40 whose cell
            // measures 46, 40 * 40 / 46 gives 34 pixels; if that cell still measures 41, the loop
            // below goes down to 33.
            int pixels = std::max(1, font.height * font.height / cell);
            qfont.setPixelSize(pixels);
            // The cell does not grow in proportion; a few steps finish what the estimate began.
            for (int step = 0;
                 step < 8 && pixels > 1 && QFontMetrics(qfont, m_painter.device()).height() > font.height;
                 ++step)
                qfont.setPixelSize(--pixels);
        }
    } else {
        // A height of 0 drops the face, weight and slant set above as well.
        qfont = DeviceDefaultFont();
    }
    // Both copies are needed: the measuring methods read m_font, while drawText uses the painter's
    // own font.
    m_font = qfont;
    m_painter.setFont(m_font);
}

int CPainterCanvas::CharHeight() const {
    return QFontMetrics(m_font, m_painter.device()).height();
}

int CPainterCanvas::AverageCharWidth() const {
    return QFontMetrics(m_font, m_painter.device()).averageCharWidth();
}

int CPainterCanvas::TextWidth(std::string_view text) const {
    return QFontMetrics(m_font, m_painter.device()).horizontalAdvance(Qs(text));
}

// Breaks the layout's text into lines no wider than width, one line height apart; the number
// of lines.
int CPainterCanvas::LayOut(QTextLayout& layout, int width) const {
    QTextOption option;
    // Lines break between words, and a word wider than the whole line is broken inside.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const int lineHeight = QFontMetrics(m_font, m_painter.device()).height();
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A zero or negative width is raised to one pixel.
        line.setLineWidth(std::max(1, width));
        line.setPosition(QPointF(0, lines * lineHeight));
        ++lines;
    }
    layout.endLayout();
    // Counts at least one line, so empty text still takes up a line's height.
    return std::max(1, lines);
}

int CPainterCanvas::WrappedHeight(std::string_view text, int width) const {
    QTextLayout layout(Qs(text), m_font, m_painter.device());
    return LayOut(layout, width) * CharHeight();
}

void CPainterCanvas::DrawText(const CReportRect& box, std::string_view text, TextAlign align, bool wrap) {
    if (!m_drawing)
        return;
    if (wrap) {
        QTextLayout layout(Qs(text), m_font, m_painter.device());
        // Wrapped text starts at the box's left edge whatever align says, and may run below
        // box.bottom; WrappedHeight tells beforehand how much room it takes.
        LayOut(layout, box.right - box.left);
        layout.draw(&m_painter, QPointF(box.left, box.top));
        return;
    }
    const Qt::Alignment horizontal = align == TextAlign::kRight    ? Qt::AlignRight
                                     : align == TextAlign::kCentre ? Qt::AlignHCenter
                                                                   : Qt::AlignLeft;
    // The box's bottom is not used: the height is one line of the current font. Text wider than
    // the box is drawn past its edges, not cut off.
    const QRectF rect(box.left, box.top, std::max(0, box.right - box.left), CharHeight());
    m_painter.drawText(
        rect, static_cast<int>(horizontal | Qt::AlignTop) | Qt::TextSingleLine | Qt::TextDontClip, Qs(text));
}

void CPainterCanvas::DrawTextAt(int x, int y, std::string_view text) {
    if (!m_drawing)
        return;
    // y is the top of the text, but drawText at a point expects the baseline. With y 100 and an
    // ascent of 15 the baseline lies at 115.
    m_painter.drawText(QPointF(x, y + QFontMetrics(m_font, m_painter.device()).ascent()), Qs(text));
}

void CPainterCanvas::FillBar(const CReportRect& bar) {
    if (!m_drawing)
        return;
    // Only the height has a minimum, so a flat bar still shows as one pixel row; a bar without
    // width paints nothing.
    m_painter.fillRect(QRect(bar.left, bar.top, bar.right - bar.left, std::max(1, bar.bottom - bar.top)),
                       Qt::black);
}

void CPainterCanvas::Rule(int left, int right, int y) {
    if (!m_drawing)
        return;
    // About half a point, and never thinner than the device can show.
    const int thickness = std::max(1, m_painter.device()->logicalDpiY() / 144);
    m_painter.fillRect(QRect(left, y, right - left, thickness), Qt::black);
}

void CPainterCanvas::FillRect(const CReportRect& rect, std::uint32_t rgb) {
    if (!m_drawing)
        return;
    m_painter.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                       Colour(rgb));
}

void CPainterCanvas::Line(int x1, int y1, int x2, int y2, std::uint32_t rgb, int width) {
    if (!m_drawing)
        return;
    // The pen also colours text, so the old one is put back below; otherwise text drawn later
    // would take the line's colour.
    const QPen saved = m_painter.pen();
    const bool antialiased = m_painter.testRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setPen(QPen(Colour(rgb), std::max(1, width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.drawLine(x1, y1, x2, y2);
    m_painter.setPen(saved);
    m_painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

} // namespace zel
