#include "gui/backup/BackupModule.h"

#include "gui/common/ModalRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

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

QStringList BackupModuleFolders() {
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir,
            QDir::cleanPath(programDir + QLatin1Char('/') + QStringLiteral(ZEL_BACKUP_MODULE_FROM_BIN))};
}

IBackupSupport* OpenBackupModule(const QStringList& folders, QString& error) {
    error.clear();
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(BackupModuleFileName());
        if (!QFileInfo::exists(path))
            continue;
        // Never closed: a restore's plan and its unpacked files belong to it until the program ends.
        void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            error = QString::fromLocal8Bit(dlerror());
            return nullptr;
        }
        using Entry = IBackupSupport* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(module, "zel_backup_support"));
        if (!entry) {
            error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(dlerror()));
            return nullptr;
        }
        return entry();
    }
    error =
        QStringLiteral("%1 is in none of %2").arg(BackupModuleFileName(), folders.join(QStringLiteral(", ")));
    return nullptr;
}

void UseBackupSupport(IBackupSupport* support) {
    Chosen() = support;
}

IBackupSupport* BackupSupport(QWidget* parent) {
    if (!Chosen()) {
        QString error;
        Chosen() = OpenBackupModule(BackupModuleFolders(), error);
        if (!Chosen())
            ShowMessageBox(parent, QStringLiteral("Export and restore are not available: the backup module "
                                                  "could not be opened.\n%1")
                                       .arg(error));
    }
    return Chosen();
}

} // namespace zel
