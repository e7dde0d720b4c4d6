/*
 * Holds the run's print support in one slot, which UsePrintSupport fills directly and PrintSupport
 * passes on together with the function that opens the module.
 */
#include "gui/printing/PrintModule.h"

#include "gui/common/PrivateModule.h"

namespace zel {

namespace {

// Returns the pointer by reference so that callers can replace it; it is null until a support is
// set.
IPrintSupport*& Chosen() {
    static IPrintSupport* support = nullptr;
    return support;
}

} // namespace

QString PrintModuleFileName() {
    return QStringLiteral(ZEL_PRINT_MODULE_FILE);
}

IPrintSupport* OpenPrintModule(const QStringList& folders, QString& error) {
    // The printer and its dialogs live in the module until the program ends.
    return OpenPrivateModule<IPrintSupport>(PrintModuleFileName(), "zel_print_support", folders, error);
}

void UsePrintSupport(IPrintSupport* support) {
    Chosen() = support;
}

IPrintSupport* PrintSupport(QWidget* parent) {
    return ChosenOrOpenedSupport(Chosen(), &OpenPrintModule, parent,
                                 QStringLiteral("Printing is not available: the print module could not be "
                                                "opened."));
}

} // namespace zel
