#pragma once
// What the two tracker dialogs share: handing the model's graph to our graph control, and the
// drop-down lists the models fill.
#include "core/trackers/TrackerGraph.h"
#include "gui/calculators/ToolDialogParts.h"
#include "gui/common/QtText.h"
#include "gui/controls/Graph.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>

#include <string>
#include <vector>

namespace zel::tracker_dialogs {

// What holds from the start: chart kind and style, grid, labels, axis, series colours, legends,
// and no points, so a tracker without users shows empty axes rather than the control's own
// placeholder points.
inline void SetUpTrackerGraph(CGraph& graph, const CTrackerGraph& g) {
    graph.setProperty("NumPoints", 0);
    graph.setProperty("GraphType", g.graphType);
    graph.setProperty("GraphStyle", g.graphStyle);
    graph.setProperty("Labels", g.labels);
    graph.setProperty("YAxisStyle", g.yAxisStyle);
    graph.setProperty("GridStyle", g.gridStyle);
    graph.setProperty("NumSets", std::max<int>(1, static_cast<int>(g.sets.size())));
    for (std::size_t s = 0; s < g.colours.size(); ++s) {
        graph.setProperty("ThisSet", static_cast<int>(s) + 1);
        graph.setProperty("ColorData", g.colours[s]);
    }
    for (const std::string& legend : g.legends)
        graph.setProperty("LegendText", Qs(legend));
}

// After an event that names the graph: the kind, style and grid always; the points and the title
// once the model has refreshed them; then a redraw.
inline void ApplyTrackerGraph(CGraph& graph, const CTrackerGraph& g) {
    graph.setProperty("GraphType", g.graphType);
    graph.setProperty("GraphStyle", g.graphStyle);
    graph.setProperty("GridStyle", g.gridStyle);
    if (g.refreshed) {
        graph.setProperty("DataReset", 1);
        graph.setProperty("NumPoints", g.numPoints);
        graph.setProperty("NumSets", std::max<int>(1, static_cast<int>(g.sets.size())));
        for (std::size_t s = 0; s < g.sets.size(); ++s) {
            graph.setProperty("ThisSet", static_cast<int>(s) + 1);
            graph.setProperty("ThisPoint", 1);
            for (float v : g.sets[s])
                graph.setProperty("GraphData", v);
        }
        graph.setProperty("GraphTitle", Qs(g.title));
    }
    graph.setProperty("DrawMode", 2);
}

// Fills a drop-down list and selects a row (-1: none) without reporting it as the user's choice.
// Every row carries its whole text as its tooltip, and so does the box for the selected row, so a
// row the box shows elided can still be read.
inline void FillList(QComboBox& list, const std::vector<std::string>& rows, int selected) {
    const QSignalBlocker quiet(list);
    list.clear();
    for (const std::string& row : rows) {
        list.addItem(Qs(row));
        list.setItemData(list.count() - 1, Qs(row), Qt::ToolTipRole);
    }
    list.setCurrentIndex(selected >= 0 && selected < list.count() ? selected : -1);
    list.setToolTip(list.currentText());
}

// Enter in a value box that holds text does what the button beside it does, and the dialog stays
// open; in an empty box, and everywhere else, Enter still presses the dialog's default OK. Without
// this a value typed and confirmed with Enter would close the dialog unrecorded.
class CEnterPressesButton : public QObject {
public:
    CEnterPressesButton(QLineEdit& box, QAbstractButton& button) : QObject(&box), m_button(button) {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) ||
            static_cast<QLineEdit*>(watched)->text().isEmpty())
            return false;
        m_button.click();
        return true;
    }

private:
    QAbstractButton& m_button;
};

inline void SelectRow(QComboBox& list, int row) {
    const QSignalBlocker quiet(list);
    list.setCurrentIndex(row >= 0 && row < list.count() ? row : -1);
    list.setToolTip(list.currentText());
}

} // namespace zel::tracker_dialogs
