/*
 * Turns stored settings into the column flags and the printer font of the reports. CPrinterFont
 * holds one font: Prepare fills it from the settings on first use, Choose overrides it and writes
 * it back, and FitFontToPage later bounds a copy to the actual page.
 */
#include "core/analysis/ReportFont.h"

#include "core/common/Settings.h"
#include "core/common/StringTable.h"

#include <algorithm>
#include <cstdlib>

namespace zel {

namespace {

constexpr unsigned IDS_OPTIONS = 20088;
constexpr unsigned IDS_PRINT_NUTRIENTS = 20112;
constexpr unsigned IDS_PRINTER_FONT = 20090;
constexpr unsigned IDS_KEY_HEIGHT = 20035;
constexpr unsigned IDS_KEY_WEIGHT = 20048;
constexpr unsigned IDS_KEY_FACE_NAME = 20106;
constexpr unsigned IDS_KEY_PITCH_AND_FAMILY = 20107;
constexpr int kDefaultWeight = 400;

// A weight outside the scale (or 0, "any") is the normal weight.
int SaneWeight(int weight) {
    return weight >= 1 && weight <= 1000 ? weight : kDefaultWeight;
}

} // namespace

PrintColumns PrintColumnEnabled(const CSettingsStore& settings) {
    const std::string flags =
        settings.GetSettingText(LoadString(IDS_OPTIONS), LoadString(IDS_PRINT_NUTRIENTS), "");
    PrintColumns columns{};
    // The text "10" prints column 0, drops column 1 and prints the rest, which lie beyond its end.
    // Any character other than '1' switches its column off.
    for (std::size_t i = 0; i < columns.size(); ++i)
        columns[i] = i >= flags.size() || flags[i] == '1';
    return columns;
}

int EnabledColumnCount(const PrintColumns& columns) {
    return static_cast<int>(std::count(columns.begin(), columns.end(), true));
}

const CReportFont& CPrinterFont::Prepare(const CSettingsStore& settings, int defaultHeight) {
    // Once the font is made or chosen, the settings and defaultHeight are ignored and m_font is
    // returned as it stands.
    if (m_needDefault && !m_chosen) {
        const std::string section = LoadString(IDS_PRINTER_FONT);
        CReportFont font;
        font.height = settings.GetSettingInt(section, LoadString(IDS_KEY_HEIGHT), 0);
        font.weight = SaneWeight(settings.GetSettingInt(section, LoadString(IDS_KEY_WEIGHT), kDefaultWeight));
        font.faceName = settings.GetSettingText(section, LoadString(IDS_KEY_FACE_NAME), "Arial");
        font.faceName.resize(std::min(font.faceName.size(), kFaceNameLength));
        if (font.height == 0)
            font.height = defaultHeight;
        m_font = font;
    }
    m_needDefault = false;
    return m_font;
}

bool CPrinterFont::Choose(const CReportFont& font, CSettingsStore& settings) {
    m_font = font;
    m_font.weight = SaneWeight(font.weight);
    m_font.faceName.resize(std::min(m_font.faceName.size(), kFaceNameLength));
    // Keeps a later Prepare from overwriting the choice when no font had been prepared before it.
    m_chosen = true;
    const std::string section = LoadString(IDS_PRINTER_FONT);
    // The pitch and family of a scalable variable-pitch face; nothing here reads it back.
    constexpr int kVariablePitchSwiss = 32;
    bool written = settings.WriteSettingInt(section, LoadString(IDS_KEY_HEIGHT), m_font.height);
    // The write stands left of &&, so an earlier failure does not skip it; the remaining keys are
    // still attempted.
    written = settings.WriteSettingInt(section, LoadString(IDS_KEY_WEIGHT), m_font.weight) && written;
    written = settings.WriteSettingInt(section, LoadString(IDS_KEY_PITCH_AND_FAMILY), kVariablePitchSwiss) &&
              written;
    written = settings.WriteSettingText(section, LoadString(IDS_KEY_FACE_NAME), m_font.faceName) && written;
    return written;
}

void FitFontToPage(CReportFont& font, const CReportPage& page, const IReportCanvas& canvas,
                   int linesAtLeast) {
    // A page 3200 high with 16 lines allows 200. The floor of 1 covers a page with fewer units
    // than lines; linesAtLeast must not be 0.
    const int tallest = std::max(1, page.height / linesAtLeast);
    if (font.height == 0)
        font.height = canvas.DefaultCharHeight();
    // Runs after the default is filled in, so that height is bounded too. The sign survives, -260
    // becoming -200, because it selects how the height is measured.
    if (std::abs(font.height) > tallest)
        font.height = font.height < 0 ? -tallest : tallest;
}

} // namespace zel
