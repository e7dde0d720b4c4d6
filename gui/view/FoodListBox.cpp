#include "gui/view/FoodListBox.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

namespace zel {

namespace {

// Rows are drawn this far in from the left edge.
constexpr int kTextIndent = 2;
constexpr int kWrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

const QColor CFoodRowDelegate::kRowColour(0, 0, 255);
const QColor CFoodRowDelegate::kSelectedColour(255, 0, 0);
const QColor CFoodRowDelegate::kSelectedPlate(0, 0, 0);
const QColor CFoodRowDelegate::kListBackground(255, 255, 255);

QString FoodRowDisplayText(const QString& rowText) {
    const qsizetype semicolon = rowText.indexOf(QLatin1Char(';'));
    // Covers both a missing semicolon (-1) and one at the very start (0). In "12;Rice [1 cup]" it
    // sits at 2, so the text from position 3 follows the dash.
    if (semicolon < 1)
        return rowText;
    return QStringLiteral("- ") + rowText.mid(semicolon + 1);
}

CFoodRowDelegate::CFoodRowDelegate(QListView* view) : QStyledItemDelegate(view), m_view(view) {}

void CFoodRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QString text = FoodRowDisplayText(index.data(Qt::DisplayRole).toString());
    const QRect textRect = option.rect.adjusted(kTextIndent, 0, 0, 0);
    painter->save();
    painter->setFont(option.font);
    painter->setPen(kRowColour);
    painter->drawText(textRect, kWrapFlags, text);
    if (option.state & QStyle::State_Selected) {
        // Red reaches 4.5:1 only on a near-black ground, so the selected row sits on its plate.
        painter->fillRect(option.rect, kSelectedPlate);
        painter->setPen(kSelectedColour);
        painter->drawText(textRect, kWrapFlags, text);
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(m_view);
        focus.rect = option.rect;
        focus.state |= QStyle::State_KeyboardFocusChange;
        m_view->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, m_view);
    }
    painter->restore();
}

QSize CFoodRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Measured in the width the row is drawn in, so a wrapped row is never cut off.
    const int width = std::max(1, m_view->viewport()->width() - kTextIndent);
    const QString row = index.data(Qt::DisplayRole).toString();
    return {width + kTextIndent,
            m_heights.Height(option.font, row, width, [&] { return FoodRowDisplayText(row); })};
}

CFoodListBox::CFoodListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new CFoodRowDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    setWordWrap(true);
    setFrameShape(QFrame::Box);
    // The rows' colours are fixed, so is the ground they are read on, whatever the theme.
    QPalette fixed = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        fixed.setColor(group, QPalette::Base, CFoodRowDelegate::kListBackground);
        fixed.setColor(group, QPalette::Text, Qt::black);
    }
    setPalette(fixed);
}

void CFoodListBox::setRows(const std::vector<std::string>& rows, int selected) {
    const QSignalBlocker blocker(this);
    setUpdatesEnabled(false);
    const int oldCount = count();
    const int newCount = static_cast<int>(rows.size());
    const auto same = [&](int oldRow, int newRow) {
        return item(oldRow)->text() == QString::fromStdString(rows[static_cast<std::size_t>(newRow)]);
    };
    int head = 0;
    while (head < oldCount && head < newCount && same(head, head))
        ++head;
    int tail = 0;
    while (tail < oldCount - head && tail < newCount - head && same(oldCount - 1 - tail, newCount - 1 - tail))
        ++tail;
    // Qt moves the rows after each one removed or inserted, so a list that mostly changes is
    // filled anew.
    const int removed = oldCount - head - tail;
    if (removed + (newCount - head - tail) > head + tail) {
        clear();
        head = tail = 0;
    } else if (removed > 0) {
        model()->removeRows(head, removed);
    }
    QStringList texts;
    texts.reserve(newCount - head - tail);
    for (int row = head; row < newCount - tail; ++row)
        texts.append(QString::fromStdString(rows[static_cast<std::size_t>(row)]));
    insertItems(head, texts);
    setSelectedRow(selected);
    setUpdatesEnabled(true);
}

void CFoodListBox::setSelectedRow(int row) {
    const QSignalBlocker blocker(this);
    if (row < 0 || row >= count()) {
        clearSelection();
        setCurrentRow(-1, QItemSelectionModel::Clear);
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    // The first row of a list scrolled to its top is in view already; asking Qt to make sure of it
    // would lay out the list (every row's height) before it has its final size.
    if (row == 0 && verticalScrollBar()->value() == 0 && horizontalScrollBar()->value() == 0)
        return;
    scrollToItem(item(row));
}

int CFoodListBox::selectedRow() const {
    const QList<QListWidgetItem*> items = selectedItems();
    // Reads the selection and not the current row, since an item can be current without being
    // selected. Single selection makes the first item the only one.
    return items.isEmpty() ? -1 : row(items.constFirst());
}

QStringList CFoodListBox::rowTexts() const {
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts.append(item(i)->text());
    return texts;
}

} // namespace zel
