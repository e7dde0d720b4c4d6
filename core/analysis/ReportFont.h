#pragma once
// The settings both printouts share: which nutrient columns print ("Print nutrients" of
// "Options") and the printer font ("Printer Font"), made once a run and kept once chosen.
#include "core/analysis/ReportCanvas.h"
#include "core/common/NutrientVector.h"

#include <array>
#include <cstdint>
#include <string>

namespace zel {

class CSettingsStore;

using PrintColumns = std::array<bool, NUTRIENT_COUNT>;

// Column i prints when character i of "Print nutrients" is '1', or when the text is too short
// to say (an absent key prints every column).
PrintColumns PrintColumnEnabled(const CSettingsStore& settings);
int EnabledColumnCount(const PrintColumns& columns);

// The longest face name a font description holds.
inline constexpr std::size_t kFaceNameLength = 31;

// The printer font as a page of a report takes it: a height of 0 becomes the device's default, and
// a font taller than the page's height / linesAtLeast is cut to that, so a damaged setting cannot
// make every line a page of its own.
void FitFontToPage(CReportFont& font, const CReportPage& page, const IReportCanvas& canvas, int linesAtLeast);

// The program-wide printer font. The first print job makes it from the settings, a font the
// user chooses replaces it for the rest of the run, and the settings carry it to the next run.
class CPrinterFont {
public:
    // The font of this print job. Made from the "Printer Font" settings unless it was made or
    // chosen earlier in the run; a height of 0 becomes defaultHeight, the device's own.
    const CReportFont& Prepare(const CSettingsStore& settings, int defaultHeight);
    // The user chose a font: it replaces the printer font and is written to the settings.
    // False when the settings could not be written (the font is used for this run all the same).
    bool Choose(const CReportFont& font, CSettingsStore& settings);

    const CReportFont& Font() const { return m_font; }
    bool NeedDefaultPrinterFont() const { return m_needDefault; }
    bool PrinterFontChosen() const { return m_chosen; }

private:
    CReportFont m_font;
    bool m_needDefault = true;
    bool m_chosen = false;
};

} // namespace zel
