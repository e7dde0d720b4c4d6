#pragma once
// A pair of arrows that step a value the owning dialog shows elsewhere. One spinUp() or spinDown()
// per step: on the press, then every "Delay" milliseconds while the arrow is held. The arrow keys,
// Page Up/Down and the mouse wheel step it too, so the control works from the keyboard.
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace zel {

class CSpinButton : public QWidget {
    Q_OBJECT
    // Milliseconds between repeated steps while an arrow is held.
    Q_PROPERTY(int Delay READ delay WRITE setDelay)
    // 0: up arrow above the down arrow; 1: down arrow left, up arrow right.
    Q_PROPERTY(int SpinOrientation READ spinOrientation WRITE setSpinOrientation)
    // Colour of the arrows, red in the low byte (see ColorValue.h).
    Q_PROPERTY(int ForeColor READ foreColorValue WRITE setForeColorValue)
    // Width of the outer border in pixels, 0 to 4.
    Q_PROPERTY(int BorderThickness READ borderThickness WRITE setBorderThickness)
    // Width of the 3-D bevel of each arrow in pixels, 0 to 4.
    Q_PROPERTY(int TdThickness READ tdThickness WRITE setTdThickness)

public:
    enum Orientation { kVertical = 0, kHorizontal = 1 };

    explicit CSpinButton(QWidget* parent = nullptr);

    static constexpr int kDefaultDelay = 100;
    int delay() const { return m_delay; }
    void setDelay(int milliseconds);
    int spinOrientation() const { return m_orientation; }
    void setSpinOrientation(int orientation);
    int foreColorValue() const;
    void setForeColorValue(int value);
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor& color);
    int borderThickness() const { return m_border; }
    void setBorderThickness(int pixels);
    int tdThickness() const { return m_bevel; }
    void setTdThickness(int pixels);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The value the arrows step, as the owning dialog shows it ("165 lbs"), for screen readers;
    // the dialog says where to read it. Empty while the dialog has not said.
    void setValueText(std::function<QString()> text) { m_valueText = std::move(text); }
    QString valueText() const { return m_valueText ? m_valueText() : QString(); }
    // One step as the arrow would give it (the accessibility actions use these).
    void stepUp();
    void stepDown();

signals:
    void spinUp();
    void spinDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Arrow { kNone, kUp, kDown };
    Arrow arrowAt(const QPoint& pos) const;
    QRect arrowRect(Arrow arrow) const;
    void step(Arrow arrow);
    void repeatStep();
    void stopRepeat();

    int m_delay = kDefaultDelay;
    int m_orientation = kVertical;
    QColor m_foreColor{Qt::black};
    int m_border = 1;
    int m_bevel = 2;
    Arrow m_held = Arrow::kNone;
    QTimer m_repeat;
    std::function<QString()> m_valueText;
};

} // namespace zel
