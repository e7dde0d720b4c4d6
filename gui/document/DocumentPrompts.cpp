#include "gui/document/DocumentPrompts.h"

#include "core/common/StringTable.h"
#include "gui/common/FilePath.h"
#include "gui/common/ModalRunner.h"

#include <QFileDialog>
#include <QMessageBox>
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
    RunModal(box);
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return SaveChoice::kYes;
    case QMessageBox::No:
        return SaveChoice::kNo;
    default:
        return SaveChoice::kCancel;
    }
}

QString CQtDocumentPrompts::ChooseOpenFile(QWidget* parent, const QString& directory) {
    // By URL, which keeps a name's bytes where the dialog's own listing does not.
    return RepairListedPath(PathFromUrl(QFileDialog::getOpenFileUrl(
        parent, QStringLiteral("Open"), QUrl::fromLocalFile(directory), DietFileFilter())));
}

QString CQtDocumentPrompts::ChooseSaveFile(QWidget* parent, const QString& suggested) {
    QFileDialog dialog(parent, QStringLiteral("Save As"), suggested, DietFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("qd"));
    dialog.selectFile(suggested);
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedUrls().isEmpty())
        return {};
    return RepairListedPath(PathFromUrl(dialog.selectedUrls().constFirst()));
}

} // namespace zel
