#include "gui/analysis/AnalysisPanel.h"

#include "core/analysis/Analysis.h"
#include "core/common/StringTable.h"
#include "core/pyramid/PyramidAnalysis.h"
#include "gui/analysis/AnalysisPanelAccessibility.h"
#include "gui/controls/ColorValue.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace zel {

const QColor CAnalysisPanel::kBackground(192, 192, 192);
const QColor CAnalysisPanel::kShadow(128, 128, 128);
const QColor CAnalysisPanel::kHeaderText(216, 35, 112);
const QColor CAnalysisPanel::kShareBar(128, 128, 128);
const QColor CAnalysisPanel::kHeaderPlate(255, 255, 255);

namespace {

constexpr int kColumns = 6;
constexpr int kRows = NUTRIENT_COUNT;
constexpr unsigned kHeaderStrings = 770; // "Nutrient" .. "Unit"

const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

QColor RowTextColour(int row) {
    return (row == 1 || row == 3) ? kBlue : kBlack;
}

QString Text(unsigned id) {
    return QString::fromStdString(LoadString(id));
}

QString NumberOrNa(std::int32_t v) {
    return v < 0 ? QStringLiteral("NA ") : QString::number(v);
}

QColor ColourOf(GoalClass c) {
    return ColorFromValue(static_cast<std::int32_t>(GoalClassRgb(c)));
}

// A rectangle outline on the pixels of `r` itself (GDI's Rectangle with a one-pixel pen).
void Outline(QPainter& p, const QRect& r, const QColor& c) {
    // The edge fills are one pixel thick whatever the other dimension is, so an empty rectangle
    // would otherwise still leave lines.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

// Header-coloured text reads at 2.6:1 on the panel's grey; it sits on a white plate of its own
// (4.8:1), a pixel wider than the text, inside `within`.
void HeaderText(QPainter& p, const QRect& rect, int flags, const QString& text, const QRect& within) {
    const QString trimmed = text.trimmed();
    QRect bound = p.boundingRect(rect, flags, text);
    const int lead = p.fontMetrics().horizontalAdvance(text.left(text.indexOf(trimmed)));
    bound.setLeft(bound.left() + lead);
    p.fillRect(bound.adjusted(-1, 0, 1, 0).intersected(within), CAnalysisPanel::kHeaderPlate);
    p.setPen(CAnalysisPanel::kHeaderText);
    p.drawText(rect, flags, text);
}

} // namespace

CAnalysisPanelGeometry CAnalysisPanelGeometry::Compute(const QFontMetrics& metrics, const QRect& client) {
    CAnalysisPanelGeometry g;
    g.H = std::max(2, metrics.height() + std::max(0, metrics.leading()));
    g.h = g.H / 2;
    g.columnWidth = std::max(0, (client.width() - 7 * g.h) / 6);
    const int bottom = client.top() + client.height() - g.h;
    g.panel = QRect(client.left(), bottom - 7 * g.H, client.width(), 7 * g.H);
    for (int c = 0; c < kColumns; ++c)
        g.columnLeft[static_cast<std::size_t>(c)] = client.left() + g.h + c * (g.columnWidth + g.h);
    return g;
}

QRect CAnalysisPanelGeometry::rowRect(int column, int row) const {
    return QRect(columnLeft[static_cast<std::size_t>(column)], panel.top() + H + h + row * H, columnWidth, H);
}

QRect CAnalysisPanelGeometry::cellRect(int column, int row) const {
    const QRect r = rowRect(column, row);
    switch (column) {
    case 0:
        return QRect(r.left() + h, r.top(), std::max(0, r.width() - h - h / 4), r.height());
    case 4:
        return QRect(r.left() + h, r.top() + 1, std::max(0, r.width() - 2 * h), r.height() - 2);
    default:
        return QRect(r.left() + h, r.top(), std::max(0, r.width() - 2 * h), r.height());
    }
}

QRect CAnalysisPanelGeometry::bodyRect(int column) const {
    const int top = panel.top() + H + h / 2;
    return QRect(columnLeft[static_cast<std::size_t>(column)], top, columnWidth, panel.bottom() + 1 - top);
}

QRect CAnalysisPanelGeometry::headerRect(int column) const {
    return QRect(columnLeft[static_cast<std::size_t>(column)], panel.top() + h / 2, columnWidth, H);
}

CAnalysisPanel::CAnalysisPanel(QWidget* parent) : QWidget(parent) {
    InstallAnalysisPanelAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CAnalysisPanel::setGoals(const CAnalysisGoals* goals) {
    m_goals = goals;
    updateColumn(4);
}

void CAnalysisPanel::setFatWarningPercent(int percent) {
    m_fatWarningPercent = std::clamp(percent, 0, 0xFFFF);
    update();
}

void CAnalysisPanel::setFoodColumn(const CNutrientVector& values, const std::string& servingText) {
    m_pyramid.reset();
    m_food = values;
    m_foodServingText = servingText;
    updateColumn(1);
}

void CAnalysisPanel::clearFoodColumn() {
    m_pyramid.reset();
    m_food.reset();
    m_foodServingText.clear();
    updateColumn(1);
}

void CAnalysisPanel::showPyramidFigure(const CServingVector& servings) {
    m_food.reset();
    m_foodServingText.clear();
    m_pyramid = servings;
    updateColumn(1);
}

void CAnalysisPanel::setMealTotal(const CNutrientVector& total) {
    m_meal = total;
    updateColumn(2);
}

void CAnalysisPanel::setDayTotal(const CNutrientVector& total) {
    m_day = total;
    updateColumn(3);
    updateColumn(4);
}

void CAnalysisPanel::redrawGoalColumn() {
    updateColumn(4);
}

void CAnalysisPanel::updateColumn(int column) {
    const CAnalysisPanelGeometry g = geometryFor(rect());
    update(g.bodyRect(column).adjusted(0, 0, 1, 1));
    NotifyAccessibleColumn(this, column);
}

QString CAnalysisPanel::columnTitle(int column) {
    return Text(kHeaderStrings + static_cast<unsigned>(column));
}

QString CAnalysisPanel::cellText(int row, int column) const {
    if (row < 0 || row >= kRows)
        return {};
    const auto i = static_cast<unsigned>(row);
    const auto values = [&](const CNutrientVector& v) {
        QString text = NumberOrNa(v[row]).trimmed();
        if (row >= kProtein && row <= kFat) {
            const std::uint16_t share = row == kProtein        ? ProteinCaloriePercent(v)
                                        : row == kCarbohydrate ? CarbohydrateCaloriePercent(v)
                                                               : FatCaloriePercent(v);
            text += QStringLiteral(", %1% of energy").arg(share);
        }
        return text;
    };
    switch (column) {
    case 0:
        return Text(IDS_NUTRIENT_NAME + i) + QStringLiteral(", ") + Text(IDS_NUTRIENT_UNIT_WORD + i);
    case 1:
        if (!m_food)
            return m_pyramid && row == 0 ? QStringLiteral("food pyramid figure") : QString();
        return row == 0 ? QString::fromStdString(m_foodServingText) : values(*m_food);
    case 2:
        return values(m_meal);
    case 3:
        return values(m_day);
    case 4: {
        if (row == 0)
            return m_goals && m_goals->UsePersonalPreference ? QStringLiteral("Personal")
                                                             : QStringLiteral("RDA");
        if (!m_goals)
            return {};
        const std::optional<std::int32_t> percent = PercentOfGoal(*m_goals, m_day[row], row);
        return percent ? QString::number(*percent) + QLatin1Char('%') : QString();
    }
    default:
        return {};
    }
}

int CAnalysisPanel::panelHeight(const QFontMetrics& metrics) {
    const CAnalysisPanelGeometry g = CAnalysisPanelGeometry::Compute(metrics, QRect(0, 0, 0, 0));
    return 7 * g.H + g.h;
}

QSize CAnalysisPanel::sizeHint() const {
    return QSize(fontMetrics().averageCharWidth() * 90, panelHeight(fontMetrics()));
}

QSize CAnalysisPanel::minimumSizeHint() const {
    return QSize(fontMetrics().averageCharWidth() * 40, panelHeight(fontMetrics()));
}

CAnalysisPanelGeometry CAnalysisPanel::geometryFor(const QRect& client) const {
    return CAnalysisPanelGeometry::Compute(fontMetrics(), client);
}

void CAnalysisPanel::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setClipRegion(event->region());
    // Outside the panel the view's own background shows.
    p.fillRect(rect(), palette().window());
    paintPanel(p, rect());
}

void CAnalysisPanel::paintPanel(QPainter& p, const QRect& client) const {
    const CAnalysisPanelGeometry g = geometryFor(client);
    p.save();
    p.setFont(font());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(g.panel, kBackground);
    Outline(p, g.panel, kShadow);
    paintFrames(p, g);
    if (m_food)
        paintValueColumn(p, g, 1, *m_food, &m_foodServingText);
    else if (m_pyramid)
        paintPyramidFigure(p, g);
    paintValueColumn(p, g, 2, m_meal, nullptr);
    paintValueColumn(p, g, 3, m_day, nullptr);
    paintLabels(p, g);
    paintGoalColumn(p, g);
    p.restore();
}

void CAnalysisPanel::paintFrames(QPainter& p, const CAnalysisPanelGeometry& g) const {
    for (int c = 0; c < kColumns; ++c) {
        // Engraved: dark outline, then the same outline one pixel right and down in white.
        const QRect body = g.bodyRect(c);
        Outline(p, body, kShadow);
        Outline(p, body.translated(1, 1), kWhite);
        // Raised header: white top and left, dark grey bottom and right.
        const QRect head = g.headerRect(c);
        p.fillRect(head, kBackground);
        p.fillRect(QRect(head.left(), head.top(), head.width(), 1), kWhite);
        p.fillRect(QRect(head.left(), head.top(), 1, head.height()), kWhite);
        p.fillRect(QRect(head.left(), head.bottom(), head.width(), 1), kShadow);
        p.fillRect(QRect(head.right(), head.top(), 1, head.height()), kShadow);
        HeaderText(p, head.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QStringLiteral("  ") + Text(kHeaderStrings + static_cast<unsigned>(c)),
                   head.adjusted(1, 1, -1, -1));
    }
}

void CAnalysisPanel::paintValueColumn(QPainter& p, const CAnalysisPanelGeometry& g, int column,
                                      const CNutrientVector& v, const std::string* servingText) const {
    for (int row = 0; row < kRows; ++row)
        p.fillRect(g.cellRect(column, row), kBackground);

    // Energy shares of protein, carbohydrate and fat: 100 % is 66 % of the cell.
    const std::uint16_t shares[3] = {ProteinCaloriePercent(v), CarbohydrateCaloriePercent(v),
                                     FatCaloriePercent(v)};
    const bool fatWarning = IsFatWarning(v, static_cast<std::uint16_t>(m_fatWarningPercent));
    for (int k = 0; k < 3; ++k) {
        const QRect cell = g.cellRect(column, kProtein + k);
        const int length = static_cast<int>(cell.width() * 0.66 * shares[k] / 100);
        const QColor colour = (k == 2 && fatWarning) ? kWhite : kShareBar;
        if (length > 0 && cell.height() > 4)
            p.fillRect(QRect(cell.left(), cell.top() + 2, length, cell.height() - 4), colour);
    }
    // Scale: ten light grey tenths over the three bar cells; any rest of the 66 % beyond the tenth
    // mark is filled light grey as well, so the marks and the bars end together.
    const QRect first = g.cellRect(column, kProtein);
    const QRect bars = first.united(g.cellRect(column, kFat));
    const int full = static_cast<int>(first.width() * 0.66);
    const int d = full / 10;
    for (int k = 1; k <= 10; ++k)
        p.fillRect(QRect(bars.left() + k * d - 1, bars.top(), 1, bars.height()), kBackground);
    for (int x = bars.left() + 10 * d; x < bars.left() + full; ++x)
        p.fillRect(QRect(x, bars.top(), 1, bars.height()), kBackground);

    const int firstRow = servingText ? 1 : 0;
    if (servingText) {
        p.setPen(kBlack);
        p.drawText(g.cellRect(column, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                   QString::fromStdString(*servingText));
    }
    for (int row = firstRow; row < kRows; ++row) {
        p.setPen(RowTextColour(row));
        p.drawText(g.cellRect(column, row), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                   NumberOrNa(v[row]));
    }
}

void CAnalysisPanel::paintLabels(QPainter& p, const CAnalysisPanelGeometry& g) const {
    const QFontMetrics fm = p.fontMetrics();
    for (int row = 0; row < kRows; ++row) {
        const QRect label = g.cellRect(0, row);
        const auto i = static_cast<unsigned>(row);
        // The longest of the full name, the short name and the three-letter label that fits.
        QString name = Text(IDS_NUTRIENT_LABEL + i);
        for (unsigned base : {IDS_NUTRIENT_NAME, IDS_NUTRIENT_SHORT}) {
            const QString candidate = Text(base + i);
            if (fm.horizontalAdvance(candidate) <= label.width()) {
                name = candidate;
                break;
            }
        }
        p.setPen(RowTextColour(row));
        p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
        p.drawText(g.cellRect(5, row), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   Text(IDS_NUTRIENT_UNIT_WORD + i));
    }
}

void CAnalysisPanel::paintGoalColumn(QPainter& p, const CAnalysisPanelGeometry& g) const {
    const QRect label = g.cellRect(4, 0);
    p.fillRect(label, kBackground);
    const bool personal = m_goals && m_goals->UsePersonalPreference;
    HeaderText(p, label, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
               personal ? QStringLiteral("Personal") : QStringLiteral("RDA"), label);
    for (int row = kEnergy; row <= kFat; ++row) {
        const QRect cell = g.cellRect(4, row);
        p.fillRect(cell, kBackground);
        if (!m_goals)
            continue;
        const std::optional<std::int32_t> percent = PercentOfGoal(*m_goals, m_day[row], row);
        if (!percent)
            continue;
        // The cell stands for 300 %; the bar stops at 200 %.
        const int length = std::max(0, cell.width() * std::min(*percent, 200) / 300);
        if (length > 0) {
            const QRect bar(cell.left(), cell.top(), length, cell.height());
            p.fillRect(bar, ColourOf(GoalColour(*m_goals, m_day[row], row)));
            Outline(p, bar, kShadow);
            p.fillRect(QRect(bar.left(), bar.bottom(), bar.width(), 1), kWhite);
            p.fillRect(QRect(bar.right(), bar.top(), 1, bar.height()), kWhite);
        }
        p.setPen(RowTextColour(row));
        p.drawText(cell, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                   QString::number(*percent) + QLatin1Char('%'));
    }
}

void CAnalysisPanel::paintPyramidFigure(QPainter& p, const CAnalysisPanelGeometry& g) const {
    const QRect first = g.cellRect(1, 1);
    const auto bars = PyramidFigureBars(*m_pyramid, first.left(), first.width());
    // Each of rows 1 to 4 spans from the left end of its leftmost bar to the right end of its
    // rightmost one; the contour follows those ends from row to row.
    constexpr std::size_t kFigureRows = 4;
    std::array<int, kFigureRows> left{}, right{};
    left.fill(first.left() + first.width() / 2);
    right.fill(first.left() + first.width() / 2);
    for (const CPyramidFigureBar& bar : bars) {
        const QRect cell = g.cellRect(1, bar.row);
        if (bar.right > bar.left)
            p.fillRect(QRect(bar.left, cell.top(), bar.right - bar.left, cell.height()),
                       ColorFromValue(static_cast<std::int32_t>(bar.colour)));
        const auto r = static_cast<std::size_t>(bar.row - 1);
        left[r] = std::min(left[r], bar.left);
        right[r] = std::max(right[r], bar.right);
    }
    const auto line = [&](int from, int to, int y, const QColor& colour) {
        if (to > from)
            p.fillRect(QRect(from, y, to - from + 1, 1), colour);
    };
    for (std::size_t r = 0; r < kFigureRows; ++r) {
        const QRect cell = g.cellRect(1, static_cast<int>(r) + 1);
        p.fillRect(QRect(left[r], cell.top(), 1, cell.height()), kShadow);
        p.fillRect(QRect(right[r], cell.top(), 1, cell.height()), kShadow);
        if (r == 0) {
            line(left[r], right[r], cell.top(), kShadow);
        } else {
            // A step out to a wider row is lit white; a step in under a wider row is its shadow.
            line(left[r], left[r - 1], cell.top(), kWhite);
            line(right[r - 1], right[r], cell.top(), kWhite);
            line(left[r - 1], left[r], cell.top(), kShadow);
            line(right[r], right[r - 1], cell.top(), kShadow);
        }
        if (r == kFigureRows - 1)
            line(left[r], right[r], cell.bottom(), kShadow);
    }
}

} // namespace zel
