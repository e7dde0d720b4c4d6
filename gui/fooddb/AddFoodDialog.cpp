#include "core/view/AddFoodModel.h"
#include "gui/common/ModalRunner.h"
#include "gui/common/QtText.h"
#include "gui/fooddb/FoodDbDialogs.h"
#include "gui/shell/HelpPages.h"

#include <QComboBox>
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

class CAddFoodDialog : public QDialog {
public:
    CAddFoodDialog(QWidget* parent, CAddFoodModel& model, CPersonalFoodFile& file)
        : QDialog(parent), m_model(model), m_file(file) {
        setObjectName(QStringLiteral("addFoodDialog"));
        setWindowTitle(QStringLiteral("Add Recipe or Food to Personal Database"));

        m_name = new QLineEdit(this);
        m_name->setObjectName(QStringLiteral("nameEdit"));
        m_name->setMaxLength(static_cast<int>(ADD_FOOD_NAME_MAX));
        m_unit = new QLineEdit(this);
        m_unit->setObjectName(QStringLiteral("unitEdit"));
        m_unit->setMaxLength(static_cast<int>(ADD_FOOD_UNIT_MAX));
        m_group = new QComboBox(this);
        m_group->setObjectName(QStringLiteral("groupList"));
        for (const std::string& item : CAddFoodModel::GroupItems())
            m_group->addItem(Qs(item));

        auto* grid = new QGridLayout;
        const auto addRow = [this, grid](int row, const QString& label, QWidget* field, const QString& unit) {
            auto* caption = new QLabel(label, this);
            caption->setBuddy(field);
            grid->addWidget(caption, row, 0);
            grid->addWidget(field, row, 1);
            if (!unit.isEmpty())
                grid->addWidget(new QLabel(unit, this), row, 2);
        };
        addRow(0, QStringLiteral("&Name:"), m_name, {});
        addRow(1, QStringLiteral("&Unit:"), m_unit, {});
        addRow(2, QStringLiteral("Food &group:"), m_group, {});
        const std::array<const char*, NUTRIENT_COUNT> labels = {"Weight", "Energy", "Protein", "Carbohydrate",
                                                                "Total Fat"};
        const std::array<const char*, NUTRIENT_COUNT> units = {"g", "kcal", "g", "g", "g"};
        for (std::size_t k = 0; k < m_values.size(); ++k) {
            m_values[k] = new QLineEdit(this);
            m_values[k]->setObjectName(QStringLiteral("value%1").arg(k));
            m_values[k]->setAlignment(Qt::AlignRight);
            addRow(3 + static_cast<int>(k), QString::fromLatin1(labels[k]), m_values[k],
                   QString::fromLatin1(units[k]));
        }

        auto* add = new QPushButton(QStringLiteral("&Add"), this);
        add->setObjectName(QStringLiteral("addButton"));
        add->setDefault(true);
        auto* close = new QPushButton(QStringLiteral("&Close"), this);
        close->setObjectName(QStringLiteral("closeButton"));
        auto* help = new QPushButton(QStringLiteral("&Help"), this);
        help->setObjectName(QStringLiteral("helpButton"));
        connect(add, &QPushButton::clicked, this, &CAddFoodDialog::AddFood);
        connect(close, &QPushButton::clicked, this, &QDialog::reject);
        connect(help, &QPushButton::clicked, this,
                [] { OpenHelpPage(QString::fromLatin1(HELP_DIET_WINDOW_PAGE)); });

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(add);
        buttons->addWidget(close);
        buttons->addWidget(help);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        ShowFields();
        m_name->setFocus();
        m_name->selectAll();
        CentreOverOwner(*this);
    }

private:
    void ShowFields() {
        const CAddFoodFields f = m_model.Fields();
        m_name->setText(Qs(f.name));
        m_unit->setText(Qs(f.unit));
        m_group->setCurrentIndex(f.group);
        for (std::size_t k = 0; k < m_values.size(); ++k)
            m_values[k]->setText(Qs(f.values[k]));
    }

    // A refused value or a failed write keeps the dialog open with what was typed.
    void AddFood() {
        CAddFoodFields typed;
        typed.name = m_name->text().toStdString();
        typed.unit = m_unit->text().toStdString();
        typed.group = m_group->currentIndex();
        for (std::size_t k = 0; k < m_values.size(); ++k)
            typed.values[k] = m_values[k]->text().toStdString();
        const std::string message = m_model.Add(typed, m_file);
        if (!message.empty()) {
            ShowMessageBox(this, Qs(message));
            return;
        }
        ShowFields();
    }

    CAddFoodModel& m_model;
    CPersonalFoodFile& m_file;
    QLineEdit* m_name;
    QLineEdit* m_unit;
    QComboBox* m_group;
    std::array<QLineEdit*, NUTRIENT_COUNT> m_values{};
};

} // namespace

int RunAddFoodDialog(QWidget* parent, const CNutrientVector& currentMealTotal, CPersonalFoodFile& file) {
    CAddFoodModel model(currentMealTotal);
    CAddFoodDialog dialog(parent, model, file);
    RunModal(dialog);
    return model.EntriesAdded();
}

} // namespace zel
