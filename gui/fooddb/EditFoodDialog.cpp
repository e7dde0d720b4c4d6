/*
 * Corrects one personal food through a dialog and asks before one is deleted. For an edit, the
 * food's present fields and any source it has are read from the file first and put into the form;
 * on OK the typed text goes to EditPersonalFood, whose message decides whether the dialog closes
 * or stays open. The deletion question returns the answer and removes nothing itself. Both dialogs
 * word the number of open days concerned through the same helper.
 */
#include "core/common/StringTable.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/view/PersonalFoodEdit.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/ModalRunner.h"
#include "gui/common/QtText.h"
#include "gui/fooddb/DialogButtons.h"
#include "gui/fooddb/FoodDbDialogs.h"
#include "gui/fooddb/FoodFieldsForm.h"
#include "gui/shell/HelpPages.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace zel {

namespace {

// Zero, one and many each get a wording: 0 gives "No open day uses this food.", 1 the singular and
// 4 "4 open days use this food." The text ends with a full stop because both callers put another
// sentence after it.
QString OpenDaysText(int openDays) {
    if (openDays == 0)
        return QStringLiteral("No open day uses this food.");
    return openDays == 1 ? QStringLiteral("1 open day uses this food.")
                         : QStringLiteral("%1 open days use this food.").arg(openDays);
}

class CEditFoodDialog : public QDialog {
public:
    CEditFoodDialog(QWidget* parent, CPersonalFoodFile& file, std::uint16_t id, const CAddFoodFields& fields,
                    int openDays, const std::optional<CFoodSource>& source)
        : QDialog(parent), m_file(file), m_id(id) {
        setObjectName(QStringLiteral("editFoodDialog"));
        setWindowTitle(QStringLiteral("Edit Personal Food"));
        SetHelpPage(*this, HELP_EDIT_FOOD_PAGE);
        // The form's widgets get the dialog as parent here, but the grid itself has no parent
        // until addLayout below hands it to the dialog's layout.
        m_form = new CFoodFieldsForm(this);
        auto* affected =
            new QLabel(OpenDaysText(openDays) + QStringLiteral(" OK corrects it everywhere."), this);
        affected->setObjectName(QStringLiteral("openDaysLabel"));
        // A food taken from the catalogue or made from a meal shows the further nutrients of its
        // source; the user says whether the edited food still is that food.
        if (source) {
            const bool catalogue = source->kind == FoodSourceKind::kCatalogue;
            m_keepSource =
                new QCheckBox(catalogue ? QStringLiteral("&Keep its USDA values for further nutrients")
                                        : QStringLiteral("&Keep its ingredients for further nutrients"),
                              this);
            m_keepSource->setObjectName(QStringLiteral("keepSourceCheck"));
            m_keepSource->setAccessibleName(catalogue ? QStringLiteral("Keep its USDA values")
                                                      : QStringLiteral("Keep its ingredients"));
            // Ticked at the start, so an OK that leaves the box alone keeps the source.
            m_keepSource->setChecked(true);
        }

        const CDialogButtons buttons = MakeOkCancelHelp(*this);
        connect(buttons.ok, &QPushButton::clicked, this, &CEditFoodDialog::Rewrite);

        auto* layout = new QVBoxLayout(this);
        layout->addLayout(m_form);
        if (m_keepSource)
            layout->addWidget(m_keepSource);
        layout->addWidget(affected);
        layout->addLayout(buttons.row);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        // The fields are filled before FocusName, since setting a text afterwards would clear the
        // selection it makes.
        m_form->SetFields(fields);
        m_form->FocusName();
        CentreOverOwner(*this);
    }

private:
    // A refused value or a failed write keeps the dialog open with what was typed.
    void Rewrite() {
        int field = 0;
        std::string sourceError;
        // A food without a source has no check box, and then the link counts as kept. kDrop needs
        // a box that exists and was unticked.
        const SourceLink link =
            !m_keepSource || m_keepSource->isChecked() ? SourceLink::kKeep : SourceLink::kDrop;
        const std::string message =
            EditPersonalFood(m_file, m_id, m_form->Fields(), &field, link, &sourceError);
        if (!message.empty()) {
            // The refusal comes with a field number, which the form turns into focus on that field
            // once the message has been shown.
            m_form->ShowUpdate(this, FoodFieldsRefused(message, field));
            return;
        }
        // The food itself is saved: say what became of its link, and close.
        if (!sourceError.empty())
            ShowMessageBox(this, Qs(sourceError));
        // A source error alone does not hold the dialog open, so the caller still gets true for
        // the rewritten food.
        accept();
    }

    CPersonalFoodFile& m_file;
    std::uint16_t m_id;
    CFoodFieldsForm* m_form;
    // Null when the food has no source; the layout code and Rewrite both test for that before
    // using it.
    QCheckBox* m_keepSource = nullptr;
};

} // namespace

bool RunEditFoodDialog(QWidget* parent, CPersonalFoodFile& file, std::uint16_t id, int openDays) {
    // An id with no live food behind it ends here with false, before any dialog is built.
    const std::optional<CAddFoodFields> fields = PersonalFoodFields(file, id);
    if (!fields)
        return false;
    CEditFoodDialog dialog(parent, file, id, *fields, openDays, LivePersonalFoodSource(file, id));
    return RunModal(dialog) == QDialog::Accepted;
}

// Both markers are filled by one arg call, so a food whose own name contains "%2" is shown as it
// is and does not swallow the days text.
bool AskDeletePersonalFood(QWidget* parent, const std::string& foodText, int openDays) {
    QMessageBox box(
        QMessageBox::Question, QString::fromStdString(LoadString(IDS_APP_TITLE)),
        QStringLiteral("Delete %1 from your personal food database?\n%2 Days that use it will show it "
                       "as a deleted food; no other food changes.")
            .arg(Qs(foodText), OpenDaysText(openDays)),
        QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("deleteFoodQuestion"));
    SetHelpPage(box, HELP_DELETE_FOOD_PAGE);
    // No is the default button, so pressing Enter straight away deletes nothing.
    box.setDefaultButton(QMessageBox::No);
    return RunModal(box) == QMessageBox::Yes;
}

} // namespace zel
