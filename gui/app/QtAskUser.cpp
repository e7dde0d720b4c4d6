#include "gui/app/QtAskUser.h"

#include "core/analysis/AnalysisGoals.h"
#include "gui/analysis/AnalysisDialogs.h"
#include "gui/calculators/CalculatorDialogs.h"
#include "gui/common/ModalRunner.h"

#include <QApplication>
#include <QWidget>

namespace zel {

QWidget* QtAskUser::owner() const {
    return m_parent ? m_parent : QApplication::activeWindow();
}

void QtAskUser::ShowMessage(const std::string& text) {
    ShowMessageBox(owner(), QString::fromStdString(text));
}

bool QtAskUser::AskCaloricNeed(CSettingsStore& settings) {
    return RunCaloricNeedDialog(owner(), settings);
}

bool QtAskUser::AskIntakePreference(CSettingsStore& settings) {
    // The flow that asks (LoadIntakePreferences) takes the stored ranges into its own goals.
    CAnalysisGoals scratch;
    return RunIntakePreferenceDialog(owner(), settings, scratch, *this);
}

bool QtAskUser::AskCaloricExpenditure(CSettingsStore& settings) {
    return RunCaloricExpenditureDialog(owner(), settings);
}

} // namespace zel
