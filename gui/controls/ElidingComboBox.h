#pragma once
// A drop-down list whose width comes from its layout, never from its longest row: a row too long
// for the box shows elided, and the whole row is the box's tooltip.
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace zel {

class CElidingComboBox : public QComboBox {
public:
    // `characters`: about how many characters the box shows at the least.
    explicit CElidingComboBox(QWidget* parent = nullptr, int characters = 12) : QComboBox(parent) {
        setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        setMinimumContentsLength(characters);
        connect(this, &QComboBox::currentIndexChanged, this, [this] { setToolTip(currentText()); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width());
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

} // namespace zel
