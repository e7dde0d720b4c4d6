/*
 * Turns a help page name into a file URL and shows it in a web browser or, failing that, in the
 * program's own help window. ShowHelpPage drives the rest: HelpPageUrl finds the file under
 * HelpDirectory, and OpenInBrowser tries the browser once WebBrowserAvailable has found signs of
 * one.
 */
#include "gui/shell/HelpPages.h"

#include "gui/common/ModalRunner.h"
#include "gui/shell/HelpWindow.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace zel {

namespace {

// The browsers xdg-open tries, in its order, when no application is the default for text/html;
// those that run only in a terminal are left out, since they would show nothing.
constexpr const char* kBrowsers[] = {
    "x-www-browser", "firefox",   "firefox-esr",    "iceweasel",        "seamonkey",     "mozilla",
    "epiphany",      "konqueror", "chromium",       "chromium-browser", "google-chrome", "falkon",
    "qutebrowser",   "midori",    "microsoft-edge", "brave-browser",    "vivaldi",       "opera",
};

// A function-local static, empty until SetBrowserForTesting fills it; setting an empty function
// brings back the real browser.
std::function<bool(const QUrl&)>& TestBrowser() {
    static std::function<bool(const QUrl&)> browser;
    return browser;
}

// The desktop file xdg-mime names for text/html, if it is installed where desktop files live.
bool DefaultHtmlApplication() {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return false;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
    // Blocks the caller for up to 3 seconds, and up to 1 more after the kill. A process that
    // failed to start also ends up here.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return false;
    }
    const QString desktopFile = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    // Only a bare file name is accepted, because locate looks it up relative to the applications
    // folders.
    if (query.exitCode() != 0 || desktopFile.isEmpty() || desktopFile.contains(QLatin1Char('/')))
        return false;
    return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopFile).isEmpty();
}

bool OpenInBrowser(const QUrl& url) {
    if (const auto& browser = TestBrowser())
        return browser(url);
    return WebBrowserAvailable() && QDesktopServices::openUrl(url);
}

} // namespace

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
    // "foods.html#fat" is split into the file "foods.html" and the fragment "fat"; unsplit, the
    // existence test would look for a file with '#' in its name.
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    const QString file = QDir(dir).filePath(hash < 0 ? page : page.left(hash));
    if (!QFileInfo::exists(file))
        return {};
    QUrl url = QUrl::fromLocalFile(file);
    if (hash >= 0)
        url.setFragment(page.mid(hash + 1));
    return url;
}

bool WebBrowserAvailable() {
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    // xdg-open honours BROWSER, so a set variable settles the question without starting the
    // xdg-mime process.
    if (!qEnvironmentVariableIsEmpty("BROWSER") || DefaultHtmlApplication())
        return true;
    for (const char* browser : kBrowsers)
        if (!QStandardPaths::findExecutable(QString::fromLatin1(browser)).isEmpty())
            return true;
    return false;
}

void ShowHelpPage(const QString& page, QWidget* from, bool ownWindow) {
    const QString wanted = page.isEmpty() ? QString::fromLatin1(HELP_INDEX_PAGE) : page;
    const QUrl url = HelpPageUrl(wanted);
    if (!url.isValid()) {
        const QString dir = HelpDirectory();
        ShowMessageBox(from, dir.isEmpty() ? QStringLiteral("The help pages are not installed.")
                                           : QStringLiteral("The help page %1 is missing from %2.")
                                                 .arg(wanted.section(QLatin1Char('#'), 0, 0), dir));
        return;
    }
    // A false result, from the test browser too, falls through to the help window.
    if (!ownWindow && OpenInBrowser(url))
        return;
    ShowHelpWindow(url, from);
}

void SetBrowserForTesting(std::function<bool(const QUrl&)> browser) {
    TestBrowser() = std::move(browser);
}

} // namespace zel
