/*
 * Puts the core's questions to the user as modal Qt dialogs, handing each the caller's settings
 * store and passing its yes or no back unchanged.
 */
#include "gui/app/QtAskUser.h"

#include "core/analysis/AnalysisGoals.h"
#include "gui/analysis/AnalysisDialogs.h"
#include "gui/calculators/CalculatorDialogs.h"
#include "gui/common/ModalRunner.h"

#include <QApplication>
#include <QWidget>

namespace zel {

// Looked up at each call, so without a parent the dialog follows whichever window is active then;
// that can be null too.
QWidget* CQtAskUser::owner() const {
    return m_parent ? m_parent : QApplication::activeWindow();
}

void CQtAskUser::ShowMessage(const std::string& text) {
    ShowMessageBox(owner(), QString::fromStdString(text));
}

bool CQtAskUser::AskCaloricNeed(CSettingsStore& settings) {
    return RunCaloricNeedDialog(owner(), settings);
}

bool CQtAskUser::AskIntakePreference(CSettingsStore& settings) {
    // The flow that asks (LoadIntakePreferences) takes the stored ranges into its own goals.
    CAnalysisGoals scratch;
    return RunIntakePreferenceDialog(owner(), settings, scratch, *this);
}

bool CQtAskUser::AskCaloricExpenditure(CSettingsStore& settings) {
    return RunCaloricExpenditureDialog(owner(), settings);
}

} // namespace zel
