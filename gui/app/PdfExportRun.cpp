/*
 * Writes a PDF from diet files or diary days without opening a window, and returns the exit status
 * of the run. One file without --diary becomes a nutrient analysis; anything else goes through a
 * days model that is given its dates or files, read, and then painted. The personal food file is
 * put in scope before any day is loaded and stays there until the function returns. Failures end
 * up as lines on standard error.
 */
#include "gui/app/PdfExportRun.h"

#include "core/analysis/Requirements.h"
#include "core/common/DataFolder.h"
#include "core/common/Settings.h"
#include "core/common/Text.h"
#include "core/diary/DaysReportModel.h"
#include "core/diet/DietFile.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/PersonalFoods.h"
#include "gui/app/ProgramOptions.h"
#include "gui/common/FilePath.h"
#include "gui/printing/PdfExport.h"
#include "gui/printing/ReportPrinting.h"

#include <QPagedPaintDevice>

#include <iostream>
#include <memory>

namespace zel {

namespace {

constexpr int kExitFailure = 2;

// Returns the status so that a caller can report and leave in one statement. The loop over damaged
// days ignores the result, because it has to go on to the next day.
int Fail(const std::string& message) {
    std::cerr << "zel: " << message << '\n';
    return kExitFailure;
}

// An empty error text from the exporter means success and gives 0; otherwise the output name is
// put in front of the text.
int Written(const QString& error, const std::string& output) {
    if (!error.isEmpty())
        return Fail(Concat({output, ": ", error.toStdString()}));
    return 0;
}

} // namespace

int RunPdfExport(const CProgramOptions& options) {
    const std::filesystem::path dataFolder =
        ResolveDataFolder(options.dataDir, options.dataFolder == DataFolderChoice::kXdg);
    // Only read: an export never creates the personal food file.
    const std::filesystem::path foodsPath = dataFolder / "userfood.txt";
    std::unique_ptr<CPersonalFoodFile> foods;
    std::error_code ec;
    // With the error_code overload a failed check does not throw; it counts as no file, and foods
    // stays null.
    if (std::filesystem::exists(foodsPath, ec)) {
        foods = std::make_unique<CPersonalFoodFile>(foodsPath, /*create=*/false);
        if (std::string why = foods->ReadProblem(); !why.empty())
            return Fail(why);
    }
    // Declared after foods, so it is destroyed first and the scope ends while the file object
    // still exists.
    const ScopedPersonalFoodFile scope(foods.get());
    const CSettingsStore settings{options.settings.empty() ? DefaultSettingsPath()
                                                           : std::filesystem::path(options.settings)};
    const CAnalysisGoals goals = ReadGoals(settings);
    CPrintSetup setup;
    const QString output = PathFromBytes(options.output);

    // Two or more files skip this branch and become a Days Report, as does --diary.
    if (options.diary.empty() && options.rest.size() == 1) {
        CDay day;
        try {
            day = LoadDietFile(options.rest.front());
        } catch (const std::exception& e) {
            return Fail(e.what());
        }
        const QString path = AbsoluteFilePath(PathFromBytes(options.rest.front()));
        const CReportJob job{day, path, goals.FatWarningPercent};
        return Written(ExportPdf(output, QStringLiteral("Nutrient analysis of diet"),
                                 [&](QPagedPaintDevice& device) {
                                     return PaintReport(device, setup, settings, job) > 0;
                                 }),
                       options.output);
    }

    const std::filesystem::path folder = options.diary.empty() || options.diary == "-"
                                             ? ResolveDiaryFolder(settings)
                                             : std::filesystem::path(options.diary);
    CDaysReportModel model(folder, goals, LocalToday());
    if (!options.diary.empty()) {
        const auto from = ParseDiaryDate(options.from);
        const auto to = ParseDiaryDate(options.to);
        // Names the first bad value: if --from parsed, the fault lies in --to. When both are bad,
        // only --from is reported.
        if (!from || !to)
            return Fail(Concat({from ? options.to : options.from, ": not a date of the form YYYY-MM-DD"}));
        model.ChooseDates(*from, *to);
    } else {
        std::vector<std::filesystem::path> files(options.rest.begin(), options.rest.end());
        model.ChooseFiles(std::move(files));
    }
    model.Read();
    const int status =
        Written(ExportPdf(output, QStringLiteral("Days Report"),
                          [&](QPagedPaintDevice& device) {
                              return PaintDaysReport(device, setup, settings, model, options.withFoods) > 0;
                          }),
                options.output);
    // When the PDF itself failed, that one error is enough and the damaged days are not listed.
    if (status != 0)
        return status;
    // The PDF shows every other day; the damaged ones are named as zel-cli names them.
    for (const CDiaryDay& d : model.Summary().days)
        if (d.state == DiaryDayState::kDamaged)
            Fail(d.error);
    return model.Summary().HasDamagedDays() ? kExitFailure : 0;
}

} // namespace zel
