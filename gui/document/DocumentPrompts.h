#pragma once
// The questions the document commands ask: save changes before closing, and which file to open or
// save to. The program answers with message boxes and the platform's file dialogs; tests answer
// with scripted replies, so no test waits on a dialog.
#include <QString>

class QWidget;

namespace zel {

enum class SaveChoice { kYes, kNo, kCancel };

class IDocumentPrompts {
public:
    virtual ~IDocumentPrompts() = default;
    // `text` is the whole question ("Save Changes to ReriZiv1?").
    virtual SaveChoice AskSaveChanges(QWidget* parent, const QString& text) = 0;
    // The chosen file, or empty when the user cancelled.
    virtual QString ChooseOpenFile(QWidget* parent, const QString& directory) = 0;
    // `suggested` is a path with the document's name; empty when cancelled.
    virtual QString ChooseSaveFile(QWidget* parent, const QString& suggested) = 0;
};

// "Velmora (*.qd)" and "All Files (*.*)".
QString DietFileFilter();

class CQtDocumentPrompts : public IDocumentPrompts {
public:
    SaveChoice AskSaveChanges(QWidget* parent, const QString& text) override;
    QString ChooseOpenFile(QWidget* parent, const QString& directory) override;
    QString ChooseSaveFile(QWidget* parent, const QString& suggested) override;
};

} // namespace zel
