#pragma once
// What the weight and the diet tracker dialogs share over their CUserHistoryModel: the graph, the
// "User" box, the Delete Last Entry, Clear All, Save and closing buttons, and the rewriting of
// those controls after an event. A tracker dialog adds its own controls, rewrites them in
// rewriteOwn() and calls start() once they all stand.
#include "core/trackers/UserHistoryModel.h"
#include "gui/common/ModalRunner.h"
#include "gui/controls/ElidingComboBox.h"
#include "gui/trackers/TrackerDialogParts.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <map>

namespace zel::tracker_dialogs {

template <typename Model> class CUserHistoryDialog : public QDialog {
protected:
    CUserHistoryDialog(QWidget* parent, Model& model, const QString& name, const QString& title,
                       const QString& closeCaption)
        : QDialog(parent), m_model(model) {
        namespace U = user_history;
        setObjectName(name);
        setWindowTitle(title);

        m_graph = new CGraph(this);
        m_graph->setObjectName(QStringLiteral("g%1").arg(U::kGraph));
        SetUpTrackerGraph(*m_graph, m_model.Graph());

        m_users = new CElidingComboBox(this);
        m_users->setObjectName(QStringLiteral("c%1").arg(U::kUserList));
        m_newUser = new QLineEdit(this);
        m_newUser->setObjectName(QStringLiteral("e%1").arg(U::kNewUserEdit));
        m_deleteUser = button(U::kDeleteUser, QStringLiteral("De&lete Above User"));
        m_addUser = button(U::kAddUser, QStringLiteral("&Add"));
        m_userBox = new QGroupBox(QStringLiteral("User"), this);
        auto* userGrid = new QGridLayout(m_userBox);
        userGrid->addWidget(m_users, 0, 0);
        userGrid->addWidget(m_deleteUser, 0, 1);
        userGrid->addWidget(m_newUser, 1, 0);
        userGrid->addWidget(m_addUser, 1, 1);
        userGrid->setColumnStretch(0, 1);

        m_deleteLast = button(U::kDeleteLastEntry, QStringLiteral("Delete Last &Entry"));
        m_clearAll = button(U::kClearAll, QStringLiteral("&Clear All"));
        m_save = button(U::kSave, QStringLiteral("&Save"));
        m_close = new QPushButton(closeCaption, this);
        m_close->setObjectName(QStringLiteral("ok"));
        m_close->setDefault(true);

        connect(m_users, &QComboBox::currentIndexChanged, this,
                [this](int row) { rewrite(m_model.SelectUser(row)); });
        connect(m_addUser, &QPushButton::clicked, this,
                [this] { rewrite(m_model.AddUser(m_newUser->text().toStdString())); });
        new CEnterPressesButton(*m_newUser, *m_addUser);
        connect(m_deleteUser, &QPushButton::clicked, this, [this] { rewrite(m_model.DeleteUser()); });
        connect(m_deleteLast, &QPushButton::clicked, this, [this] { rewrite(m_model.DeleteLastEntry()); });
        connect(m_clearAll, &QPushButton::clicked, this, [this] { rewrite(m_model.ClearAll()); });
        connect(m_save, &QPushButton::clicked, this, [this] { rewrite(m_model.Save()); });
        connect(m_close, &QPushButton::clicked, this, [this] {
            rewrite(m_model.Save());
            if (m_model.SaveSucceeded())
                accept();
        });

        m_buttons = {
            {U::kDeleteLastEntry, m_deleteLast}, {U::kClearAll, m_clearAll}, {U::kDeleteUser, m_deleteUser}};
        m_focus = {{U::kNewUserEdit, m_newUser}};
    }

    // A push button named "b<id>" that Enter does not press.
    QPushButton* button(int id, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QStringLiteral("b%1").arg(id));
        b->setAutoDefault(false);
        return b;
    }

    // The dialog's own controls are in place: load the tracker and show it.
    void start() {
        rewrite(m_model.Initialise());
        m_users->setFocus();
        CentreOverOwner(*this);
    }

    void rewrite(const CDialogUpdate& update) {
        namespace U = user_history;
        tool_dialogs::ShowUpdateMessage(this, update);
        for (int id : update.controls) {
            switch (id) {
            case U::kGraph:
                ApplyTrackerGraph(*m_graph, m_model.Graph());
                break;
            case U::kUserList:
                FillList(*m_users, m_model.UserNames(), m_model.CurrentUser());
                break;
            case U::kNewUserEdit:
                m_newUser->setText(Qs(m_model.NewUserText()));
                break;
            default:
                if (rewriteOwn(id))
                    break;
                if (auto it = m_buttons.find(id); it != m_buttons.end())
                    it->second->setEnabled(m_model.IsEnabled(id));
                break;
            }
        }
        tool_dialogs::ApplyUpdateFocus(update, m_focus);
    }

    // Rewrites one of the dialog's own controls; false for an id it does not know.
    virtual bool rewriteOwn(int id) = 0;

    Model& m_model;
    CGraph* m_graph;
    QComboBox* m_users;
    QLineEdit* m_newUser;
    QPushButton* m_deleteUser;
    QPushButton* m_addUser;
    QGroupBox* m_userBox;
    QPushButton* m_deleteLast;
    QPushButton* m_clearAll;
    QPushButton* m_save;
    QPushButton* m_close;
    std::map<int, QPushButton*> m_buttons; // enabled as the model says; the dialog adds its own
    std::map<int, QWidget*> m_focus;       // where the model may send the focus
};

} // namespace zel::tracker_dialogs
