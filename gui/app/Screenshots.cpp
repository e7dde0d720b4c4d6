#include "gui/app/Screenshots.h"

#include "core/analysis/AnalysisGoals.h"
#include "core/common/AtomicFile.h"
#include "core/common/Random.h"
#include "core/common/Settings.h"
#include "core/common/Text.h"
#include "core/diet/DietFile.h"
#include "core/pyramid/MenuGenerator.h"
#include "core/trackers/TrackerFiles.h"
#include "core/view/DetachedDietView.h"
#include "gui/analysis/MoreNutrientsWindow.h"
#include "gui/app/MainFrame.h"
#include "gui/app/QtAskUser.h"
#include "gui/common/ModalRunner.h"
#include "gui/document/DocumentPrompts.h"
#include "gui/shell/AppContext.h"
#include "gui/shell/CommandIds.h"
#include "gui/shell/HelpPages.h"
#include "gui/shell/HelpWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace zel {

namespace {

struct Shot {
    int command;
    const char* name;
};

// Every dialog the help pages describe, named as the pages refer to its picture.
constexpr Shot kDialogShots[] = {
    {ID_NUTRIENT_ANALYSIS, "nutrient-analysis"},
    {ID_CALORIC_ANALYSIS, "caloric-analysis"},
    {ID_PYRAMID_ANALYSIS, "pyramid-analysis"},
    {ID_CALORIE_OPTIONS, "calorie-options"},
    {ID_CALORIC_NEED, "caloric-need"},
    {ID_DESIRABLE_WEIGHT, "desirable-weight"},
    {ID_BODY_MASS_INDEX, "body-mass-index"},
    {ID_TARGET_HEART_RATE, "target-heart-rate"},
    {ID_CALORIC_EXPENDITURE, "caloric-expenditure"},
    {ID_WEIGHT_PLANNER, "weight-planner"},
    {ID_WEIGHT_TRACKER, "weight-tracker"},
    {ID_DIET_TRACKER, "diet-tracker"},
    {ID_INTAKE_PREFERENCE, "intake-preference"},
    {ID_FAT_WARNING, "fat-warning"},
    {ID_MOUSE_OPTION, "mouse-option"},
    {ID_ADD_PERSONAL_FOOD, "add-food"},
    {ID_REVIEW_GROUPS, "rename-groups"},
    {ID_APP_ABOUT, "about"},
};

// Dialogs about a personal food, pictured with the sample food selected in the food list.
constexpr Shot kPersonalFoodShots[] = {
    {ID_EDIT_PERSONAL_FOOD, "edit-food"},
};

// A user's answers, so the analysis has goals and no dialog asks for them first.
void WriteSampleSettings(CSettingsStore& settings) {
    settings.WriteSettingInt("Caloric Need", "Age", 40);
    settings.WriteSettingInt("Caloric Need", "Weight", 165);
    settings.WriteSettingInt("Caloric Need", "Ideal Weight", 160);
    settings.WriteSettingInt("Caloric Need", "Activity", 5);
    // Preferred ranges of energy, protein, carbohydrate and fat.
    const char* from[] = {"1800", "45", "220", "40"};
    const char* to[] = {"2200", "70", "330", "70"};
    for (int i = 0; i < 4; ++i) {
        settings.WriteSettingText("NIP", Concat({"F", std::to_string(i + 1)}), from[i]);
        settings.WriteSettingText("NIP", Concat({"T", std::to_string(i + 1)}), to[i]);
    }
    settings.WriteSettingInt("CalExp", "Current Weight", 165);
    settings.WriteSettingInt("BMI", "Weight", 165);
    settings.WriteSettingInt("BMI", "Height", 68);
}

// A generated menu near 1800 kcal, the same on every run.
void WriteSampleDay(const std::filesystem::path& path, CSettingsStore& settings) {
    CDetachedDietView detached(settings);
    CRandom rng(7);
    GenerateMenu(detached.view, rng, 1800);
    SaveDietFile(path, detached.day);
}

void WriteSampleWeights(const std::filesystem::path& path) {
    CWeightTracker tracker;
    const int user = tracker.AddUser("Sam");
    for (std::uint16_t weight : {182, 181, 181, 179, 178, 176, 177, 175, 174, 172})
        tracker.GetAt(user).m_values.push_back(weight);
    tracker.AddUser("Alex");
    SaveTrackerFile(path, tracker);
}

// Five recorded days: the Calories from protein, carbohydrate and fat, then the day's total.
void WriteSampleDiets(const std::filesystem::path& path) {
    CDietTracker tracker;
    const int user = tracker.AddUser("Sam");
    for (std::uint16_t value : {310, 930,  560, 1800, 280, 1010, 610, 1900, 330, 880,
                                690, 1900, 290, 960,  450, 1700, 300, 900,  600, 1800})
        tracker.GetAt(user).m_values.push_back(value);
    SaveTrackerFile(path, tracker);
}

// One recipe of the user's own, for the pictures of the personal food dialogs.
void WriteSamplePersonalFood(const std::filesystem::path& path) {
    WriteFileAtomic(path, "\"Bean soup [1 bowl]\", 300, 250, 14, 38, 5, 3\n");
}

class ShotWriter {
public:
    explicit ShotWriter(const QDir& folder) : m_folder(folder) {}

    void Save(QWidget& widget, const QString& name) {
        QApplication::processEvents();
        const QString path = m_folder.filePath(name + QStringLiteral(".png"));
        if (widget.grab().save(path, "PNG")) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "zel: %s: the picture could not be written\n", qPrintable(path));
            m_failed = true;
        }
    }
    bool Failed() const { return m_failed; }

private:
    QDir m_folder;
    bool m_failed = false;
};

} // namespace

int RunScreenshots(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "zel: %s: the folder could not be made\n", qPrintable(folder));
        return 2;
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "zel: no temporary folder for the sample data\n");
        return 2;
    }
    const std::filesystem::path data = scratch.path().toStdString();
    const std::filesystem::path day = data / "Monday.qd";
    {
        CSettingsStore settings(data / "ZEL.INI");
        WriteSampleSettings(settings);
        WriteSampleDay(day, settings);
        WriteSampleWeights(data / WEIGHT_TRACKER_FILE);
        WriteSampleDiets(data / DIET_TRACKER_FILE);
        WriteSamplePersonalFood(data / "userfood.txt");
    }

    // A dialog the run does not expect ends it at once (RunModal names it) rather than waiting.
    ScopedDialogDrivers drivers;
    CQtDocumentPrompts prompts;
    CAppContext context(
        CAppPaths{data / "ZEL.INI", data}, [](CAnalysisGoals&) { return std::make_unique<CQtAskUser>(); },
        prompts);
    CMainFrame frame(context);
    frame.resize(1024, 720);
    frame.show();
    frame.OpenDocumentFile(QString::fromStdString(day.string()));

    ShotWriter writer{QDir(folder)};
    writer.Save(frame, QStringLiteral("main-window"));
    for (const Shot& shot : kDialogShots) {
        // Each dialog is pictured as it opens and closed at once.
        drivers.push([&writer, &shot](QDialog& dialog) {
            writer.Save(dialog, QString::fromLatin1(shot.name));
            dialog.reject();
        });
        frame.RunCommand(shot.command);
    }

    // The food search with the foods it found for "apple".
    frame.RunCommand(ID_SEARCH_BY_NAME);
    if (auto* field = frame.findChild<QLineEdit*>(QStringLiteral("searchEdit")))
        field->setText(QStringLiteral("apple"));
    if (auto* global = frame.findChild<QAbstractButton*>(QStringLiteral("globalSearchPicture")))
        global->click();
    writer.Save(frame, QStringLiteral("search-food"));
    frame.RunCommand(ID_SHOW_PERSONAL_FOODS);
    for (const Shot& shot : kPersonalFoodShots) {
        drivers.push([&writer, &shot](QDialog& dialog) {
            writer.Save(dialog, QString::fromLatin1(shot.name));
            dialog.reject();
        });
        frame.RunCommand(shot.command);
    }

    // More Nutrients over the sample day, its sodium and the sodium's top sources chosen.
    frame.RunCommand(ID_MORE_NUTRIENTS);
    if (CMoreNutrientsWindow* more = frame.MoreNutrientsWindow()) {
        if (auto* table = more->findChild<QTableView*>(QStringLiteral("nutrientTable")))
            table->selectRow(more->model().RowOf(*FindNutrient("sodium_mg")));
        writer.Save(*more, QStringLiteral("more-nutrients"));
        more->close();
    }

    // The program's own help window, searching.
    ShowHelpWindow(HelpPageUrl(QString::fromLatin1(HELP_CALORIC_NEED_PAGE)), &frame);
    if (CHelpWindow* help = OpenHelpWindow()) {
        help->resize(760, 520);
        help->search(QStringLiteral("calories"));
        help->showPage(HelpPageUrl(QString::fromLatin1(HELP_CALORIC_NEED_PAGE)));
        writer.Save(*help, QStringLiteral("help-window"));
        help->close();
    }
    return writer.Failed() ? 2 : 0;
}

} // namespace zel
