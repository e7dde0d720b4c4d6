/*
 * Lays out the weight tracker window over the shared user-history dialog and runs it modally. A
 * control's signal calls the model, and the update it returns goes to the base class's rewrite(),
 * which refreshes the controls named there; an id without a case of its own is tried in
 * rewriteOwn() and then in the button map. A press on free dialog space takes a second path,
 * through a popup menu whose chosen command also ends in rewrite().
 */
#include "core/trackers/WeightTrackerModel.h"
#include "gui/common/HelpRequest.h"
#include "gui/shell/HelpPages.h"
#include "gui/trackers/TrackerDialogs.h"
#include "gui/trackers/UserHistoryDialog.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace zel {

namespace {

using namespace tracker_dialogs;
namespace W = weight_tracker;

class CWeightTrackerDialog : public CUserHistoryDialog<CWeightTrackerModel> {
public:
    CWeightTrackerDialog(QWidget* parent, CWeightTrackerModel& model)
        : CUserHistoryDialog(parent, model, QStringLiteral("weightTrackerDialog"),
                             QStringLiteral("Weight Tracker"), QStringLiteral("&OK")) {
        SetHelpPage(*this, HELP_WEIGHT_TRACKER_PAGE);
        m_graph->setMinimumSize(440, 260);

        // ---- weighings
        m_weight = new QLineEdit(this);
        m_weight->setObjectName(QStringLiteral("e%1").arg(W::kWeightEdit));
        m_weight->setMaximumWidth(m_weight->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
        auto* addWeight = button(W::kAddWeight, QStringLiteral("A&dd"));
        auto* recording = new QGroupBox(QStringLiteral("Weight Recording"), this);
        auto* recordingGrid = new QGridLayout(recording);
        recordingGrid->addWidget(m_weight, 0, 0);
        recordingGrid->addWidget(new QLabel(QStringLiteral("lbs/kg"), recording), 0, 1);
        recordingGrid->addWidget(addWeight, 0, 2);
        // The base class made this button and Clear All as children of the dialog; adding them to
        // the grid moves them into the group box, while the base keeps its pointers and
        // connections.
        recordingGrid->addWidget(m_deleteLast, 1, 0, 1, 2);
        recordingGrid->addWidget(m_clearAll, 1, 2);

        // ---- graph type, print, count
        m_types = new QComboBox(this);
        m_types->setObjectName(QStringLiteral("c%1").arg(W::kGraphTypeList));
        // Filled before the signal is connected below, so setting the first row does not call
        // SelectGraphType() on a half-built dialog.
        FillList(*m_types, CWeightTrackerModel::GraphTypeNames(), m_model.GraphTypeRow());
        auto* print = button(W::kPrintGraph, QStringLiteral("&Print Graph"));
        m_count = new QLabel(QString(), this);
        m_count->setObjectName(QStringLiteral("t%1").arg(W::kEntryCount));
        m_count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_count->setMinimumWidth(m_count->fontMetrics().horizontalAdvance(QStringLiteral("00000 entries")));

        connect(m_types, &QComboBox::currentIndexChanged, this,
                [this](int row) { rewrite(m_model.SelectGraphType(row)); });
        // OK is the dialog's default button, so a plain Enter in the weight field would save and
        // close instead of adding the weight.
        new CEnterPressesButton(*m_weight, *addWeight);
        connect(addWeight, &QPushButton::clicked, this,
                [this] { rewrite(m_model.AddWeight(m_weight->text().toStdString())); });
        connect(print, &QPushButton::clicked, this, [this] {
            if (!m_model.Print())
                return;
            m_graph->setProperty("PrintStyle", 1);
            m_graph->setProperty("DrawMode", 5);
        });

        auto* hint = new QLabel(QStringLiteral("Click for QuickAdd"), this);
        hint->setObjectName(QStringLiteral("quickAddHint"));
        auto* middle = new QHBoxLayout;
        auto* userColumn = new QVBoxLayout;
        userColumn->addWidget(m_userBox);
        userColumn->addWidget(hint);
        middle->addLayout(userColumn, 1);
        middle->addWidget(recording, 1);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(m_types);
        bottom->addWidget(print);
        bottom->addStretch();
        bottom->addWidget(m_count);
        bottom->addWidget(m_save);
        bottom->addWidget(m_close);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_graph, 1);
        layout->addLayout(middle);
        layout->addLayout(bottom);

        // setTabOrder() links two widgets at a time, so the twelve entries take eleven calls, each
        // starting where the last one ended.
        QWidget* const order[] = {m_users,      m_deleteUser, m_newUser, m_addUser, m_weight, addWeight,
                                  m_deleteLast, m_clearAll,   m_types,   print,     m_save,   m_close};
        for (std::size_t i = 1; i < std::size(order); ++i)
            setTabOrder(order[i - 1], order[i]);
        m_buttons[W::kAddWeight] = addWeight;
        m_buttons[W::kPrintGraph] = print;
        m_focus[W::kWeightEdit] = m_weight;

        // Has to come last: the first update may name any control or map entry made above. It
        // cannot move to the base constructor either, where the virtual call would not yet reach
        // this class's rewriteOwn().
        start();
    }

protected:
    // A press on the dialog itself, not on a control, offers the quick-add popup.
    void mousePressEvent(QMouseEvent* event) override {
        // A press that a child ignores travels up to its parent, so one on the hint label lands
        // here too. childAt() gives null over bare dialog, which the cast passes on as null; a
        // press on the graph opens no popup.
        QWidget* under = childAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && !qobject_cast<CGraph*>(under))
            quickAdd(event->position().toPoint());
        QDialog::mousePressEvent(event);
    }

private:
    void quickAdd(const QPoint& at) {
        std::vector<CQuickAddItem> items;
        const CDialogUpdate update = m_model.QuickAdd(items);
        if (items.empty()) {
            rewrite(update);
            return;
        }
        // popup() returns at once, so the menu has to outlive this function: it lives on the heap
        // and deletes itself when closed.
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("quickAdd"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (const CQuickAddItem& item : items)
            menu->addAction(Qs(item.text))->setData(item.command);
        connect(menu, &QMenu::triggered, this, [this, menu](QAction* action) {
            menu->close();
            rewrite(m_model.QuickAddCommand(action->data().toInt()));
        });
        // Centred under the pointer, as a column of weights around the last one.
        QPoint global = mapToGlobal(at);
        // popup() takes the top left corner, hence the shift by half the width: a menu 120 wide
        // for a press at x 500 starts at 440. The size hint serves because the menu has not been
        // shown yet.
        global.rx() -= menu->sizeHint().width() / 2;
        menu->popup(global);
    }

    // True ends the base class's handling of the id. The Add and Print buttons get false here, so
    // that rewrite() goes on to m_buttons and enables or disables them.
    bool rewriteOwn(int id) override {
        switch (id) {
        case W::kGraphTypeList:
            SelectRow(*m_types, m_model.GraphTypeRow());
            return true;
        case W::kWeightEdit:
            m_weight->setText(Qs(m_model.WeightText()));
            return true;
        case W::kEntryCount:
            m_count->setText(Qs(m_model.EntryCountText()));
            return true;
        default:
            return false;
        }
    }

    QComboBox* m_types;
    QLineEdit* m_weight;
    QLabel* m_count;
};

} // namespace

// The dialog keeps a reference to the model, so the model is declared first and destroyed last. OK
// accepts the dialog only after a successful save, which is what a true result stands for.
bool RunWeightTrackerDialog(QWidget* parent, const std::filesystem::path& folder) {
    CWeightTrackerModel model(folder.empty() ? std::filesystem::path(WEIGHT_TRACKER_FILE)
                                             : folder / WEIGHT_TRACKER_FILE);
    CWeightTrackerDialog dialog(parent, model);
    return RunModal(dialog) == QDialog::Accepted;
}

} // namespace zel
