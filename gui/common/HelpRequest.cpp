/*
 * Keeps a page name on a window as a dynamic property, finds it by walking up the parents, and
 * sends the request to the recording list, the installed handler or standard error. One shared
 * state holds handler and list, so recording leaves the handler in place for afterwards.
 */
#include "gui/common/HelpRequest.h"

#include <QDialog>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

#include <cstdio>

namespace zel {

namespace {

constexpr const char* kPageProperty = "zelHelpPage";
constexpr const char* kKeyInstalled = "zelHelpKey";

struct HelpState {
    HelpHandler handler;
    bool recording = false;
    QStringList recorded;
};

HelpState& State() {
    static HelpState state;
    return state;
}

} // namespace

void SetHelpPage(QWidget& window, const char* page) {
    window.setProperty(kPageProperty, QString::fromLatin1(page));
}

QString HelpPageOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        // A property that was never set reads as an empty string, so the walk goes on, past the
        // dialog itself to its owner.
        const QString page = widget->property(kPageProperty).toString();
        if (!page.isEmpty())
            return page;
    }
    return {};
}

void SetHelpHandler(HelpHandler handler) {
    State().handler = std::move(handler);
}

void RequestHelp(const QString& page, QWidget* from) {
    HelpState& state = State();
    if (state.recording)
        state.recorded << page;
    else if (state.handler)
        state.handler(page, from);
    else
        std::fprintf(stderr, "zel: no help window for the page \"%s\"\n", qPrintable(page));
}

void InstallHelpKey(QDialog& dialog) {
    // Two F1 shortcuts in one window would be ambiguous, and Qt would then not emit activated().
    if (dialog.property(kKeyInstalled).toBool())
        return;
    dialog.setProperty(kKeyInstalled, true);
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
    QDialog* owner = &dialog;
    // The page is looked up at the key press, so one named after this call still counts.
    QObject::connect(key, &QShortcut::activated, owner, [owner] { RequestHelp(HelpPageOf(owner), owner); });
}

ScopedHelpRequests::ScopedHelpRequests() {
    State().recording = true;
    State().recorded.clear();
}

ScopedHelpRequests::~ScopedHelpRequests() {
    State().recording = false;
    State().recorded.clear();
}

const QStringList& ScopedHelpRequests::pages() const {
    return State().recorded;
}

} // namespace zel
