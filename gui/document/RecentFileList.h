#pragma once
// The four most recently opened or saved diet files, newest first, kept in section
// "Recent File List" (keys File1 to File4) of the settings.
#include <QString>
#include <QStringList>

namespace zel {

class CSettingsStore;

class CRecentFileList {
public:
    static constexpr int kSize = 4;

    const QStringList& Files() const { return m_files; }
    // Moves the file to the front (adding it when new) and drops the oldest beyond four.
    void Add(const QString& path);
    void Remove(int index);

    void ReadList(const CSettingsStore& settings);
    // False when the settings file could not be written.
    bool WriteList(CSettingsStore& settings) const;

    // The menu text of entry i: "&1 " and the path, with ampersands doubled.
    QString MenuText(int index) const;

private:
    QStringList m_files;
};

} // namespace zel
