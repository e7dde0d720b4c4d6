#pragma once
// The two food lists of the diet window. Every row keeps its full text "id;Name [unit]" (tests and
// the view read the food id back from it) and shows as a dash, a blank and the name with its unit,
// word-wrapped, in blue on white in every theme; the selected row is drawn once more in red, on a
// black plate (red on white would not read well enough), and the focused row gets a focus rectangle.
#include "gui/view/RowHeights.h"

#include <QListWidget>
#include <QStyledItemDelegate>

namespace zel {

// "0;Milk [1 cup]" shows as "- Milk [1 cup]"; a text without a food number shows as it is.
QString FoodRowDisplayText(const QString& rowText);

class CFoodRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit CFoodRowDelegate(QListView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static const QColor kRowColour;      // blue
    static const QColor kSelectedColour; // red
    static const QColor kSelectedPlate;  // black, under the selected row's red
    static const QColor kListBackground; // white, in every theme

private:
    QListView* m_view;
    // Rows are measured for every layout of the list, which Qt redoes whole after any change.
    mutable CRowHeights m_heights;
};

class CFoodListBox : public QListWidget {
    Q_OBJECT

public:
    explicit CFoodListBox(QWidget* parent = nullptr);

    // Replaces all rows at once (one layout pass) and selects `selected` (-1: none), without
    // reporting a selection change. Rows the old and the new list begin or end with are kept, so
    // an eat adds one row to a long meal rather than refilling it.
    void setRows(const std::vector<std::string>& rows, int selected);
    // Selects a row (-1: none) without reporting a selection change.
    void setSelectedRow(int row);
    // The selected row, -1 when none.
    int selectedRow() const;
    QStringList rowTexts() const;
};

} // namespace zel
