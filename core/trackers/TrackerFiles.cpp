/*
 * Converts a tracker to and from its archive bytes and moves those bytes to and from disk. The
 * public overloads for the weight and diet trackers forward to shared templates, which differ per
 * tracker in the history class name they write and accept. Loading goes through Load and
 * Deserialize, saving through Serialize and an atomic write, and failures travel to the caller as
 * FileError.
 */
#include "core/trackers/TrackerFiles.h"

#include "core/common/Archive.h"
#include "core/common/AtomicFile.h"
#include "core/common/FileError.h"

namespace zel {

namespace {

template <typename Tracker>
std::vector<std::uint8_t> Serialize(const Tracker& tracker, const std::string& fileName) {
    using History = typename Tracker::HistoryType;
    const CArchiveClass cls{History::kClassName, 0};
    CArchiveWriter ar(fileName);
    // The check must precede the cast below, which would silently cut a larger count to 16 bits.
    if (tracker.GetSize() > MAX_TRACKER_USERS)
        throw FileError(FileErrorKind::BadIndex, fileName, "too many users for one file");
    ar.WriteWord(static_cast<std::uint16_t>(tracker.GetSize()));
    for (const History& h : tracker.Users()) {
        ar.WriteObjectHeader(cls);
        ar.WriteString(h.m_strName);
        ar.WriteWordArray(h.m_values);
    }
    return ar.TakeBytes();
}

template <typename Tracker>
void Deserialize(std::span<const std::uint8_t> bytes, Tracker& tracker, const std::string& fileName) {
    using History = typename Tracker::HistoryType;
    const CArchiveClass accepted[] = {{History::kClassName, 0}};
    // The target is emptied first and the users are gathered in a local tracker, so an exception
    // halfway through leaves the target empty rather than partly filled.
    tracker.RemoveAll();
    Tracker loaded;
    CArchiveReader ar(bytes, fileName);
    std::uint16_t count = ar.ReadWord();
    for (std::uint16_t i = 0; i < count; ++i) {
        ar.ReadObjectHeader(accepted);
        std::string name = ar.ReadString();
        // AddUser does not look for equal names, so two users of the same name in a file stay
        // separate, in file order.
        int index = loaded.AddUser(name);
        loaded.GetAt(index).m_values = ar.ReadWordArray();
    }
    tracker = std::move(loaded);
}

template <typename Tracker> bool Load(const std::filesystem::path& path, Tracker& tracker) {
    tracker.RemoveAll();
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadFileBytes(path, MAX_TRACKER_FILE_BYTES);
    } catch (const FileError& e) {
        // A file that is there but cannot be read is not a missing one: saving would replace it.
        std::error_code ec;
        // The error_code overload does not throw; it yields false for a missing path, and then the
        // failed open is reported as "no file". Other failures are rethrown unchanged.
        if (e.Kind() == FileErrorKind::CannotOpen && !std::filesystem::is_regular_file(path, ec))
            return false;
        throw;
    }
    Deserialize(bytes, tracker, path.string());
    return true;
}

} // namespace

std::vector<std::uint8_t> SerializeTracker(const CWeightTracker& tracker, const std::string& fileName) {
    return Serialize(tracker, fileName);
}
std::vector<std::uint8_t> SerializeTracker(const CDietTracker& tracker, const std::string& fileName) {
    return Serialize(tracker, fileName);
}

void DeserializeTracker(std::span<const std::uint8_t> bytes, CWeightTracker& tracker,
                        const std::string& fileName) {
    Deserialize(bytes, tracker, fileName);
}
void DeserializeTracker(std::span<const std::uint8_t> bytes, CDietTracker& tracker,
                        const std::string& fileName) {
    Deserialize(bytes, tracker, fileName);
}

bool LoadTrackerFile(const std::filesystem::path& path, CWeightTracker& tracker) {
    return Load(path, tracker);
}
bool LoadTrackerFile(const std::filesystem::path& path, CDietTracker& tracker) {
    return Load(path, tracker);
}

// Serialize finishes before WriteFileAtomic is entered, so a tracker that cannot be serialized
// leaves the file on disk untouched.
void SaveTrackerFile(const std::filesystem::path& path, const CWeightTracker& tracker) {
    WriteFileAtomic(path, Serialize(tracker, path.string()));
}
void SaveTrackerFile(const std::filesystem::path& path, const CDietTracker& tracker) {
    WriteFileAtomic(path, Serialize(tracker, path.string()));
}

} // namespace zel
