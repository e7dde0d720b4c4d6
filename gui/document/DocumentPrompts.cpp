/*
 * Puts the document questions and file dialogs on screen and turns the answers into the choice
 * values or paths that the caller acts on. Each question builds a message box, sets its default
 * and escape buttons, attaches a help page, runs modally and then looks at which button was
 * clicked. The file dialogs work with paths, and opening and saving share one filter.
 */
#include "gui/document/DocumentPrompts.h"

#include "core/common/StringTable.h"
#include "gui/common/FilePath.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/ModalRunner.h"
#include "gui/shell/HelpPages.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace zel {

QString DietFileFilter() {
    return QStringLiteral("Velmora (*.qd);;All Files (*.*)");
}

SaveChoice CQtDocumentPrompts::AskSaveChanges(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(LoadString(IDS_APP_TITLE)), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    SetHelpPage(box, HELP_OPEN_SAVE_PAGE);
    RunModal(box);
    // Only an explicit Yes or No is passed on; any other outcome counts as Cancel, so the day is
    // not let go by accident.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return SaveChoice::kYes;
    case QMessageBox::No:
        return SaveChoice::kNo;
    default:
        return SaveChoice::kCancel;
    }
}

bool CQtDocumentPrompts::OfferSaveAs(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(LoadString(IDS_APP_TITLE)), text,
                    QMessageBox::Cancel, parent);
    // This button has no standard code, so the answer is found by comparing pointers with the
    // clicked button.
    QPushButton* saveAs = box.addButton(QStringLiteral("Save &As..."), QMessageBox::AcceptRole);
    box.setDefaultButton(saveAs);
    box.setEscapeButton(QMessageBox::Cancel);
    SetHelpPage(box, HELP_OPEN_SAVE_PAGE);
    RunModal(box);
    return box.clickedButton() == saveAs;
}

ChangedFileChoice CQtDocumentPrompts::AskReloadChangedFile(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(LoadString(IDS_APP_TITLE)), text,
                    QMessageBox::NoButton, parent);
    QPushButton* reload = box.addButton(QStringLiteral("&Reload"), QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(QStringLiteral("&Keep Mine"), QMessageBox::RejectRole);
    // Enter and Escape both keep the window's day, because a reload throws its changes away; that
    // takes a deliberate click on Reload.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    SetHelpPage(box, HELP_OPEN_SAVE_PAGE);
    RunModal(box);
    return box.clickedButton() == reload ? ChangedFileChoice::kReload : ChangedFileChoice::kKeep;
}

RecoveryChoice CQtDocumentPrompts::AskRecoverDay(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(LoadString(IDS_APP_TITLE)), text,
                    QMessageBox::NoButton, parent);
    QPushButton* open = box.addButton(QStringLiteral("&Open"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(QStringLiteral("&Later"), QMessageBox::RejectRole);
    box.setDefaultButton(open);
    // Escape means Later, which leaves the recovery copy alone. Discard is returned only for its
    // own button, since the caller then deletes the copy.
    box.setEscapeButton(later);
    SetHelpPage(box, HELP_RECOVERY_PAGE);
    RunModal(box);
    if (box.clickedButton() == open)
        return RecoveryChoice::kOpen;
    return box.clickedButton() == discard ? RecoveryChoice::kDiscard : RecoveryChoice::kLater;
}

QString CQtDocumentPrompts::ChooseOpenFile(QWidget* parent, const QString& directory) {
    // By URL, which keeps a name's bytes where the dialog's own listing does not.
    return RepairListedPath(PathFromUrl(QFileDialog::getOpenFileUrl(
        parent, QStringLiteral("Open"), QUrl::fromLocalFile(directory), DietFileFilter())));
}

QString CQtDocumentPrompts::ChooseDiaryFolder(QWidget* parent, const QString& current) {
    const QUrl chosen = QFileDialog::getExistingDirectoryUrl(parent, QStringLiteral("Diary Folder"),
                                                             QUrl::fromLocalFile(current));
    // A cancelled dialog gives an empty URL, which is returned as an empty string without any path
    // conversion.
    return chosen.isEmpty() ? QString() : RepairListedPath(PathFromUrl(chosen));
}

QString CQtDocumentPrompts::ChooseSaveFile(QWidget* parent, const QString& suggested) {
    // A dialog object is built here, unlike in ChooseOpenFile, so that the suffix and the help
    // page can be set before it runs.
    QFileDialog dialog(parent, QStringLiteral("Save As"), suggested, DietFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added when the typed name has no suffix: monday becomes monday.qd, while monday.txt stays as
    // typed.
    dialog.setDefaultSuffix(QStringLiteral("qd"));
    SetHelpPage(dialog, HELP_OPEN_SAVE_PAGE);
    dialog.selectFile(suggested);
    return RunFileDialog(dialog);
}

} // namespace zel
