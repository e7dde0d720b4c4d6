#pragma once
// The one door to Qt's print support. Everything that needs QtPrintSupport (the printer and its
// two dialogs) lives in the print module, opened when the user first prints, so a program that
// never prints never loads it. The program knows a printer only as the paint device it is.
#include <QDialog>
#include <QPagedPaintDevice>
#include <QString>

#include <memory>

class QWidget;

namespace zel {

// The pages to print, counted from 1; a last page of 0 prints to the end.
struct CPageRange {
    int first = 1;
    int last = 0;
};

class IPrintSupport {
public:
    virtual ~IPrintSupport() = default;

    // A printer at high resolution.
    virtual std::unique_ptr<QPagedPaintDevice> NewPrinter() = 0;
    // The print dialog and the page setup dialog for a printer, for the caller to run.
    virtual std::unique_ptr<QDialog> NewPrintDialog(QPagedPaintDevice& printer, QWidget* parent) = 0;
    virtual std::unique_ptr<QDialog> NewPageSetupDialog(QPagedPaintDevice& printer, QWidget* parent) = 0;
    // The pages the user chose in the print dialog.
    virtual CPageRange ChosenPages(QPagedPaintDevice& printer) = 0;
    virtual bool IsValid(QPagedPaintDevice& printer) = 0;
    // The name the print queue shows for the job.
    virtual void SetDocumentName(QPagedPaintDevice& printer, const QString& name) = 0;
};

} // namespace zel

// The module's one exported symbol: the run's print support.
extern "C" zel::IPrintSupport* zel_print_support();
