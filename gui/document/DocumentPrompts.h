#pragma once
// The questions the document commands ask: save changes before closing, and which file to open or
// save to. The program answers with message boxes and the platform's file dialogs; tests answer
// with scripted replies, so no test waits on a dialog.
#include <QString>

class QWidget;

namespace zel {

enum class SaveChoice { kYes, kNo, kCancel };
// A day whose file another program changed: read the file again, or keep the window's day.
enum class ChangedFileChoice { kReload, kKeep };
// A day found after a crash: open it as an unsaved day, delete it, or ask again next time.
enum class RecoveryChoice { kOpen, kDiscard, kLater };

class IDocumentPrompts {
public:
    virtual ~IDocumentPrompts() = default;
    // `text` is the whole question ("Save Changes to ReriZiv1?").
    virtual SaveChoice AskSaveChanges(QWidget* parent, const QString& text) = 0;
    // The chosen file, or empty when the user cancelled.
    virtual QString ChooseOpenFile(QWidget* parent, const QString& directory) = 0;
    // `suggested` is a path with the document's name; empty when cancelled.
    virtual QString ChooseSaveFile(QWidget* parent, const QString& suggested) = 0;
    // `text` says why the day cannot be saved where it is; true when the user chose Save As.
    virtual bool OfferSaveAs(QWidget* parent, const QString& text) = 0;
    virtual ChangedFileChoice AskReloadChangedFile(QWidget* parent, const QString& text) = 0;
    virtual RecoveryChoice AskRecoverDay(QWidget* parent, const QString& text) = 0;
    // The platform's folder dialog opened at `current`; empty when cancelled.
    virtual QString ChooseDiaryFolder(QWidget* parent, const QString& current) = 0;
};

// "Velmora (*.qd)" and "All Files (*.*)".
QString DietFileFilter();

class CQtDocumentPrompts : public IDocumentPrompts {
public:
    SaveChoice AskSaveChanges(QWidget* parent, const QString& text) override;
    QString ChooseOpenFile(QWidget* parent, const QString& directory) override;
    QString ChooseSaveFile(QWidget* parent, const QString& suggested) override;
    bool OfferSaveAs(QWidget* parent, const QString& text) override;
    ChangedFileChoice AskReloadChangedFile(QWidget* parent, const QString& text) override;
    RecoveryChoice AskRecoverDay(QWidget* parent, const QString& text) override;
    QString ChooseDiaryFolder(QWidget* parent, const QString& current) override;
};

} // namespace zel
