#include "core/trackers/WeightTrackerModel.h"
#include "gui/common/ModalRunner.h"
#include "gui/trackers/TrackerDialogParts.h"
#include "gui/trackers/TrackerDialogs.h"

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

#include <map>

namespace zel {

namespace {

using namespace tool_dialogs;
using namespace tracker_dialogs;
namespace W = weight_tracker;

class CWeightTrackerDialog : public QDialog {
public:
    CWeightTrackerDialog(QWidget* parent, CWeightTrackerModel& model) : QDialog(parent), m_model(model) {
        setObjectName(QStringLiteral("weightTrackerDialog"));
        setWindowTitle(QStringLiteral("Weight Tracker"));

        m_graph = new CGraph(this);
        m_graph->setObjectName(QStringLiteral("g%1").arg(W::kGraph));
        m_graph->setMinimumSize(440, 260);
        SetUpTrackerGraph(*m_graph, m_model.Graph());

        // ---- users
        m_users = new QComboBox(this);
        m_users->setObjectName(QStringLiteral("c%1").arg(W::kUserList));
        m_newUser = edit(W::kNewUserEdit);
        auto* deleteUser = button(W::kDeleteUser, QStringLiteral("De&lete Above User"));
        auto* addUser = button(W::kAddUser, QStringLiteral("&Add"));
        auto* user = new QGroupBox(QStringLiteral("User"), this);
        auto* userGrid = new QGridLayout(user);
        userGrid->addWidget(m_users, 0, 0);
        userGrid->addWidget(deleteUser, 0, 1);
        userGrid->addWidget(m_newUser, 1, 0);
        userGrid->addWidget(addUser, 1, 1);
        userGrid->setColumnStretch(0, 1);

        // ---- weighings
        m_weight = edit(W::kWeightEdit);
        m_weight->setMaximumWidth(m_weight->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
        auto* addWeight = button(W::kAddWeight, QStringLiteral("A&dd"));
        auto* deleteLast = button(W::kDeleteLastEntry, QStringLiteral("Delete Last &Entry"));
        auto* clearAll = button(W::kClearAll, QStringLiteral("&Clear All"));
        auto* recording = new QGroupBox(QStringLiteral("Weight Recording"), this);
        auto* recordingGrid = new QGridLayout(recording);
        recordingGrid->addWidget(m_weight, 0, 0);
        recordingGrid->addWidget(new QLabel(QStringLiteral("lbs/kg"), recording), 0, 1);
        recordingGrid->addWidget(addWeight, 0, 2);
        recordingGrid->addWidget(deleteLast, 1, 0, 1, 2);
        recordingGrid->addWidget(clearAll, 1, 2);

        // ---- graph type, print, count, save
        m_types = new QComboBox(this);
        m_types->setObjectName(QStringLiteral("c%1").arg(W::kGraphTypeList));
        FillList(*m_types, CWeightTrackerModel::GraphTypeNames(), m_model.GraphTypeRow());
        auto* print = button(W::kPrintGraph, QStringLiteral("&Print Graph"));
        m_count = new QLabel(QString(), this);
        m_count->setObjectName(QStringLiteral("t%1").arg(W::kEntryCount));
        m_count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_count->setMinimumWidth(m_count->fontMetrics().horizontalAdvance(QStringLiteral("00000 entries")));
        auto* save = button(W::kSave, QStringLiteral("&Save"));
        auto* ok = new QPushButton(QStringLiteral("&OK"), this);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setDefault(true);

        connect(m_users, &QComboBox::currentIndexChanged, this,
                [this](int row) { rewrite(m_model.SelectUser(row)); });
        connect(m_types, &QComboBox::currentIndexChanged, this,
                [this](int row) { rewrite(m_model.SelectGraphType(row)); });
        connect(addUser, &QPushButton::clicked, this,
                [this] { rewrite(m_model.AddUser(m_newUser->text().toStdString())); });
        connect(deleteUser, &QPushButton::clicked, this, [this] { rewrite(m_model.DeleteUser()); });
        connect(addWeight, &QPushButton::clicked, this,
                [this] { rewrite(m_model.AddWeight(m_weight->text().toStdString())); });
        connect(deleteLast, &QPushButton::clicked, this, [this] { rewrite(m_model.DeleteLastEntry()); });
        connect(clearAll, &QPushButton::clicked, this, [this] { rewrite(m_model.ClearAll()); });
        connect(print, &QPushButton::clicked, this, [this] {
            if (!m_model.Print())
                return;
            m_graph->setProperty("PrintStyle", 1);
            m_graph->setProperty("DrawMode", 5);
        });
        connect(save, &QPushButton::clicked, this, [this] { rewrite(m_model.Save()); });
        connect(ok, &QPushButton::clicked, this, [this] {
            rewrite(m_model.Save());
            if (m_model.SaveSucceeded())
                accept();
        });

        auto* hint = new QLabel(QStringLiteral("Click for QuickAdd"), this);
        hint->setObjectName(QStringLiteral("quickAddHint"));
        auto* middle = new QHBoxLayout;
        auto* userColumn = new QVBoxLayout;
        userColumn->addWidget(user);
        userColumn->addWidget(hint);
        middle->addLayout(userColumn, 1);
        middle->addWidget(recording, 1);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(m_types);
        bottom->addWidget(print);
        bottom->addStretch();
        bottom->addWidget(m_count);
        bottom->addWidget(save);
        bottom->addWidget(ok);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_graph, 1);
        layout->addLayout(middle);
        layout->addLayout(bottom);

        QWidget* const order[] = {m_users,    deleteUser, m_newUser, addUser, m_weight, addWeight,
                                  deleteLast, clearAll,   m_types,   print,   save,     ok};
        for (std::size_t i = 1; i < std::size(order); ++i)
            setTabOrder(order[i - 1], order[i]);
        m_buttons = {{W::kAddWeight, addWeight},
                     {W::kDeleteLastEntry, deleteLast},
                     {W::kClearAll, clearAll},
                     {W::kDeleteUser, deleteUser},
                     {W::kPrintGraph, print}};
        m_focus = {{W::kNewUserEdit, m_newUser}, {W::kWeightEdit, m_weight}};

        rewrite(m_model.Initialise());
        m_users->setFocus();
        CentreOverOwner(*this);
    }

protected:
    // A press on the dialog itself, not on a control, offers the quick-add popup.
    void mousePressEvent(QMouseEvent* event) override {
        QWidget* under = childAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && !qobject_cast<CGraph*>(under))
            quickAdd(event->position().toPoint());
        QDialog::mousePressEvent(event);
    }

private:
    QPushButton* button(int id, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QStringLiteral("b%1").arg(id));
        b->setAutoDefault(false);
        return b;
    }

    QLineEdit* edit(int id) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("e%1").arg(id));
        return e;
    }

    void quickAdd(const QPoint& at) {
        std::vector<CQuickAddItem> items;
        const CDialogUpdate update = m_model.QuickAdd(items);
        if (items.empty()) {
            rewrite(update);
            return;
        }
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
        global.rx() -= menu->sizeHint().width() / 2;
        menu->popup(global);
    }

    void rewrite(const CDialogUpdate& update) {
        ShowUpdateMessage(this, update);
        for (int id : update.controls) {
            switch (id) {
            case W::kGraph:
                ApplyTrackerGraph(*m_graph, m_model.Graph());
                break;
            case W::kUserList:
                FillList(*m_users, m_model.UserNames(), m_model.CurrentUser());
                break;
            case W::kGraphTypeList:
                SelectRow(*m_types, m_model.GraphTypeRow());
                break;
            case W::kWeightEdit:
                m_weight->setText(Qs(m_model.WeightText()));
                break;
            case W::kNewUserEdit:
                m_newUser->setText(Qs(m_model.NewUserText()));
                break;
            case W::kEntryCount:
                m_count->setText(Qs(m_model.EntryCountText()));
                break;
            default:
                if (auto it = m_buttons.find(id); it != m_buttons.end())
                    it->second->setEnabled(m_model.IsEnabled(id));
                break;
            }
        }
        ApplyUpdateFocus(update, m_focus);
    }

    CWeightTrackerModel& m_model;
    CGraph* m_graph;
    QComboBox* m_users;
    QComboBox* m_types;
    QLineEdit* m_newUser;
    QLineEdit* m_weight;
    QLabel* m_count;
    std::map<int, QPushButton*> m_buttons;
    std::map<int, QWidget*> m_focus;
};

} // namespace

bool RunWeightTrackerDialog(QWidget* parent, const std::filesystem::path& folder) {
    CWeightTrackerModel model(folder.empty() ? std::filesystem::path(WEIGHT_TRACKER_FILE)
                                             : folder / WEIGHT_TRACKER_FILE);
    CWeightTrackerDialog dialog(parent, model);
    return RunModal(dialog) == QDialog::Accepted;
}

} // namespace zel
