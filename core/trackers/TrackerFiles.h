#pragma once
// The per-user histories of the weight and diet trackers and their files, wt.dat and dt.dat.
// Each file is the archive's serialization of one tracker: a count word, then one history object
// per user (class "CUserWeightHistory" or "CUserDietHistory", schema 0) holding the name as an
// archive string and the values as a word array.
#include "core/common/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

inline constexpr const char* WEIGHT_TRACKER_FILE = "wt.dat";
inline constexpr const char* DIET_TRACKER_FILE = "dt.dat";
// One class index and one per user in the archive map.
inline constexpr int MAX_TRACKER_USERS = 32765;
// Larger files are refused before they are read: even thousands of users with long histories
// stay far below this.
inline constexpr std::size_t MAX_TRACKER_FILE_BYTES = 64u << 20;
// Diet histories hold one group of values per recorded day.
inline constexpr int DIET_VALUES_PER_DAY = 4;
enum DietValue : int { kProteinEnergy = 0, kCarbohydrateEnergy = 1, kFatEnergy = 2, kTotalEnergy = 3 };

// A user's name and values, oldest first. The two history classes share the layout and differ in
// their class name and in what the values mean.
struct CUserHistory {
    std::string m_strName; // the bytes of the file; UTF-8 when the program wrote them
    std::vector<std::uint16_t> m_values;
    // The name as it is shown, by the program's rule for text bytes in its files.
    std::string DisplayName() const { return TextAsUtf8(m_strName); }
    bool operator==(const CUserHistory&) const = default;
};

// One weighing per value, in whatever unit the user keeps.
struct CUserWeightHistory : CUserHistory {
    static constexpr std::string_view kClassName = "CUserWeightHistory";
};

// Groups of four values per recorded day: protein, carbohydrate, fat and total energy in kcal.
struct CUserDietHistory : CUserHistory {
    static constexpr std::string_view kClassName = "CUserDietHistory";
};

// An ordered list of histories; a user's position is its index and its row in the user list.
template <typename History> class CUserTracker {
public:
    using HistoryType = History;

    // Appends a user with no values and returns its index.
    int AddUser(std::string_view name) {
        History h;
        h.m_strName = std::string(name);
        m_users.push_back(std::move(h));
        return static_cast<int>(m_users.size()) - 1;
    }
    // Closes the gap; index must be valid.
    void RemoveUser(int index) { m_users.erase(m_users.begin() + index); }
    int GetSize() const { return static_cast<int>(m_users.size()); }
    History& GetAt(int index) { return m_users[static_cast<std::size_t>(index)]; }
    const History& GetAt(int index) const { return m_users[static_cast<std::size_t>(index)]; }
    void RemoveAll() { m_users.clear(); }
    const std::vector<History>& Users() const { return m_users; }
    std::vector<std::string> UserNames() const {
        std::vector<std::string> names;
        for (const History& h : m_users)
            names.push_back(h.DisplayName());
        return names;
    }
    bool operator==(const CUserTracker&) const = default;

private:
    std::vector<History> m_users;
};

class CWeightTracker : public CUserTracker<CUserWeightHistory> {};
class CDietTracker : public CUserTracker<CUserDietHistory> {};

// Throws FileError (BadIndex past MAX_TRACKER_USERS, BadFormat for a name or value list too long
// for its length word) naming fileName.
std::vector<std::uint8_t> SerializeTracker(const CWeightTracker& tracker, const std::string& fileName = {});
std::vector<std::uint8_t> SerializeTracker(const CDietTracker& tracker, const std::string& fileName = {});
// Replaces the tracker's users by the file's; throws FileError naming fileName and leaves the
// tracker empty when the bytes are malformed. Bytes after the last user are ignored.
void DeserializeTracker(std::span<const std::uint8_t> bytes, CWeightTracker& tracker,
                        const std::string& fileName = {});
void DeserializeTracker(std::span<const std::uint8_t> bytes, CDietTracker& tracker,
                        const std::string& fileName = {});

// Empties the tracker, then fills it from the file. False (tracker empty) when there is no such
// file; a file that is there but cannot be read, or is damaged, throws FileError naming it and
// leaves the tracker empty.
bool LoadTrackerFile(const std::filesystem::path& path, CWeightTracker& tracker);
bool LoadTrackerFile(const std::filesystem::path& path, CDietTracker& tracker);
// Replaces the file atomically; on failure it throws FileError and the old file is unchanged.
void SaveTrackerFile(const std::filesystem::path& path, const CWeightTracker& tracker);
void SaveTrackerFile(const std::filesystem::path& path, const CDietTracker& tracker);

} // namespace zel
