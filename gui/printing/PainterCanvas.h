#pragma once
// The report canvas over a QPainter: a printer page, a PDF page or an image. Fonts are sized in
// the device's own pixels, so the layout's device units are the painter's coordinates.
#include "core/analysis/ReportCanvas.h"

#include <QFont>

class QPainter;
class QTextLayout;

namespace zel {

class CPainterCanvas : public IReportCanvas {
public:
    // The painter must be active on its device; the page is the device's whole paint area.
    explicit CPainterCanvas(QPainter& painter);

    CReportPage Page() const override;
    int DefaultCharHeight() const override;
    void SelectFont(const CReportFont& font) override;
    int CharHeight() const override;
    int AverageCharWidth() const override;
    int TextWidth(std::string_view text) const override;
    int WrappedHeight(std::string_view text, int width) const override;
    void DrawText(const CReportRect& box, std::string_view text, TextAlign align, bool wrap) override;
    void DrawTextAt(int x, int y, std::string_view text) override;
    void FillBar(const CReportRect& bar) override;
    void Rule(int left, int right, int y) override;
    void FillRect(const CReportRect& rect, std::uint32_t rgb) override;
    void Line(int x1, int y1, int x2, int y2, std::uint32_t rgb, int width) override;

    const QFont& CurrentFont() const { return m_font; }
    // While off, the canvas measures but draws nothing: pages outside the chosen range.
    void SetDrawing(bool drawing) { m_drawing = drawing; }

private:
    int LayOut(QTextLayout& layout, int width) const;

    QPainter& m_painter;
    QFont m_font;
    bool m_drawing = true;
};

} // namespace zel
