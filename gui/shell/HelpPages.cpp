#include "gui/shell/HelpPages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace zel {

QString HelpDirectory() {
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(ZEL_INSTALLED_HELP_DIR));
    if (QFileInfo(installed).isDir())
        return QDir(installed).canonicalPath();
#ifdef ZEL_SOURCE_HELP_DIR
    const QString source = QStringLiteral(ZEL_SOURCE_HELP_DIR);
    if (QFileInfo(source).isDir())
        return source;
#endif
    return {};
}

QUrl HelpPageUrl(const QString& page) {
    const QString dir = HelpDirectory();
    if (dir.isEmpty())
        return {};
    const QString file = QDir(dir).filePath(page);
    return QFileInfo::exists(file) ? QUrl::fromLocalFile(file) : QUrl();
}

bool OpenHelpPage(const QString& page) {
    const QUrl url = HelpPageUrl(page);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace zel
