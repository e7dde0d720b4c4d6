#include "gui/document/DocManager.h"

#include "core/common/AskUser.h"
#include "core/common/FileError.h"
#include "gui/common/FilePath.h"
#include "gui/document/DocumentPrompts.h"
#include "gui/document/FileMessages.h"
#include "gui/document/ZelDoc.h"
#include "gui/shell/AppContext.h"

#include <QDir>

namespace zel {

namespace {

constexpr const char* kDocumentName = "ReriZiv";

} // namespace

CDocManager::CDocManager(CAppContext& context) : m_context(context) {
    m_recentFiles.ReadList(context.Settings());
    m_storedRecentFiles = m_recentFiles.Files();
}

std::unique_ptr<CZelDoc> CDocManager::NewDocument() {
    ++m_untitledCount;
    return std::make_unique<CZelDoc>(QString::fromLatin1(kDocumentName) + QString::number(m_untitledCount));
}

std::unique_ptr<CZelDoc> CDocManager::OpenDocumentFile(const QString& path) {
    auto doc = std::make_unique<CZelDoc>(QString());
    try {
        doc->Load(path);
    } catch (const FileError& error) {
        m_context.Ask().ShowMessage(OpenFailureMessage(error, path).toStdString());
        return nullptr;
    }
    m_recentFiles.Add(doc->PathName());
    return doc;
}

QString CDocManager::PromptOpenFileName(QWidget* parent) {
    return m_context.Prompts().ChooseOpenFile(parent,
                                              QString::fromStdString(m_context.WorkingDirectory().string()));
}

bool CDocManager::DoSave(QWidget* parent, CZelDoc& doc, bool saveAs) {
    QString path = doc.PathName();
    if (saveAs || path.isEmpty()) {
        QString suggested = path;
        if (suggested.isEmpty()) {
            QDir dir(QString::fromStdString(m_context.WorkingDirectory().string()));
            suggested = dir.filePath(doc.Title() + QStringLiteral(".qd"));
        }
        path = m_context.Prompts().ChooseSaveFile(parent, suggested);
        if (path.isEmpty())
            return false;
    }
    try {
        doc.Save(path);
    } catch (const FileError& error) {
        const QString message = SaveFailureMessage(error, path);
        if (error.Kind() == FileErrorKind::FolderReadOnly)
            return m_context.Prompts().OfferSaveAs(parent, message) && DoSave(parent, doc, true);
        m_context.Ask().ShowMessage(message.toStdString());
        return false;
    }
    doc.SetModifiedFlag(false);
    if (AbsoluteFilePath(path) != doc.PathName())
        doc.SetPathName(path);
    m_recentFiles.Add(doc.PathName());
    return true;
}

bool CDocManager::SaveModified(QWidget* parent, CZelDoc& doc) {
    if (!doc.IsModified())
        return true;
    switch (
        m_context.Prompts().AskSaveChanges(parent, QStringLiteral("Save Changes to %1?").arg(doc.Title()))) {
    case SaveChoice::kYes:
        return DoSave(parent, doc, false);
    case SaveChoice::kNo:
        return true;
    case SaveChoice::kCancel:
        break;
    }
    return false;
}

void CDocManager::WriteRecentFiles() {
    m_recentFiles.WriteList(m_context.Settings());
}

} // namespace zel
