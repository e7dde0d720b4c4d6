/*
 * Shows the target and the exercise heart rate for an age and a pulse count, with a coloured panel
 * for the share of the maximum rate. The two spins step CHeartRateModel, which returns the ids of
 * the controls that changed. Labels are reloaded from the model's texts, while the panel has an id
 * of its own and is fed a colour and a percentage instead. Changes stay in the model until the
 * dialog is accepted, and the run function then saves them.
 */
#include "core/calculators/HeartRateModel.h"
#include "gui/calculators/ToolDialogParts.h"
#include "gui/calculators/ToolDialogs.h"
#include "gui/common/HelpRequest.h"
#include "gui/controls/ThreeDPanel.h"
#include "gui/shell/HelpPages.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zel {

namespace {

using namespace tool_dialogs;

// Works on a borrowed model that must outlive it, since the model is saved after the dialog
// closes.
class CTargetHeartRateDialog : public QDialog {
public:
    CTargetHeartRateDialog(QWidget* parent, CHeartRateModel& model) : QDialog(parent), m_model(model) {
        using M = CHeartRateModel;
        setObjectName(QStringLiteral("targetHeartRateDialog"));
        setWindowTitle(QStringLiteral("Target Heart Rate"));
        SetHelpPage(*this, HELP_HEART_RATE_PAGE);

        auto* age = spin(M::kAgeSpin);
        auto* pulse = spin(M::kPulseSpin);
        // The value labels do not exist yet; they are created below with the same ids, which is
        // why ids and not pointers are passed. The pulse adds its unit, the age has none.
        SpinValueFrom(age, this, {{M::kAgeText, QString()}});
        SpinValueFrom(pulse, this, {{M::kPulseText, QStringLiteral("per 10 seconds")}});
        auto* ageLabel = new QLabel(QStringLiteral("Your &age:"), this);
        ageLabel->setBuddy(age);
        auto* pulseLabel = new QLabel(QStringLiteral("Your &pulse"), this);
        pulseLabel->setBuddy(pulse);
        // Sample of the widest range, used for the two target rates in place of the three-digit
        // default of value().
        const QString range = QStringLiteral("000 - 000");

        auto* grid = new QGridLayout;
        // Counts grid lines: the last widget of a line carries the row++, those before it use row
        // unchanged. The age label, value and spin thus all land in row 0, the heading in row 1
        // and the "per minute" pair in row 2. When a widget is added at the end of a line, the
        // increment must move to it.
        int row = 0;
        grid->addWidget(ageLabel, row, 0);
        grid->addWidget(value(M::kAgeText), row, 2);
        grid->addWidget(age, row++, 3);
        grid->addWidget(new QLabel(QStringLiteral("Your Target Heart Rate"), this), row++, 0, 1, 4);
        grid->addWidget(new QLabel(QStringLiteral("per minute:"), this), row, 1);
        grid->addWidget(value(M::kPerMinuteText, range), row++, 2);
        grid->addWidget(new QLabel(QStringLiteral("per 10 seconds:"), this), row, 1);
        grid->addWidget(value(M::kPer10SecondsText, range), row++, 2);
        grid->addWidget(
            new QLabel(QStringLiteral("Take your pulse for 10 seconds during an exercise break."), this),
            row++, 0, 1, 4);
        grid->addWidget(pulseLabel, row++, 0, 1, 4);
        grid->addWidget(new QLabel(QStringLiteral("per 10 seconds:"), this), row, 1);
        grid->addWidget(value(M::kPulseText), row, 2);
        grid->addWidget(pulse, row++, 3);
        grid->addWidget(new QLabel(QStringLiteral("Your Exercise Heart Rate (EHR)"), this), row++, 0, 1, 4);
        grid->addWidget(new QLabel(QStringLiteral("per minute:"), this), row, 1);
        grid->addWidget(value(M::kExerciseText), row++, 2);
        grid->setColumnMinimumWidth(0, 16);

        m_panel = new CThreeDPanel(this);
        m_panel->setObjectName(QStringLiteral("p%1").arg(M::kPanel));
        m_panel->setProperty("FloodType", CThreeDPanel::kLeftToRight);
        m_panel->setAccessibleName(QStringLiteral("Exercise heart rate, percent of maximum heart rate"));
        // Room for three times the width of "0000%", measured in the panel's own font, so the bar
        // grows with the font size.
        m_panel->setMinimumWidth(m_panel->fontMetrics().horizontalAdvance(QStringLiteral("0000%")) * 3);
        // Gives the panel its opening state. It must follow the creation of m_panel, which
        // updatePanel() uses without a check.
        updatePanel();
        auto* fitness = new QGridLayout;
        fitness->addWidget(
            new QLabel(QStringLiteral("Your heart is fit and you achieve maximum benefit from your exercise"),
                       this),
            0, 0, 1, 2);
        fitness->addWidget(
            new QLabel(QStringLiteral("if your EHR is from 65% to 85% of your maximum heart rate:"), this), 1,
            0);
        fitness->addWidget(m_panel, 1, 1);

        auto* ok = OkButton(this);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        auto* notice = new QVBoxLayout;
        notice->addWidget(new QLabel(QStringLiteral("Please obtain your doctor's approval"), this));
        notice->addWidget(new QLabel(QStringLiteral("before adopting any diet or exercise program."), this));
        auto* bottom = new QHBoxLayout;
        bottom->addLayout(notice);
        bottom->addStretch();
        // Aligned to the bottom so that the button keeps its natural height beside the two lines
        // of the notice.
        bottom->addWidget(ok, 0, Qt::AlignBottom);

        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addLayout(fitness);
        layout->addLayout(bottom);
        // Holds the window at its size hint, so a user cannot drag it larger or smaller.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        setTabOrder(age, pulse);
        setTabOrder(pulse, ok);
        age->setFocus();
        CentreOverOwner(*this);
    }

private:
    // Age and pulse share this handler; the captured id tells the model which one was stepped.
    CSpinButton* spin(int id) {
        return IdSpin(this, id, CHeartRateModel::kSpinDelay,
                      [this, id](SpinDirection d) { rewrite(m_model.Spin(id, d)); });
    }

    // The default sample suits single numbers of up to three digits. Ranges pass their own.
    QLabel* value(int id, const QString& widest = QStringLiteral("000")) {
        return ValueLabel(this, id, Qs(m_model.Text(id)), m_texts, widest);
    }

    // The colour first, then the share, as the panel is told.
    void updatePanel() {
        // Both values are cast to int so that the property carries a plain integer whatever type
        // the model returns.
        m_panel->setProperty("FloodColor", static_cast<int>(m_model.PanelColour()));
        m_panel->setProperty("FloodPercent", static_cast<int>(m_model.PanelPercent()));
    }

    // Passes on the update's message before redrawing. The panel is tested before the map lookup
    // because it has no label there: without that branch its id would be skipped and the bar would
    // keep its old length and colour.
    void rewrite(const CDialogUpdate& update) {
        ShowUpdateMessage(this, update);
        for (int id : update.controls) {
            if (id == CHeartRateModel::kPanel)
                updatePanel();
            else if (auto it = m_texts.find(id); it != m_texts.end())
                it->second->setText(Qs(m_model.Text(id)));
        }
    }

    CHeartRateModel& m_model;
    // Owned by the dialog as its Qt parent, like the labels in the map below.
    CThreeDPanel* m_panel;
    std::map<int, QLabel*> m_texts;
};

} // namespace

// Leaves the settings untouched unless the dialog was accepted. Declaring the model first keeps it
// alive for the whole life of the dialog and for the Save() after it.
bool RunTargetHeartRateDialog(QWidget* parent, CSettingsStore& settings) {
    CHeartRateModel model(settings);
    CTargetHeartRateDialog dialog(parent, model);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    model.Save(settings);
    return true;
}

} // namespace zel
