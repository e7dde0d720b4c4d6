// The printed weight control plan: a heading with the nutrient columns, one row a plan day, then
// the status and the projection, laid out in the printer font.
#include "core/calculators/WeightControlPlanner.h"
#include "core/common/Numbers.h"
#include "core/common/Settings.h"
#include "core/common/StringTable.h"
#include "gui/calculators/ToolDialogs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace zel {

namespace {

QString Qs(const std::string& s) { return QString::fromStdString(s); }

// Columns 0 to 4 in CNutrientVector order; a column prints unless its character of "Print
// nutrients" is other than '1'. A missing or short text leaves the rest enabled.
std::vector<int> EnabledColumns(const CSettingsStore& settings) {
    const std::string flags = settings.GetSettingText("Options", "Print nutrients", "");
    std::vector<int> columns;
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        if (static_cast<std::size_t>(i) >= flags.size() || flags[static_cast<std::size_t>(i)] == '1')
            columns.push_back(i);
    return columns;
}

// The "Printer Font" settings: face, weight and a height in device units (0: 10 points). A
// stored height is kept within what a page can show, whatever the file says.
QFont PrinterFont(const CSettingsStore& settings, const QRectF& page) {
    QFont font(Qs(settings.GetSettingText("Printer Font", "FaceName", "Arial")));
    const int weight = settings.GetSettingInt("Printer Font", "Weight", 400);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    const int height = std::abs(static_cast<int>(settings.GetSettingInt("Printer Font", "Height", 0)));
    const int largest = std::max(8, static_cast<int>(page.height() / 40));
    if (height > 0)
        font.setPixelSize(std::clamp(height, 4, largest));
    else
        font.setPointSizeF(10.0);
    return font;
}

class CPlanPage {
public:
    CPlanPage(QPainter& painter, const QRectF& page, const CSettingsStore& settings, const std::function<void()>& newPage)
        : m_painter(painter), m_page(page), m_newPage(newPage), m_columns(EnabledColumns(settings)) {
        QPaintDevice* device = painter.device();
        const double dpiX = device ? device->logicalDpiX() : 96.0;
        const double dpiY = device ? device->logicalDpiY() : 96.0;
        m_font = PrinterFont(settings, page);
        m_bold = m_font;
        m_bold.setWeight(QFont::Bold);
        m_title = m_font;
        m_title.setWeight(QFont::Black);
        if (m_font.pixelSize() > 0)
            m_title.setPixelSize(m_font.pixelSize() * 5 / 4);
        else
            m_title.setPointSizeF(m_font.pointSizeF() * 5 / 4);
        painter.setFont(m_font);
        m_line = QFontMetricsF(m_font, device).lineSpacing();
        m_left = page.left() + dpiX * 4 / 5;
        m_top = page.top() + dpiY * 3 / 5;
        m_width = std::max(1.0, page.width() - 2 * (dpiX * 4 / 5));
        m_firstColumn = m_width / 4 + m_left;
        m_columnWidth = m_columns.empty() ? 1.0 : 3 * m_width / 4 / static_cast<double>(m_columns.size());
        m_y = m_top;
    }

    void Print(const CPlanPrintout& p) {
        Heading(p.title);
        for (const CPlanPrintout::Row& row : p.rows) {
            if (!Fits(1))
                NextPage(p.title);
            Down(1);
            Text(m_left, Qs(row.fileName));
            for (std::size_t k = 0; k < m_columns.size(); ++k)
                Text(ColumnLeft(k), Qs(FormatLong(row.total[m_columns[k]])), m_columnWidth, Qt::AlignRight);
        }
        // The status and the projection stay together on one page.
        if (!Fits(14.5))
            NextPage(p.title);
        Down(2);
        Rule();
        Down(2);
        const QString widest = QStringLiteral("Your activity level [1 = sedentary to 10 = strenuous]: ");
        const double valueX = m_left + 3 * m_line + QFontMetricsF(m_font, m_painter.device()).horizontalAdvance(widest);
        const double gaps[] = {1, 2, 1, 1, 2};
        for (std::size_t i = 0; i < p.status.size(); ++i) {
            Text(m_left, Qs(p.status[i].label));
            Text(valueX, Qs(p.status[i].value));
            Down(i < std::size(gaps) ? gaps[i] : 1);
        }
        Text(m_left, Qs(p.willText));
        Down(1.5);
        Text(m_firstColumn, Qs(p.change[0]));
        Down(1);
        Text(m_left, Qs(p.direction));
        Text(m_firstColumn, Qs(p.change[1]));
        Down(1);
        Text(m_firstColumn, Qs(p.change[2]));
        Down(1.5);
        Text(m_left, Qs(p.conclusion));
    }

    int Pages() const { return m_pages; }

private:
    double ColumnLeft(std::size_t k) const { return m_firstColumn + static_cast<double>(k) * m_columnWidth; }
    bool Fits(double lines) const { return m_y + (lines + 1) * m_line <= m_page.bottom() - (m_top - m_page.top()); }
    void Down(double lines) { m_y += lines * m_line; }

    void Text(double x, const QString& text, double width = -1, Qt::Alignment align = Qt::AlignLeft) {
        const double w = width > 0 ? width : m_page.right() - x;
        m_painter.drawText(QRectF(x, m_y, w, m_line), static_cast<int>(align | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    }

    void Rule() {
        const double thickness = std::max(1.0, m_line / 16);
        m_painter.fillRect(QRectF(m_left, m_y, m_width, thickness), Qt::black);
    }

    void Heading(const std::string& title) {
        m_painter.setFont(m_title);
        Text(m_left, Qs(title));
        m_painter.setFont(m_font);
        Down(1);
        m_painter.fillRect(QRectF(m_left, m_y, m_width, m_line / 4), Qt::black);
        Down(1);
        m_painter.setFont(m_bold);
        const QFontMetricsF bold(m_bold, m_painter.device());
        Text(m_left, QStringLiteral("File name"));
        for (std::size_t k = 0; k < m_columns.size(); ++k) {
            const auto i = static_cast<unsigned>(m_columns[k]);
            QString name = Qs(LoadString(IDS_NUTRIENT_NAME + i));
            if (bold.horizontalAdvance(name) > m_columnWidth)
                name = Qs(LoadString(IDS_NUTRIENT_LABEL + i));
            Text(ColumnLeft(k), name, m_columnWidth, Qt::AlignRight);
        }
        m_painter.setFont(m_font);
        Down(1);
        for (std::size_t k = 0; k < m_columns.size(); ++k)
            Text(ColumnLeft(k), Qs(LoadString(IDS_NUTRIENT_UNIT + static_cast<unsigned>(m_columns[k]))), m_columnWidth,
                 Qt::AlignRight);
        Down(1 + 1.0 / 8);
        Rule();
        Down(0.5);
    }

    void NextPage(const std::string& title) {
        if (!m_newPage)
            return;
        m_newPage();
        ++m_pages;
        m_y = m_top;
        Heading(title);
    }

    QPainter& m_painter;
    QRectF m_page;
    const std::function<void()>& m_newPage;
    std::vector<int> m_columns;
    QFont m_font;
    QFont m_bold;
    QFont m_title;
    double m_line = 1;
    double m_left = 0;
    double m_top = 0;
    double m_width = 1;
    double m_firstColumn = 0;
    double m_columnWidth = 1;
    double m_y = 0;
    int m_pages = 1;
};

} // namespace

int PaintPlanPrintout(QPainter& painter, const QRectF& page, const CPlanPrintout& printout, const CSettingsStore& settings,
                      const std::function<void()>& newPage) {
    painter.save();
    painter.setPen(Qt::black);
    CPlanPage plan(painter, page, settings, newPage);
    plan.Print(printout);
    painter.restore();
    return plan.Pages();
}

} // namespace zel
