#pragma once
// The Tools calculators that keep their own settings and change nothing else in the program:
// healthy weight, body mass index, target heart rate and the weight control planner. Each reads
// its inputs from the settings when it opens and writes them only on OK (Done); Cancel, Escape
// and the close box write nothing. Each returns true when it closed with OK.
#include "core/analysis/ReportFont.h"

#include <filesystem>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace zel {

class CPrintSetup;
class CSettingsStore;
class IReportCanvas;
struct CPlanPrintout;

// "HEALTHY WEIGHT": height, sex and age group give the 1989 and 1996 healthy-weight ranges. The
// sex it stores is the program-wide one; the day's goals are the same for either.
bool RunHealthyWeightDialog(QWidget* parent, CSettingsStore& settings);

// "Body Mass Index": the index, the percentage of average weight, the mortality ratio of a cause
// and a bar graph that Print sends to a printer.
bool RunBodyMassIndexDialog(QWidget* parent, CSettingsStore& settings);

// "Target Heart Rate": the target range of an age and the exercise heart rate of a pulse.
bool RunTargetHeartRateDialog(QWidget* parent, CSettingsStore& settings);

// "WEIGHT CONTROL PLANNER": a plan of the diet files of `folder` (empty: the working directory),
// its projection, a graph of any plan day and a printed page on the run's printer in the
// run's printer font.
bool RunWeightControlPlannerDialog(QWidget* parent, CSettingsStore& settings, CPrintSetup& printing,
                                   const std::filesystem::path& folder = {});

// Where "&Print Plan" prints. The program asks with the print dialog for the run's printer;
// tests print to a PDF file. Returning nullptr prints nothing.
using PlanPrinterChooser = std::function<QPagedPaintDevice*(QWidget* parent, CPrintSetup& printing)>;
void SetPlanPrinterChooser(PlanPrinterChooser chooser);

// Lays the plan printout out on a report canvas: the title over a bar and the enabled nutrient
// columns, a row for every plan day, then the status and the projection. A plan too long for
// one page goes on after `newPage` (which should start the next page) under the heading again;
// without it the rows run on. Returns the number of pages.
int LayOutPlanPrintout(IReportCanvas& canvas, const CPlanPrintout& printout, const PrintColumns& columns,
                       const CReportFont& font, const std::function<void()>& newPage = {});

} // namespace zel
