/*
 * Builds the shared objects of one run in the constructor and lends them to the windows by
 * reference. File trouble at start-up does not stop construction: its texts gather in
 * m_startupMessages until TakeStartupMessages hands them over. The diary folder is cached in a
 * member that SetDiaryFolder refreshes and DiaryDateOf reads.
 */
#include "gui/shell/AppContext.h"

#include "core/common/AskUser.h"
#include "core/common/DataFolder.h"
#include "core/common/FileError.h"
#include "core/diary/DatedDay.h"
#include "core/diet/RecoveryFile.h"
#include "gui/printing/ReportPrinting.h"

#include <utility>

namespace zel {

namespace {

// The file is created at start-up so that later appends have a file to extend; a folder we may
// not write to simply leaves the program without personal foods.
CPersonalFoodFile OpenPersonalFoods(const std::filesystem::path& path) {
    try {
        return CPersonalFoodFile(path, true);
    } catch (const FileError&) {
        return CPersonalFoodFile(path, false);
    }
}

} // namespace

// Members are initialised in the order the header declares them, and three depend on it:
// m_settings must exist before ResolveDiaryFolder reads it, m_goals before makeAsk receives it,
// and m_personalFoods before the scope takes its address.
CAppContext::CAppContext(const CAppPaths& paths, const AskUserFactory& makeAsk, IDocumentPrompts& prompts)
    : m_workingDirectory(paths.workingDirectory), m_recoveryFolder(paths.recoveryFolder),
      m_settings(paths.settingsFile), m_diaryFolder(ResolveDiaryFolder(m_settings)), m_ask(makeAsk(m_goals)),
      m_prompts(prompts), m_personalFoods(OpenPersonalFoods(paths.workingDirectory / "userfood.txt")),
      m_personalFoodScope(&m_personalFoods), m_random(StartupSeed()),
      m_printSetup(std::make_unique<CPrintSetup>()) {
    if (std::string damaged = m_attributes.Load(AttributeFilePath()); !damaged.empty())
        m_startupMessages.push_back(std::move(damaged));
    if (std::string why = m_personalFoods.ReadProblem(); !why.empty())
        m_startupMessages.push_back(why + "\nPersonal foods cannot be shown while the file cannot be read.");
    // Once per run, then the changed values live on in memory.
    m_settings.SetWriteFailureHandler([this](const std::string& message) { m_ask->ShowMessage(message); });
}

std::vector<std::string> CAppContext::TakeStartupMessages() {
    // The exchange leaves the member empty, so a second call returns no messages.
    return std::exchange(m_startupMessages, {});
}

CAppContext::~CAppContext() {
    m_clipboard.Clear();
}

CViewServices CAppContext::ViewServices() {
    return CViewServices{m_clipboard, m_attributes, m_settings, m_mouseOptions, m_goals};
}

void CAppContext::SetDiaryFolder(const std::filesystem::path& folder) {
    m_settings.WriteSettingText(DIARY_FOLDER_SECTION, DIARY_FOLDER_KEY, folder.string());
    // Resolved again from the settings instead of copying `folder`, so the member follows the same
    // rule as at start-up.
    m_diaryFolder = ResolveDiaryFolder(m_settings);
}

std::optional<CDiaryDate> CAppContext::DiaryDateOf(const std::string& path) const {
    if (path.empty())
        return std::nullopt;
    return DiaryDateOfFile(path, m_diaryFolder);
}

void CAppContext::SaveAttributes() const {
    m_attributes.Save(AttributeFilePath());
}

} // namespace zel
