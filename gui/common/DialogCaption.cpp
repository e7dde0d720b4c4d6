#include "gui/common/DialogCaption.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLayout>
#include <QScreen>

#include <algorithm>

namespace zel {

namespace {

// The window icon, minimise, maximise and close, each about a title bar high, and the margins.
constexpr int kTitleBarBoxes = 4;
constexpr int kTitleMargins = 24;

} // namespace

int CaptionWidth(const QWidget& window) {
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const int titleBarHeight = fm.height() + 8;
    int width = fm.horizontalAdvance(window.windowTitle()) + kTitleBarBoxes * titleBarHeight + kTitleMargins;
    if (const QScreen* screen = window.screen())
        width = std::min(width, screen->availableGeometry().width());
    return width;
}

void WidenForCaption(QDialog& dialog) {
    const int needed = CaptionWidth(dialog);
    QLayout* layout = dialog.layout();
    if (!layout) {
        dialog.setMinimumWidth(std::max(dialog.minimumWidth(), needed));
        return;
    }
    // Many dialogs fix their size to their layout's, so the room goes into the layout's side
    // margins rather than into a minimum width the layout would override.
    layout->activate();
    const int missing = needed - dialog.sizeHint().width();
    if (missing <= 0)
        return;
    QMargins margins = layout->contentsMargins();
    margins.setLeft(margins.left() + missing / 2);
    margins.setRight(margins.right() + missing - missing / 2);
    layout->setContentsMargins(margins);
    // A dialog already centred over its owner stays centred.
    if (dialog.testAttribute(Qt::WA_Moved)) {
        int left = dialog.x() - missing / 2;
        if (const QScreen* screen = dialog.screen())
            left = std::max(left, screen->availableGeometry().left());
        dialog.move(left, dialog.y());
    }
}

} // namespace zel
