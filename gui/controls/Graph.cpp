/*
 * Stores a grid of numbers, texts and colours set one property at a time, and draws them as a
 * chart on any painter. Writers fill the grid through a cursor that moves on after each value,
 * while labels and legends advance by counters of their own. Painting changes none of this:
 * paintGraph measures the title and legend, records the rectangles and fonts in a Layout, and
 * hands what is left to paintPie or paintAxes. Screen and printer both go through paintGraph, so
 * sizes must come from the painter's device and the given rectangle.
 */
#include "gui/controls/Graph.h"

#include "gui/common/ModalRunner.h"
#include "gui/controls/ColorValue.h"
#include "gui/controls/ControlAccessibility.h"
#include "gui/controls/GraphScale.h"
#include "gui/printing/PrintModule.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// Distinct colours for series (or the points of a single series), used in turn.
const QColor kPalette[] = {
    {0, 0, 255},   {255, 0, 0},   {0, 160, 0}, {255, 0, 255}, {0, 176, 176}, {255, 170, 0},
    {128, 0, 128}, {128, 128, 0}, {0, 0, 128}, {128, 0, 0},   {0, 96, 0},    {96, 96, 96},
};
constexpr int kPaletteSize = static_cast<int>(sizeof(kPalette) / sizeof(kPalette[0]));
// Shades for grey printing, far enough apart to tell neighbours apart.
const int kGreys[] = {40, 150, 95, 200, 65, 175, 120, 225};
constexpr int kGreyCount = static_cast<int>(sizeof(kGreys) / sizeof(kGreys[0]));

// One chooser serves all graphs. It is created on first use and returned by reference so that
// setPrinterChooser can replace it. The default gives nullptr when there is no print support or
// the dialog is not accepted.
CGraph::PrinterChooser& Chooser() {
    static CGraph::PrinterChooser chooser = [](QWidget* parent) -> std::unique_ptr<QPagedPaintDevice> {
        IPrintSupport* support = PrintSupport(parent);
        if (!support)
            return nullptr;
        std::unique_ptr<QPagedPaintDevice> printer = support->NewPrinter();
        // The dialog refers to the printer, so it is declared after it and is destroyed first when
        // the dialog is not accepted.
        const std::unique_ptr<QDialog> dialog = support->NewPrintDialog(*printer, parent);
        if (RunModal(*dialog) != QDialog::Accepted)
            return nullptr;
        return printer;
    };
    return chooser;
}

// Values within a millionth of a whole number lose their decimals; others get four significant
// digits. So 33.3333 gives "33.33", and 12345.6 switches to "1.235e+04".
QString NumberText(double v) {
    if (std::abs(v - std::round(v)) < 1e-6)
        return QString::number(static_cast<long long>(std::llround(v)));
    return QString::number(v, 'g', 4);
}

} // namespace

// Filled in by paintGraph for a single drawing. The title is cut from the top, the legend from the
// right, and the chart rectangle is the remainder.
struct CGraph::Layout {
    QRectF whole;
    QRectF title;
    QString titleText;
    int titleFlags = Qt::AlignHCenter | Qt::TextWordWrap;
    QRectF legend;
    QRectF chart; // what is left for the pie or the axes
    QFont titleFont;
    QFont labelFont;
    QFont legendFont;
    std::vector<QString> legendEntries;
    bool legendPerPoint = false;
};

CGraph::CGraph(QWidget* parent) : QWidget(parent) {
    InstallControlAccessibility();
    // Qt does not erase the background under this attribute, so paintGraph has to fill its whole
    // rectangle; otherwise old pixels would stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The counts already say 1 by 5 while the data is still empty. The size check in resizeData
    // skips the copy, leaving five zeros.
    resizeData(m_numSets, m_numPoints);
}

CGraph::~CGraph() = default;

// Joins the title and one part per series with ". ". A single series titled Weight reads "Weight.
// Jan 170, Feb 168".
QString CGraph::summary() const {
    QStringList parts;
    if (!m_title.isEmpty())
        parts << m_title;
    const auto textAt = [](const std::vector<QString>& texts, int i) {
        return i < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(i)] : QString();
    };
    for (int set = 1; set <= m_numSets; ++set) {
        QStringList points;
        for (int point = 1; point <= m_numPoints; ++point) {
            QString label = textAt(m_labelTexts, point - 1);
            // A single series names its points in the legend where they have no labels.
            if (label.isEmpty() && m_numSets == 1)
                label = textAt(m_legendTexts, point - 1);
            // The point's number is the last resort, so a value is never read out without a name.
            if (label.isEmpty())
                label = QString::number(point);
            // Tenths at most: "36.3", "170".
            QString number = QString::number(static_cast<double>(value(set, point)), 'f', 1);
            if (number.endsWith(QStringLiteral(".0")))
                number.chop(2);
            points << QStringLiteral("%1 %2").arg(label, number);
        }
        // With one series the legend texts have already named points above, so they must not name
        // the series as well.
        QString series = m_numSets > 1 ? textAt(m_legendTexts, set - 1) : QString();
        if (m_numSets > 1 && series.isEmpty())
            series = QStringLiteral("Series %1").arg(set);
        parts << (series.isEmpty() ? QString() : series + QStringLiteral(": ")) +
                     points.join(QStringLiteral(", "));
    }
    return parts.join(QStringLiteral(". "));
}

// Applies to every graph from now on. The function must be callable, since setDrawMode invokes it
// directly.
void CGraph::setPrinterChooser(PrinterChooser chooser) {
    Chooser() = std::move(chooser);
}

// Keeps the values that fit both sizes and zeroes the rest. Cells are copied one by one because
// the row length changes: going from 3 to 5 points moves the first value of series 2 from index 3
// to index 5. The cursor is left alone, so it may end up outside the grid; readers and writers
// check for that.
void CGraph::resizeData(int sets, int points) {
    std::vector<float> resized(static_cast<std::size_t>(sets) * static_cast<std::size_t>(points), 0.0f);
    for (int s = 0; s < std::min(sets, m_numSets); ++s)
        for (int p = 0; p < std::min(points, m_numPoints); ++p)
            if (static_cast<std::size_t>(s * m_numPoints + p) < m_data.size())
                resized[static_cast<std::size_t>(s * points + p)] =
                    m_data[static_cast<std::size_t>(s * m_numPoints + p)];
    // The counts change only after the copy, which needs the old row length to find the old cells.
    m_data = std::move(resized);
    m_numSets = sets;
    m_numPoints = points;
}

// Clearing texts also rewinds their counters, so the next LabelText or LegendText starts at the
// first entry again. Clearing the data zeroes the values but keeps the grid's size. Other codes
// only repaint.
void CGraph::setDataReset(int what) {
    if (what == 1 || what == 9) {
        std::fill(m_data.begin(), m_data.end(), 0.0f);
        m_thisSet = 1;
        m_thisPoint = 1;
    }
    if (what == 2 || what == 9) {
        // Both colour lists are cleared and resized together; colorData relies on their equal
        // length.
        m_colours.clear();
        m_colourValues.clear();
    }
    if (what == 4 || what == 9) {
        m_labelTexts.clear();
        m_nextLabel = 0;
    }
    if (what == 5 || what == 9) {
        m_legendTexts.clear();
        m_nextLegend = 0;
    }
    update();
}

// At least one series always remains, so the bar width can be divided by the number of sets.
void CGraph::setNumSets(int n) {
    resizeData(std::clamp(n, 1, kMaxSets), m_numPoints);
    update();
}

// Zero points is allowed, which is why the painting code guards its divisions by the point count.
void CGraph::setNumPoints(int n) {
    resizeData(m_numSets, std::clamp(n, 0, kMaxPoints));
    update();
}

// The limit is the largest possible count and not the current one, so the cursor can be placed
// before NumSets is raised.
void CGraph::setThisSet(int set) {
    m_thisSet = std::clamp(set, 1, kMaxSets);
}
void CGraph::setThisPoint(int point) {
    m_thisPoint = std::clamp(point, 1, kMaxPoints);
}

// The painting code reads the grid through this check and so needs no bounds tests of its own.
float CGraph::value(int set, int point) const {
    if (set < 1 || set > m_numSets || point < 1 || point > m_numPoints)
        return 0.0f;
    return m_data[static_cast<std::size_t>((set - 1) * m_numPoints + (point - 1))];
}

float CGraph::graphData() const {
    return value(m_thisSet, m_thisPoint);
}

// Writes at the cursor, then advances it. With 2 series of 3 points, the write after (1,3) goes to
// (2,1), and the one after (2,3) wraps to (1,1).
void CGraph::setGraphData(float v) {
    // A cursor outside the grid drops the value but still moves on. NaN and infinity are stored as
    // 0, because one such value would spoil the sums and the axis scale.
    if (m_thisSet <= m_numSets && m_thisPoint <= m_numPoints)
        m_data[static_cast<std::size_t>((m_thisSet - 1) * m_numPoints + (m_thisPoint - 1))] =
            std::isfinite(v) ? v : 0.0f;
    if (++m_thisPoint > std::max(m_numPoints, 1)) {
        m_thisPoint = 1;
        m_thisSet = m_thisSet >= m_numSets ? 1 : m_thisSet + 1;
    }
    update();
}

// Reads by ThisPoint, while writing goes by m_nextLabel. After writing "Jan" and "Feb" with
// ThisPoint at 1, this returns "Jan".
QString CGraph::labelText() const {
    const auto i = static_cast<std::size_t>(m_thisPoint - 1);
    return i < m_labelTexts.size() ? m_labelTexts[i] : QString();
}

// Each call fills the next label whatever ThisPoint is. Texts past kMaxPoints are ignored.
void CGraph::setLabelText(const QString& text) {
    if (m_nextLabel >= kMaxPoints)
        return;
    if (static_cast<int>(m_labelTexts.size()) <= m_nextLabel)
        m_labelTexts.resize(static_cast<std::size_t>(m_nextLabel) + 1);
    m_labelTexts[static_cast<std::size_t>(m_nextLabel++)] = text;
    update();
}

QString CGraph::legendText() const {
    const auto i = static_cast<std::size_t>((m_numSets > 1 ? m_thisSet : m_thisPoint) - 1);
    return i < m_legendTexts.size() ? m_legendTexts[i] : QString();
}

// The limit is the point count's and not the series count's, since the legends of a single series
// name its points.
void CGraph::setLegendText(const QString& text) {
    if (m_nextLegend >= kMaxPoints)
        return;
    if (static_cast<int>(m_legendTexts.size()) <= m_nextLegend)
        m_legendTexts.resize(static_cast<std::size_t>(m_nextLegend) + 1);
    m_legendTexts[static_cast<std::size_t>(m_nextLegend++)] = text;
    update();
}

// Counts from 1. A ThisSet above 1 selects a series even while NumSets is 1, so later series can
// be coloured before they exist.
int CGraph::colourIndex() const {
    return (m_numSets > 1 || m_thisSet > 1) ? m_thisSet : m_thisPoint;
}

// Returns -1 where no colour was set. The size test on one list covers the other as well.
int CGraph::colorData() const {
    const auto i = static_cast<std::size_t>(colourIndex() - 1);
    return i < m_colourValues.size() && m_colours[i].isValid() ? m_colourValues[i] : -1;
}

void CGraph::setColorData(int v) {
    const auto i = static_cast<std::size_t>(colourIndex() - 1);
    // Skipped entries get an invalid colour and -1. Setting index 3 first leaves 1 and 2 on the
    // default palette.
    if (m_colours.size() <= i) {
        m_colours.resize(i + 1);
        m_colourValues.resize(i + 1, -1);
    }
    m_colours[i] = colorFromData(v);
    m_colourValues[i] = v;
    update();
}

QColor CGraph::colorFromData(int value) {
    static const QColor kSixteen[16] = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
    };
    // Negative values and those from 16 up go to ColorFromValue; 12, for example, is taken from
    // the table as pure red.
    if (value >= 0 && value < 16)
        return kSixteen[value];
    return ColorFromValue(value);
}

// A colour set explicitly wins; otherwise the twelve palette colours repeat, so index 13 is blue
// again like index 1. An index below 1 counts as 1.
QColor CGraph::seriesColor(int index) const {
    const auto i = static_cast<std::size_t>(std::max(index, 1) - 1);
    if (i < m_colours.size() && m_colours[i].isValid())
        return m_colours[i];
    return kPalette[i % kPaletteSize];
}

// The value is not checked. When painting, anything but a pie gets axes, and anything there but
// bars or areas is drawn as lines.
void CGraph::setGraphType(int type) {
    m_type = type;
    update();
}
void CGraph::setGraphStyle(int style) {
    m_style = style;
    update();
}
void CGraph::setGraphTitle(const QString& title) {
    m_title = title;
    update();
}
void CGraph::setLabels(int labels) {
    m_labels = labels;
    update();
}
void CGraph::setGridStyle(int grid) {
    m_grid = grid;
    update();
}
void CGraph::setYAxisStyle(int style) {
    m_yAxisStyle = style;
    update();
}
void CGraph::setYAxisMin(float v) {
    m_yMin = v;
    update();
}
void CGraph::setYAxisMax(float v) {
    m_yMax = v;
    update();
}

// When FontUse names no single text, as with kAllFonts, the title's percentage stands for all.
int CGraph::fontSize() const {
    return m_fontPercent[m_fontUse >= 0 && m_fontUse < 4 ? m_fontUse : 0];
}

void CGraph::setFontSize(int percent) {
    percent = std::clamp(percent, 10, 1000);
    if (m_fontUse >= 0 && m_fontUse < 4)
        m_fontPercent[m_fontUse] = percent;
    else
        std::fill(std::begin(m_fontPercent), std::end(m_fontPercent), percent);
    update();
}

// The mode is stored and acted on at once. Values other than 2, 3 and 5 have no further effect.
void CGraph::setDrawMode(int mode) {
    m_drawMode = mode;
    if (mode == 2 || mode == 3) {
        update();
    } else if (mode == 5) {
        // The printer is owned here and outlives the painter inside print, which must finish
        // before its device goes away.
        if (auto printer = Chooser()(this))
            print(*printer);
    }
}

QFont CGraph::fontFor(int target, const QFont& base, double scale) const {
    QFont f = base;
    // A font sized in pixels reports a negative point size, hence the fallback of 9. A 10 point
    // title at scale 0.7 and 100 percent becomes 10 * 0.7 * 1.2 = 8.4 points.
    double size = f.pointSizeF() > 0 ? f.pointSizeF() : 9.0;
    size *= scale * m_fontPercent[target] / 100.0;
    if (target == kTitleFont) {
        size *= 1.2;
        f.setBold(true);
    }
    f.setPointSizeF(std::max(size, 4.0));
    return f;
}

// Space is handed out first and drawn in afterwards: title, then legend, then chart, each taking
// from what the one before left. The painter's state is restored at the end for the caller.
void CGraph::paintGraph(QPainter& p, const QRectF& rect, bool colour) const {
    p.save();
    p.setClipRect(rect, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(rect, Qt::white);
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect.adjusted(0, 0, -1, -1));

    // Fonts follow the widget's, shrunk a little when the chart is small.
    const QFont base = font();
    // A shorter side of 160 gives 0.8. From 200 up fonts keep their size, and below 140 they
    // shrink no further.
    const double scale = std::clamp(std::min(rect.width(), rect.height()) / 200.0, 0.7, 1.0);
    Layout l;
    l.whole = rect;
    l.titleFont = fontFor(kTitleFont, base, scale);
    l.labelFont = fontFor(kLabelFont, base, scale);
    l.legendFont = fontFor(kLegendFont, base, scale);
    const double pad = std::max(4.0, rect.height() / 60.0);
    QRectF area = rect.adjusted(pad, pad, -pad, -pad);
    if (!m_title.isEmpty()) {
        p.setFont(l.titleFont);
        // Text is measured for the device being painted. Screen metrics would give boxes far too
        // small at a printer's resolution.
        const QFontMetricsF fm(l.titleFont, p.device());
        // At most about two lines: a longer title (a long user name, say) is cut in the middle, so
        // its end still shows, and a word wider than a line breaks anywhere.
        l.titleText = m_title;
        // Wrapped lines seldom fill up completely, so a cut title aims below two full lines: in an
        // area 300 wide, anything over 600 is cut to 540.
        if (fm.horizontalAdvance(m_title) > 2 * area.width())
            l.titleText = fm.elidedText(m_title, Qt::ElideMiddle, 1.8 * area.width());
        const QStringList words = l.titleText.split(QLatin1Char(' '));
        if (std::any_of(words.begin(), words.end(),
                        [&](const QString& w) { return fm.horizontalAdvance(w) > area.width(); }))
            l.titleFlags = Qt::AlignHCenter | Qt::TextWrapAnywhere;
        // Measured with the same flags as the drawing below, so the reserved height fits the
        // wrapped text.
        const QRectF bound = fm.boundingRect(area, l.titleFlags, l.titleText);
        l.title = QRectF(area.left(), area.top(), area.width(), bound.height());
        area.setTop(l.title.bottom() + pad);
    }
    l.legendPerPoint = m_numSets == 1;
    const int legendCount = l.legendPerPoint ? m_numPoints : m_numSets;
    // Legend texts beyond the number of points or series are left out.
    for (int i = 0; i < legendCount && i < static_cast<int>(m_legendTexts.size()); ++i)
        l.legendEntries.push_back(m_legendTexts[static_cast<std::size_t>(i)]);
    if (!l.legendEntries.empty()) {
        const QFontMetricsF fm(l.legendFont, p.device());
        double textWidth = 0.0;
        for (const QString& s : l.legendEntries)
            textWidth = std::max(textWidth, fm.horizontalAdvance(s));
        const double swatch = fm.height() * 0.8;
        // The cap keeps about half the width for the chart; entries that no longer fit are elided
        // when drawn.
        const double width = std::min(textWidth + swatch + 3 * pad, area.width() / 2);
        l.legend = QRectF(area.right() - width, area.top(), width, area.height());
        area.setRight(l.legend.left() - pad);
    }
    l.chart = area;

    if (!m_title.isEmpty()) {
        p.setFont(l.titleFont);
        p.setPen(Qt::black);
        p.drawText(l.title, l.titleFlags, l.titleText);
    }
    if (!l.legendEntries.empty()) {
        p.setFont(l.legendFont);
        const QFontMetricsF fm(l.legendFont, p.device());
        const double swatch = fm.height() * 0.8;
        const double total = fm.height() * static_cast<double>(l.legendEntries.size());
        // The rows are centred vertically. If they are taller than the area they start at its top,
        // and the clip cuts off the overflow.
        double y = l.legend.top() + std::max(0.0, (l.legend.height() - total) / 2);
        for (std::size_t i = 0; i < l.legendEntries.size(); ++i) {
            const int index = static_cast<int>(i) + 1;
            const QColor c =
                colour ? seriesColor(index)
                       : QColor(kGreys[i % kGreyCount], kGreys[i % kGreyCount], kGreys[i % kGreyCount]);
            const QRectF box(l.legend.left() + pad, y + (fm.height() - swatch) / 2, swatch, swatch);
            p.setPen(QPen(Qt::black, 0));
            p.setBrush(c);
            p.drawRect(box);
            p.setPen(Qt::black);
            p.drawText(
                QRectF(box.right() + pad, y, l.legend.right() - box.right() - pad, fm.height()),
                Qt::AlignLeft | Qt::AlignVCenter,
                fm.elidedText(l.legendEntries[i], Qt::ElideRight, l.legend.right() - box.right() - pad));
            y += fm.height();
        }
    }
    // Title and legend can use up nearly all the room; the chart is then left out.
    if (l.chart.width() > 4 && l.chart.height() > 4) {
        if (m_type == kPie)
            paintPie(p, l, colour);
        else
            paintAxes(p, l, colour);
    }
    p.restore();
}

// Draws the first series only, with negative values counted as 0. Values 30, -5 and 90 give shares
// of 25, 0 and 75 percent.
void CGraph::paintPie(QPainter& p, const Layout& l, bool colour) const {
    const int points = m_numPoints;
    double total = 0.0;
    for (int i = 1; i <= points; ++i)
        total += std::max(0.0f, value(1, i));
    const double d = std::min(l.chart.width(), l.chart.height());
    const QRectF circle(l.chart.center().x() - d / 2, l.chart.center().y() - d / 2, d, d);
    p.setPen(QPen(Qt::black, 0));
    // With nothing positive to share out, an empty circle is drawn and the division by the total
    // is avoided.
    if (total <= 0.0) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(circle);
        return;
    }
    // Slices clockwise from twelve o'clock, in point order.
    double start = 90.0;
    // Middle angle and share of each point, kept so that labels can go on top of all slices.
    // Points with no share are stored too, so that positions match point numbers.
    std::vector<std::pair<double, double>> spans;
    for (int i = 1; i <= points; ++i) {
        const double share = std::max(0.0f, value(1, i)) / total;
        // Qt's angles grow anticlockwise from three o'clock, so a clockwise slice has a negative
        // sweep: a quarter runs from 90 to 0. drawPie takes sixteenths of a degree, here -1440.
        const double sweep = -share * 360.0;
        const QColor c = colour ? seriesColor(i)
                                : QColor(kGreys[(i - 1) % kGreyCount], kGreys[(i - 1) % kGreyCount],
                                         kGreys[(i - 1) % kGreyCount]);
        p.setBrush(c);
        // A full slice is drawn as an ellipse, as a pie of 360 degrees would show a line from the
        // centre to the edge.
        if (share >= 1.0)
            p.drawEllipse(circle);
        else if (share > 0.0)
            p.drawPie(circle, static_cast<int>(std::lround(start * 16)),
                      static_cast<int>(std::lround(sweep * 16)));
        spans.emplace_back(start + sweep / 2, share);
        start += sweep;
    }
    if ((m_labels & kPointLabels) == 0 && (m_style & kPieShowPercent) == 0)
        return;
    p.setFont(l.labelFont);
    const QFontMetricsF fm(l.labelFont, p.device());
    for (int i = 1; i <= points; ++i) {
        const auto [angle, share] = spans[static_cast<std::size_t>(i - 1)];
        if (share <= 0.0)
            continue;
        // The percentage is the default text; a non-empty label replaces it unless percentages
        // were asked for. Each is rounded by itself, so three equal slices read 33% each.
        QString text = QString::number(std::lround(share * 100.0)) + QLatin1Char('%');
        const auto li = static_cast<std::size_t>(i - 1);
        if (li < m_labelTexts.size() && !m_labelTexts[li].isEmpty() && (m_style & kPieShowPercent) == 0)
            text = m_labelTexts[li];
        const double rad = angle * M_PI / 180.0;
        const double r = d * 0.32;
        // The vertical offset is subtracted because y grows downwards. With a diameter of 100 and
        // an angle of 45 degrees, the label lies about 22.6 right of and above the centre.
        const QPointF c(circle.center().x() + r * std::cos(rad), circle.center().y() - r * std::sin(rad));
        const double w = fm.horizontalAdvance(text) + 4;
        const QRectF box(c.x() - w / 2, c.y() - fm.height() / 2, w, fm.height());
        p.setPen(Qt::NoPen);
        // Mostly opaque white keeps the black text readable on dark slices.
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRect(box);
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, text);
    }
}

// The order matters: the values fix the axis, the axis fixes the width of its labels, and only
// then is the plot rectangle known that yOf and xOf map into. Grid lines come before the series
// and the axis lines after them.
void CGraph::paintAxes(QPainter& p, const Layout& l, bool colour) const {
    const int sets = m_numSets;
    const int points = m_numPoints;
    const bool percentage = (m_type == kBar || m_type == kArea) && m_style == kPercentage;
    // Area charts are piled whatever their style.
    const bool stacked =
        m_type == kArea || ((m_type == kBar) && (m_style == kStacked || m_style == kPercentage));

    // What each point draws: stacked values are piled, percentages scaled to 100 per point.
    auto pointSum = [&](int point) {
        double s = 0.0;
        for (int set = 1; set <= sets; ++set)
            s += std::max(0.0f, value(set, point));
        return s;
    };
    auto shown = [&](int set, int point) -> double {
        const double v = value(set, point);
        if (!percentage)
            return v;
        // Values 30 and 90 at one point become 25 and 75. A point without any positive value shows
        // 0.
        const double sum = pointSum(point);
        return sum > 0.0 ? std::max(0.0, v) * 100.0 / sum : 0.0;
    };

    std::vector<double> tops;
    for (int point = 1; point <= points; ++point) {
        double pile = 0.0;
        for (int set = 1; set <= sets; ++set) {
            const double v = shown(set, point);
            // The axis must reach the top of each pile and not just the single values: 3, 4 and 5
            // piled give 3, 7 and 12.
            tops.push_back(stacked ? (pile += std::max(0.0, v)) : v);
        }
    }
    // The code below needs a step above 0 to end its loops and hi above lo for the division in
    // yOf.
    const graph_scale::CValueAxis axis =
        graph_scale::FitValueAxis(tops, m_yAxisStyle, m_yMin, m_yMax, percentage);
    const double lo = axis.lo;
    const double hi = axis.hi;
    const double stepValue = axis.step;

    // A large label font shrinks until the point labels fit under their points.
    QFont labelFont = l.labelFont;
    if ((m_labels & kPointLabels) && points > 0) {
        const QFontMetricsF wanted(labelFont, p.device());
        double widest = 0.0;
        for (int point = 1; point <= points && point <= static_cast<int>(m_labelTexts.size()); ++point)
            widest =
                std::max(widest, wanted.horizontalAdvance(m_labelTexts[static_cast<std::size_t>(point - 1)]));
        const double room = l.chart.width() * 0.65 / points;
        // With 400 units and 10 points the room is 26, so labels 52 wide halve a 12 point font to
        // 6. Shrinking stops at 6 points, and a font already smaller is not enlarged; labels still
        // too wide are thinned out below.
        if (widest > room && widest > 0.0)
            labelFont.setPointSizeF(
                std::max(labelFont.pointSizeF() * room / widest, std::min(labelFont.pointSizeF(), 6.0)));
    }
    p.setFont(labelFont);
    const QFontMetricsF fm(labelFont, p.device());
    QRectF plot = l.chart;
    if (m_labels & kValueLabels) {
        double widest = 0.0;
        // Half a step of tolerance keeps the top value despite rounding: 0.1 added three times
        // comes out slightly above 0.3. The loop that draws the labels has to use the same bound.
        for (double v = lo; v <= hi + stepValue / 2; v += stepValue)
            widest = std::max(widest, fm.horizontalAdvance(NumberText(v)));
        plot.setLeft(plot.left() + widest + 6);
    }
    // The point labels sit below the lowest value label, so the two never touch in the corner.
    const double labelDrop = (m_labels & kValueLabels) ? fm.height() / 2 + 2 : 2;
    if (m_labels & kPointLabels)
        plot.setBottom(plot.bottom() - fm.height() - labelDrop);
    // The top value label is centred on its line, so half of it rises above the plot.
    plot.setTop(plot.top() + fm.height() / 2);
    if (plot.width() < 4 || plot.height() < 4)
        return;
    // Maps lo to the bottom edge and hi to the top. Values outside that range land outside the
    // plot, and the clip set below cuts them off.
    auto yOf = [&](double v) { return plot.bottom() - (v - lo) / (hi - lo) * plot.height(); };
    const double slot = points > 0 ? plot.width() / points : plot.width();
    // Points sit in the middle of their slots: four points over 400 units lie at 50, 150, 250 and
    // 350.
    auto xOf = [&](int point) { return plot.left() + slot * (point - 0.5); };

    // Grid and value labels.
    const QPen gridPen(QColor(160, 160, 160), 0, Qt::DotLine);
    for (double v = lo; v <= hi + stepValue / 2; v += stepValue) {
        const double y = yOf(v);
        if (m_grid == 1 || m_grid == 3) {
            p.setPen(gridPen);
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
        if (m_labels & kValueLabels) {
            p.setPen(Qt::black);
            p.drawText(
                QRectF(l.chart.left(), y - fm.height() / 2, plot.left() - l.chart.left() - 4, fm.height()),
                Qt::AlignRight | Qt::AlignVCenter, NumberText(v));
        }
    }
    if (m_grid == 2 || m_grid == 3) {
        p.setPen(gridPen);
        for (int point = 1; point <= points; ++point)
            p.drawLine(QPointF(xOf(point), plot.top()), QPointF(xOf(point), plot.bottom()));
    }
    if ((m_labels & kPointLabels) && points > 0) {
        p.setPen(Qt::black);
        // Thin the labels out so they never overlap.
        double widest = 0.0;
        for (int point = 1; point <= points; ++point) {
            const auto i = static_cast<std::size_t>(point - 1);
            // The number is used only where no label was written; a label written as empty text
            // stays blank here, unlike in summary.
            widest = std::max(widest, fm.horizontalAdvance(i < m_labelTexts.size() ? m_labelTexts[i]
                                                                                   : QString::number(point)));
        }
        // The gap scales with the font, so the labels stay apart on a printer's fine pixels too.
        const int every =
            graph_scale::PointLabelStep(points, slot, widest, fm.horizontalAdvance(QStringLiteral("00")));
        // A step of 3 over 10 points labels 1, 4, 7 and 10, each in a box three slots wide.
        for (int point = 1; point <= points; point += every) {
            const auto i = static_cast<std::size_t>(point - 1);
            const QString text = i < m_labelTexts.size() ? m_labelTexts[i] : QString::number(point);
            p.drawText(
                QRectF(xOf(point) - slot * every / 2, plot.bottom() + labelDrop, slot * every, fm.height()),
                Qt::AlignHCenter | Qt::AlignTop, text);
        }
    }

    auto colourOf = [&](int index) {
        if (colour)
            return seriesColor(index);
        const int g = kGreys[(index - 1) % kGreyCount];
        return QColor(g, g, g);
    };
    // Bars start here. It is the zero line where the axis includes 0, or else the nearer end: the
    // bottom for 20 to 100, the top for -100 to -20.
    const double zeroY = yOf(std::clamp(0.0, lo, hi));
    // Bars and areas rise from 0; where the axis starts above 0 they are cut at the axis. Lines
    // keep room for their point marks.
    const double mark = std::max(2.0, std::min(slot / 4, 4.0));
    const double lineWidth = std::max(1.0, plot.height() / 150.0);
    const double reach = m_type == kBar || m_type == kArea ? 0.0 : mark + lineWidth;
    p.save();
    p.setClipRect(plot.adjusted(-reach, -reach, reach, reach), Qt::IntersectClip);
    p.setPen(QPen(Qt::black, 0));
    if (m_type == kBar) {
        for (int point = 1; point <= points; ++point) {
            // Bars use the middle 70 percent of a slot. With a slot of 100 and two series side by
            // side, they run from 15 to 50 and from 50 to 85.
            const double x0 = plot.left() + slot * (point - 1) + slot * 0.15;
            const double width = slot * 0.7;
            double pile = 0.0;
            for (int set = 1; set <= sets; ++set) {
                const double v = shown(set, point);
                // A single series colours each bar by its point, to match a legend that names
                // points.
                p.setBrush(colourOf(sets == 1 ? point : set));
                if (stacked) {
                    // The lower edge is taken before the pile grows, so each bar starts where the
                    // last one ended.
                    const double bottom = yOf(pile);
                    pile += std::max(0.0, v);
                    p.drawRect(QRectF(QPointF(x0, yOf(pile)), QPointF(x0 + width, bottom)));
                } else {
                    const double w = width / sets;
                    // A negative value lies below the zero line and gives a rectangle of negative
                    // height, which normalized turns the right way up.
                    p.drawRect(QRectF(QPointF(x0 + w * (set - 1), yOf(v)), QPointF(x0 + w * set, zeroY))
                                   .normalized());
                }
            }
        }
    } else if (m_type == kArea) {
        // A single point spreads across the whole plot so its area still shows.
        std::vector<double> xs;
        for (int point = 1; point <= points; ++point)
            xs.push_back(xOf(point));
        if (points == 1)
            xs = {plot.left(), plot.right()};
        // The lower edge of the current band; it starts at 0 and becomes the upper edge of each
        // series in turn.
        std::vector<double> below(xs.size(), 0.0);
        for (int set = 1; set <= sets && points > 0; ++set) {
            std::vector<double> above = below;
            QPolygonF poly;
            for (std::size_t i = 0; i < xs.size(); ++i) {
                above[i] += std::max(0.0, shown(set, points == 1 ? 1 : static_cast<int>(i) + 1));
                poly << QPointF(xs[i], yOf(above[i]));
            }
            // The outline returns along the lower edge from right to left, closing the band
            // without crossing itself. The index is unsigned, so it is tested before it is
            // decreased.
            for (std::size_t i = xs.size(); i-- > 0;)
                poly << QPointF(xs[i], yOf(below[i]));
            p.setBrush(colourOf(set));
            p.drawPolygon(poly);
            below = std::move(above);
        }
    } else {
        for (int set = 1; set <= sets; ++set) {
            QPolygonF line;
            for (int point = 1; point <= points; ++point)
                line << QPointF(xOf(point), yOf(shown(set, point)));
            const QColor c = colourOf(set);
            p.setPen(QPen(c, lineWidth));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(line);
            p.setBrush(c);
            // The marks also make a lone point visible, for which a polyline draws nothing.
            for (const QPointF& pt : line)
                p.drawEllipse(pt, mark, mark);
        }
    }
    // Drops the clip and pens of the series, so the axis lines below are drawn on top and whole.
    p.restore();
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
    p.drawLine(QPointF(plot.left(), zeroY), QPointF(plot.right(), zeroY));
}

void CGraph::print(QPagedPaintDevice& printer) const {
    QPainter p(&printer);
    // The painter is inactive if the device could not be started; nothing is printed then.
    if (!p.isActive())
        return;
    // A printer's resolution is its logical one.
    const QRect paintRect = printer.pageLayout().paintRectPixels(printer.logicalDpiX());
    // The painter's origin is already the corner of the printable area, so the rectangle moves to
    // 0,0; otherwise the margins would count twice.
    const QRectF page = paintRect.translated(-paintRect.topLeft());
    // Keep the on-screen proportions, as wide as the page allows.
    const double aspect = width() > 0 && height() > 0 ? static_cast<double>(height()) / width() : 0.75;
    double w = page.width();
    double h = w * aspect;
    // A 400 by 300 widget on a page of 2000 by 1000 would need a height of 1500, so the height
    // becomes 1000 and the width 1333.
    if (h > page.height()) {
        h = page.height();
        w = h / aspect;
    }
    // Fonts are in points and scale with the printer's resolution by themselves.
    paintGraph(p, QRectF(page.left() + (page.width() - w) / 2, page.top(), w, h), m_printStyle != 0);
}

// The screen always shows colour; PrintStyle affects print only.
void CGraph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintGraph(p, rect(), true);
}

// Releasing the button outside the control does not count as a click. The base class is called
// after the signal, so a slot must not delete the graph directly.
void CGraph::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace zel
