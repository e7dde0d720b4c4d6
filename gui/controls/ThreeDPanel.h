#pragma once
// A 3-D panel that can be partly flooded with a colour, for percentage bars: "FloodPercent" of the
// panel is filled in "FloodColor" from the side "FloodType" names, and with "FloodShowPct" the
// percentage is written across it in "ForeColor".
#include <QString>
#include <QWidget>

namespace zel {

class CThreeDPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int ForeColor READ foreColorValue WRITE setForeColorValue)
    Q_PROPERTY(int FloodColor READ floodColorValue WRITE setFloodColorValue)
    Q_PROPERTY(int FloodType READ floodType WRITE setFloodType)
    Q_PROPERTY(int FloodShowPct READ floodShowPct WRITE setFloodShowPct)
    Q_PROPERTY(int FloodPercent READ floodPercent WRITE setFloodPercent)
    Q_PROPERTY(int BevelWidth READ bevelWidth WRITE setBevelWidth)
    Q_PROPERTY(int BorderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(int Outline READ outline WRITE setOutline)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)

public:
    // FloodType: 0 none, 1 left to right, 2 right to left, 3 top to bottom, 4 bottom to top,
    // 5 a rectangle widening from the centre.
    enum FloodKind {
        kNoFlood = 0,
        kLeftToRight = 1,
        kRightToLeft = 2,
        kTopToBottom = 3,
        kBottomToTop = 4,
        kFromCentre = 5
    };

    explicit CThreeDPanel(QWidget* parent = nullptr);

    int foreColorValue() const;
    void setForeColorValue(int value);
    int floodColorValue() const;
    void setFloodColorValue(int value);
    int floodType() const { return m_floodType; }
    void setFloodType(int type);
    int floodShowPct() const { return m_showPercent ? 1 : 0; }
    void setFloodShowPct(int show);
    int floodPercent() const { return m_percent; }
    // Clamped to 0..100.
    void setFloodPercent(int percent);
    int bevelWidth() const { return m_bevel; }
    void setBevelWidth(int pixels);
    int borderWidth() const { return m_border; }
    void setBorderWidth(int pixels);
    int outline() const { return m_outline ? 1 : 0; }
    void setOutline(int on);
    QString caption() const { return m_caption; }
    void setCaption(const QString& text);

    // The filled part of `rect` for the current flood settings (empty without a flood).
    QRect floodRect(const QRect& rect) const;
    // The text is always drawn in the fore colour. Where the face or the flood behind it would
    // give less than 4.5:1 contrast, it sits on a plate of its own in the colour returned here
    // (white, the face or black, whichever reads best); invalid when no plate is needed.
    QColor textPlate() const;
    static QColor faceColor();
    void paintPanel(QPainter& painter, const QRect& rect) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_foreColor{Qt::black};
    QColor m_floodColor{0, 0, 255};
    int m_floodType = kNoFlood;
    bool m_showPercent = true;
    int m_percent = 0;
    int m_bevel = 1;
    int m_border = 1;
    bool m_outline = false;
    QString m_caption;
};

} // namespace zel
