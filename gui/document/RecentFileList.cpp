/*
 * Keeps a short list of paths without duplicates, and moves it between memory, the settings and
 * the menu. Menu entry, list index and settings key run in step: index 0 is File1 and is shown as
 * "&1".
 */
#include "gui/document/RecentFileList.h"

#include "core/common/Settings.h"
#include "gui/common/FilePath.h"

#include <string>

namespace zel {

namespace {

constexpr const char* kSection = "Recent File List";

std::string KeyName(int index) {
    return "File" + std::to_string(index + 1);
}

} // namespace

void CRecentFileList::Add(const QString& path) {
    m_files.removeAll(path);
    m_files.prepend(path);
    while (m_files.size() > kSize)
        m_files.removeLast();
}

void CRecentFileList::Remove(int index) {
    if (index >= 0 && index < m_files.size())
        m_files.removeAt(index);
}

void CRecentFileList::ReadList(const CSettingsStore& settings) {
    m_files.clear();
    for (int i = 0; i < kSize; ++i) {
        const QString path = PathFromBytes(settings.GetSettingText(kSection, KeyName(i), ""));
        // Empty and repeated entries are skipped and the rest close up: with only File2 and File4
        // filled, they become entries 0 and 1.
        if (!path.isEmpty() && !m_files.contains(path))
            m_files.append(path);
    }
}

bool CRecentFileList::WriteList(CSettingsStore& settings) const {
    bool ok = true;
    // Every key is written, unused ones as empty text, or a removed file would return at the next
    // read.
    for (int i = 0; i < kSize; ++i) {
        const QString path = i < m_files.size() ? m_files[i] : QString();
        // The write stands before "&& ok" so that the remaining keys are still written after one
        // fails.
        ok = settings.WriteSettingText(kSection, KeyName(i), PathToBytes(path)) && ok;
    }
    return ok;
}

QString CRecentFileList::MenuText(int index) const {
    QString path = DisplayPath(m_files.value(index));
    path.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(path);
}

} // namespace zel
