#pragma once
// The OK, Cancel and Help row at the foot of the personal food dialogs.
#include "gui/common/HelpRequest.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace zel {

struct CDialogButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
    QHBoxLayout* row = nullptr;
};

// OK (the default button), Cancel (rejects the dialog) and Help (opens the dialog's help page), at
// the right of a row. The caller connects OK and lays the row out.
inline CDialogButtons MakeOkCancelHelp(QDialog& dialog) {
    CDialogButtons b;
    b.ok = new QPushButton(QStringLiteral("OK"), &dialog);
    b.ok->setObjectName(QStringLiteral("okButton"));
    b.ok->setDefault(true);
    b.cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    b.cancel->setObjectName(QStringLiteral("cancelButton"));
    b.help = new QPushButton(QStringLiteral("&Help"), &dialog);
    b.help->setObjectName(QStringLiteral("helpButton"));
    QObject::connect(b.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(b.help, &QPushButton::clicked, &dialog,
                     [d = &dialog] { RequestHelp(HelpPageOf(d), d); });
    b.row = new QHBoxLayout;
    b.row->addStretch();
    b.row->addWidget(b.ok);
    b.row->addWidget(b.cancel);
    b.row->addWidget(b.help);
    return b;
}

} // namespace zel
