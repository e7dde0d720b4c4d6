/*
 * Shows weight ranges for a height, a sex and an age group, all worked out by CHealthyWeightModel.
 * The height spin and the four radio buttons report to the model, and the ids it returns say which
 * labels to reload. An update can also carry a message, which is passed on before the labels
 * change. The run function saves the model itself once the dialog has been accepted, so until then
 * the user's changes live in the model alone.
 */
#include "core/calculators/HealthyWeightModel.h"
#include "gui/calculators/ToolDialogParts.h"
#include "gui/calculators/ToolDialogs.h"
#include "gui/common/HelpRequest.h"
#include "gui/shell/HelpPages.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zel {

namespace {

using namespace tool_dialogs;

// The model is borrowed and must outlive the dialog. It is also read after the dialog closes, when
// the run function saves it.
class CHealthyWeightDialog : public QDialog {
public:
    CHealthyWeightDialog(QWidget* parent, CHealthyWeightModel& model) : QDialog(parent), m_model(model) {
        using M = CHealthyWeightModel;
        setObjectName(QStringLiteral("healthyWeightDialog"));
        setWindowTitle(QStringLiteral("HEALTHY WEIGHT"));
        SetHelpPage(*this, HELP_DESIRABLE_WEIGHT_PAGE);

        // The one spin of the dialog, so the model is given just the direction and no id.
        auto* spin = IdSpin(this, M::kHeightSpin, M::kSpinDelay,
                            [this](SpinDirection d) { rewrite(m_model.Spin(d)); });
        // These properties are set by name. Qt does not reject an unknown name on an object but
        // stores it as a dynamic property, so a misspelling would go unnoticed by the compiler and
        // have no effect on the spin.
        spin->setProperty("SpinOrientation", M::kSpinOrientation);
        spin->setProperty("ForeColor", static_cast<int>(M::kSpinForeColor));
        spin->setProperty("BorderThickness", M::kSpinBorderThickness);
        spin->setProperty("TdThickness", M::kSpinTdThickness);
        auto* heightLabel = new QLabel(QStringLiteral("Your &Height ( without shoes ):"), this);
        heightLabel->setBuddy(spin);

        auto* male = radio(M::kMale, QStringLiteral("&Male"));
        auto* female = radio(M::kFemale, QStringLiteral("&Female"));
        auto* young = radio(M::kYoung, QStringLiteral("&19 - 34"));
        auto* older = radio(M::kOver34, QStringLiteral("o&ver 34"));
        // Two separate choices on one dialog: each pair excludes only its partner, so the checks
        // are set once the pairs are grouped.
        for (auto pair : {std::pair{male, female}, std::pair{young, older}}) {
            // Radio buttons with the same parent exclude one another by default, so without the
            // groups all four would form one set, and checking "over 34" would clear "Male".
            auto* group = new QButtonGroup(this);
            group->addButton(pair.first);
            group->addButton(pair.second);
        }
        // Reads back the id that radio() stored on the button, so the model can be asked about
        // each one. setChecked() does not emit clicked, so showing the opening state is not
        // reported as a choice.
        for (QRadioButton* button : {male, female, young, older})
            button->setChecked(m_model.IsChecked(button->property("controlId").toInt()));

        auto* inputs = new QGridLayout;
        inputs->addWidget(heightLabel, 0, 0);
        // The last string is a sample of the widest text, in the pattern of the real one, with
        // zeros for the digits. It has to be kept in step if the model's format grows.
        inputs->addWidget(value(M::kHeightText, QStringLiteral("0'00\"   or   000 cm.")), 0, 1, 1, 2);
        inputs->addWidget(spin, 0, 3);
        inputs->addWidget(new QLabel(QStringLiteral("Sex:"), this), 1, 0);
        inputs->addWidget(male, 1, 1);
        inputs->addWidget(female, 1, 2);
        inputs->addWidget(new QLabel(QStringLiteral("Age:"), this), 2, 0);
        inputs->addWidget(young, 2, 1);
        inputs->addWidget(older, 2, 2);

        auto* ranges = new QGroupBox(QStringLiteral("Healthy Weight ( without clothes )"), this);
        auto* lines = new QVBoxLayout(ranges);
        const QString widest = QStringLiteral("000 - 000 lbs.    or    000 - 000 kg.");
        lines->addWidget(new QLabel(QStringLiteral("U.S. Guidelines 1989:"), ranges));
        lines->addWidget(value(M::kLine1989, widest));
        lines->addWidget(new QLabel(QStringLiteral("U.S. Guidelines 1996:"), ranges));
        lines->addWidget(value(M::kLine1996, widest));

        auto* ok = OkButton(this);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        auto* buttons = RightAligned(ok);

        auto* layout = new QVBoxLayout(this);
        layout->addLayout(inputs);
        layout->addWidget(ranges);
        layout->addLayout(buttons);
        // The window keeps to its size hint and cannot be resized by the user.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        setTabOrder(spin, male);
        setTabOrder(male, female);
        setTabOrder(female, young);
        setTabOrder(young, older);
        setTabOrder(older, ok);
        spin->setFocus();
        CentreOverOwner(*this);
    }

private:
    // Creates the label with the model's present text and hands over m_texts, through which
    // rewrite() later finds it by id.
    QLabel* value(int id, const QString& widest) {
        return ValueLabel(this, id, Qs(m_model.Text(id)), m_texts, widest);
    }

    // Stores the id on the button for the constructor's loop and captures it for the handler. The
    // signal is clicked, not toggled: toggled would also fire for the partner being unchecked,
    // giving two reports for one choice.
    QRadioButton* radio(int id, const QString& text) {
        auto* button = new QRadioButton(text, this);
        button->setObjectName(QStringLiteral("r%1").arg(id));
        button->setProperty("controlId", id);
        connect(button, &QRadioButton::clicked, this, [this, id] { rewrite(m_model.Click(id)); });
        return button;
    }

    // The message is handled first, while the labels still show the former values. Ids without a
    // label are skipped.
    void rewrite(const CDialogUpdate& update) {
        ShowUpdateMessage(this, update);
        for (int id : update.controls)
            if (auto it = m_texts.find(id); it != m_texts.end())
                it->second->setText(Qs(m_model.Text(id)));
    }

    CHealthyWeightModel& m_model;
    std::map<int, QLabel*> m_texts;
};

} // namespace

// Any result but Accepted returns before Save(), so the settings keep their former values. The
// model has to be declared before the dialog that refers to it.
bool RunHealthyWeightDialog(QWidget* parent, CSettingsStore& settings) {
    CHealthyWeightModel model(settings);
    CHealthyWeightDialog dialog(parent, model);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    model.Save(settings);
    return true;
}

} // namespace zel
