#pragma once
// Which help page belongs to a window, and the requests for it. Each dialog names its page; F1 in
// any dialog that runs through RunModal, and a dialog's Help button, ask for the page of that
// dialog (or of the nearest window under it that names one). The program installs the handler that
// shows the page; a test records the requests instead.
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

namespace zel {

// "caloric-need.html" or "personal-foods.html#add": a page of the help folder, perhaps a section.
void SetHelpPage(QWidget& window, const char* page);
// The page of the widget or of the nearest of its parents that names one; empty when none does.
QString HelpPageOf(const QWidget* widget);

// Shows a page for a request from `from` (a page that is empty: the contents).
using HelpHandler = std::function<void(const QString& page, QWidget* from)>;
void SetHelpHandler(HelpHandler handler);

// Asks for the page; with no handler installed the request is named on standard error.
void RequestHelp(const QString& page, QWidget* from);
// F1 in the dialog asks for the dialog's page (RunModal calls it for every dialog).
void InstallHelpKey(QDialog& dialog);

// Records the requests for as long as it lives instead of showing pages.
class ScopedHelpRequests {
public:
    ScopedHelpRequests();
    ~ScopedHelpRequests();
    ScopedHelpRequests(const ScopedHelpRequests&) = delete;
    ScopedHelpRequests& operator=(const ScopedHelpRequests&) = delete;

    const QStringList& pages() const;
};

} // namespace zel
