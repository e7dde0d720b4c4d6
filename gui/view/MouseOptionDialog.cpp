/*
 * Builds a small modal dialog with one combo box per mouse button and edits a temporary model made
 * from the settings store. A choice goes into that model at once, but the caller's options are
 * handed over only after OK.
 */
#include "gui/view/MouseOptionDialog.h"

#include "core/view/QuickAmount.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/ModalRunner.h"
#include "gui/shell/HelpPages.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zel {

// The model is declared before the dialog and so outlives the boxes whose handlers refer to it.
bool RunMouseOptionDialog(QWidget* parent, CSettingsStore& settings, CMouseOptions& options) {
    CMouseOptionDialogModel model(settings);
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("mouseOptionDialog"));
    dialog.setWindowTitle(QStringLiteral("Set Mouse Button Option"));
    SetHelpPage(dialog, HELP_MOUSE_OPTION_PAGE);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(
        new QLabel(QStringLiteral("For quick food amount input, you can hold down a"), &dialog));
    layout->addWidget(new QLabel(QStringLiteral("mouse button and select a choice on screen."), &dialog));
    auto* form = new QFormLayout;
    layout->addLayout(form);
    for (int button : {kLeftButton, kRightButton}) {
        auto* box = new QComboBox(&dialog);
        box->setObjectName(button == kLeftButton ? QStringLiteral("leftButtonKind")
                                                 : QStringLiteral("rightButtonKind"));
        for (const char* text : CMouseOptionDialogModel::KindTexts())
            box->addItem(QString::fromLatin1(text));
        // The row number is the kind itself, so KindTexts() must list the texts in the order of
        // the kinds. The stored row is set before connecting, so loading it is not reported back
        // as a choice.
        box->setCurrentIndex(model.Kind(button));
        // The button is captured by value, since the loop variable is gone by the time a choice is
        // made.
        QObject::connect(box, &QComboBox::currentIndexChanged, &dialog,
                         [&model, button](int kind) { model.SetKind(button, kind); });
        auto* label = new QLabel(button == kLeftButton ? QStringLiteral("&Left mouse button:")
                                                       : QStringLiteral("&Right mouse button:"),
                                 &dialog);
        // The buddy makes the label's mnemonic, Alt+L or Alt+R, move the focus to this box.
        label->setBuddy(box);
        form->addRow(label, box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    CentreOverOwner(dialog);
    // There is no Cancel button; Escape and the close box reject the dialog, and the edits vanish
    // with the local model.
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    model.Ok(options);
    return true;
}

} // namespace zel
