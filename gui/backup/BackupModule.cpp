#include "gui/backup/BackupModule.h"

#include "gui/common/PrivateModule.h"

namespace zel {

namespace {

IBackupSupport*& Chosen() {
    static IBackupSupport* support = nullptr;
    return support;
}

} // namespace

QString BackupModuleFileName() {
    return QStringLiteral(ZEL_BACKUP_MODULE_FILE);
}

IBackupSupport* OpenBackupModule(const QStringList& folders, QString& error) {
    // A restore's plan and its unpacked files belong to the module until the program ends.
    return OpenPrivateModule<IBackupSupport>(BackupModuleFileName(), "zel_backup_support", folders, error);
}

void UseBackupSupport(IBackupSupport* support) {
    Chosen() = support;
}

IBackupSupport* BackupSupport(QWidget* parent) {
    return ChosenOrOpenedSupport(
        Chosen(), &OpenBackupModule, parent,
        QStringLiteral("Export and restore are not available: the backup module could "
                       "not be opened."));
}

} // namespace zel
