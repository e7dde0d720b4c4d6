#pragma once
// One diet window inside the frame: it owns its document and its view. Closing it asks to save a
// modified day first; the document commands (Close, Save, Save As) are answered here and every
// other command goes to the view.
#include "gui/shell/CommandTarget.h"

#include <QMdiSubWindow>

#include <memory>

namespace zel {

class CAppContext;
class CDocManager;
class CZelDoc;
class CZelView;

class CDietWindow : public QMdiSubWindow, public ICommandTarget {
    Q_OBJECT

public:
    CDietWindow(CAppContext& context, CDocManager& docManager, std::unique_ptr<CZelDoc> doc,
                QWidget* parent = nullptr);
    ~CDietWindow() override;

    CZelDoc& Document() { return *m_doc; }
    CZelView& View() { return *m_view; }

    // Closes without asking, once the frame has asked for every window at exit.
    void CloseWithoutAsking();
    // True from the moment the window agreed to close until it is deleted.
    bool IsClosed() const { return m_closed; }

    bool HandlesCommand(int id) const override;
    CCommandState QueryCommand(int id) const override;
    void OnCommand(int id) override;

signals:
    void commandStateChanged();
    // The window closed; it is deleted soon after.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CDocManager& m_docManager;
    std::unique_ptr<CZelDoc> m_doc;
    CZelView* m_view;
    bool m_askBeforeClosing = true;
    bool m_closed = false;
};

} // namespace zel
