/*
 * Puts the wording of file errors together: the message is the path, a colon and the caller's
 * detail, or the general description of the kind when the detail is empty.
 */
#include "core/common/FileError.h"

namespace zel {

const char* DescribeFileErrorKind(FileErrorKind kind) {
    switch (kind) {
    case FileErrorKind::CannotOpen:
        return "cannot open the file";
    case FileErrorKind::EndOfFile:
        return "unexpected end of file";
    case FileErrorKind::BadClass:
        return "unexpected object class";
    case FileErrorKind::BadSchema:
        return "unsupported object schema";
    case FileErrorKind::BadIndex:
        return "bad object reference";
    case FileErrorKind::BadFormat:
        return "unexpected file format";
    case FileErrorKind::DiskFull:
        return "the disk is full";
    case FileErrorKind::ReadOnly:
        return "the file is read-only or cannot be written";
    case FileErrorKind::FolderReadOnly:
        return "the folder is read-only";
    case FileErrorKind::WriteFailed:
        return "the file could not be written";
    }
    // Reached only by a value that is none of the enumerators.
    return "file error";
}

// The base class is initialized first, so the path is still intact when the message is built and
// is moved into m_path only afterwards.
FileError::FileError(FileErrorKind kind, std::string path, const std::string& detail)
    : std::runtime_error(path + ": " + (detail.empty() ? std::string(DescribeFileErrorKind(kind)) : detail)),
      m_kind(kind), m_path(std::move(path)),
      m_detail(detail.empty() ? std::string(DescribeFileErrorKind(kind)) : detail) {}

} // namespace zel
