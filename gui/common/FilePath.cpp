/*
 * Converts file paths between the file system's raw bytes and QString, and answers questions about
 * them on the byte form, so that a name Qt cannot decode still reaches its file. RepairListedPath
 * handles paths that already hold replacement characters, by searching the folders for the real
 * names.
 */
#include "gui/common/FilePath.h"

#include "core/common/PathText.h"

#include <QFile>
#include <QUrl>

#include <memory>

#include <dirent.h>
#include <sys/stat.h>

namespace zel {

namespace {

bool Exists(const std::string& bytes) {
    // lstat does not follow a symbolic link, so a link whose target is gone still counts as
    // existing.
    struct stat info {};
    return ::lstat(bytes.c_str(), &info) == 0;
}

// The one entry of `folder` whose name Qt lists as `listed`, or empty.
std::string EntryListedAs(const std::string& folder, const QString& listed) {
    const auto close = [](DIR* open) { ::closedir(open); };
    std::unique_ptr<DIR, decltype(close)> dir(::opendir(folder.empty() ? "/" : folder.c_str()), close);
    if (!dir)
        return {};
    std::string found;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        // Different byte names can decode to the same text. The count exposes that, and an
        // ambiguous name gives an empty result instead of an arbitrary file.
        if (QFile::decodeName(entry->d_name) == listed) {
            found = entry->d_name;
            ++matches;
        }
    }
    return matches == 1 ? found : std::string();
}

} // namespace

QString PathFromBytes(std::string_view bytes) {
    const std::u16string text = PathBytesToText(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::string PathToBytes(const QString& path) {
    return PathTextToBytes(std::u16string_view(reinterpret_cast<const char16_t*>(path.utf16()),
                                               static_cast<std::size_t>(path.size())));
}

QString AbsoluteFilePath(const QString& path) {
    return PathFromBytes(AbsolutePath(PathToBytes(path)));
}

QString DisplayFileName(const QString& path) {
    return DisplayPath(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
}

QString DisplayPath(const QString& path) {
    QString shown = path;
    for (QChar& ch : shown)
        if (ch.isSurrogate())
            ch = QChar::ReplacementCharacter;
    return shown;
}

bool PathExists(const QString& path) {
    return Exists(PathToBytes(path));
}

QString ComparablePath(const QString& path) {
    const std::string bytes = PathToBytes(path);
    if (const std::optional<std::string> real = CanonicalPath(bytes))
        return PathFromBytes(*real);
    return PathFromBytes(AbsolutePath(bytes));
}

QString PathFromUrl(const QUrl& url) {
    if (!url.isLocalFile())
        return {};
    // Decoding goes to bytes, not text: %FF is not valid UTF-8 and has to stay the single byte
    // 0xFF.
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return PathFromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString RepairListedPath(const QString& chosen) {
    if (!chosen.contains(QChar::ReplacementCharacter) || PathExists(chosen))
        return chosen;
    std::string repaired;
    const QStringList parts = chosen.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            repaired += '/';
        std::string part = PathToBytes(parts[i]);
        // Works from left to right, so `repaired` already holds real names when the next part is
        // looked up. For the third part of "/a/x", `repaired` is "/a/" and the folder searched is
        // "/a". A part without a single match keeps its given text.
        if (!part.empty() && !Exists(repaired + part) && parts[i].contains(QChar::ReplacementCharacter)) {
            // The folder so far, without the slash just added ("/" for the root, "." before it).
            const std::string folder = i == 0 ? std::string(".") : repaired.substr(0, repaired.size() - 1);
            if (std::string entry = EntryListedAs(folder, parts[i]); !entry.empty())
                part = std::move(entry);
        }
        repaired += part;
    }
    return PathFromBytes(repaired);
}

} // namespace zel
