#include "gui/common/ButtonAccelerators.h"

#include <QAbstractButton>
#include <QShortcutEvent>

namespace zel {

bool ClickButtonOnAccelerator(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Shortcut)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    // An ambiguous accelerator only moves the focus between the buttons that share it.
    if (!button || !button->isEnabled() || static_cast<QShortcutEvent*>(event)->isAmbiguous())
        return false;
    if (button->focusPolicy() != Qt::NoFocus)
        button->setFocus(Qt::ShortcutFocusReason);
    button->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    button->click();
    return true;
}

} // namespace zel
