/*
 * Lays out the labelled food fields in a grid and carries their contents to and from a
 * CAddFoodFields. Values travel as text in both directions, so nothing is parsed or checked here
 * and a refused entry can stay as typed. After a refusal, ShowUpdate leads the user back to the
 * field concerned. The widgets are children of the owner, while the grid takes its place when the
 * owner adds it to a layout.
 */
#include "gui/fooddb/FoodFieldsForm.h"

#include "gui/common/CharacterLimit.h"
#include "gui/common/QtText.h"

#include "gui/common/ModalRunner.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zel {

CFoodFieldsForm::CFoodFieldsForm(QWidget* owner) {
    m_name = new QLineEdit(owner);
    m_name->setObjectName(QStringLiteral("nameEdit"));
    LimitCharacters(m_name, static_cast<int>(ADD_FOOD_NAME_MAX));
    m_unit = new QLineEdit(owner);
    m_unit->setObjectName(QStringLiteral("unitEdit"));
    LimitCharacters(m_unit, static_cast<int>(ADD_FOOD_UNIT_MAX));
    m_group = new QComboBox(owner);
    m_group->setObjectName(QStringLiteral("groupList"));
    for (const std::string& item : CAddFoodModel::GroupItems())
        m_group->addItem(Qs(item));

    // The buddy makes the caption's mnemonic work: Alt+N on "&Name:" moves the focus to the name
    // field. An empty unit leaves column 2 of the row free.
    const auto addRow = [this, owner](int row, const QString& label, QWidget* field, const QString& unit) {
        auto* caption = new QLabel(label, owner);
        caption->setBuddy(field);
        addWidget(caption, row, 0);
        addWidget(field, row, 1);
        if (!unit.isEmpty())
            addWidget(new QLabel(unit, owner), row, 2);
    };
    addRow(0, QStringLiteral("&Name:"), m_name, {});
    addRow(1, QStringLiteral("&Unit:"), m_unit, {});
    addRow(2, QStringLiteral("Food &group:"), m_group, {});
    // Labels, units and m_values share one index, so a change of order has to be made in all of
    // them: index 1 is Energy in kcal.
    const std::array<const char*, NUTRIENT_COUNT> labels = {"Weight", "Energy", "Protein", "Carbohydrate",
                                                            "Total Fat"};
    const std::array<const char*, NUTRIENT_COUNT> units = {"g", "kcal", "g", "g", "g"};
    for (std::size_t k = 0; k < m_values.size(); ++k) {
        m_values[k] = new QLineEdit(owner);
        m_values[k]->setObjectName(QStringLiteral("value%1").arg(k));
        m_values[k]->setAlignment(Qt::AlignRight);
        // Rows 0 to 2 hold name, unit and group, so Weight (k = 0) lands on row 3 and Total Fat (k
        // = 4) on row 7.
        addRow(3 + static_cast<int>(k), QString::fromLatin1(labels[k]), m_values[k],
               QString::fromLatin1(units[k]));
    }
}

// The group is passed as its position in the list, which is the same number SetFields selects by.
CAddFoodFields CFoodFieldsForm::Fields() const {
    CAddFoodFields typed;
    typed.name = m_name->text().toStdString();
    typed.unit = m_unit->text().toStdString();
    typed.group = m_group->currentIndex();
    for (std::size_t k = 0; k < m_values.size(); ++k)
        typed.values[k] = m_values[k]->text().toStdString();
    return typed;
}

void CFoodFieldsForm::FocusName() {
    m_name->setFocus();
    m_name->selectAll();
}

void CFoodFieldsForm::ShowUpdate(QWidget* dialog, const CDialogUpdate& update) {
    if (!update.message.empty())
        ShowMessageBox(dialog, Qs(update.message));
    // Value fields are numbered upwards from kFoodValueField: kFoodValueField + 2 picks
    // m_values[2], Protein. The range test keeps the index inside the array, and any other number
    // gives null.
    QLineEdit* field = update.focus == kFoodNameField   ? m_name
                       : update.focus == kFoodUnitField ? m_unit
                       : update.focus >= kFoodValueField && update.focus < kFoodValueField + NUTRIENT_COUNT
                           ? m_values[static_cast<std::size_t>(update.focus - kFoodValueField)]
                           : nullptr;
    // An update that names none of the text fields leaves the focus where it was.
    if (!field)
        return;
    field->setFocus(Qt::OtherFocusReason);
    if (update.selectAll)
        field->selectAll();
}

void CFoodFieldsForm::SetFields(const CAddFoodFields& f) {
    m_name->setText(Qs(f.name));
    m_unit->setText(Qs(f.unit));
    m_group->setCurrentIndex(f.group);
    for (std::size_t k = 0; k < m_values.size(); ++k)
        m_values[k]->setText(Qs(f.values[k]));
}

} // namespace zel
