/*
 * Builds zip archives in memory and walks existing ones entry by entry, both through libarchive.
 * On the writing side, libarchive's output is gathered in a string that Finish moves out. On the
 * reading side, both ReadZipEntries overloads open an archive and pass it to WalkEntries, which
 * checks an entry's name, kind and size before its bytes reach the visitor. Refusals leave as a
 * FileError, and the scoped locale and the reader's deleter clean up on the way out. A visitor may
 * already have received earlier entries when a later one is refused, so it must be able to drop
 * what it has gathered.
 */
#include "core/backup/ZipFile.h"

#include "core/common/FileError.h"
#include "core/common/Text.h"

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <clocale>
#include <locale.h>
#include <set>

namespace zel {

namespace {

// libarchive turns entry names to and from the locale's character set; under the plain C locale
// a name beyond ASCII would be lost. Names are UTF-8 in our archives, so the conversion runs
// under a UTF-8 locale for the time of one read or write, on this thread only.
class ScopedUtf8Names {
public:
    // Where the system has no "C.UTF-8" locale, newlocale returns null, and both constructor and
    // destructor then leave the thread's locale alone.
    ScopedUtf8Names() : m_locale(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {
        if (m_locale)
            m_previous = uselocale(m_locale);
    }
    ~ScopedUtf8Names() {
        if (m_locale) {
            // The thread goes back to its former locale first, because a locale must not be freed
            // while it is in use.
            uselocale(m_previous);
            freelocale(m_locale);
        }
    }
    // A copy would free the same locale twice.
    ScopedUtf8Names(const ScopedUtf8Names&) = delete;
    ScopedUtf8Names& operator=(const ScopedUtf8Names&) = delete;

private:
    locale_t m_locale;
    locale_t m_previous = LC_GLOBAL_LOCALE;
};

// Write callback of libarchive: `out` is the string given to archive_write_open. Returning the
// full size reports that the whole block was taken; a smaller number would mean a partial write.
la_ssize_t AppendBytes(struct archive*, void* out, const void* bytes, size_t size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
    return static_cast<la_ssize_t>(size);
}

[[noreturn]] void Refuse(const std::string& file, const std::string& what) {
    throw FileError(FileErrorKind::BadFormat, file, what);
}

struct ArchiveReadDeleter {
    void operator()(struct archive* a) const { archive_read_free(a); }
};

} // namespace

// The locale switch lasts as long as the writer and belongs to one thread, so a writer has to be
// created, used and destroyed on the same thread.
struct CZipWriter::Impl {
    struct archive* archive = nullptr;
    struct archive_entry* entry = nullptr;
    std::string bytes;
    ScopedUtf8Names names;
};

CZipWriter::CZipWriter() : m_impl(std::make_unique<Impl>()) {
    m_impl->archive = archive_write_new();
    m_impl->entry = archive_entry_new();
    // The order matters: the zip format is chosen before the settings that belong to it, and
    // opening comes last, once everything is configured.
    if (!m_impl->archive || !m_impl->entry || archive_write_set_format_zip(m_impl->archive) != ARCHIVE_OK ||
        archive_write_zip_set_compression_deflate(m_impl->archive) != ARCHIVE_OK ||
        archive_write_set_options(m_impl->archive, "hdrcharset=UTF-8") != ARCHIVE_OK ||
        // No padding after the last entry: the archive ends where the zip ends.
        archive_write_set_bytes_in_last_block(m_impl->archive, 1) != ARCHIVE_OK ||
        archive_write_open(m_impl->archive, &m_impl->bytes, nullptr, AppendBytes, nullptr) != ARCHIVE_OK)
        throw FileError(FileErrorKind::WriteFailed, "", "the zip writer cannot start");
}

// Freeing an archive that was never finished closes it first, which can still call AppendBytes.
// That works because m_impl, and the string in it, is destroyed only after this body.
CZipWriter::~CZipWriter() {
    if (m_impl->entry)
        archive_entry_free(m_impl->entry);
    if (m_impl->archive)
        archive_write_free(m_impl->archive);
}

// The name is not checked here: one that CheckEntryName refuses would be written, and the archive
// would then be refused on reading.
void CZipWriter::Add(std::string_view name, std::string_view bytes, std::time_t modified) {
    struct archive_entry* e = m_impl->entry;
    // One entry object serves all files, so it is cleared to keep fields of the previous file out
    // of this one.
    archive_entry_clear(e);
    archive_entry_set_pathname_utf8(e, std::string(name).c_str());
    archive_entry_set_filetype(e, AE_IFREG);
    archive_entry_set_perm(e, 0644);
    // The size has to be known before the header is written, since libarchive takes no more data
    // for the entry than it declares.
    archive_entry_set_size(e, static_cast<la_int64_t>(bytes.size()));
    archive_entry_set_mtime(e, modified, 0);
    bool ok = archive_write_header(m_impl->archive, e) == ARCHIVE_OK;
    // A single call may take fewer bytes than offered, so the loop goes on from where it stopped.
    // Zero counts as failure, or the loop would never end; an empty file skips it.
    for (std::size_t at = 0; ok && at < bytes.size();) {
        la_ssize_t n = archive_write_data(m_impl->archive, bytes.data() + at, bytes.size() - at);
        ok = n > 0;
        at += ok ? static_cast<std::size_t>(n) : 0;
    }
    if (!ok) {
        const char* why = archive_error_string(m_impl->archive);
        throw FileError(FileErrorKind::WriteFailed, std::string(name),
                        why ? why : "cannot add it to the zip");
    }
}

// Closing writes the zip's directory of entries, so the bytes are complete only after it. They are
// moved out, so this is called once, after the last Add.
std::string CZipWriter::Finish() {
    if (archive_write_close(m_impl->archive) != ARCHIVE_OK)
        throw FileError(FileErrorKind::WriteFailed, "", "the zip cannot be finished");
    return std::move(m_impl->bytes);
}

std::string CheckEntryName(std::string_view name, std::string& why) {
    // Folders are stored as "diary/"; without the slash they compare equal to "diary". A name made
    // only of slashes ends up empty and is refused next.
    while (name.ends_with('/'))
        name.remove_suffix(1);
    if (name.empty()) {
        why = "an entry has no name";
        return {};
    }
    // The second test catches drive names such as "C:x", and with them any name whose second byte
    // is a colon.
    if (name.starts_with('/') || (name.size() >= 2 && name[1] == ':')) {
        why = "an absolute name";
        return {};
    }
    if (name.size() > 1024) {
        why = "a name longer than 1024 bytes";
        return {};
    }
    for (char c : name) {
        if (c == '\\') {
            why = "a backslash in the name";
            return {};
        }
        // Without the cast, the bytes of UTF-8 letters beyond ASCII would be negative where char
        // is signed, and would count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            why = "a control character in the name";
            return {};
        }
    }
    // Looks at the name part by part: "data/monday.qd" gives "data", then "monday.qd", and `at`
    // becomes 15, past the length of 14. "a//b" gives an empty second part and is refused.
    for (std::size_t at = 0; at <= name.size();) {
        std::size_t end = name.find('/', at);
        if (end == std::string_view::npos)
            end = name.size();
        std::string_view part = name.substr(at, end - at);
        // The whole part is compared, so a file named "a..b" passes.
        if (part == "..") {
            why = "a name that climbs out with \"..\"";
            return {};
        }
        if (part.empty() || part == ".") {
            why = "an empty or \".\" part in the name";
            return {};
        }
        at = end + 1;
    }
    return std::string(name);
}

namespace {

// The walk over an opened archive; `file` names it in every refusal.
void WalkEntries(struct archive* a, const std::string& file, const CZipLimits& limits, IZipVisitor& visitor);

// Only the zip format is enabled, so an archive of another kind is not recognised and ends as a
// refusal.
std::unique_ptr<struct archive, ArchiveReadDeleter> NewZipReader(const std::string& file) {
    std::unique_ptr<struct archive, ArchiveReadDeleter> a(archive_read_new());
    if (!a || archive_read_support_format_zip(a.get()) != ARCHIVE_OK)
        Refuse(file, "the zip reader cannot start");
    return a;
}

// The error text belongs to the archive; Concat builds its own string from it before the exception
// unwinds and frees the reader. The text can be null, and is then left out.
[[noreturn]] void Damaged(struct archive* a, const std::string& file, const std::string& where) {
    const char* why = archive_error_string(a);
    Refuse(file,
           Concat({"not a zip archive, or a damaged one (", where, why ? ": " : "", why ? why : "", ")"}));
}

} // namespace

void ReadZipEntries(const std::filesystem::path& zip, const CZipLimits& limits, IZipVisitor& visitor) {
    const std::string file = zip.string();
    // Declared before the reader, so the reader is freed first and the locale covers the whole
    // walk.
    ScopedUtf8Names names;
    auto a = NewZipReader(file);
    if (archive_read_open_filename(a.get(), file.c_str(), 64 * 1024) != ARCHIVE_OK) {
        const int error = archive_errno(a.get());
        // These errors concern access to the file and not its content, so they are reported as
        // CannotOpen instead of BadFormat.
        if (error == ENOENT || error == EACCES || error == EISDIR || error == EPERM) {
            const char* why = archive_error_string(a.get());
            throw FileError(FileErrorKind::CannotOpen, file, why ? why : "cannot open the file");
        }
        Damaged(a.get(), file, "at its start");
    }
    WalkEntries(a.get(), file, limits, visitor);
}

void ReadZipEntries(std::string_view bytes, const std::string& name, const CZipLimits& limits,
                    IZipVisitor& visitor) {
    ScopedUtf8Names names;
    auto a = NewZipReader(name);
    // libarchive reads straight from the caller's bytes, which have to stay in place until the
    // walk ends.
    if (archive_read_open_memory(a.get(), bytes.data(), bytes.size()) != ARCHIVE_OK)
        Damaged(a.get(), name, "at its start");
    WalkEntries(a.get(), name, limits, visitor);
}

namespace {

// The visitor gets pieces of one reused buffer, so a piece is valid only during its Content call.
void WalkEntries(struct archive* a, const std::string& file, const CZipLimits& limits, IZipVisitor& visitor) {
    auto damaged = [&](const std::string& where) { Damaged(a, file, where); };
    std::set<std::string> seen;
    std::uint64_t total = 0;
    std::string buffer(64 * 1024, '\0');
    for (std::size_t count = 0;; ++count) {
        struct archive_entry* e = nullptr;
        int rc = archive_read_next_header(a, &e);
        if (rc == ARCHIVE_EOF)
            break;
        // A warning here is a name that cannot be read or sizes that disagree: damage all the same.
        if (rc != ARCHIVE_OK)
            damaged(count == 0 ? "at its start" : Concat({"after entry ", std::to_string(count)}));
        // `count` is the number of entries already handled: with a limit of 100000, the header of
        // entry 100001 is the first refused.
        if (count >= limits.entries)
            Refuse(file, Concat({"more than ", std::to_string(limits.entries), " entries"}));
        const char* raw = archive_entry_pathname_utf8(e);
        if (!raw)
            Refuse(file, Concat({"entry ", std::to_string(count + 1), " has a name that cannot be read"}));
        std::string why;
        CZipEntry entry;
        entry.name = CheckEntryName(raw, why);
        if (entry.name.empty())
            Refuse(file, Concat({"entry \"", raw, "\" is refused: ", why}));
        const std::string quoted = Concat({"entry \"", entry.name, "\""});
        if (archive_entry_symlink(e) || archive_entry_filetype(e) == AE_IFLNK)
            Refuse(file, quoted + " is a symbolic link");
        // Tested apart from the file type, because a hard link can carry the type of a regular
        // file.
        if (archive_entry_hardlink(e))
            Refuse(file, quoted + " is a hard link");
        if (archive_entry_is_encrypted(e))
            Refuse(file, quoted + " is encrypted");
        entry.folder = archive_entry_filetype(e) == AE_IFDIR;
        if (!entry.folder && archive_entry_filetype(e) != AE_IFREG)
            Refuse(file, quoted + " is a device, pipe or other special file");
        // Cleaned names are compared, so a folder "diary/" and a file "diary" clash. The
        // comparison is by bytes: names that differ only in case are two entries.
        if (!seen.insert(entry.name).second)
            Refuse(file, quoted + " appears twice");
        // The cap of a single entry is what the visitor returns; from `limits` this walk takes the
        // entry count and the total.
        std::uint64_t most = visitor.Accept(entry);
        if (entry.folder)
            continue;
        // The sign is tested before the cast below, which would turn -1 into a huge number. An
        // entry may also declare no size, and is then held only by the count of bytes read.
        if (archive_entry_size_is_set(e) && archive_entry_size(e) < 0)
            Refuse(file, quoted + " declares a negative size");
        if (archive_entry_size_is_set(e) && static_cast<std::uint64_t>(archive_entry_size(e)) > most)
            Refuse(file, Concat({quoted, " declares ", std::to_string(archive_entry_size(e)),
                                 " bytes, more than the ", std::to_string(most), " it may hold"}));
        std::uint64_t read = 0;
        for (;;) {
            la_ssize_t n = archive_read_data(a, buffer.data(), buffer.size());
            if (n == 0)
                break;
            if (n < 0)
                damaged(quoted);
            // Both counts are checked before the piece is handed on, so the visitor never receives
            // bytes past a limit; reaching a limit exactly is allowed. `total` runs on across
            // entries.
            read += static_cast<std::uint64_t>(n);
            total += static_cast<std::uint64_t>(n);
            if (read > most)
                Refuse(file,
                       Concat({quoted, " holds more than the ", std::to_string(most), " bytes it may hold"}));
            if (total > limits.totalBytes)
                Refuse(file,
                       Concat({"the entries hold more than ", std::to_string(limits.totalBytes), " bytes"}));
            visitor.Content(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
        }
        visitor.Finish(entry);
    }
}

} // namespace

} // namespace zel
