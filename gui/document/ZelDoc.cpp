#include "gui/document/ZelDoc.h"

#include "core/diet/DietFile.h"
#include "gui/common/FilePath.h"

namespace zel {

CZelDoc::CZelDoc(const QString& title, QObject* parent) : QObject(parent), m_title(title) {}

void CZelDoc::SetTitle(const QString& title) {
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged(m_title);
}

void CZelDoc::SetPathName(const QString& path) {
    m_pathName = AbsoluteFilePath(path);
    SetTitle(DisplayFileName(m_pathName));
}

void CZelDoc::SetModifiedFlag(bool modified) {
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(m_modified);
}

void CZelDoc::Load(const QString& path) {
    m_day = LoadDietFile(PathToBytes(path));
    SetPathName(path);
    SetModifiedFlag(false);
}

void CZelDoc::Save(const QString& path) const {
    SaveDietFile(PathToBytes(path), m_day);
}

} // namespace zel
