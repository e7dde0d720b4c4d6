#pragma once
// A command button with a raised 3-D bevel that sinks while pressed. It is a QPushButton, so
// mnemonics, the default-button rules, focus and Space/Enter work as for any button; clicked() is
// the dialogs' CLICK.
#include <QPushButton>

namespace zel {

class CThreeDButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(int BevelWidth READ bevelWidth WRITE setBevelWidth)

public:
    explicit CThreeDButton(const QString& caption, QWidget* parent = nullptr);

    int bevelWidth() const { return m_bevel; }
    void setBevelWidth(int pixels);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString textOrSpace() const;
    int m_bevel = 2;
};

} // namespace zel
