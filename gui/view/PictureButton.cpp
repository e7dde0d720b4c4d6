/*
 * Paints an icon as a button and keeps the widget's size equal to the picture size, so a new size
 * both resizes the widget and changes its hint.
 */
#include "gui/view/PictureButton.h"

#include <QPainter>

namespace zel {

CPictureButton::CPictureButton(ViewPicture picture, const QString& text, QWidget* parent)
    : QAbstractButton(parent), m_picture(picture), m_icon(PictureIcon(picture)) {
    setText(text);
    // A click must not take the focus away from the control that has it.
    setFocusPolicy(Qt::NoFocus);
    resize(m_size);
}

void CPictureButton::setPicture(ViewPicture picture) {
    if (picture == m_picture)
        return;
    m_picture = picture;
    m_icon = PictureIcon(picture);
    update();
}

void CPictureButton::setPictureSize(QSize size) {
    if (size == m_size)
        return;
    m_size = size;
    resize(m_size);
    updateGeometry();
}

void CPictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPoint offset = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    m_icon.paint(&p, QRect(offset, m_size), Qt::AlignCenter, mode);
    if (isDown()) {
        p.setPen(QColor(128, 128, 128));
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so both
        // shrink by one.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace zel
