/*
 * Shows the expenditure calculator as a thin view over CCaloricExpenditureModel, which holds the
 * numbers and the texts. A spin step or a choice in the list goes to the model, which answers with
 * a CDialogUpdate naming the controls to redraw. rewrite() then fetches their new texts by id, so
 * no arithmetic is done here. The same ids name the widgets and key the label map, which ties the
 * view to the model. The run function builds the model from the settings first, then the dialog on
 * it, and leaves the outcome to the shared runner.
 */
#include "core/calculators/Calculators.h"
#include "core/calculators/CaloricExpenditureModel.h"
#include "gui/calculators/CalculatorDialogs.h"
#include "gui/calculators/ToolDialogParts.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/ModalRunner.h"
#include "gui/controls/SpinButton.h"
#include "gui/shell/HelpPages.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

namespace zel {

namespace {

// Borrows the model and the settings by reference, so both must outlive the dialog.
class CCaloricExpenditureDialog : public QDialog {
public:
    CCaloricExpenditureDialog(QWidget* parent, CCaloricExpenditureModel& model, CSettingsStore& settings)
        : QDialog(parent), m_model(model), m_settings(settings) {
        using M = CCaloricExpenditureModel;
        setObjectName(QStringLiteral("caloricExpenditureDialog"));
        setWindowTitle(QStringLiteral("Caloric Expenditure"));
        SetHelpPage(*this, HELP_CALORIC_EXPENDITURE_PAGE);

        m_list = new QListWidget(this);
        m_list->setObjectName(QStringLiteral("l%1").arg(M::kActivityList));
        // The row number is the activity number: the handlers below pass rows straight to the
        // model, and selectActivity() uses the activity as a row. Sorting or filtering the list
        // would break both directions.
        for (int i = 0; i < ACTIVITY_COUNT; ++i)
            m_list->addItem(QString::fromStdString(ActivityName(i)));
        m_list->setMinimumWidth(
            m_list->fontMetrics().horizontalAdvance(QStringLiteral("Skiing, cross-country, moderate speed")) +
            40);
        selectActivity();
        auto* listLabel = new QLabel(QStringLiteral("&Activity:"), this);
        listLabel->setBuddy(m_list);
        auto* favorite = new QPushButton(QStringLiteral("Set Favorite Activity"), this);
        favorite->setObjectName(QStringLiteral("b%1").arg(M::kFavoriteButton));
        // QDialog makes its push buttons auto-default. Without this, Enter pressed while the
        // button has the focus would store a favourite instead of going to the dialog's default
        // button.
        favorite->setAutoDefault(false);

        auto* weight = spin(M::kWeightSpin);
        auto* duration = spin(M::kDurationSpin);
        // Only ids can be handed over here, because the labels that carry them are created further
        // down, while the grid is filled.
        tool_dialogs::SpinValueFrom(
            weight, this,
            {{M::kPoundsText, QStringLiteral("lbs")}, {M::kKilogramsText, QStringLiteral("kg")}});
        tool_dialogs::SpinValueFrom(duration, this, {{M::kDurationText, QStringLiteral("minutes")}});
        auto* inputs = new QGridLayout;
        auto* weightLabel = new QLabel(QStringLiteral("Your &weight (lbs.):"), this);
        weightLabel->setBuddy(weight);
        inputs->addWidget(weightLabel, 0, 0);
        inputs->addWidget(value(M::kPoundsText), 0, 1);
        // Spans the pounds and the kilograms rows, because this one spin drives both readings.
        inputs->addWidget(weight, 0, 2, 2, 1);
        inputs->addWidget(new QLabel(QStringLiteral("(kg):"), this), 1, 0, Qt::AlignRight);
        inputs->addWidget(value(M::kKilogramsText), 1, 1);
        auto* durationLabel = new QLabel(QStringLiteral("&Duration (minutes):"), this);
        durationLabel->setBuddy(duration);
        inputs->addWidget(durationLabel, 2, 0);
        inputs->addWidget(value(M::kDurationText), 2, 1);
        inputs->addWidget(duration, 2, 2);
        inputs->addWidget(new QLabel(QStringLiteral("Calories expended:"), this), 3, 0);
        inputs->addWidget(value(M::kCaloriesText), 3, 1);

        auto* info = new QGroupBox(QStringLiteral("[ Information only, not an advice ]"), this);
        auto* infoLines = new QVBoxLayout(info);
        for (const char* line : {"Everything else being the same,", "this activity should result in one",
                                 "pound weight loss if repeated"})
            infoLines->addWidget(new QLabel(QLatin1String(line), info));
        // Built by hand rather than with value(), since it belongs inside the group box and is not
        // a right-aligned number. It therefore has to be entered in m_texts here; otherwise
        // rewrite() would not find it and the repetitions would keep their opening text.
        auto* repetitions = new QLabel(QString::fromStdString(m_model.Text(M::kRepetitionsText)), info);
        repetitions->setObjectName(QStringLiteral("t%1").arg(M::kRepetitionsText));
        m_texts[M::kRepetitionsText] = repetitions;
        infoLines->addWidget(repetitions);

        auto* ok = tool_dialogs::OkButton(this);

        // Fires for keyboard, mouse and program changes alike. The flag filters out the changes
        // made by selectActivity(), which would otherwise send the model's own choice back to it
        // as a new one.
        connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
            if (!m_selecting)
                rewrite(m_model.SelectActivity(row));
        });
        // The press that begins a double click normally changes the current row first, so
        // SelectActivity() may already have run for this row. The settings go along with this
        // call, unlike with a plain selection.
        connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
            rewrite(m_model.DoubleClickActivity(m_list->row(item), m_settings));
        });
        // Acts on the activity the model holds, not on a row passed from the list. Nothing in the
        // dialog is redrawn afterwards.
        connect(favorite, &QPushButton::clicked, this, [this] { m_model.SetFavorite(m_settings); });
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);

        auto* left = new QVBoxLayout;
        left->addWidget(listLabel);
        left->addWidget(m_list, 1);
        left->addWidget(favorite);
        auto* right = new QVBoxLayout;
        right->addLayout(inputs);
        right->addWidget(info);
        right->addStretch();
        auto* buttons = tool_dialogs::RightAligned(ok);
        right->addLayout(buttons);
        auto* layout = new QHBoxLayout(this);
        layout->addLayout(left, 1);
        layout->addLayout(right);
        // Each call places its second widget directly after its first, so the chain has to be
        // built in this order. A new control needs a link on both sides.
        setTabOrder(m_list, favorite);
        setTabOrder(favorite, weight);
        setTabOrder(weight, duration);
        setTabOrder(duration, ok);
        m_list->setFocus();
        CentreOverOwner(*this);
    }

private:
    // The id is captured by value, so one handler serves both spins and the model learns which of
    // them was stepped.
    CSpinButton* spin(int id) {
        return tool_dialogs::IdSpin(this, id, CCaloricExpenditureModel::kSpinDelay,
                                    [this, id](SpinDirection d) { rewrite(m_model.Spin(id, d)); });
    }

    // A right-aligned static showing Text(id); its object name is "t" and the id.
    QLabel* value(int id) { return tool_dialogs::ValueLabel(this, id, Qs(m_model.Text(id)), m_texts); }

    // Shows the model's activity in the list without reporting it back as a user's choice.
    void selectActivity() {
        // setCurrentRow() emits currentRowChanged before it returns, so the flag has to be set
        // around the call and cleared straight after it.
        m_selecting = true;
        const int a = m_model.Activity();
        // Row -1 leaves the list without a current row. With the activity at 0 the first row is
        // chosen; with -1 or ACTIVITY_COUNT none is, so an out-of-range number never reaches the
        // list.
        m_list->setCurrentRow(a >= 0 && a < ACTIVITY_COUNT ? a : -1);
        m_selecting = false;
    }

    // The list is tested first because it has no entry in m_texts. An id that is neither the list
    // nor a known label is passed over silently, so a new output field must be registered in the
    // map to be refreshed.
    void rewrite(const CDialogUpdate& update) {
        for (int id : update.controls) {
            if (id == CCaloricExpenditureModel::kActivityList)
                selectActivity();
            else if (auto it = m_texts.find(id); it != m_texts.end())
                it->second->setText(QString::fromStdString(m_model.Text(id)));
        }
    }

    CCaloricExpenditureModel& m_model;
    CSettingsStore& m_settings;
    QListWidget* m_list;
    bool m_selecting = false;
    // Looks labels up by control id. The pointers do not own: the labels are freed with their Qt
    // parents.
    std::map<int, QLabel*> m_texts;
};

} // namespace

// The order of the locals matters: the dialog refers to the model, and being declared last it is
// destroyed first.
bool RunCaloricExpenditureDialog(QWidget* parent, CSettingsStore& settings) {
    CCaloricExpenditureModel model(settings);
    CCaloricExpenditureDialog dialog(parent, model, settings);
    return tool_dialogs::RunAndAcceptRequirements(dialog, model, settings);
}

} // namespace zel
