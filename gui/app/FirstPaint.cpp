#include "gui/app/FirstPaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zel {

namespace {

// Watches the window's first expose event, which paints the window as it is delivered; the
// action is queued behind that paint.
class CFirstPaintWatch : public QObject {
public:
    CFirstPaintWatch(QWidget& window, std::function<void()> action)
        : QObject(window.windowHandle()), m_window(&window), m_action(std::move(action)) {
        window.windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, m_window, std::move(m_action));
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_action;
};

} // namespace

void CallAfterFirstPaint(QWidget& window, std::function<void()> action) {
    window.winId(); // the native window, so its expose events can be watched
    new CFirstPaintWatch(window, std::move(action));
}

} // namespace zel
