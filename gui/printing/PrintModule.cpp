#include "gui/printing/PrintModule.h"

#include "gui/common/ModalRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace zel {

namespace {

IPrintSupport*& Chosen() {
    static IPrintSupport* support = nullptr;
    return support;
}

} // namespace

QString PrintModuleFileName() {
    return QStringLiteral(ZEL_PRINT_MODULE_FILE);
}

QStringList PrintModuleFolders() {
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir,
            QDir::cleanPath(programDir + QLatin1Char('/') + QStringLiteral(ZEL_PRINT_MODULE_FROM_BIN))};
}

IPrintSupport* OpenPrintModule(const QStringList& folders, QString& error) {
    error.clear();
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(PrintModuleFileName());
        if (!QFileInfo::exists(path))
            continue;
        // Never closed: the printer and its dialogs live in it until the program ends.
        void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            error = QString::fromLocal8Bit(dlerror());
            return nullptr;
        }
        using Entry = IPrintSupport* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(module, "zel_print_support"));
        if (!entry) {
            error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(dlerror()));
            return nullptr;
        }
        return entry();
    }
    error =
        QStringLiteral("%1 is in none of %2").arg(PrintModuleFileName(), folders.join(QStringLiteral(", ")));
    return nullptr;
}

void UsePrintSupport(IPrintSupport* support) {
    Chosen() = support;
}

IPrintSupport* PrintSupport(QWidget* parent) {
    if (!Chosen()) {
        QString error;
        Chosen() = OpenPrintModule(PrintModuleFolders(), error);
        if (!Chosen())
            ShowMessageBox(parent, QStringLiteral("Printing is not available: the print module could not be "
                                                  "opened.\n%1")
                                       .arg(error));
    }
    return Chosen();
}

} // namespace zel
