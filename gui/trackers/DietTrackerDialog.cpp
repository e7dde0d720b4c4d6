/*
 * Runs the modal dialog in which a user's recorded diet days are charted and averaged. The model
 * holds the data and the selections, and the dialog keeps no copy beyond what its controls
 * display. A choice or click calls the model and passes the result to rewrite; rewriteOwn then
 * brings a control, named by its id, up to date from the model. The controls have to exist before
 * start is called at the end of the constructor.
 */
#include "core/trackers/DietTrackerModel.h"
#include "gui/common/HelpRequest.h"
#include "gui/controls/ColorValue.h"
#include "gui/controls/ElidingComboBox.h"
#include "gui/controls/ThreeDPanel.h"
#include "gui/shell/HelpPages.h"
#include "gui/trackers/TrackerDialogs.h"
#include "gui/trackers/UserHistoryDialog.h"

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

using namespace tracker_dialogs;
namespace D = diet_tracker;

// Fills of the share panels, light enough for the coloured percentages written over them.
const QColor kBlueTextFill(160, 200, 255);
const QColor kCarbohydrateFill(255, 190, 190);

class CDietTrackerDialog : public CUserHistoryDialog<CDietTrackerModel> {
public:
    CDietTrackerDialog(QWidget* parent, CDietTrackerModel& model)
        : CUserHistoryDialog(parent, model, QStringLiteral("dietTrackerDialog"),
                             QStringLiteral("Diet Tracker"), QStringLiteral("Save and E&xit")) {
        SetHelpPage(*this, HELP_DIET_TRACKER_PAGE);
        m_graph->setMinimumSize(420, 260);

        // The average shares, fat left, carbohydrate in the middle, protein right.
        auto* shares = new QGridLayout;
        // The order of this table is the order of the columns, and the ids are those the model
        // uses for its panels.
        const std::pair<int, const char*> panels[] = {
            {D::kFatPanel, "Fat"}, {D::kCarbohydratePanel, "Car"}, {D::kProteinPanel, "Pro"}};
        int column = 0;
        for (const auto& [id, caption] : panels) {
            auto* panel = new CThreeDPanel(this);
            // Object names are a letter and the control's id: "p" for panels, "t" for texts, "c"
            // for lists.
            panel->setObjectName(QStringLiteral("p%1").arg(id));
            // What stays fixed is set here; the text colour and the filled percentage change with
            // the data and are set in updatePanel.
            panel->setProperty("FloodType", CThreeDPanel::kBottomToTop);
            panel->setAccessibleName(id == D::kFatPanel ? QStringLiteral("Fat, share of energy")
                                     : id == D::kCarbohydratePanel
                                         ? QStringLiteral("Carbohydrate, share of energy")
                                         : QStringLiteral("Protein, share of energy"));
            // The percentages are written in blue (fat, protein) and red (carbohydrate): a light
            // fill keeps blue readable over it; red cannot reach 4.5:1 on the grey face, so it
            // gets the panel's plate whatever the fill.
            panel->setProperty("FloodColor", ValueFromColor(id == D::kCarbohydratePanel ? kCarbohydrateFill
                                                                                        : kBlueTextFill));
            // Wide enough for the longest percentage in the panel's font, with 20 pixels to spare,
            // so the column keeps its width as the numbers change.
            panel->setFixedWidth(panel->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 20);
            panel->setMinimumHeight(140);
            m_panels[id] = panel;
            shares->addWidget(panel, 0, column);
            // The caption goes under its panel, in the same column; the increment then moves on to
            // the next one.
            shares->addWidget(new QLabel(QLatin1String(caption), this), 1, column++, Qt::AlignHCenter);
        }
        m_average =
            statusText(D::kAverageEnergy, m_model.AverageEnergyText(), QStringLiteral("00000 kcal/day"));
        shares->addWidget(m_average, 2, 0, 1, 3);
        // Row 3 is empty and takes the spare height, so the average stays close under the panels.
        shares->setRowStretch(3, 1);

        // ---- days
        m_files = new CElidingComboBox(this);
        m_files->setObjectName(QStringLiteral("c%1").arg(D::kDietFileList));
        auto* addDay = button(D::kAddDay, QStringLiteral("A&dd above file"));
        auto* recording = new QGroupBox(QStringLiteral("Diet Recording"), this);
        auto* recordingGrid = new QGridLayout(recording);
        recordingGrid->addWidget(m_files, 0, 0);
        recordingGrid->addWidget(addDay, 0, 1);
        recordingGrid->addWidget(m_deleteLast, 1, 0);
        recordingGrid->addWidget(m_clearAll, 1, 1);
        recordingGrid->setColumnStretch(0, 1);

        // ---- style, count
        m_styles = new QComboBox(this);
        m_styles->setObjectName(QStringLiteral("c%1").arg(D::kGraphStyleList));
        // The style names are filled in once here; later updates move just the selection. The file
        // list gets its rows in rewriteOwn.
        FillList(*m_styles, CDietTrackerModel::GraphStyleNames(), m_model.GraphStyleRow());
        m_days = statusText(D::kDayCount, m_model.DayCountText(), QStringLiteral("00000 days"));

        // These signals report the user's choices. FillList and SelectRow block them while they
        // write, otherwise an update from the model would come back as a new selection.
        connect(m_files, &QComboBox::currentIndexChanged, this,
                [this](int row) { rewrite(m_model.SelectDietFile(row)); });
        connect(m_styles, &QComboBox::currentIndexChanged, this,
                [this](int row) { rewrite(m_model.SelectGraphStyle(row)); });
        connect(addDay, &QPushButton::clicked, this, [this] { rewrite(m_model.AddDay()); });

        auto* top = new QHBoxLayout;
        top->addWidget(m_graph, 1);
        top->addLayout(shares);
        auto* middle = new QHBoxLayout;
        middle->addWidget(m_userBox, 1);
        middle->addWidget(recording, 1);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(m_styles);
        bottom->addStretch();
        bottom->addWidget(m_days);
        bottom->addWidget(m_save);
        bottom->addWidget(m_close);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(top, 1);
        layout->addLayout(middle);
        layout->addLayout(bottom);

        // Links neighbours in pairs, from the user controls through the days to the closing
        // buttons, which differs from the order of creation. Eleven controls need ten links, so
        // the loop starts at 1; a new control has to be entered here to get its place.
        QWidget* const order[] = {m_users,      m_deleteUser, m_newUser, m_addUser, m_files, addDay,
                                  m_deleteLast, m_clearAll,   m_styles,  m_save,    m_close};
        for (std::size_t i = 1; i < std::size(order); ++i)
            setTabOrder(order[i - 1], order[i]);
        // Entered under its id before start, beside the buttons the base class keeps.
        m_buttons[D::kAddDay] = addDay;

        start();
    }

private:
    // The minimum width is measured from a sample text, not from the present one, so the layout
    // does not shift as the value grows: "00000 days" leaves room for five digits. A longer text
    // can still widen the label.
    QLabel* statusText(int id, const std::string& text, const QString& widest) {
        auto* label = new QLabel(Qs(text), this);
        label->setObjectName(QStringLiteral("t%1").arg(id));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest));
        return label;
    }

    // Copies the colour and the fill of one share from the model to its panel. An id the model
    // does not list changes nothing. The lookup with at throws for an id without a panel, so the
    // ids passed must be among the three the constructor made.
    void updatePanel(int id) {
        for (const CDietPanel& p : m_model.Panels()) {
            if (p.controlId != id)
                continue;
            CThreeDPanel* panel = m_panels.at(id);
            panel->setProperty("ForeColor", static_cast<int>(p.foreColour));
            panel->setProperty("FloodPercent", p.floodPercent);
        }
    }

    // Returns true when the id is one of this dialog's own controls and has been updated, false
    // when it is not. A new control that follows the model needs a case here.
    bool rewriteOwn(int id) override {
        switch (id) {
        case D::kDietFileList:
            // The rows themselves can change, so the list is rebuilt together with its selection;
            // for the styles moving the selection is enough.
            FillList(*m_files, m_model.DietFiles(), m_model.SelectedDietFile());
            return true;
        case D::kGraphStyleList:
            SelectRow(*m_styles, m_model.GraphStyleRow());
            return true;
        case D::kDayCount:
            m_days->setText(Qs(m_model.DayCountText()));
            return true;
        case D::kAverageEnergy:
            m_average->setText(Qs(m_model.AverageEnergyText()));
            return true;
        case D::kFatPanel:
        case D::kCarbohydratePanel:
        case D::kProteinPanel:
            updatePanel(id);
            return true;
        default:
            return false;
        }
    }

    // The dialog is the Qt parent of these controls and deletes them. They have no value until the
    // constructor sets them, and rewriteOwn uses them without a check.
    QComboBox* m_files;
    QComboBox* m_styles;
    QLabel* m_days;
    QLabel* m_average;
    // Panels by the model's control id, filled in the constructor and not changed afterwards.
    std::map<int, CThreeDPanel*> m_panels;
};

} // namespace

// The model is declared before the dialog that refers to it, so it is destroyed after it. It is
// built anew from the folder for each run, and the result is true just when the dialog was
// accepted.
bool RunDietTrackerDialog(QWidget* parent, const std::filesystem::path& folder) {
    CDietTrackerModel model(folder);
    CDietTrackerDialog dialog(parent, model);
    return RunModal(dialog) == QDialog::Accepted;
}

} // namespace zel
