#pragma once
// The heights of word-wrapped list rows, as QFontMetrics::boundingRect with Qt::TextWordWrap gives
// them, at a fraction of its cost: a row is measured once per text and width, and a row of plain
// words is counted into lines from cached word widths without laying the text out. Only a row
// whose line breaks are in any doubt (other break opportunities than blanks, a word ending within a
// few pixels of the edge, a character the font lacks) is laid out in full.
#include <QFont>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace zel {

class CRowHeights {
public:
    // The height of a row wrapped in `width` pixels in `font`, never less than one line. The row
    // is known by `key`; `text` makes the text it shows, when it has to be measured.
    template <typename MakeText> int Height(const QFont& font, const QString& key, int width, MakeText text) {
        QHash<QString, int>& heights = HeightsAt(font, width);
        if (const auto found = heights.constFind(key); found != heights.cend())
            return *found;
        const int height = Measure(text(), width);
        heights.insert(key, height);
        return height;
    }

private:
    QHash<QString, int>& HeightsAt(const QFont& font, int width);
    int Measure(const QString& text, int width);
    int LaidOutHeight(const QString& text, int width) const;
    int HeightOfLines(int lines);
    // The line count of a row of plain words, or 0 when only a layout can tell.
    int CountLines(const QString& text, int width);
    // A word's advance in pixels, or a negative number when it is not a plain word.
    qreal WordAdvance(QStringView word);

    // The heights by text at one width. A list shows at two widths at least, with its scroll
    // bar and without, so a few widths are kept, the last used first.
    struct WidthHeights {
        int width;
        QHash<QString, int> heights;
    };
    static constexpr std::size_t kWidthsKept = 4;

    std::optional<QFont> m_font; // none before the first row
    std::vector<WidthHeights> m_widths;
    QHash<QString, qreal> m_wordAdvances;
    std::vector<int> m_lineHeights; // the height of n + 1 lines
    qreal m_spaceAdvance = 0;
    qreal m_margin = 0;
};

} // namespace zel
