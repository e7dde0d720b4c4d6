// The print module: QPrinter and its dialogs behind IPrintSupport. The program opens it at the
// first print, so nothing here may run before then.
#include "gui/printing/PrintSupport.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace zel {
namespace {

// Every printer comes from NewPrinter; a test may hand in a QPrinter of its own.
QPrinter& AsPrinter(QPagedPaintDevice& device) {
    return dynamic_cast<QPrinter&>(device);
}

class CQtPrintSupport final : public IPrintSupport {
public:
    std::unique_ptr<QPagedPaintDevice> NewPrinter() override {
        return std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    std::unique_ptr<QDialog> NewPrintDialog(QPagedPaintDevice& printer, QWidget* parent) override {
        return std::make_unique<QPrintDialog>(&AsPrinter(printer), parent);
    }
    std::unique_ptr<QDialog> NewPageSetupDialog(QPagedPaintDevice& printer, QWidget* parent) override {
        return std::make_unique<QPageSetupDialog>(&AsPrinter(printer), parent);
    }
    CPageRange ChosenPages(QPagedPaintDevice& device) override {
        const QPrinter& printer = AsPrinter(device);
        if (printer.printRange() == QPrinter::PageRange)
            return {printer.fromPage(), printer.toPage()};
        return {};
    }
    bool IsValid(QPagedPaintDevice& printer) override { return AsPrinter(printer).isValid(); }
    void SetDocumentName(QPagedPaintDevice& printer, const QString& name) override {
        AsPrinter(printer).setDocName(name);
    }
};

} // namespace
} // namespace zel

extern "C" __attribute__((visibility("default"))) zel::IPrintSupport* zel_print_support() {
    static zel::CQtPrintSupport support;
    return &support;
}
