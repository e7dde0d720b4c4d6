#pragma once
// The program's own help window, for when no web browser shows the help pages: the same pages in
// a text browser, with Back, Forward, Contents and a search over the pages' index.
#include "gui/shell/HelpSearch.h"

#include <QUrl>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QToolButton;

namespace zel {

class CHelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    void showPage(const QUrl& url);
    // Lists the pages that hold the words (none for an empty text) and shows the best one.
    void search(const QString& text);

    QUrl currentPage() const;
    QTextBrowser& browser() { return *m_browser; }
    QListWidget& results() { return *m_results; }

private:
    void follow(const QUrl& url);

    QTextBrowser* m_browser = nullptr;
    QLineEdit* m_search = nullptr;
    QListWidget* m_results = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    CHelpIndex m_index;
};

// The one help window of the run, shown with the page and raised. While a dialog is open the window
// belongs to it, so that the dialog does not block it; it is created when first needed.
void ShowHelpWindow(const QUrl& url, QWidget* from);
// The help window if one is open.
CHelpWindow* OpenHelpWindow();

} // namespace zel
