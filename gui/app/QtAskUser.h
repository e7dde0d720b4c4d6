#pragma once
// The desktop program's answer to IAskUser: real message boxes and the real dialogs, each run
// through RunModal so tests can drive them.
#include "core/common/AskUser.h"

class QWidget;

namespace zel {

class CQtAskUser : public IAskUser {
public:
    // Dialogs open over `parent`, or over the active window when it is null. The core flows that
    // ask read what the dialogs stored from the settings afterwards.
    explicit CQtAskUser(QWidget* parent = nullptr) : m_parent(parent) {}

    void ShowMessage(const std::string& text) override;
    bool AskCaloricNeed(CSettingsStore& settings) override;
    bool AskIntakePreference(CSettingsStore& settings) override;
    bool AskCaloricExpenditure(CSettingsStore& settings) override;

private:
    QWidget* owner() const;
    QWidget* m_parent;
};

} // namespace zel
