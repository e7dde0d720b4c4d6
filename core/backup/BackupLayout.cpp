/*
 * Decides by name alone what may be in a backup archive, where a restore puts it and how large it
 * may be. PlaceBackupEntry tries the two exact names and the readable/ prefix first, then data/,
 * diary/ and elsewhere/, where IsBackupDayName judges the rest of the name. Comparisons are
 * case-sensitive except for the ".qd" ending.
 */
#include "core/backup/BackupLayout.h"

#include "core/catalogue/FoodSources.h"
#include "core/diet/DietFile.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/trackers/TrackerFiles.h"

#include <cctype>

namespace zel {

namespace {

// fad.dat is 9,288 bytes; its reader sets anything much larger aside.
constexpr std::uint64_t kMaxAttributeBytes = 1u << 20;
constexpr std::uint64_t kMaxReadmeBytes = 1u << 20;
constexpr std::uint64_t kMaxSettingsBytes = 16u << 20;
constexpr std::uint64_t kMaxReadableBytes = 256u << 20;

// Only text is lowered, so end must be given in lower case. The cast is needed because tolower is
// undefined for negative char values other than EOF.
bool EndsWithNoCase(std::string_view text, std::string_view end) {
    if (text.size() < end.size())
        return false;
    for (std::size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) != end[i])
            return false;
    return true;
}

} // namespace

// The length test turns away a bare ".qd", and the ban on '/' keeps the name from reaching into
// another folder.
bool IsBackupDayName(std::string_view name) {
    return name.size() > 3 && name.find('/') == std::string_view::npos && !name.starts_with('.') &&
           EndsWithNoCase(name, ".qd");
}

// Expects a top folder without a trailing slash: "data" matches, "data/" does not.
bool IsBackupFolder(std::string_view name) {
    return name == "data" || name == "diary" || name == "elsewhere" || name == "settings" ||
           name == "readable" || name.starts_with("readable/");
}

std::optional<CBackupEntryPlace> PlaceBackupEntry(std::string_view name, std::string& why) {
    if (name == BACKUP_README)
        return CBackupEntryPlace{BackupPart::kReadme, {}, kMaxReadmeBytes};
    if (name == BACKUP_SETTINGS_ENTRY)
        return CBackupEntryPlace{BackupPart::kSettings, {}, kMaxSettingsBytes};
    if (name.starts_with("readable/"))
        return CBackupEntryPlace{BackupPart::kReadable, {}, kMaxReadableBytes};
    // A name such as "data/Userfood.txt" matches nothing here or below and ends at the refusal.
    if (name.starts_with("data/")) {
        std::string_view file = name.substr(5);
        if (file == "userfood.txt")
            return CBackupEntryPlace{BackupPart::kData, std::string(file), PERSONAL_FILE_MAX_BYTES};
        if (file == FOOD_SOURCES_FILE_NAME)
            return CBackupEntryPlace{BackupPart::kData, std::string(file), FOOD_SOURCES_MAX_BYTES};
        if (file == "fad.dat")
            return CBackupEntryPlace{BackupPart::kData, std::string(file), kMaxAttributeBytes};
        if (file == WEIGHT_TRACKER_FILE || file == DIET_TRACKER_FILE)
            return CBackupEntryPlace{BackupPart::kData, std::string(file), MAX_TRACKER_FILE_BYTES};
        if (IsBackupDayName(file))
            return CBackupEntryPlace{BackupPart::kData, std::string(file), MAX_DIET_FILE_BYTES};
    }
    // The prefix stays in the path, so the day lands in the data folder's diary subfolder. For
    // elsewhere/ the 10 characters are cut off, which puts those days right beside the data/ ones.
    if (name.starts_with("diary/") && IsBackupDayName(name.substr(6)))
        return CBackupEntryPlace{BackupPart::kDiary, std::string(name), MAX_DIET_FILE_BYTES};
    if (name.starts_with("elsewhere/") && IsBackupDayName(name.substr(10)))
        return CBackupEntryPlace{BackupPart::kElsewhere, std::string(name.substr(10)), MAX_DIET_FILE_BYTES};
    why = "it is not part of a backup of this program";
    return std::nullopt;
}

} // namespace zel
