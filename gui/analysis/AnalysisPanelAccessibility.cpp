/*
 * Presents the painted analysis panel to screen readers as a table of virtual cells that have no
 * widgets of their own. PanelFactory answers Qt's query for a panel with a table object, which
 * makes cells on demand, keeps their Qt ids and hands back the same object for the same position.
 * Cells store no text or geometry but ask the panel at each query, so NotifyAccessibleColumn just
 * has to say which column changed. InstallAnalysisPanelAccessibility must run before Qt first asks
 * for a panel's interface, because Qt keeps the interface it got first.
 */
#include "gui/analysis/AnalysisPanelAccessibility.h"

#include "core/common/NutrientVector.h"
#include "gui/analysis/AnalysisPanel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace zel {

namespace {

constexpr int kRows = NUTRIENT_COUNT;
constexpr int kColumns = CAnalysisPanel::kTableColumns;

class CPanelTableAccessible;

// One cell, or with row -1 the header of a column. Cells belong to their table, which registers
// them with Qt and removes them again when it goes.
class CPanelCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CPanelCellAccessible(CAnalysisPanel* panel, int row, int column)
        : m_panel(panel), m_row(row), m_column(column) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // A header, at row -1, offers no cell interface, since rowIndex() would report -1 as its
        // row.
        if (type == QAccessible::TableCellInterface && m_row >= 0)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }
    bool isValid() const override { return !m_panel.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_panel ? m_panel->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_panel); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!m_panel || (t != QAccessible::Name && t != QAccessible::Value))
            return {};
        if (m_row < 0)
            return CAnalysisPanel::columnTitle(m_column);
        return m_panel->cellText(m_row, m_column);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!m_panel)
            return {};
        // Worked out from the panel's present size at each query, so a resize leaves nothing stale
        // here. The rectangles are in panel coordinates until mapToGlobal turns them into the
        // screen coordinates Qt expects.
        const CAnalysisPanelGeometry g = m_panel->geometryFor(m_panel->rect());
        // The unit column is read with the nutrient's name.
        QRect r = m_row < 0 ? g.headerRect(m_column) : g.rowRect(m_column, m_row);
        if (m_column == 0)
            r = r.united(m_row < 0 ? g.headerRect(5) : g.rowRect(5, m_row));
        return QRect(m_panel->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        if (m_row < 0)
            return QAccessible::ColumnHeader;
        return m_column == 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (!m_panel || !m_panel->isVisible())
            s.invisible = true;
        return s;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Turns null when the panel is destroyed; isValid(), text() and rect() test it before they
    // touch the panel.
    QPointer<CAnalysisPanel> m_panel;
    int m_row;
    int m_column;
};

class CPanelTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CPanelTableAccessible(CAnalysisPanel* panel) : QAccessibleWidget(panel, QAccessible::Table) {}
    // The cells have no QObject behind them (object() is null), so Qt does not drop them along
    // with the panel; without this loop they would stay registered.
    ~CPanelTableAccessible() override {
        for (const auto& [key, id] : m_cells)
            QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QStringLiteral("Analysis");
        return QAccessibleWidget::text(t);
    }

    // Children: the five column headers, then the cells row by row.
    int childCount() const override { return kColumns + kRows * kColumns; }
    // With five columns, indices 0 to 4 are the headers. Index 13 gives 13 - 5 = 8, so row 8 / 5 =
    // 1 and column 8 % 5 = 3. indexOfChild and childAt walk the same numbering.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index < kColumns)
            return cell(-1, index);
        return cell((index - kColumns) / kColumns, (index - kColumns) % kColumns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Comparing pointers works because cell() returns one object per position. The search also
        // creates the cells it passes that did not exist yet.
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // The check also protects the keys in cell(): row 0 with column 5 would get key 10, which
        // belongs to row 1, column 0.
        if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
            return nullptr;
        return cell(row, column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return CAnalysisPanel::columnTitle(column); }
    QString rowDescription(int row) const override { return panel()->cellText(row, 0); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kColumns; }
    int rowCount() const override { return kRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to update, since the table keeps no values and its rows and columns are fixed.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // Returns the cell of a position, made and registered at its first request; row -1 means the
    // header. Callers must pass a position inside the table. The row is shifted by one so that
    // headers take keys 0 to 4 and row 0 starts at 5. Registering hands the object to Qt, so the
    // map holds an id, not a pointer to delete.
    QAccessibleInterface* cell(int row, int column) const {
        const int key = (row + 1) * kColumns + column;
        if (auto it = m_cells.find(key); it != m_cells.end())
            return QAccessible::accessibleInterface(it->second);
        auto* made = new CPanelCellAccessible(panel(), row, column);
        m_cells[key] = QAccessible::registerAccessibleInterface(made);
        return made;
    }

private:
    // The cast holds because the constructor accepts nothing but a CAnalysisPanel.
    CAnalysisPanel* panel() const { return static_cast<CAnalysisPanel*>(widget()); }

    mutable std::map<int, QAccessible::Id> m_cells;
};

// Defined below the table class because it calls cell(). The cast relies on PanelFactory having
// made the interface that parent() finds for the panel.
QList<QAccessibleInterface*> CPanelCellAccessible::columnHeaderCells() const {
    auto* table = static_cast<CPanelTableAccessible*>(parent());
    return {table->cell(-1, m_column)};
}

QList<QAccessibleInterface*> CPanelCellAccessible::rowHeaderCells() const {
    auto* table = static_cast<CPanelTableAccessible*>(parent());
    return {table->cell(m_row, 0)};
}

// Returning null for other objects lets Qt go on to its other factories.
QAccessibleInterface* PanelFactory(const QString&, QObject* object) {
    if (auto* panel = qobject_cast<CAnalysisPanel*>(object))
        return new CPanelTableAccessible(panel);
    return nullptr;
}

} // namespace

void InstallAnalysisPanelAccessibility() {
    // A function-local static runs its initializer once, so later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(PanelFactory);
        return true;
    }();
    (void)installed;
}

void NotifyAccessibleColumn(QWidget* panel, int paintedColumn) {
    // Painted column 5, the units, is not a column of this table, and without an active screen
    // reader there is nobody to tell.
    if (!QAccessible::isActive() || paintedColumn >= kColumns)
        return;
    QAccessibleTableModelChangeEvent event(panel, QAccessibleTableModelChangeEvent::DataChanged);
    event.setFirstRow(0);
    event.setLastRow(kRows - 1);
    event.setFirstColumn(paintedColumn);
    event.setLastColumn(paintedColumn);
    QAccessible::updateAccessibility(&event);
}

} // namespace zel
