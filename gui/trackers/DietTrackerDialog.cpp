#include "core/trackers/DietTrackerModel.h"
#include "gui/controls/ThreeDPanel.h"
#include "gui/trackers/TrackerDialogParts.h"
#include "gui/trackers/TrackerDialogs.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

namespace zel {

namespace {

using namespace tool_dialogs;
using namespace tracker_dialogs;
namespace D = diet_tracker;

class CDietTrackerDialog : public QDialog {
public:
    CDietTrackerDialog(QWidget* parent, CDietTrackerModel& model) : QDialog(parent), m_model(model) {
        setObjectName(QStringLiteral("dietTrackerDialog"));
        setWindowTitle(QStringLiteral("Diet Tracker"));

        m_graph = new CGraph(this);
        m_graph->setObjectName(QStringLiteral("g%1").arg(D::kGraph));
        m_graph->setMinimumSize(420, 260);
        SetUpTrackerGraph(*m_graph, m_model.Graph());

        // The average shares, fat left, carbohydrate in the middle, protein right.
        auto* shares = new QGridLayout;
        const std::pair<int, const char*> panels[] = {
            {D::kFatPanel, "Fat"}, {D::kCarbohydratePanel, "Car"}, {D::kProteinPanel, "Pro"}};
        int column = 0;
        for (const auto& [id, caption] : panels) {
            auto* panel = new CThreeDPanel(this);
            panel->setObjectName(QStringLiteral("p%1").arg(id));
            panel->setProperty("FloodType", CThreeDPanel::kBottomToTop);
            panel->setFixedWidth(panel->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 20);
            panel->setMinimumHeight(140);
            m_panels[id] = panel;
            shares->addWidget(panel, 0, column);
            shares->addWidget(new QLabel(QLatin1String(caption), this), 1, column++, Qt::AlignHCenter);
        }
        m_average =
            statusText(D::kAverageEnergy, m_model.AverageEnergyText(), QStringLiteral("00000 kcal/day"));
        shares->addWidget(m_average, 2, 0, 1, 3);
        shares->setRowStretch(3, 1);

        // ---- users
        m_users = new QComboBox(this);
        m_users->setObjectName(QStringLiteral("c%1").arg(D::kUserList));
        m_newUser = new QLineEdit(this);
        m_newUser->setObjectName(QStringLiteral("e%1").arg(D::kNewUserEdit));
        auto* deleteUser = button(D::kDeleteUser, QStringLiteral("De&lete Above User"));
        auto* addUser = button(D::kAddUser, QStringLiteral("&Add"));
        auto* user = new QGroupBox(QStringLiteral("User"), this);
        auto* userGrid = new QGridLayout(user);
        userGrid->addWidget(m_users, 0, 0);
        userGrid->addWidget(deleteUser, 0, 1);
        userGrid->addWidget(m_newUser, 1, 0);
        userGrid->addWidget(addUser, 1, 1);
        userGrid->setColumnStretch(0, 1);

        // ---- days
        m_files = new QComboBox(this);
        m_files->setObjectName(QStringLiteral("c%1").arg(D::kDietFileList));
        auto* addDay = button(D::kAddDay, QStringLiteral("A&dd above file"));
        auto* deleteLast = button(D::kDeleteLastDay, QStringLiteral("Delete Last &Entry"));
        auto* clearAll = button(D::kClearAll, QStringLiteral("&Clear All"));
        auto* recording = new QGroupBox(QStringLiteral("Diet Recording"), this);
        auto* recordingGrid = new QGridLayout(recording);
        recordingGrid->addWidget(m_files, 0, 0);
        recordingGrid->addWidget(addDay, 0, 1);
        recordingGrid->addWidget(deleteLast, 1, 0);
        recordingGrid->addWidget(clearAll, 1, 1);
        recordingGrid->setColumnStretch(0, 1);

        // ---- style, count, save
        m_styles = new QComboBox(this);
        m_styles->setObjectName(QStringLiteral("c%1").arg(D::kGraphStyleList));
        FillList(*m_styles, CDietTrackerModel::GraphStyleNames(), m_model.GraphStyleRow());
        m_days = statusText(D::kDayCount, m_model.DayCountText(), QStringLiteral("00000 days"));
        auto* save = button(D::kSave, QStringLiteral("&Save"));
        auto* ok = new QPushButton(QStringLiteral("Save and E&xit"), this);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setDefault(true);

        connect(m_users, &QComboBox::currentIndexChanged, this,
                [this](int row) { rewrite(m_model.SelectUser(row)); });
        connect(m_files, &QComboBox::currentIndexChanged, this,
                [this](int row) { rewrite(m_model.SelectDietFile(row)); });
        connect(m_styles, &QComboBox::currentIndexChanged, this,
                [this](int row) { rewrite(m_model.SelectGraphStyle(row)); });
        connect(addUser, &QPushButton::clicked, this,
                [this] { rewrite(m_model.AddUser(m_newUser->text().toStdString())); });
        connect(deleteUser, &QPushButton::clicked, this, [this] { rewrite(m_model.DeleteUser()); });
        connect(addDay, &QPushButton::clicked, this, [this] { rewrite(m_model.AddDay()); });
        connect(deleteLast, &QPushButton::clicked, this, [this] { rewrite(m_model.DeleteLastDay()); });
        connect(clearAll, &QPushButton::clicked, this, [this] { rewrite(m_model.ClearAll()); });
        connect(save, &QPushButton::clicked, this, [this] { rewrite(m_model.Save()); });
        connect(ok, &QPushButton::clicked, this, [this] {
            rewrite(m_model.Save());
            if (m_model.SaveSucceeded())
                accept();
        });

        auto* top = new QHBoxLayout;
        top->addWidget(m_graph, 1);
        top->addLayout(shares);
        auto* middle = new QHBoxLayout;
        middle->addWidget(user, 1);
        middle->addWidget(recording, 1);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(m_styles);
        bottom->addStretch();
        bottom->addWidget(m_days);
        bottom->addWidget(save);
        bottom->addWidget(ok);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(top, 1);
        layout->addLayout(middle);
        layout->addLayout(bottom);

        QWidget* const order[] = {m_users,    deleteUser, m_newUser, addUser, m_files, addDay,
                                  deleteLast, clearAll,   m_styles,  save,    ok};
        for (std::size_t i = 1; i < std::size(order); ++i)
            setTabOrder(order[i - 1], order[i]);
        m_buttons = {{D::kAddDay, addDay},
                     {D::kDeleteLastDay, deleteLast},
                     {D::kClearAll, clearAll},
                     {D::kDeleteUser, deleteUser}};
        m_focus = {{D::kNewUserEdit, m_newUser}};

        rewrite(m_model.Initialise());
        m_users->setFocus();
        CentreOverOwner(*this);
    }

private:
    QPushButton* button(int id, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QStringLiteral("b%1").arg(id));
        b->setAutoDefault(false);
        return b;
    }

    QLabel* statusText(int id, const std::string& text, const QString& widest) {
        auto* label = new QLabel(Qs(text), this);
        label->setObjectName(QStringLiteral("t%1").arg(id));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest));
        return label;
    }

    void updatePanel(int id) {
        for (const CDietPanel& p : m_model.Panels()) {
            if (p.controlId != id)
                continue;
            CThreeDPanel* panel = m_panels.at(id);
            panel->setProperty("ForeColor", static_cast<int>(p.foreColour));
            panel->setProperty("FloodPercent", p.floodPercent);
        }
    }

    void rewrite(const CDialogUpdate& update) {
        ShowUpdateMessage(this, update);
        for (int id : update.controls) {
            switch (id) {
            case D::kGraph:
                ApplyTrackerGraph(*m_graph, m_model.Graph());
                break;
            case D::kUserList:
                FillList(*m_users, m_model.UserNames(), m_model.CurrentUser());
                break;
            case D::kDietFileList:
                FillList(*m_files, m_model.DietFiles(), m_model.SelectedDietFile());
                break;
            case D::kGraphStyleList:
                SelectRow(*m_styles, m_model.GraphStyleRow());
                break;
            case D::kNewUserEdit:
                m_newUser->setText(Qs(m_model.NewUserText()));
                break;
            case D::kDayCount:
                m_days->setText(Qs(m_model.DayCountText()));
                break;
            case D::kAverageEnergy:
                m_average->setText(Qs(m_model.AverageEnergyText()));
                break;
            case D::kFatPanel:
            case D::kCarbohydratePanel:
            case D::kProteinPanel:
                updatePanel(id);
                break;
            default:
                if (auto it = m_buttons.find(id); it != m_buttons.end())
                    it->second->setEnabled(m_model.IsEnabled(id));
                break;
            }
        }
        ApplyUpdateFocus(update, m_focus);
    }

    CDietTrackerModel& m_model;
    CGraph* m_graph;
    QComboBox* m_users;
    QComboBox* m_files;
    QComboBox* m_styles;
    QLineEdit* m_newUser;
    QLabel* m_days;
    QLabel* m_average;
    std::map<int, CThreeDPanel*> m_panels;
    std::map<int, QPushButton*> m_buttons;
    std::map<int, QWidget*> m_focus;
};

} // namespace

bool RunDietTrackerDialog(QWidget* parent, const std::filesystem::path& folder) {
    CDietTrackerModel model(folder);
    CDietTrackerDialog dialog(parent, model);
    return RunModal(dialog) == QDialog::Accepted;
}

} // namespace zel
