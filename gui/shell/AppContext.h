#pragma once
// The program-wide objects of one run, owned in one place and handed to every window: the
// settings store, the food attributes, the personal food file, the meal clipboard, the analysis
// goals, the mouse options, the random generator of the menu generator, the menu calorie target and the
// calorie amount of the caloric-equivalence line, plus the two ways of asking the user. A test builds its own
// context over a temporary folder and scripted answers; nothing lingers between contexts.
#include "core/analysis/AnalysisGoals.h"
#include "core/common/Random.h"
#include "core/common/Settings.h"
#include "core/diary/DiaryDates.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/view/DietViewLogic.h"
#include "core/view/MealClipboard.h"
#include "core/view/QuickAmount.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zel {

class CPrintSetup;
class IAskUser;
class IDocumentPrompts;

struct CAppPaths {
    std::filesystem::path settingsFile; // ZEL.INI
    // The data folder: fad.dat, userfood.txt, wt.dat, dt.dat and where new days are saved.
    std::filesystem::path workingDirectory;
    std::filesystem::path recoveryFolder = {}; // copies of unsaved days; empty: none kept
};

// Makes the program's way of asking the user; its dialogs raise RequirementsChanged in the goals.
using AskUserFactory = std::function<std::unique_ptr<IAskUser>(CAnalysisGoals& goals)>;

class CAppContext {
public:
    // Opens (creating it when missing) the personal food file and loads fad.dat.
    CAppContext(const CAppPaths& paths, const AskUserFactory& makeAsk, IDocumentPrompts& prompts);
    ~CAppContext();
    CAppContext(const CAppContext&) = delete;
    CAppContext& operator=(const CAppContext&) = delete;

    CSettingsStore& Settings() { return m_settings; }
    CFoodAttributeDatabase& Attributes() { return m_attributes; }
    const CPersonalFoodFile& PersonalFoods() const { return m_personalFoods; }
    CPersonalFoodFile& PersonalFoods() { return m_personalFoods; }
    CMealClipboard& Clipboard() { return m_clipboard; }
    CAnalysisGoals& Goals() { return m_goals; }
    CMouseOptions& MouseOptions() { return m_mouseOptions; }
    CRandom& Random() { return m_random; }
    IAskUser& Ask() { return *m_ask; }
    IDocumentPrompts& Prompts() { return m_prompts; }
    const std::filesystem::path& WorkingDirectory() const { return m_workingDirectory; }
    const std::filesystem::path& RecoveryFolder() const { return m_recoveryFolder; }
    // The printer and the printer font of the run.
    CPrintSetup& Printing() { return *m_printSetup; }
    std::filesystem::path AttributeFilePath() const { return m_workingDirectory / "fad.dat"; }
    // The folder of the diary's dated days (ResolveDiaryFolder over the settings), read once and
    // changed by SetDiaryFolder, which stores the user's choice in the settings.
    const std::filesystem::path& DiaryFolder() const { return m_diaryFolder; }
    void SetDiaryFolder(const std::filesystem::path& folder);
    // The date of a diet file (raw bytes in `path`) when it is one of the diary's dated days.
    std::optional<CDiaryDate> DiaryDateOf(const std::string& path) const;

    // "Mascot calories", read by every new diet view and set by the calorie options.
    std::uint16_t MenuCalorieTarget() const { return m_menuCalorieTarget; }
    void SetMenuCalorieTarget(std::uint16_t calories) { m_menuCalorieTarget = calories; }
    // The last calorie amount a view handed to the caloric-equivalence line; -1 for none.
    std::int32_t EquivalenceCalories() const { return m_equivalenceCalories; }
    void SetEquivalenceCalories(std::int32_t calories) { m_equivalenceCalories = calories; }

    CViewServices ViewServices();

    // Writes fad.dat back; throws FileError and leaves the old file on failure.
    void SaveAttributes() const;
    // What was wrong with the user's files at start-up (a damaged fad.dat, an unreadable
    // userfood.txt), one message each, naming the file; the frame shows them once.
    std::vector<std::string> TakeStartupMessages();

private:
    std::filesystem::path m_workingDirectory;
    std::filesystem::path m_recoveryFolder;
    CSettingsStore m_settings;
    std::filesystem::path m_diaryFolder;
    CAnalysisGoals m_goals;
    std::unique_ptr<IAskUser> m_ask;
    IDocumentPrompts& m_prompts;
    CFoodAttributeDatabase m_attributes;
    CPersonalFoodFile m_personalFoods;
    ScopedPersonalFoodFile m_personalFoodScope;
    CMealClipboard m_clipboard;
    CMouseOptions m_mouseOptions;
    CRandom m_random;
    std::uint16_t m_menuCalorieTarget = 0;
    std::int32_t m_equivalenceCalories = -1;
    std::unique_ptr<CPrintSetup> m_printSetup;
    std::vector<std::string> m_startupMessages;
};

} // namespace zel
