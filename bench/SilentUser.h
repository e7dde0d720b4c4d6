#pragma once
// A user who is never asked: for benchmarks of the desktop program whose settings already hold
// every answer, so no dialog opens while the clock runs.
#include "core/common/AskUser.h"
#include "gui/document/DocumentPrompts.h"

#include <QString>

#include <string>

namespace zel::bench {

class NoQuestions : public zel::IAskUser {
public:
    void ShowMessage(const std::string&) override {}
    bool AskCaloricNeed(zel::CSettingsStore&) override { return false; }
    bool AskIntakePreference(zel::CSettingsStore&) override { return false; }
    bool AskCaloricExpenditure(zel::CSettingsStore&) override { return false; }
};

class NoPrompts : public zel::IDocumentPrompts {
public:
    zel::SaveChoice AskSaveChanges(QWidget*, const QString&) override { return zel::SaveChoice::kNo; }
    QString ChooseOpenFile(QWidget*, const QString&) override { return {}; }
    QString ChooseSaveFile(QWidget*, const QString&) override { return {}; }
    bool OfferSaveAs(QWidget*, const QString&) override { return false; }
    zel::ChangedFileChoice AskReloadChangedFile(QWidget*, const QString&) override {
        return zel::ChangedFileChoice::kKeep;
    }
    zel::RecoveryChoice AskRecoverDay(QWidget*, const QString&) override {
        return zel::RecoveryChoice::kLater;
    }
};

} // namespace zel::bench
