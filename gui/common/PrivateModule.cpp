/*
 * Goes through the folders in order, loads the first copy of the module that exists and looks up
 * its entry point, turning a failure into text for the message box.
 */
#include "gui/common/PrivateModule.h"

#include "gui/common/ModalRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace zel {

QStringList PrivateModuleFolders() {
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir,
            QDir::cleanPath(programDir + QLatin1Char('/') + QStringLiteral(ZEL_PRIVATE_MODULE_FROM_BIN))};
}

void* OpenPrivateModuleEntry(const QString& fileName, const char* entryName, const QStringList& folders,
                             QString& error) {
    error.clear();
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo::exists(path))
            continue;
        // RTLD_NOW resolves the module's functions here, so a missing one is reported through the
        // error text rather than at its first call.
        void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            // A copy that exists but does not load ends the search; later folders are not tried.
            error = QString::fromLocal8Bit(dlerror());
            return nullptr;
        }
        void* entry = dlsym(module, entryName);
        if (!entry) {
            error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(dlerror()));
            return nullptr;
        }
        return entry;
    }
    error = QStringLiteral("%1 is in none of %2").arg(fileName, folders.join(QStringLiteral(", ")));
    return nullptr;
}

void TellPrivateModuleNotOpened(QWidget* parent, const QString& notOpened, const QString& error) {
    ShowMessageBox(parent, notOpened + QLatin1Char('\n') + error);
}

} // namespace zel
