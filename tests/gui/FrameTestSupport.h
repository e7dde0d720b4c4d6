#pragma once
// A main frame over a temporary folder and a temporary ZEL.INI, with scripted answers for every
// question the program asks, so the frame tests never touch the user's files or wait on a dialog.
#include "core/common/AskUser.h"
#include "core/common/Settings.h"
#include "gui/app/ActionManager.h"
#include "gui/app/MainFrame.h"
#include "gui/document/DocumentPrompts.h"
#include "gui/shell/AppContext.h"
#include "gui/shell/CommandIds.h"
#include "gui/view/DietWindow.h"
#include "gui/view/FoodListBox.h"
#include "gui/view/ZelView.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zel::test {

// The child widget of that object name; a missing one ends the test run at once.
template <typename T> T* Child(QObject& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// Answers as the real dialogs would after OK: each writes what its dialog stores, so the flows
// that ask until a value exists see it.
class ScriptedAsk : public IAskUser {
public:
    void ShowMessage(const std::string& text) override {
        messages.push_back(text);
        if (onMessage)
            onMessage();
    }
    bool AskCaloricNeed(CSettingsStore& settings) override {
        questions.push_back("caloric need");
        settings.WriteSettingInt("Caloric Need", "Age", 40);
        settings.WriteSettingInt("Caloric Need", "Ideal Weight", 180);
        settings.WriteSettingInt("Caloric Need", "Activity", 5);
        return true;
    }
    bool AskIntakePreference(CSettingsStore& settings) override {
        questions.push_back("intake preference");
        for (int i = 1; i <= 4; ++i) {
            settings.WriteSettingText("NIP", "F" + std::to_string(i), "1");
            settings.WriteSettingText("NIP", "T" + std::to_string(i), "9999");
        }
        return true;
    }
    bool AskCaloricExpenditure(CSettingsStore& settings) override {
        questions.push_back("caloric expenditure");
        settings.WriteSettingInt("CalExp", "Current Weight", 180);
        return true;
    }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    // Runs while a message is up: what the window shows behind it.
    std::function<void()> onMessage;
};

class ScriptedPrompts : public IDocumentPrompts {
public:
    SaveChoice AskSaveChanges(QWidget*, const QString& text) override {
        questions << text;
        if (saveChoices.empty()) {
            QTest::qFail("an unexpected save question", __FILE__, __LINE__);
            return SaveChoice::kCancel;
        }
        SaveChoice choice = saveChoices.front();
        saveChoices.pop_front();
        return choice;
    }
    QString ChooseOpenFile(QWidget*, const QString&) override { return openFile; }
    QString ChooseSaveFile(QWidget*, const QString& suggested) override {
        suggestedNames << suggested;
        return saveFile;
    }
    bool OfferSaveAs(QWidget*, const QString& text) override {
        saveAsOffers << text;
        return acceptSaveAs;
    }
    ChangedFileChoice AskReloadChangedFile(QWidget*, const QString& text) override {
        changedFileQuestions << text;
        return changedFileChoice;
    }
    RecoveryChoice AskRecoverDay(QWidget*, const QString& text) override {
        recoveryQuestions << text;
        if (recoveryChoices.empty())
            return RecoveryChoice::kLater;
        RecoveryChoice choice = recoveryChoices.front();
        recoveryChoices.pop_front();
        return choice;
    }

    std::deque<SaveChoice> saveChoices;
    QStringList questions;
    QStringList suggestedNames;
    QString openFile;
    QString saveFile;
    QStringList saveAsOffers;
    bool acceptSaveAs = false;
    QStringList changedFileQuestions;
    ChangedFileChoice changedFileChoice = ChangedFileChoice::kKeep;
    QString ChooseDiaryFolder(QWidget*, const QString& current) override {
        folderDialogsAt << current;
        return diaryFolder;
    }

    QStringList recoveryQuestions;
    std::deque<RecoveryChoice> recoveryChoices;
    QStringList folderDialogsAt;
    QString diaryFolder; // the folder dialog's answer; empty: cancelled
};

// Settings a returning user has, so a new diet window asks nothing.
inline void WriteReturningUserSettings(CSettingsStore& settings) {
    ScriptedAsk ask;
    ask.AskCaloricNeed(settings);
    ask.AskIntakePreference(settings);
    ask.AskCaloricExpenditure(settings);
    settings.WriteSettingInt("CalExp", "Favorite Activity", 0);
}

class FrameFixture {
public:
    explicit FrameFixture(bool returningUser = true) {
        QDir::setCurrent(QString::fromStdString(dir.Path().string()));
        if (returningUser) {
            CSettingsStore settings(SettingsPath());
            WriteReturningUserSettings(settings);
        }
        Open();
    }
    ~FrameFixture() { Close(); }

    // A fresh program run over the same folder and settings.
    void Restart() {
        Close();
        Open();
    }

    std::filesystem::path SettingsPath() const { return dir / "ZEL.INI"; }
    QString FilePath(const char* name) const { return QString::fromStdString((dir / name).string()); }
    CSettingsStore& Settings() { return context->Settings(); }

    // Deletes the windows that closed, as the event loop would.
    static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    CDietWindow* NewDay() { return frame->NewDocument(); }
    CZelView& View(CDietWindow* window) { return window->View(); }

    TempDir dir;
    ScriptedPrompts prompts;
    ScriptedAsk* ask = nullptr;
    std::unique_ptr<CAppContext> context;
    std::unique_ptr<CMainFrame> frame;

private:
    void Open() {
        context = std::make_unique<CAppContext>(
            CAppPaths{SettingsPath(), dir.Path(), dir / "recovery"},
            [this](CAnalysisGoals&) {
                auto scripted = std::make_unique<ScriptedAsk>();
                ask = scripted.get();
                return scripted;
            },
            prompts);
        frame = std::make_unique<CMainFrame>(*context);
        frame->resize(1000, 720);
        frame->show();
        frame->activateWindow();
        QApplication::setActiveWindow(frame.get());
    }
    void Close() {
        frame.reset();
        FlushDeletes();
        context.reset();
    }
};

// The frame's action of that command id.
inline QAction* Action(FrameFixture& f, int id) {
    return f.frame->Actions().Action(id);
}

// Eats the first food of the list at its default amount, as a click on Eat does.
inline void EatFirstFood(CZelView& view) {
    view.findChild<CFoodListBox*>(QStringLiteral("foodList"))->setCurrentRow(0);
    QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("eatButton")), Qt::LeftButton);
}

// A path as the program's dialogs and windows take it.
inline QString Q(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Pages of a PDF, by its page objects; -1 when the file is missing or no PDF.
inline int PdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF-"))
        return -1;
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                            pdf.count("/Type /Page>") + pdf.count("/Type /Page "));
}

} // namespace zel::test
