/*
 * Shows the help pages in a window of the program, with history buttons and a search field. Links,
 * search results and calls from outside all go through follow, which decides whether an address is
 * loaded here, handed to the desktop or turned into a search. Typing in the field runs search,
 * which fills the result list with page addresses that follow later opens. ShowHelpWindow keeps a
 * single window and moves it between owners, so that a modal dialog does not block it.
 */
#include "gui/shell/HelpWindow.h"

#include "gui/shell/HelpPages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>

namespace zel {

namespace {

// The pointer turns null by itself when the window is deleted, whether by closing or together with
// its owner, so the next request creates a new window.
QPointer<CHelpWindow>& TheWindow() {
    static QPointer<CHelpWindow> window;
    return window;
}

// Pictures wider than this are shown smaller, in proportion: the text browser knows no max-width.
constexpr int kMaxPictureWidth = 640;

// The pages as the browser shows them, with the large screenshots scaled down to fit the window.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // Rewrites the sizes in the HTML before it is laid out; other resources pass through
    // untouched. A picture of width 1280 and height 800 becomes 640 wide and 800 * 640 / 1280 =
    // 400 high, while one of 640 or less keeps its text.
    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource)
            return resource;
        QString html = resource.typeId() == QMetaType::QByteArray ? QString::fromUtf8(resource.toByteArray())
                                                                  : resource.toString();
        // Matches a width directly followed by a height, both in plain digits; a picture tag
        // written in another way keeps its size.
        static const QRegularExpression size(QStringLiteral("width=\"(\\d+)\" height=\"(\\d+)\""));
        QString scaled;
        // This is the end of the last match: the text between two matches is copied unchanged, and
        // so is the rest after the loop.
        qsizetype from = 0;
        for (QRegularExpressionMatchIterator it = size.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const int width = m.captured(1).toInt();
            const int height = m.captured(2).toInt();
            scaled += html.mid(from, m.capturedStart() - from);
            if (width > kMaxPictureWidth)
                scaled += QStringLiteral("width=\"%1\" height=\"%2\"")
                              .arg(kMaxPictureWidth)
                              .arg(height * kMaxPictureWidth / width);
            else
                scaled += m.captured();
            from = m.capturedEnd();
        }
        scaled += html.mid(from);
        return scaled;
    }
};

QToolButton* ToolButton(QWidget* parent, const QString& text, const char* name, QStyle::StandardPixmap icon) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

CHelpWindow::CHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Velmora Nutrition Series - Help"));
    // The index is read once per window. If it cannot be read, the pages still open and searches
    // list nothing but the message that no page was found.
    m_index = CHelpIndex::Load(QDir(HelpDirectory()).filePath(QStringLiteral("search-index.js")));

    m_back = ToolButton(this, QStringLiteral("&Back"), "helpBack", QStyle::SP_ArrowBack);
    m_forward = ToolButton(this, QStringLiteral("&Forward"), "helpForward", QStyle::SP_ArrowForward);
    QToolButton* home = ToolButton(this, QStringLiteral("&Contents"), "helpContents", QStyle::SP_DirHomeIcon);
    m_back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    m_forward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    // There is no history yet; the browser's backwardAvailable and forwardAvailable signals switch
    // the buttons from here on.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    auto* searchLabel = new QLabel(QStringLiteral("&Search:"), this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("helpSearch"));
    m_search->setClearButtonEnabled(true);
    m_search->setPlaceholderText(QStringLiteral("Words to find in the help"));
    searchLabel->setBuddy(m_search);

    m_results = new QListWidget(this);
    m_results->setObjectName(QStringLiteral("helpResults"));
    m_results->hide();
    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setAccessibleName(QStringLiteral("Help page"));
    // The browser must not open links itself: anchorClicked passes them to follow, which treats
    // web links and the search page differently.
    m_browser->setOpenLinks(false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(home);
    bar->addStretch();
    bar->addWidget(searchLabel);
    bar->addWidget(m_search, 1);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_results);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, this,
            [this] { follow(HelpPageUrl(QString::fromLatin1(HELP_INDEX_PAGE))); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &CHelpWindow::follow);
    // The title comes from the loaded page, so it changes with links, history and results alike.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Velmora Nutrition Series - Help") : title);
    });
    connect(m_search, &QLineEdit::textChanged, this, &CHelpWindow::search);
    // Enter opens the best hit. The row that says nothing was found carries no address, and follow
    // ignores an empty one.
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        if (m_results->count() > 0)
            follow(m_results->item(0)->data(Qt::UserRole).toUrl());
    });
    connect(m_results, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { follow(item->data(Qt::UserRole).toUrl()); });
    connect(m_results, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { follow(item->data(Qt::UserRole).toUrl()); });
    m_results->setMaximumWidth(260);
    // Closing also deletes the window when ShowHelpWindow made it, since that sets
    // WA_DeleteOnClose.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    resize(900, 760);
}

void CHelpWindow::showPage(const QUrl& url) {
    follow(url);
}

QUrl CHelpWindow::currentPage() const {
    return m_browser->source();
}

// A relative link is resolved against the page on show: "graphs.html" clicked in "index.html"
// leads to the file beside it. An invalid or empty address, such as HelpPageUrl gives for a
// missing page, leaves the present page standing.
void CHelpWindow::follow(const QUrl& link) {
    const QUrl url = link.isRelative() ? m_browser->source().resolved(link) : link;
    if (!url.isValid() || url.isEmpty())
        return;
    if (!url.isLocalFile()) {
        // A link to the web or to mail is the browser's, if there is one.
        QDesktopServices::openUrl(url);
        return;
    }
    // The browser's search page runs a script this window cannot; its own field searches instead.
    if (QFileInfo(url.toLocalFile()).fileName() == QLatin1String(HELP_SEARCH_PAGE)) {
        // Setting a new text emits textChanged, which runs the search; an address ending in
        // "?q=fat" thus lists the pages for "fat".
        m_search->setText(QUrlQuery(url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded));
        m_search->setFocus();
        return;
    }
    m_browser->setSource(url);
}

// Called by the field and from outside. For an outside call the field is set first, which runs
// this method once more through textChanged; that inner run finds the texts equal and goes no
// deeper, and the outer one then clears and fills the list again.
void CHelpWindow::search(const QString& text) {
    if (m_search->text() != text)
        m_search->setText(text);
    m_results->clear();
    const std::vector<CHelpHit> hits = m_index.Search(text);
    for (const CHelpHit& hit : hits) {
        auto* item = new QListWidgetItem(hit.title, m_results);
        item->setData(Qt::UserRole, HelpPageUrl(hit.file));
    }
    // Text without letters or digits, such as "?", has no words and hides the list instead of
    // reporting a failed search.
    if (!CHelpIndex::Words(text).isEmpty() && hits.empty())
        new QListWidgetItem(QStringLiteral("No page holds all of these words."), m_results);
    // The message row counts too, so the list is visible for it. The best hit is selected here but
    // opened by Enter or a click.
    m_results->setVisible(m_results->count() > 0);
    if (!hits.empty())
        m_results->setCurrentRow(0);
}

void ShowHelpWindow(const QUrl& url, QWidget* from) {
    // An open modal dialog blocks every window but its own children: the help window becomes one.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner && from)
        owner = from->window();
    // A popup (Quick Add) closes, and goes, as soon as the help window takes the focus: the help
    // window belongs to the window the popup was over.
    while (owner && owner->windowType() == Qt::Popup)
        owner = owner->parentWidget() ? owner->parentWidget()->window() : nullptr;
    // A reference, so that the assignment below fills the shared pointer that OpenHelpWindow
    // reads.
    QPointer<CHelpWindow>& window = TheWindow();
    if (!window) {
        window = new CHelpWindow(owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Over the middle of the window it helps with, on the screen.
        QRect frame = window->frameGeometry();
        if (const QScreen* screen = owner ? owner->screen() : window->screen()) {
            const QRect area = screen->availableGeometry();
            frame.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : area.center());
            // The position is held inside the screen area. When the window is larger than the
            // area, the upper bound would fall below the lower one, which std::clamp does not
            // allow: with an area from 0 to 799 and a width of 900 it would be -101, so std::max
            // raises it to 0 and the left edge stays visible.
            frame.moveLeft(
                std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - frame.width())));
            frame.moveTop(
                std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() - frame.height())));
            window->move(frame.topLeft());
        }
    } else if (window->parentWidget() != owner) {
        // Changing the parent hides a window and can move it, so its place is kept and put back;
        // the show call below makes it visible again. From then on it is deleted with its new
        // owner.
        const QRect place = window->geometry();
        window->setParent(owner, Qt::Window);
        window->setGeometry(place);
    }
    // The window may already be open behind others, so it is raised and activated as well as
    // shown.
    window->showPage(url);
    window->show();
    window->raise();
    window->activateWindow();
}

// Null before the first request and after a closed window has been deleted, so callers must check
// it.
CHelpWindow* OpenHelpWindow() {
    return TheWindow().data();
}

} // namespace zel
