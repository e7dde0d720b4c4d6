/*
 * Edits the names of the personal food groups and empties single groups, with a model between the
 * dialog and the settings and food attributes. The dialog fills its rows from the model. Emptying
 * a group goes to the model at once, so Cancel does not take it back, whereas typed names stay in
 * the fields until OK passes them all to Store together.
 */
#include "core/common/Settings.h"
#include "core/view/PersonalGroups.h"
#include "gui/common/CharacterLimit.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/ModalRunner.h"
#include "gui/fooddb/FoodDbDialogs.h"
#include "gui/shell/HelpPages.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace zel {

namespace {

class CRenameGroupsDialog : public QDialog {
public:
    CRenameGroupsDialog(QWidget* parent, CRenameGroupsModel& model, const CSettingsStore& settings)
        : QDialog(parent), m_model(model), m_settings(settings) {
        setObjectName(QStringLiteral("renameGroupsDialog"));
        setWindowTitle(QStringLiteral("Rename Personal Food Groups"));
        SetHelpPage(*this, HELP_RENAME_GROUPS_PAGE);
        auto* grid = new QGridLayout;
        grid->addWidget(new QLabel(QStringLiteral("Food Group name (max. 40 characters):"), this), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Food count:"), this), 0, 2);
        // Groups count from 1 in the model, the object names and the grid rows, but the arrays
        // count from 0: group 3 is m_names[2] on grid row 3. Row 0 holds the headings.
        for (int k = 1; k <= PERSONAL_FOOD_GROUPS; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            m_names[i] = new QLineEdit(this);
            m_names[i]->setObjectName(QStringLiteral("name%1").arg(k));
            LimitCharacters(m_names[i], static_cast<int>(GROUP_NAME_MAX));
            // Room for about 42 average characters, a little more than the 40 the heading allows.
            m_names[i]->setMinimumWidth(m_names[i]->fontMetrics().averageCharWidth() * 42);
            auto* number = new QLabel(QStringLiteral("&%1.").arg(k), this);
            number->setBuddy(m_names[i]);
            // A placeholder text; ShowValues at the end of the constructor puts the real count in
            // its place.
            m_counts[i] = new QLabel(QStringLiteral("9999"), this);
            m_counts[i]->setObjectName(QStringLiteral("count%1").arg(k));
            m_counts[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* empty = new QPushButton(QStringLiteral("Empty Group"), this);
            empty->setObjectName(QStringLiteral("empty%1").arg(k));
            // Push buttons in a dialog are auto-default unless told otherwise, and Enter could
            // then press this one. With it off here and on Cancel, Enter in a name field goes to
            // OK.
            empty->setAutoDefault(false);
            // The group number is captured by value, because k changes with the loop while the
            // button keeps its own group. The refresh afterwards covers all rows and brings in the
            // new count.
            connect(empty, &QPushButton::clicked, this, [this, k] {
                m_model.EmptyGroup(k);
                ShowValues();
            });
            grid->addWidget(number, k, 0);
            grid->addWidget(m_names[i], k, 1);
            grid->addWidget(m_counts[i], k, 2);
            grid->addWidget(empty, k, 3);
        }
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setDefault(true);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setObjectName(QStringLiteral("cancel"));
        cancel->setAutoDefault(false);
        connect(ok, &QPushButton::clicked, this, &CRenameGroupsDialog::Ok);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        // Needs all rows in place, since it writes to every name field and count label.
        ShowValues();
        CentreOverOwner(*this);
    }

private:
    // Every field shows the model's values again, the names as the dialog opened.
    void ShowValues() {
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            m_names[i]->setText(QString::fromStdString(m_model.Names()[i]));
            m_counts[i]->setText(QString::number(m_model.Counts()[i]));
        }
    }

    void Ok() {
        // Collected in group order, index 0 being group 1, which is the order ShowValues reads the
        // model's names in.
        std::array<std::string, PERSONAL_FOOD_GROUPS> typed;
        for (std::size_t i = 0; i < m_names.size(); ++i)
            typed[i] = m_names[i]->text().toStdString();
        if (!m_model.Store(typed))
            ShowMessageBox(this, QStringLiteral("The settings could not be written to %1.")
                                     .arg(QString::fromStdString(m_settings.Path().string())));
        // Reached whether or not the settings could be written, so OK gives the caller true in
        // both cases.
        accept();
    }

    CRenameGroupsModel& m_model;
    // Used for the path in the failure message; the names are stored through the model.
    const CSettingsStore& m_settings;
    std::array<QLineEdit*, PERSONAL_FOOD_GROUPS> m_names{};
    std::array<QLabel*, PERSONAL_FOOD_GROUPS> m_counts{};
};

} // namespace

bool RunRenameGroupsDialog(QWidget* parent, CSettingsStore& settings, CFoodAttributeDatabase& attributes) {
    // Declared before the dialog, which holds a reference to it, so that it is destroyed after the
    // dialog.
    CRenameGroupsModel model(settings, attributes);
    CRenameGroupsDialog dialog(parent, model, settings);
    return RunModal(dialog) == QDialog::Accepted;
}

} // namespace zel
