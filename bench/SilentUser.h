#pragma once
// A user who is never asked: for benchmarks of the desktop program, whose settings hold every
// answer, so no dialog opens while the clock runs.
#include "core/common/AskUser.h"
#include "core/common/Settings.h"
#include "gui/document/DocumentPrompts.h"

#include <QString>

#include <filesystem>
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
    QString ChooseDiaryFolder(QWidget*, const QString&) override { return {}; }
};

// The settings of a user who has answered every first-run question.
inline void WriteReturningUser(const std::filesystem::path& ini) {
    CSettingsStore settings(ini);
    settings.WriteSettingInt("Caloric Need", "Age", 40);
    settings.WriteSettingInt("Caloric Need", "Ideal Weight", 180);
    settings.WriteSettingInt("Caloric Need", "Activity", 5);
    for (int i = 1; i <= 4; ++i) {
        settings.WriteSettingText("NIP", "F" + std::to_string(i), "1");
        settings.WriteSettingText("NIP", "T" + std::to_string(i), "9999");
    }
    settings.WriteSettingInt("CalExp", "Current Weight", 180);
    settings.WriteSettingInt("CalExp", "Favorite Activity", 0);
}

} // namespace zel::bench
