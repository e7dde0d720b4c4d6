#pragma once
// File paths in the desktop program's text: the file's bytes as PathBytesToText gives them, so a
// name that is not valid UTF-8 keeps every byte on its way from the command line, the channel,
// the dialogs, drops and the recent-file list to the open call. Qt's own file classes would turn
// those bytes into U+FFFD, so such a path goes to the files only through these functions.
#include <QString>

#include <string>
#include <string_view>

class QUrl;

namespace zel {

QString PathFromBytes(std::string_view bytes);
std::string PathToBytes(const QString& path);

// The absolute, cleaned path (see AbsolutePath); the file need not exist.
QString AbsoluteFilePath(const QString& path);
// The last part of the path, readable: a byte that is no character shows as U+FFFD.
QString DisplayFileName(const QString& path);
// The whole path, readable the same way.
QString DisplayPath(const QString& path);
bool PathExists(const QString& path);
// Equal for two paths of one file: the real path with links resolved, or the absolute path of a
// file that does not exist.
QString ComparablePath(const QString& path);

// The path of a file: URL with every percent-encoded byte kept; empty for any other URL.
QString PathFromUrl(const QUrl& url);
// A path chosen in a file dialog that listed a folder through Qt's lossy decoding: each part
// that does not exist as chosen is matched to the one entry of its folder that reads the same.
QString RepairListedPath(const QString& chosen);

} // namespace zel
