#pragma once
// Pages as a PDF file, without a printer: the report canvas paints on a PDF writer at the
// printer's resolution, and the file is written at once when every page is drawn, so a failed
// export leaves no half file and an old file of the same name as it was.
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace zel {

// Paints the pages with `paint` (false when it could not) and writes them to path; the reason
// for a failure, empty on success.
QString ExportPdf(const QString& path, const QString& title,
                  const std::function<bool(QPagedPaintDevice&)>& paint);

// File "Export as PDF...": the save dialog for a PDF named after suggestedName, then the export;
// a failure is shown to the user. The path written, empty when cancelled or failed.
QString RunPdfExport(QWidget* parent, const QString& suggestedName, const QString& title,
                     const std::function<bool(QPagedPaintDevice&)>& paint);

} // namespace zel
