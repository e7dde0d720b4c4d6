#pragma once
// One diet document: the day of six meals, its file path, its title and the modified flag. The
// diet window's view makes every change to the day and marks the document modified.
#include "core/diet/Day.h"

#include <QObject>
#include <QString>

namespace zel {

class CZelDoc : public QObject {
    Q_OBJECT

public:
    explicit CZelDoc(const QString& title, QObject* parent = nullptr);

    CDay& Day() { return m_day; }
    const CDay& Day() const { return m_day; }

    const QString& Title() const { return m_title; }
    void SetTitle(const QString& title);
    // Empty until the day is saved or was opened from a file.
    const QString& PathName() const { return m_pathName; }
    // The absolute path; the title becomes the file's name.
    void SetPathName(const QString& path);

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true);

    // Reads the day from a diet file (throws FileError); the document is then not modified.
    void Load(const QString& path);
    // Writes the day (throws FileError; the old file is then unchanged).
    void Save(const QString& path) const;

signals:
    void titleChanged(const QString& title);
    void modifiedChanged(bool modified);

private:
    CDay m_day;
    QString m_title;
    QString m_pathName;
    bool m_modified = false;
};

} // namespace zel
