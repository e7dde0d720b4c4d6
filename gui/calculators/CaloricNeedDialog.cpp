/*
 * Shows the daily need calculator: three spins and a combo box feed CCaloricNeedModel, and labels
 * show what it makes of them. Every input handler has the same shape: tell the model, take the
 * returned list of control ids and let rewrite() reload those labels. The inputs and the
 * recommended intakes share one label map, so a single step can refresh both. The model is loaded
 * from the settings before the dialog is built, because the constructor already reads its texts
 * and its combo selection.
 */
#include "core/calculators/CaloricNeedModel.h"
#include "gui/calculators/CalculatorDialogs.h"
#include "gui/calculators/ToolDialogParts.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/ModalRunner.h"
#include "gui/controls/SpinButton.h"
#include "gui/shell/HelpPages.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

namespace zel {

namespace {

// Keeps a reference to the model, which must outlive the dialog. The settings never come in here;
// the run function deals with them.
class CCaloricNeedDialog : public QDialog {
public:
    CCaloricNeedDialog(QWidget* parent, CCaloricNeedModel& model) : QDialog(parent), m_model(model) {
        using M = CCaloricNeedModel;
        setObjectName(QStringLiteral("caloricNeedDialog"));
        setWindowTitle(QStringLiteral("CALORIC NEED and NUTRIENT REQUIREMENTS"));
        SetHelpPage(*this, HELP_CALORIC_NEED_PAGE);

        auto* inputs = new QGridLayout;
        auto* age = spin(M::kAgeSpin);
        auto* weight = spin(M::kWeightSpin);
        // spin() gives each spin the default delay, so the weight's own delay has to be set
        // afterwards, through the property.
        weight->setProperty("Delay", M::kWeightSpinDelay);
        auto* activity = spin(M::kActivitySpin);
        tool_dialogs::SpinValueFrom(age, this, {{M::kAgeText, QString()}});
        tool_dialogs::SpinValueFrom(
            weight, this,
            {{M::kPoundsText, QStringLiteral("lbs")}, {M::kKilogramsText, QStringLiteral("kg")}});
        tool_dialogs::SpinValueFrom(activity, this, {{M::kActivityText, QString()}});
        // The nullptr becomes a null QString, which tells addLabelled() to leave out the unit
        // label. The weight row passes "lbs" and so gets one in column 2.
        addLabelled(inputs, 0, QStringLiteral("Your &age:"), M::kAgeText, nullptr, age);
        addLabelled(inputs, 1, QStringLiteral("Ideal &weight:"), M::kPoundsText, QStringLiteral("lbs"),
                    weight);
        // The weight has a second reading, which addLabelled() does not cover. It goes in columns
        // 4 and 5 of the same row, between the pounds and the spin in column 6.
        inputs->addWidget(value(M::kKilogramsText), 1, 4);
        inputs->addWidget(new QLabel(QStringLiteral("kg"), this), 1, 5);
        addLabelled(inputs, 2, QStringLiteral("Acti&vity level:"), M::kActivityText, nullptr, activity);
        inputs->addWidget(new QLabel(QStringLiteral("[ 1 = Sedentary to 10 = Strenuous ]"), this), 3, 0, 1,
                          6);

        m_sex = new QComboBox(this);
        m_sex->setObjectName(QStringLiteral("c%1").arg(M::kSexCombo));
        // The position in this list is the index exchanged with the model, through
        // ComboSelection() one way and SelectSexCode() the other. The items must stay in the order
        // SexCodeNames() gives.
        for (const std::string& name : M::SexCodeNames())
            m_sex->addItem(QString::fromStdString(name));
        // Must come before the connect. Adding the first item and setting the index both emit
        // currentIndexChanged, and a connected handler would report them to the model as choices
        // by the user.
        m_sex->setCurrentIndex(m_model.ComboSelection());
        connect(m_sex, &QComboBox::currentIndexChanged, this,
                [this](int index) { rewrite(m_model.SelectSexCode(index)); });

        auto* group = new QGroupBox(QStringLiteral("Recommended intake"), this);
        auto* results = new QGridLayout(group);
        // Each pair is a caption and the id of its result. The unit is not in the table: the loop
        // gives "Cal" to the energy row and "g" to the rest, so a row in another unit needs a
        // change there too.
        const std::pair<const char*, int> rows[] = {{"Energy:", M::kEnergyText},
                                                    {"Protein:", M::kProteinText},
                                                    {"Carbohydrate (minimum):", M::kCarbohydrateText},
                                                    {"Total Fat (Maximum):", M::kFatText}};
        int row = 0;
        for (const auto& [label, id] : rows) {
            results->addWidget(new QLabel(QLatin1String(label), group), row, 0);
            results->addWidget(value(id), row, 1);
            results->addWidget(
                new QLabel(id == M::kEnergyText ? QStringLiteral("Cal") : QStringLiteral("g"), group), row,
                2);
            ++row;
        }

        auto* ok = tool_dialogs::OkButton(this);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        auto* buttons = tool_dialogs::RightAligned(ok);

        auto* layout = new QVBoxLayout(this);
        layout->addLayout(inputs);
        layout->addWidget(m_sex);
        layout->addWidget(group);
        layout->addLayout(buttons);
        // Ties the window to its size hint: the user cannot resize it, and it follows the layout
        // when a text needs more room.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        setTabOrder(age, weight);
        setTabOrder(weight, activity);
        setTabOrder(activity, m_sex);
        setTabOrder(m_sex, ok);
        age->setFocus();
        CentreOverOwner(*this);
    }

private:
    // Both the id and the direction reach the model, so the three spins share one handler. It runs
    // later than this call, which is why the id is captured by value.
    CSpinButton* spin(int id) {
        return tool_dialogs::IdSpin(this, id, CSpinButton::kDefaultDelay,
                                    [this, id](SpinDirection d) { rewrite(m_model.Spin(id, d)); });
    }

    // A right-aligned static showing Text(id); its object name is "t" and the id.
    QLabel* value(int id) { return tool_dialogs::ValueLabel(this, id, Qs(m_model.Text(id)), m_texts); }

    // Fills one grid row: caption in column 0, value in 1, optional unit in 2 and the spin in 6.
    // The caption is made the spin's buddy, so its Alt key moves the focus there. The call also
    // creates the value label, so it must be made once per id.
    void addLabelled(QGridLayout* grid, int row, const QString& caption, int id, const QString& unit,
                     CSpinButton* s) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(s);
        grid->addWidget(label, row, 0);
        grid->addWidget(value(id), row, 1);
        // Tests for null, not for empty: an empty but non-null string would still add a label.
        if (!unit.isNull())
            grid->addWidget(new QLabel(unit, this), row, 2);
        grid->addWidget(s, row, 6);
    }

    // Refreshes labels only. Ids without an entry in m_texts, such as that of the combo box, are
    // passed over.
    void rewrite(const CDialogUpdate& update) {
        for (int id : update.controls)
            if (auto it = m_texts.find(id); it != m_texts.end())
                it->second->setText(QString::fromStdString(m_model.Text(id)));
    }

    CCaloricNeedModel& m_model;
    QComboBox* m_sex;
    std::map<int, QLabel*> m_texts;
};

} // namespace

// The model lives on this stack frame and is declared before the dialog that refers to it, so it
// is destroyed after it. The shared runner gets all three objects and supplies the result.
bool RunCaloricNeedDialog(QWidget* parent, CSettingsStore& settings) {
    CCaloricNeedModel model(settings);
    CCaloricNeedDialog dialog(parent, model);
    return tool_dialogs::RunAndAcceptRequirements(dialog, model, settings);
}

} // namespace zel
