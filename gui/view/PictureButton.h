#pragma once
// The picture buttons beside the lists and the analysis panel: each shows its picture, sunk by a
// pixel while pressed, and is exactly as large as the picture (the platform's icon size).
#include "gui/common/Icons.h"

#include <QAbstractButton>

namespace zel {

class CPictureButton : public QAbstractButton {
    Q_OBJECT

public:
    // `text` is not drawn; its & gives the button a mnemonic key.
    CPictureButton(ViewPicture picture, const QString& text, QWidget* parent);

    ViewPicture picture() const { return m_picture; }
    void setPicture(ViewPicture picture);
    void setPictureSize(QSize size);

    QSize sizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewPicture m_picture;
    QIcon m_icon;
    QSize m_size{32, 32};
};

} // namespace zel
