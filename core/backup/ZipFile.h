#pragma once
// Zip archives through libarchive: a writer that builds one in memory, and a reader that walks
// the entries of a zip file and refuses, before any entry's content is used, whatever a backup
// never holds (links, devices, names that climb out, absolute names, sizes beyond the limits).
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace zel {

class CZipWriter {
public:
    CZipWriter();
    ~CZipWriter();
    CZipWriter(const CZipWriter&) = delete;
    CZipWriter& operator=(const CZipWriter&) = delete;

    // Adds a regular file; the name is UTF-8 with '/' between folders.
    void Add(std::string_view name, std::string_view bytes, std::time_t modified);
    // Closes the archive and hands over its bytes.
    std::string Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// One entry as the reader hands it over: its checked name (UTF-8, relative, no "." or ".."
// parts, no trailing '/') and whether it is a folder.
struct CZipEntry {
    std::string name;
    bool folder = false;
};

struct CZipLimits {
    std::uint64_t entryBytes = 256u << 20; // the most one entry may hold
    std::uint64_t totalBytes = 4ull << 30; // the most all entries together may hold
    std::size_t entries = 100000;          // the most entries an archive may have
};

// What a reader of the entries does with each: Accept says how many bytes its content may hold
// (and throws to refuse it), Content receives the bytes in pieces, Finish follows the last piece.
// Folders are only accepted.
class IZipVisitor {
public:
    virtual ~IZipVisitor() = default;
    virtual std::uint64_t Accept(const CZipEntry& entry) = 0;
    virtual void Content(std::string_view piece) = 0;
    virtual void Finish(const CZipEntry& entry) = 0;
};

// Reads every entry of the zip file in order. Throws FileError (BadFormat, naming the zip file and
// the entry) for an archive that is not a zip, is damaged or cut short, or holds an entry that is
// not a regular file or folder, is encrypted, appears twice, or whose name is absolute, climbs
// with "..", or holds a backslash or a control character; and for sizes past the limits, declared
// or read. Whatever the visitor throws ends the walk as well.
void ReadZipEntries(const std::filesystem::path& zip, const CZipLimits& limits, IZipVisitor& visitor);
// The same over an archive in memory; `name` stands for the file in the refusals.
void ReadZipEntries(std::string_view bytes, const std::string& name, const CZipLimits& limits,
                    IZipVisitor& visitor);

// The checks of an entry name alone, as ReadZipEntries applies them: the cleaned name, or an
// empty text and `why` set.
std::string CheckEntryName(std::string_view name, std::string& why);

} // namespace zel
