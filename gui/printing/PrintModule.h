#pragma once
// The door to the print module, found and opened as every private module (gui/common/PrivateModule.h).
#include "gui/printing/PrintSupport.h"

#include <QStringList>

class QWidget;

namespace zel {

// The run's print support, opened at the first call; nullptr when the module cannot be opened,
// after telling the user why (parent owns the message).
IPrintSupport* PrintSupport(QWidget* parent);

// The module's file name; it is looked for in PrivateModuleFolders() (gui/common/PrivateModule.h).
QString PrintModuleFileName();
// Opens the module from the first folder that holds it; nullptr with the reason in `error`.
IPrintSupport* OpenPrintModule(const QStringList& folders, QString& error);
// A print support to use instead of opening the module (programs that link it, such as tests).
void UsePrintSupport(IPrintSupport* support);

} // namespace zel
