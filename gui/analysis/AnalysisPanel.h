#pragma once
// The analysis panel across the bottom of a diet window: for the five nutrients the selected
// entry, the current meal and the day, the energy shares of protein, carbohydrate and fat as grey
// bars, and the day's percent of goal as coloured bars. Every number comes from the core; the
// panel only lays out pixels and paints.
//
// The geometry follows the widget's current size and font, recomputed on every resize, so the
// panel fits any window and any screen density. The host gives the panel the full client width
// and panelHeight() at the bottom of the client area (the panel leaves its own bottom margin).
#include "core/common/NutrientVector.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QFontMetrics;
class QPainter;

namespace zel {

class CAnalysisGoals;

// Pixel geometry of the panel for a font and a client area; all divisions are integer.
struct CAnalysisPanelGeometry {
    int H = 0; // line height: character height plus external leading
    int h = 0; // H / 2
    int columnWidth = 0;
    QRect panel; // the light grey panel
    std::array<int, 6> columnLeft{};

    static CAnalysisPanelGeometry Compute(const QFontMetrics& metrics, const QRect& client);
    // Row 0..4 of column 0..5, the full column width.
    QRect rowRect(int column, int row) const;
    // The inset cell the column's content is drawn in (labels, values, percent bars, units).
    QRect cellRect(int column, int row) const;
    // The engraved body frame and the raised header of a column.
    QRect bodyRect(int column) const;
    QRect headerRect(int column) const;
};

class CAnalysisPanel : public QWidget {
    Q_OBJECT

public:
    explicit CAnalysisPanel(QWidget* parent = nullptr);

    // The program-wide goals the percent column reads (percent of goal, colour class, "RDA" or
    // "Personal"); without goals the column shows only its label.
    void setGoals(const CAnalysisGoals* goals);
    // The level at which a column's fat bar turns white.
    void setFatWarningPercent(int percent);

    // Column Food: the selected entry and its row-0 text (for example "1.5 units").
    void setFoodColumn(const CNutrientVector& values, const std::string& servingText);
    void clearFoodColumn();
    // After a generated menu, column Food shows the day's pyramid figure of the servings of each
    // pyramid group, until it next shows an entry or is cleared.
    void showPyramidFigure(const CServingVector& servings);
    bool showsPyramidFigure() const { return m_pyramid.has_value(); }
    void setMealTotal(const CNutrientVector& total);
    void setDayTotal(const CNutrientVector& total);
    // Repaints the percent column, after the goals or the RDA/Personal choice changed. Painting
    // never asks the user anything, so the host runs RefreshRequirements (core/analysis) first
    // when RequirementsChanged is set.
    void redrawGoalColumn();

    // The height the panel needs for a font: the panel itself plus its bottom margin.
    static int panelHeight(const QFontMetrics& metrics);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    CAnalysisPanelGeometry geometryFor(const QRect& client) const;

    // The panel as a table for screen readers: one row per nutrient, the columns Nutrient, Food,
    // Meal, Day and % Goal. The texts say what the cells show, with the unit after the nutrient's
    // name and the energy share after the grams of protein, carbohydrate and fat.
    static constexpr int kTableColumns = 5;
    static QString columnTitle(int column);
    QString cellText(int row, int column) const;
    // The whole panel for a client area, onto any painter (screen, image, printer), in the
    // widget's font.
    void paintPanel(QPainter& painter, const QRect& client) const;

    // The colours the panel paints with.
    static const QColor kBackground;  // light grey 192
    static const QColor kShadow;      // dark grey 128
    static const QColor kHeaderText;  // RGB(216, 35, 112)
    static const QColor kShareBar;    // the mid grey of the energy-share bars
    static const QColor kHeaderPlate; // white, behind the header-coloured texts

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintValueColumn(QPainter& painter, const CAnalysisPanelGeometry& g, int column,
                          const CNutrientVector& v, const std::string* servingText) const;
    void paintGoalColumn(QPainter& painter, const CAnalysisPanelGeometry& g) const;
    void paintPyramidFigure(QPainter& painter, const CAnalysisPanelGeometry& g) const;
    void paintFrames(QPainter& painter, const CAnalysisPanelGeometry& g) const;
    void paintLabels(QPainter& painter, const CAnalysisPanelGeometry& g) const;
    void updateColumn(int column);

    const CAnalysisGoals* m_goals = nullptr;
    int m_fatWarningPercent = 30;
    std::optional<CNutrientVector> m_food;
    std::optional<CServingVector> m_pyramid;
    std::string m_foodServingText;
    CNutrientVector m_meal;
    CNutrientVector m_day;
};

} // namespace zel
