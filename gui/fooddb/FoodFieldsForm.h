#pragma once
// The name, unit, food group and five value fields shared by the Add and Edit food dialogs.
#include "core/view/AddFoodModel.h"

#include <QGridLayout>

#include <array>

class QComboBox;
class QLineEdit;
class QWidget;

namespace zel {

class CFoodFieldsForm : public QGridLayout {
public:
    explicit CFoodFieldsForm(QWidget* owner);

    CAddFoodFields Fields() const;
    void SetFields(const CAddFoodFields& fields);
    // The name field gets the focus with all its text selected.
    void FocusName();
    // The message of a model's update over `dialog`, then the focus on the field it names.
    void ShowUpdate(QWidget* dialog, const CDialogUpdate& update);

private:
    QLineEdit* m_name;
    QLineEdit* m_unit;
    QComboBox* m_group;
    std::array<QLineEdit*, NUTRIENT_COUNT> m_values{};
};

} // namespace zel
