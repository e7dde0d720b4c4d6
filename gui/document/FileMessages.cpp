/*
 * Turns a FileError caught while opening or saving a diet file into the text the user reads. Both
 * functions choose by the error's kind alone, except that a file that cannot be opened is also
 * looked up on disk.
 */
#include "gui/document/FileMessages.h"

#include "gui/common/FilePath.h"

#include <QFileInfo>

namespace zel {

QString OpenFailureMessage(const FileError& error, const QString& path) {
    switch (error.Kind()) {
    case FileErrorKind::CannotOpen:
        // The error does not tell a missing file from one that is there but refuses to open, so
        // the disk is asked now.
        if (!PathExists(path))
            return QStringLiteral(
                       "%1\nCannot find this file.\nPlease verify that the correct path and file name "
                       "are given.")
                .arg(path);
        return QStringLiteral("Failed to open document.\n%1").arg(path);
    case FileErrorKind::EndOfFile:
    case FileErrorKind::BadClass:
    case FileErrorKind::BadSchema:
    case FileErrorKind::BadIndex:
    case FileErrorKind::BadFormat:
        // With several windows and recent files, the name says which file it was.
        return QStringLiteral("Unexpected file format.\n%1").arg(path);
    // Kinds that belong to writing are listed instead of a default, so that the compiler can warn
    // here when a new kind is added.
    case FileErrorKind::DiskFull:
    case FileErrorKind::ReadOnly:
    case FileErrorKind::FolderReadOnly:
    case FileErrorKind::WriteFailed:
        break;
    }
    return QStringLiteral("Failed to open document.\n%1").arg(path);
}

QString SaveFailureMessage(const FileError& error, const QString& path) {
    switch (error.Kind()) {
    case FileErrorKind::DiskFull:
        return QStringLiteral("Destination disk drive is full.");
    case FileErrorKind::ReadOnly:
        return QStringLiteral("Unable to write to %1, it is read-only or opened by someone else.").arg(path);
    case FileErrorKind::FolderReadOnly:
        // Both values go into one arg call, which fills them in a single pass: a path that itself
        // contains "%2" stays as it is.
        return QStringLiteral("Unable to save %1: the folder %2 is read-only, so no file can be replaced "
                              "or added there.\nSave the day in another folder with Save As?")
            .arg(path, QFileInfo(path).absolutePath());
    default:
        return QStringLiteral("Failed to save document.");
    }
}

} // namespace zel
