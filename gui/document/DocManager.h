#pragma once
// The document side of the File commands: numbering new days, reading and writing diet files with
// the user-facing failure messages, asking to save changes, and the recent-file list. Windows are
// the frame's business; this class only makes, loads and saves documents.
#include "gui/document/RecentFileList.h"

#include <QString>

#include <memory>

class QWidget;

namespace zel {

class CAppContext;
class CZelDoc;

class CDocManager {
public:
    explicit CDocManager(CAppContext& context);

    // A new empty day titled ReriZiv1, ReriZiv2, ... in the order of creation.
    std::unique_ptr<CZelDoc> NewDocument();
    // Reads a diet file into a fresh document; on failure tells the user and returns nullptr.
    std::unique_ptr<CZelDoc> OpenDocumentFile(const QString& path);
    // The open dialog; empty when cancelled.
    QString PromptOpenFileName(QWidget* parent);

    // Save (saveAs false) or Save As. Asks for a name when the day has none yet or for Save As;
    // false when cancelled or when writing failed (the failure was shown, the day stays modified
    // and the old file is intact).
    bool DoSave(QWidget* parent, CZelDoc& doc, bool saveAs);
    // Before closing: true when the day may go (saved, not modified, or the user said No).
    bool SaveModified(QWidget* parent, CZelDoc& doc);

    CRecentFileList& RecentFiles() { return m_recentFiles; }
    // Writes the recent-file list to the settings, at exit (only when it changed).
    void WriteRecentFiles();

private:
    CAppContext& m_context;
    CRecentFileList m_recentFiles;
    QStringList m_storedRecentFiles; // as the settings hold it
    int m_untitledCount = 0;
};

} // namespace zel
