#pragma once
// What the printed reports draw on: a page in device units with fonts chosen by weight, italic
// and height, text measured and drawn in boxes, filled bars and rules. The desktop program draws
// on a printer or a PDF; tests record the calls with fixed font metrics.
#include <cstdint>
#include <string>
#include <string_view>

namespace zel {

// A font as the reports ask for it. A positive height is the character cell height in device
// units, a negative one the character height without internal leading, 0 the device's default.
struct CReportFont {
    std::string faceName;
    int height = 0;
    int weight = 400; // 100 thin to 900 heavy; 400 normal, 700 bold
    bool italic = false;
    bool operator==(const CReportFont&) const = default;
};

struct CReportRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const CReportRect&) const = default;
};

enum class TextAlign { kLeft, kRight, kCentre };

// The printable area of a page: its size in device units, origin at the top left, and the
// device's resolution.
struct CReportPage {
    int width = 0;
    int height = 0;
    int dpiX = 0;
    int dpiY = 0;
};

class IReportCanvas {
public:
    virtual ~IReportCanvas() = default;

    virtual CReportPage Page() const = 0;
    // The character height of the device's own default font, for a printer font of height 0.
    virtual int DefaultCharHeight() const = 0;

    virtual void SelectFont(const CReportFont& font) = 0;
    // Metrics of the selected font.
    virtual int CharHeight() const = 0;
    virtual int AverageCharWidth() const = 0;
    // The width of the text on one line.
    virtual int TextWidth(std::string_view text) const = 0;
    // The height of the text broken at word boundaries into lines no wider than width (a word
    // wider than a line is broken where it must).
    virtual int WrappedHeight(std::string_view text, int width) const = 0;

    // Draws the text from the top of the box, aligned within its left and right edges; wrapped
    // as WrappedHeight measures it, or on one line.
    virtual void DrawText(const CReportRect& box, std::string_view text, TextAlign align, bool wrap) = 0;
    // Draws the text with its top left corner at (x, y).
    virtual void DrawTextAt(int x, int y, std::string_view text) = 0;
    // A filled black bar.
    virtual void FillBar(const CReportRect& bar) = 0;
    // A thin horizontal line from left to right at y.
    virtual void Rule(int left, int right, int y) = 0;
    // A rectangle filled with a colour given as red-green-blue, red in the low byte.
    virtual void FillRect(const CReportRect& rect, std::uint32_t rgb) = 0;
    // A straight line of the given width in device units.
    virtual void Line(int x1, int y1, int x2, int y2, std::uint32_t rgb, int width) = 0;
};

} // namespace zel
