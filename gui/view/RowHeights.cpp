#include "gui/view/RowHeights.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

constexpr int kWrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// Characters a line never breaks after or before within a word, in any font that has them.
bool IsPlainWordCharacter(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
               QStringView(u",.()[]%'").contains(c);
    // Latin letters with their accents.
    return u >= 0xC0 && u < 0x250 && u != 0xD7 && u != 0xF7;
}

} // namespace

QHash<QString, int>& CRowHeights::HeightsAt(const QFont& font, int width) {
    if (!m_font || font != *m_font) {
        m_font = font;
        m_widths.clear();
        m_wordAdvances.clear();
        m_lineHeights.clear();
        const QFontMetricsF fm(font);
        m_spaceAdvance = fm.horizontalAdvance(QLatin1Char(' '));
        // Words measured one at a time may differ from the laid-out line by kerning and by the
        // overhang of the last glyph; a line ending closer than this to the edge is laid out.
        m_margin = std::max<qreal>(3, fm.height() / 4);
    }
    auto atWidth = std::find_if(m_widths.begin(), m_widths.end(),
                                [width](const WidthHeights& w) { return w.width == width; });
    if (atWidth == m_widths.end()) {
        if (m_widths.size() == kWidthsKept)
            m_widths.pop_back();
        atWidth = m_widths.insert(m_widths.begin(), WidthHeights{width, {}});
    } else if (atWidth != m_widths.begin()) {
        std::rotate(m_widths.begin(), atWidth, atWidth + 1);
        atWidth = m_widths.begin();
    }
    return atWidth->heights;
}

int CRowHeights::Measure(const QString& text, int width) {
    const int lines = CountLines(text, width);
    return lines > 0 ? HeightOfLines(lines) : LaidOutHeight(text, width);
}

int CRowHeights::LaidOutHeight(const QString& text, int width) const {
    const QFontMetrics fm(*m_font);
    const QRect bounds = fm.boundingRect(QRect(0, 0, width, 1 << 20), kWrapFlags, text);
    return std::max(bounds.height(), fm.height());
}

int CRowHeights::HeightOfLines(int lines) {
    while (static_cast<int>(m_lineHeights.size()) < lines) {
        // As many lines of one letter as asked for, laid out as a row would be.
        QString sample = QStringLiteral("x");
        for (std::size_t i = 0; i < m_lineHeights.size(); ++i)
            sample += QStringLiteral("\nx");
        m_lineHeights.push_back(LaidOutHeight(sample, 1 << 16));
    }
    return m_lineHeights[static_cast<std::size_t>(lines - 1)];
}

int CRowHeights::CountLines(const QString& text, int width) {
    int lines = 1;
    qreal line = -1; // the current line's width, -1 before its first word
    for (const QStringView word : QStringView(text).split(QLatin1Char(' '))) {
        const qreal advance = WordAdvance(word);
        if (advance < 0)
            return 0;
        if (line < 0) {
            line = advance;
            continue;
        }
        const qreal extended = line + m_spaceAdvance + advance;
        if (std::abs(extended - width) < m_margin)
            return 0;
        if (extended < width) {
            line = extended;
        } else {
            ++lines;
            line = advance;
        }
    }
    return lines;
}

qreal CRowHeights::WordAdvance(QStringView word) {
    // An empty word stands for a doubled, leading or trailing blank: the layout decides.
    if (word.isEmpty())
        return -1;
    if (const auto found = m_wordAdvances.constFind(word.toString()); found != m_wordAdvances.cend())
        return *found;
    const QFontMetricsF fm(*m_font);
    qreal advance = fm.horizontalAdvance(word.toString());
    // A lone dash breaks nothing; within a word it is a break opportunity.
    const bool dash = word == u"-";
    for (const QChar c : word)
        if ((!dash && !IsPlainWordCharacter(c)) || !fm.inFont(c))
            advance = -1;
    m_wordAdvances.insert(word.toString(), advance);
    return advance;
}

} // namespace zel
