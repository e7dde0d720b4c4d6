/*
 * Shows what a restore would do, file by file, and asks for consent. The dialog changes no file
 * itself: it reports the answer and the settings tick to the caller, which has to do the
 * restoring. The list is for reading only, and no selection is taken from it.
 */
#include "gui/document/RestoreDialog.h"

#include "gui/common/FilePath.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/ModalRunner.h"
#include "gui/shell/HelpPages.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zel {

namespace {

// One row of the list. Unchanged is tested first, so it wins over the replaces flag. A settings
// file to be replaced reads "Replace (only when ticked below)" and then its path.
QString ItemText(const CRestoreItem& item) {
    const QString path = DisplayPath(PathFromBytes(item.destination.string()));
    const QString what = item.unchanged  ? QStringLiteral("Unchanged")
                         : item.replaces ? QStringLiteral("Replace")
                                         : QStringLiteral("Add");
    return item.settings ? QStringLiteral("%1 (only when ticked below)  %2").arg(what, path)
                         : QStringLiteral("%1  %2").arg(what, path);
}

} // namespace

bool RunRestoreDialog(QWidget* parent, const std::vector<CRestoreItem>& items, const QString& archive,
                      bool& withSettings) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Restore from Backup"));
    auto* layout = new QVBoxLayout(&dialog);
    int replaced = 0;
    bool hasSettings = false;
    for (const CRestoreItem& item : items) {
        // Settings are left out of the count because they go back only when ticked. One replaced
        // day, one added day and a replaced ZEL.INI give 1, and hasSettings becomes true.
        replaced += item.replaces && !item.settings ? 1 : 0;
        hasSettings = hasSettings || item.settings;
    }
    auto* intro = new QLabel(
        QStringLiteral("%1\nholds %2 files. Restoring adds the files marked Add and replaces the %3 marked "
                       "Replace (those marked Unchanged are already there); the files it replaces are first "
                       "kept in a new folder restore-backup-<date>-<time> of the data folder.")
            .arg(DisplayPath(archive))
            .arg(items.size())
            .arg(replaced),
        &dialog);
    intro->setWordWrap(true);
    intro->setObjectName(QStringLiteral("tRestoreIntro"));
    layout->addWidget(intro);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("cRestoreFiles"));
    list->setAccessibleName(QStringLiteral("Files in the backup"));
    for (const CRestoreItem& item : items)
        list->addItem(ItemText(item));
    list->setMinimumSize(480, 200);
    layout->addWidget(list);
    auto* settings = new QCheckBox(QStringLiteral("Also restore &settings (ZEL.INI)"), &dialog);
    settings->setObjectName(QStringLiteral("bRestoreSettings"));
    // Without settings in the archive the box cannot be ticked, so withSettings comes back false
    // on OK.
    settings->setEnabled(hasSettings);
    if (!hasSettings)
        settings->setToolTip(QStringLiteral("The archive holds no settings"));
    layout->addWidget(settings);
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Restore"));
    buttons->button(QDialogButtonBox::Help)->setText(QStringLiteral("&Help"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // F1 comes with the page set on the dialog; the Help button asks for the same page.
    SetHelpPage(dialog, HELP_BACKUP_PAGE);
    // The Help button neither accepts nor rejects, so the question stays open while the page is
    // asked for.
    QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog,
                     [&dialog] { RequestHelp(QString::fromLatin1(HELP_BACKUP_PAGE), &dialog); });
    layout->addWidget(buttons);
    // Cancel first: nothing changes unless the user says so.
    buttons->button(QDialogButtonBox::Cancel)->setDefault(true);
    // The focus has to move as well as the default, since a focused button in a dialog takes Enter
    // for itself.
    buttons->button(QDialogButtonBox::Cancel)->setFocus();
    // On Cancel withSettings keeps the value the caller gave it, so it means something only after
    // true is returned.
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    withSettings = settings->isChecked();
    return true;
}

} // namespace zel
