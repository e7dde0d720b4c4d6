#pragma once
// zel --export-pdf: the printed pages of diet files or of a range of diary days written to a PDF,
// with no window and no single-instance hand-over, for scripts and zel-cli.
namespace zel {

struct CProgramOptions;

// Needs a QGuiApplication (offscreen is enough). The exit status: 0 written, 2 when a file could
// not be read (the PDF is still written over the other days of a Days Report) or the PDF could
// not be written; each failure one line on standard error.
int RunPdfExport(const CProgramOptions& options);

} // namespace zel
