/*
 * Holds one day with its title, path and modified flag, and emits a signal only when the title or
 * flag really changes. Save touches none of these, so recording the new path and clearing the flag
 * are left to its caller.
 */
#include "gui/document/ZelDoc.h"

#include "core/diet/DietFile.h"

#include <QFileInfo>

namespace zel {

CZelDoc::CZelDoc(const QString& title, QObject* parent) : QObject(parent), m_title(title) {}

void CZelDoc::SetTitle(const QString& title) {
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged(m_title);
}

void CZelDoc::SetPathName(const QString& path) {
    QFileInfo info(path);
    m_pathName = info.absoluteFilePath();
    SetTitle(info.fileName());
}

void CZelDoc::SetModifiedFlag(bool modified) {
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(m_modified);
}

void CZelDoc::Load(const QString& path) {
    // This comes first because it can throw: the old day, path and flag then stay as they were.
    m_day = LoadDietFile(path.toStdString());
    SetPathName(path);
    SetModifiedFlag(false);
}

void CZelDoc::Save(const QString& path) const {
    SaveDietFile(path.toStdString(), m_day);
}

} // namespace zel
