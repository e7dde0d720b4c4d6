#pragma once
// The Quick Add popup's list: plain rows of text painted directly, one highlighted, scrolled so the
// highlighted row shows. Each keystroke refills it, so it keeps no item objects and lays nothing
// out: a refill costs the painting of the rows that show.
#include <QStringList>
#include <QWidget>

namespace zel {

class CQuickAddRows : public QWidget {
    Q_OBJECT
public:
    explicit CQuickAddRows(QWidget* parent = nullptr);

    void setRows(QStringList rows, int highlighted);
    void setRowText(int row, const QString& text);
    // Highlights a row (-1: none) and scrolls it into view.
    void setHighlighted(int row);
    const QStringList& rows() const { return m_rows; }
    int highlighted() const { return m_highlighted; }

signals:
    void rowClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int RowHeight() const;
    int VisibleCount() const;

    QStringList m_rows;
    int m_highlighted = -1;
    int m_first = 0;
};

} // namespace zel
