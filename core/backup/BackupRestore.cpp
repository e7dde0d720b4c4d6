/*
 * Restores a backup in two phases. The CRestorePlan constructor unpacks the archive through an
 * Unpacker into a temporary folder, refuses it if an entry does not belong, and works out for each
 * file what it would replace, without changing an existing file. Apply() then copies the files to
 * be replaced into a folder named by the time and puts the new ones in place, the settings last.
 * m_items and m_files describe the same files index by index, and the temporary folder stays until
 * Apply() succeeds or the plan is destroyed.
 */
#include "core/backup/BackupRestore.h"

#include "core/backup/BackupLayout.h"
#include "core/backup/ZipFile.h"
#include "core/common/AtomicFile.h"
#include "core/common/DataFolder.h"
#include "core/common/FileError.h"
#include "core/common/Text.h"

#include <stdlib.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <optional>
#include <set>

namespace zel {

namespace {

// Marked noreturn, so the code after a call may rely on the tested condition, as Accept does when
// it dereferences m_place.
[[noreturn]] void Refuse(const std::filesystem::path& zip, const std::string& what) {
    throw FileError(FileErrorKind::BadFormat, zip.string(), what);
}

// mkdtemp replaces the six X in the buffer it is given, so it needs a writable copy, which then
// holds the name of the new folder. An empty path means failure and lets the caller try another
// spot.
std::filesystem::path MakeTemporaryFolder(const std::filesystem::path& pattern) {
    std::string text = pattern.string();
    if (!::mkdtemp(text.data()))
        return {};
    return text;
}

// A folder for the unpacked files on the data folder's file system, so that moving them in is a
// rename: beside the data folder where its parent takes one, else inside it.
std::filesystem::path MakeUnpackFolder(const std::filesystem::path& dataFolder) {
    std::error_code ec;
    std::filesystem::path folder =
        std::filesystem::absolute(dataFolder.empty() ? std::filesystem::path(".") : dataFolder, ec)
            .lexically_normal();
    // A trailing slash leaves an empty last part, but the name beside the folder is built from
    // that part. "/srv/zel/" becomes "/srv/zel", which gives the pattern
    // "/srv/.zel.restore-XXXXXX".
    while (folder.has_parent_path() && folder.filename().empty())
        folder = folder.parent_path();
    if (folder.has_parent_path() && folder != folder.root_path()) {
        std::filesystem::path beside = MakeTemporaryFolder(
            folder.parent_path() / Concat({".", folder.filename().string(), ".restore-XXXXXX"}));
        if (!beside.empty())
            return beside;
    }
    // The data folder may not exist yet, and mkdtemp does not create parents.
    CreateDataFolder(folder);
    std::filesystem::path inside = MakeTemporaryFolder(folder / ".restore-XXXXXX");
    if (inside.empty())
        throw FileError(FileErrorKind::FolderReadOnly, folder.string(),
                        "no temporary folder can be made beside it or in it for the restore");
    return inside;
}

// Unpacks the files of the layout into the temporary folder, one numbered file each, and keeps
// README.txt in memory.
class Unpacker : public IZipVisitor {
public:
    Unpacker(std::filesystem::path zip, std::filesystem::path folder)
        : m_zip(std::move(zip)), m_folder(std::move(folder)) {}

    // Drops the state of the entry before and returns the most bytes this one may hold. Content()
    // and Finish() dereference m_place, so they may follow only for a file accepted here; a folder
    // leaves m_place empty.
    std::uint64_t Accept(const CZipEntry& entry) override {
        m_place.reset();
        m_bytes.clear();
        if (entry.folder) {
            if (!IsBackupFolder(entry.name))
                Refuse(m_zip,
                       Concat({"folder \"", entry.name, "\" is not part of a backup of this program"}));
            return 0;
        }
        std::string why;
        m_place = PlaceBackupEntry(entry.name, why);
        if (!m_place)
            Refuse(m_zip, Concat({"entry \"", entry.name, "\": ", why}));
        return m_place->maxBytes;
    }
    void Content(std::string_view piece) override {
        // The bytes of readable copies are dropped as they come instead of piling up in memory.
        if (m_place->part != BackupPart::kReadable)
            m_bytes.append(piece);
    }
    void Finish(const CZipEntry& entry) override {
        switch (m_place->part) {
        case BackupPart::kReadable:
            return;
        case BackupPart::kReadme:
            m_readme = std::move(m_bytes);
            return;
        default:
            break;
        }
        // The files are named 0, 1, 2 and so on, so names from the archive play no part in the
        // temporary paths, and data/a.qd cannot collide with elsewhere/a.qd.
        std::filesystem::path file = m_folder / std::to_string(m_unpacked.size());
        WriteFileAtomic(file, m_bytes);
        m_unpacked.push_back({entry.name, *m_place, file});
    }

    struct Unpacked {
        std::string entry;
        CBackupEntryPlace place;
        std::filesystem::path file;
    };
    const std::vector<Unpacked>& Files() const { return m_unpacked; }
    const std::optional<std::string>& ReadmeText() const { return m_readme; }

private:
    std::filesystem::path m_zip;
    std::filesystem::path m_folder;
    std::optional<CBackupEntryPlace> m_place;
    std::string m_bytes;
    std::optional<std::string> m_readme;
    std::vector<Unpacked> m_unpacked;
};

// The sizes are compared first, so files of different length are not read. A FileError while
// reading counts as different, which makes the plan treat the file as one to be replaced, with a
// copy kept.
bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b, std::uint64_t limit) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(a, ec) ||
        std::filesystem::file_size(a, ec) != std::filesystem::file_size(b, ec) || ec)
        return false;
    try {
        return ReadFileBytes(a, limit) == ReadFileBytes(b, limit);
    } catch (const FileError&) {
        return false;
    }
}

std::string TimeStamp() {
    // The fallback name for when the local time cannot be had. The full form takes 15 + 8 + 1 + 6
    // = 30 characters and a terminator, which fits into 32.
    char text[32] = "restore-backup";
    std::time_t now = std::time(nullptr);
    struct tm local {};
    if (localtime_r(&now, &local))
        std::strftime(text, sizeof text, "restore-backup-%Y%m%d-%H%M%S", &local);
    return text;
}

} // namespace

// Gives a message for the user when the backup's diary days belong in the data folder's diary
// subfolder but the diary is kept in another folder; empty when there is nothing to tell.
std::string DiaryElsewhere(const std::vector<CRestoreItem>& items, const std::filesystem::path& dataFolder,
                           const std::filesystem::path& diaryFolder) {
    const auto isDiaryDay = [](const CRestoreItem& item) {
        // The length test comes first so that the index of the '/' is valid: "diary/a.qd"
        // qualifies, "diary" alone does not.
        return item.entry.size() > BACKUP_DIARY_FOLDER.size() &&
               item.entry.starts_with(BACKUP_DIARY_FOLDER) && item.entry[BACKUP_DIARY_FOLDER.size()] == '/';
    };
    if (std::none_of(items.begin(), items.end(), isDiaryDay))
        return {};
    std::error_code ec;
    const std::filesystem::path restored =
        (dataFolder.empty() ? std::filesystem::path(".") : dataFolder) / BACKUP_DIARY_FOLDER;
    // weakly_canonical also takes paths whose last parts do not exist, so a diary folder not yet
    // made can be compared.
    if (std::filesystem::weakly_canonical(restored, ec) == std::filesystem::weakly_canonical(diaryFolder, ec))
        return {};
    return Concat({"The diary's days went into ", restored.string(), "; your diary is ", diaryFolder.string(),
                   " (Options, Diary Folder chooses it)."});
}

CRestorePlan::CRestorePlan(const std::filesystem::path& zip, std::filesystem::path dataFolder,
                           std::filesystem::path settingsFile)
    : m_dataFolder(std::move(dataFolder)), m_settingsFile(std::move(settingsFile)) {
    {
        // The archive must at least open as a zip before anything is made on disk.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(zip, ec))
            throw FileError(FileErrorKind::CannotOpen, zip.string(), "no such file");
    }
    m_unpacked = MakeUnpackFolder(m_dataFolder);
    try {
        Unpacker unpacker(zip, m_unpacked);
        ReadZipEntries(zip, CZipLimits{}, unpacker);
        const std::optional<std::string>& readme = unpacker.ReadmeText();
        // Judged only after all entries have been read, so README.txt may stand anywhere in the
        // archive.
        if (!readme)
            Refuse(zip, "no README.txt: not a backup of this program");
        if (!readme->starts_with(Concat({BACKUP_SIGNATURE, "\n"})))
            Refuse(zip, "README.txt does not begin as a backup of this program's does");
        std::map<std::filesystem::path, std::string> destinations;
        for (const auto& file : unpacker.Files()) {
            CRestoreItem item;
            item.entry = file.entry;
            item.settings = file.place.part == BackupPart::kSettings;
            item.destination = item.settings ? m_settingsFile : m_dataFolder / file.place.relative;
            // data/ and elsewhere/ share the data folder, so "data/a.qd" and "elsewhere/a.qd"
            // would meet at one path and the later would overwrite the earlier. The keys are
            // normalised so that two spellings of one path collide too.
            auto [at, fresh] = destinations.emplace(item.destination.lexically_normal(), file.entry);
            if (!fresh)
                Refuse(zip, Concat({"entries \"", at->second, "\" and \"", file.entry,
                                    "\" would both be restored to ", item.destination.string()}));
            std::error_code ec;
            // Looks at a symbolic link itself, not at its target, so a link that points nowhere
            // still counts as something to replace.
            auto status = std::filesystem::symlink_status(item.destination, ec);
            if (std::filesystem::is_directory(status))
                Refuse(zip, Concat({"entry \"", file.entry, "\" would replace the folder ",
                                    item.destination.string()}));
            item.replaces = std::filesystem::exists(status);
            // A file with equal bytes changes from replacing to unchanged, so Apply() neither
            // keeps a copy of it nor writes it.
            if (item.replaces && SameBytes(item.destination, file.file, file.place.maxBytes)) {
                item.replaces = false;
                item.unchanged = true;
            }
            // Apply() uses one index for both vectors, so they must grow and be reordered
            // together.
            m_items.push_back(std::move(item));
            m_files.push_back(file.file);
        }
        // The settings last, as they are restored last.
        for (std::size_t i = 0; i + 1 < m_items.size(); ++i)
            if (m_items[i].settings) {
                // Moves item i to the end and keeps the order of the others: A, S, B, C becomes A,
                // B, C, S. At most one item can be the settings, as a second would have met the
                // same destination above.
                std::rotate(m_items.begin() + static_cast<std::ptrdiff_t>(i),
                            m_items.begin() + static_cast<std::ptrdiff_t>(i) + 1, m_items.end());
                std::rotate(m_files.begin() + static_cast<std::ptrdiff_t>(i),
                            m_files.begin() + static_cast<std::ptrdiff_t>(i) + 1, m_files.end());
                break;
            }
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the temporary folder is
        // removed here.
        std::error_code ec;
        std::filesystem::remove_all(m_unpacked, ec);
        throw;
    }
}

// After a successful Apply() the folder is normally gone already, which remove_all takes as
// nothing to do. The error code keeps a file system failure from throwing out of the destructor.
CRestorePlan::~CRestorePlan() {
    std::error_code ec;
    std::filesystem::remove_all(m_unpacked, ec);
}

// Looks only at the last item, relying on the constructor's reordering.
bool CRestorePlan::HasSettings() const {
    return !m_items.empty() && m_items.back().settings;
}

// Returns the folder that holds the copies of the replaced files, or an empty path if nothing was
// replaced.
std::filesystem::path CRestorePlan::Apply(bool withSettings) {
    if (m_applied)
        throw FileError(FileErrorKind::WriteFailed, m_dataFolder.string(),
                        "the restore has already been done");
    // Set before the work starts, so a run that failed cannot be repeated either: some of the
    // unpacked files may have been moved away by then.
    m_applied = true;
    const std::filesystem::path data = m_dataFolder.empty() ? std::filesystem::path(".") : m_dataFolder;
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if ((withSettings || !m_items[i].settings) && !m_items[i].unchanged)
            chosen.push_back(i);
    CreateDataFolder(data);
    // Copies of what will be replaced, before anything is: a failure here changes nothing.
    std::filesystem::path kept;
    const std::string stamp = TimeStamp();
    for (std::size_t i : chosen) {
        const CRestoreItem& item = m_items[i];
        if (!item.replaces)
            continue;
        std::error_code ec;
        // The folder is named only when a first file needs a copy. If that name exists already,
        // endings "-2", "-3" and so on are tried.
        if (kept.empty()) {
            kept = data / stamp;
            for (int k = 2; std::filesystem::exists(kept, ec); ++k)
                kept = data / Concat({stamp, "-", std::to_string(k)});
        }
        // The settings file may lie outside the data folder, so its copy gets the fixed path it
        // has in the archive. The others keep their path below the data folder; an empty data
        // folder is compared as ".", which leaves "userfood.txt" as it is.
        const std::filesystem::path copy =
            kept / (item.settings
                        ? std::filesystem::path(BACKUP_SETTINGS_ENTRY)
                        : item.destination.lexically_relative(m_dataFolder.empty() ? "." : m_dataFolder));
        std::filesystem::create_directories(copy.parent_path(), ec);
        if (!ec)
            std::filesystem::copy_file(item.destination, copy, ec);
        if (ec) {
            std::filesystem::remove_all(kept, ec);
            throw FileError(FileErrorKind::WriteFailed, item.destination.string(),
                            Concat({"no copy of it could be kept before the restore (", ec.message(),
                                    "); nothing was restored"}));
        }
    }
    std::size_t done = 0;
    for (std::size_t i : chosen) {
        const CRestoreItem& item = m_items[i];
        std::error_code ec;
        try {
            if (item.settings) {
                if (item.destination.has_parent_path())
                    std::filesystem::create_directories(item.destination.parent_path(), ec);
                // Written instead of renamed, because the settings folder may be on another file
                // system, which a rename cannot cross. The limit is the 16 MiB that the layout
                // allows for this entry.
                WriteFileAtomic(item.destination, ReadFileBytes(m_files[i], std::size_t(16) << 20));
            } else {
                // With an empty data folder the destination is a bare name without a parent, and
                // "." stands in for it.
                std::filesystem::create_directories(item.destination.parent_path().empty()
                                                        ? std::filesystem::path(".")
                                                        : item.destination.parent_path(),
                                                    ec);
                // ec now holds the result of the rename, so a parent folder that could not be made
                // shows up as a failed rename.
                std::filesystem::rename(m_files[i], item.destination, ec);
                if (ec)
                    throw FileError(FileErrorKind::WriteFailed, item.destination.string(), ec.message());
            }
        } catch (const FileError& e) {
            // Files put in place before the failure stay there. If the third of five fails, done
            // is 2 and the message says "2 of 5"; the kind and path remain those of the first
            // error.
            std::string where =
                kept.empty() ? std::string() : Concat({"; the replaced files are kept in ", kept.string()});
            throw FileError(
                e.Kind(), e.Path(),
                Concat({e.Detail(), " (", std::to_string(done), " of ", std::to_string(chosen.size()),
                        " files were restored before it", where, ")"}));
        }
        ++done;
    }
    std::error_code ec;
    // Clears what was not moved away: the unchanged files and the settings, which were at most
    // read.
    std::filesystem::remove_all(m_unpacked, ec);
    return kept;
}

} // namespace zel
