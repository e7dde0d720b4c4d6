/*
 * Paints pages into a PDF held in memory, then writes the finished bytes to the file in one step.
 * RunPdfExport asks for the path, calls ExportPdf and shows a failure; ExportPdf itself shows
 * nothing and hands back the reason as text. No file is touched until painting has succeeded.
 */
#include "gui/printing/PdfExport.h"

#include "core/common/AtomicFile.h"
#include "core/common/FileError.h"
#include "gui/common/FilePath.h"
#include "gui/common/ModalRunner.h"
#include "gui/common/WaitCursor.h"

#include <QBuffer>
#include <QFileDialog>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <string_view>

namespace zel {

namespace {

// The resolution of a high-resolution printer, so a printer font chosen in its device units
// prints at the same size in the PDF.
constexpr int kPdfDpi = 1200;

// Letter only where the locale measures in the US system; British imperial locales get A4 too.
QPageSize LocalPaper() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

} // namespace

QString ExportPdf(const QString& path, const QString& title,
                  const std::function<bool(QPagedPaintDevice&)>& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The block destroys the writer before the buffer is read, so nothing is still writing to
        // it.
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("zel (Velmora Nutrition Series)"));
        writer.setResolution(kPdfDpi);
        // Without margins the paint area is the whole sheet: Letter at 1200 dpi is 10200 by 13200
        // units.
        writer.setPageLayout(QPageLayout(LocalPaper(), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        if (!paint(writer))
            return QStringLiteral("The pages could not be drawn.");
    }
    try {
        const QByteArray& bytes = buffer.data();
        // The view borrows the buffer's bytes, so the buffer must live until the write returns.
        WriteFileAtomic(PathToBytes(path),
                        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const FileError& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

QString RunPdfExport(QWidget* parent, const QString& suggestedName, const QString& title,
                     const std::function<bool(QPagedPaintDevice&)>& paint) {
    QFileDialog dialog(parent, QStringLiteral("Export as PDF"), suggestedName,
                       QStringLiteral("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("pdfExportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggestedName);
    // The same runner as every file dialog, so a folder whose name is not UTF-8 is found again.
    const QString path = RunFileDialog(dialog);
    if (path.isEmpty())
        return {};
    QString error;
    {
        // The block ends the wait cursor before a message box can open.
        const ScopedWaitCursor wait;
        error = ExportPdf(path, title, paint);
    }
    if (!error.isEmpty()) {
        ShowMessageBox(parent, QStringLiteral("The PDF could not be written.\n%1").arg(error));
        return {};
    }
    return path;
}

} // namespace zel
