/*
 * Ties one document to its view inside an MDI subwindow and passes on their title and state
 * changes. Disk changes go to the document manager. Closing runs through closeEvent(), where the
 * save question can still stop it; once accepted, the window marks itself closed, tells its
 * listeners and is deleted later by Qt.
 */
#include "gui/view/DietWindow.h"

#include "gui/common/HelpRequest.h"
#include "gui/common/Icons.h"
#include "gui/document/DocManager.h"
#include "gui/document/ZelDoc.h"
#include "gui/shell/CommandIds.h"
#include "gui/shell/HelpPages.h"
#include "gui/view/ZelView.h"

#include <QCloseEvent>
#include <QTimer>

namespace zel {

CDietWindow::CDietWindow(CAppContext& context, CDocManager& docManager, std::unique_ptr<CZelDoc> doc,
                         QWidget* parent)
    : QMdiSubWindow(parent), m_docManager(docManager), m_doc(std::move(doc)) {
    setObjectName(QStringLiteral("dietWindow"));
    // Messages over the window (save the changes?) lead to its page.
    SetHelpPage(*this, HELP_DIET_WINDOW_PAGE);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(ProgramIcon());
    m_view = new CZelView(context, *m_doc, this);
    setWidget(m_view);
    // Set by hand once, as the signal connected next reports later changes only.
    setWindowTitle(m_doc->Title());
    connect(m_doc.get(), &CZelDoc::titleChanged, this, &QWidget::setWindowTitle);
    connect(m_doc.get(), &CZelDoc::modifiedChanged, this, &CDietWindow::commandStateChanged);
    connect(m_view, &CZelView::commandStateChanged, this, &CDietWindow::commandStateChanged);
    connect(m_doc.get(), &CZelDoc::changedOnDisk, this,
            [this] { m_docManager.CheckDiskChange(this, *m_doc); });
    // A file changed where no watch sees it (some network folders) is noticed on coming back.
    connect(this, &QMdiSubWindow::aboutToActivate, this,
            [this] { QTimer::singleShot(0, this, [this] { m_docManager.CheckDiskChange(this, *m_doc); }); });
}

// Left to Qt, the view would be deleted as a child in the base destructor, after m_doc had already
// been released.
CDietWindow::~CDietWindow() {
    // The view works on the document's day, so it goes first.
    delete m_view;
}

void CDietWindow::CloseWithoutAsking() {
    m_askBeforeClosing = false;
    close();
}

void CDietWindow::closeEvent(QCloseEvent* event) {
    // The flag is tested first, so CloseWithoutAsking() skips the question altogether. A false
    // from SaveModified() keeps the window open.
    if (m_askBeforeClosing && !m_docManager.SaveModified(this, *m_doc)) {
        event->ignore();
        return;
    }
    // The base class closes the inner widget and ignores the event if that refuses, so acceptance
    // is checked again afterwards.
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted()) {
        // Set before the signal, so that a slot asking IsClosed() gets true.
        m_closed = true;
        emit closed();
    }
}

bool CDietWindow::HandlesCommand(int id) const {
    return id == ID_FILE_CLOSE || id == ID_FILE_SAVE || id == ID_FILE_SAVE_AS || m_view->HandlesCommand(id);
}

CCommandState CDietWindow::QueryCommand(int id) const {
    if (id == ID_FILE_CLOSE || id == ID_FILE_SAVE || id == ID_FILE_SAVE_AS)
        return CCommandState{true, false, std::nullopt};
    return m_view->QueryCommand(id);
}

void CDietWindow::OnCommand(int id) {
    switch (id) {
    case ID_FILE_CLOSE:
        close();
        break;
    case ID_FILE_SAVE:
        m_docManager.DoSave(this, *m_doc, false);
        break;
    case ID_FILE_SAVE_AS:
        m_docManager.DoSave(this, *m_doc, true);
        break;
    default:
        m_view->OnCommand(id);
        break;
    }
    // Safe to reach after a Close as well: close() merely schedules the deletion, so the object
    // still exists here.
    emit commandStateChanged();
}

} // namespace zel
