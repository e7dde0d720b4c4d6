#pragma once
// The Tools calculators that keep their own settings and change nothing else in the program:
// healthy weight, body mass index, target heart rate and the weight control planner. Each reads
// its inputs from the settings when it opens and writes them only on OK (Done); Cancel, Escape
// and the close box write nothing. Each returns true when it closed with OK.
#include <filesystem>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QRectF;
class QWidget;

namespace zel {

class CSettingsStore;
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
// its projection, a graph of any plan day and a printed page.
bool RunWeightControlPlannerDialog(QWidget* parent, CSettingsStore& settings, const std::filesystem::path& folder = {});

// Where "&Print Plan" prints. The program asks with the platform's print dialog; tests print to
// a PDF file. Returning nullptr prints nothing.
using PlanPrinterChooser = std::function<std::unique_ptr<QPrinter>(QWidget* parent)>;
void SetPlanPrinterChooser(PlanPrinterChooser chooser);

// Lays the plan printout out on any painter: the title over a bar and the enabled nutrient
// columns, a row for every plan day, then the status and the projection. The face, height and
// weight come from the "Printer Font" settings and the columns from "Print nutrients" of
// "Options", as the printed analysis report takes them. A plan too long for one page goes on
// with `newPage` (which should start the next page) and the heading again; without it the rows
// run on. Returns the number of pages.
int PaintPlanPrintout(QPainter& painter, const QRectF& page, const CPlanPrintout& printout,
                      const CSettingsStore& settings, const std::function<void()>& newPage = {});

} // namespace zel
