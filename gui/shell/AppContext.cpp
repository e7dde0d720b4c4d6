#include "gui/shell/AppContext.h"

#include "core/common/AskUser.h"
#include "core/common/FileError.h"
#include "core/diet/RecoveryFile.h"
#include "gui/printing/ReportPrinting.h"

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

CAppContext::CAppContext(const CAppPaths& paths, const AskUserFactory& makeAsk, IDocumentPrompts& prompts)
    : m_workingDirectory(paths.workingDirectory), m_recoveryFolder(paths.recoveryFolder),
      m_settings(paths.settingsFile), m_ask(makeAsk(m_goals)), m_prompts(prompts),
      m_personalFoods(OpenPersonalFoods(paths.workingDirectory / "userfood.txt")),
      m_personalFoodScope(&m_personalFoods), m_random(StartupSeed()),
      m_printSetup(std::make_unique<CPrintSetup>()) {
    m_attributes.Load(AttributeFilePath());
}

CAppContext::~CAppContext() {
    m_clipboard.Clear();
}

CViewServices CAppContext::ViewServices() {
    return CViewServices{m_clipboard, m_attributes, m_settings, m_mouseOptions, m_goals};
}

void CAppContext::SaveAttributes() const {
    m_attributes.Save(AttributeFilePath());
}

} // namespace zel
