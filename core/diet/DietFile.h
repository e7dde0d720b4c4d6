#pragma once
// Diet files (*.qd): one day as the archive's serialization of its six meals, with no header,
// version or trailer. Each meal is a count word and its entries; each entry is a "CFood" object
// (schema 0) holding the food id and the amount as words.
#include "core/common/NutrientVector.h"
#include "core/diet/Day.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

inline constexpr std::string_view FOOD_CLASS_NAME = "CFood";
// A day holds at most this many entries: the archive map holds the class and one index per entry.
inline constexpr std::size_t MAX_DAY_ENTRIES = 32765;
// Larger files are refused before they are read; a full day is about 200 KB.
inline constexpr std::size_t MAX_DIET_FILE_BYTES = 4u << 20;

// Throws FileError (BadIndex) for a day of more than MAX_DAY_ENTRIES entries.
std::vector<std::uint8_t> SerializeDay(const CDay& day, const std::string& fileName = {});
// Throws FileError (BadClass, BadSchema, BadIndex, EndOfFile) naming fileName. Bytes after the
// sixth meal are ignored, as the archive never looks past the object it was asked for.
CDay DeserializeDay(std::span<const std::uint8_t> bytes, const std::string& fileName = {});

// Replaces the file atomically; on failure (FileError) the old file is unchanged.
void SaveDietFile(const std::filesystem::path& path, const CDay& day);
// Throws FileError naming the file: CannotOpen when it is missing or unreadable, the archive's
// failures for malformed content, BadFormat for a file beyond MAX_DIET_FILE_BYTES.
CDay LoadDietFile(const std::filesystem::path& path);
// The day total of a diet file; the zero vector when the file cannot be opened. Malformed content
// throws as LoadDietFile does.
CNutrientVector ReadDayNutrients(const std::filesystem::path& path);

} // namespace zel
