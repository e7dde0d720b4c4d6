#pragma once
// The one error type for everything that reads or writes the program's files. It always names the
// file, so the message a user or a script sees says which file failed and why.
#include <stdexcept>
#include <string>

namespace zel {

enum class FileErrorKind {
    CannotOpen,     // missing, unreadable, or not a regular file
    EndOfFile,      // the content ends before the format says it does
    BadClass,       // an archive names a class that does not belong there
    BadSchema,      // an archive class carries a schema this program does not read
    BadIndex,       // an archive tag or map index that names nothing usable
    BadFormat,      // any other malformed content
    DiskFull,       // a write failed for lack of space
    ReadOnly,       // a write was refused by permissions
    FolderReadOnly, // the file may be written but its folder takes no new file
    WriteFailed,    // any other write failure
};

class FileError : public std::runtime_error {
public:
    FileError(FileErrorKind kind, std::string path, const std::string& detail);
    FileErrorKind Kind() const { return m_kind; }
    const std::string& Path() const { return m_path; }
    // What went wrong, without the file's name.
    const std::string& Detail() const { return m_detail; }

private:
    FileErrorKind m_kind;
    std::string m_path;
    std::string m_detail;
};

// A short English description of the kind ("unexpected end of file", ...).
const char* DescribeFileErrorKind(FileErrorKind kind);

} // namespace zel
