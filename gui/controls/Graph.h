#pragma once
// The chart control of the dialogs: pie (GraphType 2), bar (3), line (6) and area (8) charts with
// a title, axis labels, legends and grids, set up through named properties the way the dialogs
// describe them and painted entirely by us, so the same drawing goes to the screen, an image or a
// printer.
//
// Data model: NumSets series of NumPoints points each. "ThisSet" and "ThisPoint" (both counted
// from 1) choose where the next "GraphData" goes; every "GraphData" then moves on to the next point
// (and past the last point to the first point of the next series). "LabelText" and "LegendText"
// fill successive labels (per point) and legends (per series, or per point when there is one
// series). "ColorData" colours the current series, or the current point of a single series: 0 to
// 15 pick from the classic sixteen-colour palette (0 black, 2 green, 12 light red, 15 white ...),
// larger values are red-green-blue values with red in the low byte.
// "DataReset": 1 data, 2 colours, 4 labels, 5 legends, 9 everything. "DrawMode": 2 and 3 redraw,
// 5 prints (through the printer chooser below).
#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace zel {

class CGraph : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int DataReset READ dataReset WRITE setDataReset)
    Q_PROPERTY(int NumSets READ numSets WRITE setNumSets)
    Q_PROPERTY(int NumPoints READ numPoints WRITE setNumPoints)
    Q_PROPERTY(int ThisSet READ thisSet WRITE setThisSet)
    Q_PROPERTY(int ThisPoint READ thisPoint WRITE setThisPoint)
    Q_PROPERTY(float GraphData READ graphData WRITE setGraphData)
    Q_PROPERTY(QString LabelText READ labelText WRITE setLabelText)
    Q_PROPERTY(QString LegendText READ legendText WRITE setLegendText)
    Q_PROPERTY(int ColorData READ colorData WRITE setColorData)
    Q_PROPERTY(int GraphType READ graphType WRITE setGraphType)
    Q_PROPERTY(int GraphStyle READ graphStyle WRITE setGraphStyle)
    Q_PROPERTY(QString GraphTitle READ graphTitle WRITE setGraphTitle)
    Q_PROPERTY(int Labels READ labels WRITE setLabels)
    Q_PROPERTY(int GridStyle READ gridStyle WRITE setGridStyle)
    Q_PROPERTY(int YAxisStyle READ yAxisStyle WRITE setYAxisStyle)
    Q_PROPERTY(float YAxisMin READ yAxisMin WRITE setYAxisMin)
    Q_PROPERTY(float YAxisMax READ yAxisMax WRITE setYAxisMax)
    Q_PROPERTY(int PrintStyle READ printStyle WRITE setPrintStyle)
    Q_PROPERTY(int DrawMode READ drawMode WRITE setDrawMode)
    Q_PROPERTY(int FontUse READ fontUse WRITE setFontUse)
    Q_PROPERTY(int FontSize READ fontSize WRITE setFontSize)

public:
    enum Type { kPie = 2, kBar = 3, kLine = 6, kArea = 8 };
    // GraphStyle of a pie: kPieShowPercent writes each slice's share on it. Of a bar or an area
    // chart: kStacked piles the series, kPercentage piles them scaled to 100 % per point.
    enum Style { kPlain = 0, kStacked = 1, kPercentage = 2, kPieShowPercent = 4 };
    // Labels: which axis labels show (bit 1 the point labels, bit 2 the value axis).
    enum LabelBits { kPointLabels = 1, kValueLabels = 2 };
    // GridStyle: 0 none, 1 horizontal lines, 2 vertical lines, 3 both.
    // YAxisStyle: 0 from zero, 1 fitted to the data, 2 from YAxisMin to YAxisMax.
    // PrintStyle: 0 shades of grey, 1 colour.
    // FontUse chooses the text FontSize (percent of the normal size) applies to.
    enum FontTarget { kTitleFont = 0, kLabelFont = 2, kLegendFont = 3, kAllFonts = 4 };

    static constexpr int kMaxSets = 64;
    static constexpr int kMaxPoints = 10000;

    explicit CGraph(QWidget* parent = nullptr);
    ~CGraph() override;

    int dataReset() const { return 0; }
    void setDataReset(int what);
    int numSets() const { return m_numSets; }
    void setNumSets(int n);
    int numPoints() const { return m_numPoints; }
    void setNumPoints(int n);
    int thisSet() const { return m_thisSet; }
    void setThisSet(int set);
    int thisPoint() const { return m_thisPoint; }
    void setThisPoint(int point);
    float graphData() const;
    void setGraphData(float value);
    QString labelText() const;
    void setLabelText(const QString& text);
    QString legendText() const;
    void setLegendText(const QString& text);
    int colorData() const;
    void setColorData(int value);
    int graphType() const { return m_type; }
    void setGraphType(int type);
    int graphStyle() const { return m_style; }
    void setGraphStyle(int style);
    QString graphTitle() const { return m_title; }
    void setGraphTitle(const QString& title);
    int labels() const { return m_labels; }
    void setLabels(int labels);
    int gridStyle() const { return m_grid; }
    void setGridStyle(int grid);
    int yAxisStyle() const { return m_yAxisStyle; }
    void setYAxisStyle(int style);
    float yAxisMin() const { return m_yMin; }
    void setYAxisMin(float value);
    float yAxisMax() const { return m_yMax; }
    void setYAxisMax(float value);
    int printStyle() const { return m_printStyle; }
    void setPrintStyle(int style) { m_printStyle = style; }
    int drawMode() const { return m_drawMode; }
    void setDrawMode(int mode);
    int fontUse() const { return m_fontUse; }
    void setFontUse(int use) { m_fontUse = use; }
    int fontSize() const;
    void setFontSize(int percent);

    // The value of series `set`, point `point` (both from 1); 0 outside the data.
    float value(int set, int point) const;
    // The chart in words, for screen readers: the title, then each series with its legend and
    // every point's label and value ("Weight: Jan 170, Feb 168").
    QString summary() const;
    // The colour a series (or the point of a single series) is drawn in.
    QColor seriesColor(int index) const;
    // Colour of a ColorData value: 0 to 15 the sixteen-colour palette, else red in the low byte.
    static QColor colorFromData(int value);

    // The whole chart into `rect` of any painter: the screen, an image or a printer page.
    // `colour` false draws in shades of grey.
    void paintGraph(QPainter& painter, const QRectF& rect, bool colour = true) const;
    // Prints the chart on one page of the printer, as large as fits with its proportions kept.
    void print(QPagedPaintDevice& printer) const;

    // Chooses the printer for DrawMode 5; the program asks with the platform's print dialog,
    // tests print to a PDF file. Returning nullptr prints nothing.
    using PrinterChooser = std::function<std::unique_ptr<QPagedPaintDevice>(QWidget* parent)>;
    static void setPrinterChooser(PrinterChooser chooser);

signals:
    // The control was clicked (the dialogs' CLICK).
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Layout;
    void resizeData(int sets, int points);
    int colourIndex() const;
    void paintPie(QPainter& painter, const Layout& layout, bool colour) const;
    void paintAxes(QPainter& painter, const Layout& layout, bool colour) const;
    QFont fontFor(int target, const QFont& base, double scale) const;

    int m_numSets = 1;
    int m_numPoints = 5;
    int m_thisSet = 1;
    int m_thisPoint = 1;
    std::vector<float> m_data; // m_numSets x m_numPoints, series after series
    std::vector<QString> m_labelTexts;
    int m_nextLabel = 0;
    std::vector<QString> m_legendTexts;
    int m_nextLegend = 0;
    std::vector<QColor> m_colours;   // explicit ColorData by index; invalid where not set
    std::vector<int> m_colourValues; // the values as written, for reading back
    int m_type = kBar;
    int m_style = kPlain;
    QString m_title;
    int m_labels = kPointLabels | kValueLabels;
    int m_grid = 0;
    int m_yAxisStyle = 0;
    float m_yMin = 0.0f;
    float m_yMax = 100.0f;
    int m_printStyle = 1;
    int m_drawMode = 0;
    int m_fontUse = kAllFonts;
    int m_fontPercent[4] = {100, 100, 100, 100}; // title, (unused), labels, legends
};

} // namespace zel
