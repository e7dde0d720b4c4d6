/*
 * Lets the user type foods and add them to the personal food file, one after another in the same
 * dialog. The form holds what is typed, while the model judges it and writes it to the file. After
 * each successful add the form is filled again from the model.
 */
#include "core/view/AddFoodModel.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/ModalRunner.h"
#include "gui/common/QtText.h"
#include "gui/fooddb/FoodDbDialogs.h"
#include "gui/fooddb/FoodFieldsForm.h"
#include "gui/shell/HelpPages.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zel {

namespace {

class CAddFoodDialog : public QDialog {
public:
    // Model and file are kept by reference and must outlive the dialog.
    CAddFoodDialog(QWidget* parent, CAddFoodModel& model, CPersonalFoodFile& file)
        : QDialog(parent), m_model(model), m_file(file) {
        setObjectName(QStringLiteral("addFoodDialog"));
        setWindowTitle(QStringLiteral("Add Recipe or Food to Personal Database"));
        SetHelpPage(*this, HELP_ADD_FOOD_PAGE);

        m_form = new CFoodFieldsForm(this);

        auto* add = new QPushButton(QStringLiteral("&Add"), this);
        add->setObjectName(QStringLiteral("addButton"));
        // Enter adds the food, while Close and Esc both end in reject.
        add->setDefault(true);
        auto* close = new QPushButton(QStringLiteral("&Close"), this);
        close->setObjectName(QStringLiteral("closeButton"));
        auto* help = new QPushButton(QStringLiteral("&Help"), this);
        help->setObjectName(QStringLiteral("helpButton"));
        connect(add, &QPushButton::clicked, this, &CAddFoodDialog::AddFood);
        connect(close, &QPushButton::clicked, this, &QDialog::reject);
        connect(help, &QPushButton::clicked, this, [this] { RequestHelp(HelpPageOf(this), this); });

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(add);
        buttons->addWidget(close);
        buttons->addWidget(help);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(m_form);
        layout->addLayout(buttons);
        // The dialog keeps to the size its layout asks for, so the user cannot resize it.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        // The fields are filled from the model before the dialog is shown, so it opens with the
        // model's starting values.
        ShowFields();
        m_form->FocusName();
        CentreOverOwner(*this);
    }

private:
    void ShowFields() { m_form->SetFields(m_model.Fields()); }

    // A refused value or a failed write keeps the dialog open with what was typed.
    void AddFood() {
        // The model gets the form's fields as they stand and the file to write to; an empty update
        // means the food was added.
        const CDialogUpdate update = m_model.Add(m_form->Fields(), m_file);
        if (!update.Empty()) {
            m_form->ShowUpdate(this, update);
            return;
        }
        // Replaces what was typed with the model's fields, ready for the next food.
        ShowFields();
    }

    CAddFoodModel& m_model;
    CPersonalFoodFile& m_file;
    CFoodFieldsForm* m_form;
};

} // namespace

int RunAddFoodDialog(QWidget* parent, const CNutrientVector& currentMealTotal, CPersonalFoodFile& file) {
    // Declared before the dialog, so it is destroyed after it and is still there to be asked for
    // the count.
    CAddFoodModel model(currentMealTotal);
    CAddFoodDialog dialog(parent, model, file);
    // The result is not needed: foods are stored as Add is pressed, and closing takes none of them
    // back.
    RunModal(dialog);
    return model.EntriesAdded();
}

} // namespace zel
