/*
 * Writes a day as six counted runs of food entries and reads it back. SerializeDay and
 * DeserializeDay work on bytes alone, and the save and load functions add the file access. Both
 * directions must keep the same order of count, object header, id and amount, as the words carry
 * no labels.
 */
#include "core/diet/DietFile.h"

#include "core/common/Archive.h"
#include "core/common/AtomicFile.h"
#include "core/common/FileError.h"

namespace zel {

namespace {

// Stamped on entries by the writer and the only class the reader accepts, so a change here makes
// existing files unreadable.
constexpr CArchiveClass kFoodClass{FOOD_CLASS_NAME, 0};

} // namespace

std::vector<std::uint8_t> SerializeDay(const CDay& day, const std::string& fileName) {
    CArchiveWriter ar(fileName);
    for (int m = 0; m < MEAL_COUNT; ++m) {
        const CMeal& meal = day.Meal(m);
        // A meal this long would overflow its count word; the map limit refuses it anyway.
        if (meal.size() > MAX_DAY_ENTRIES)
            throw FileError(FileErrorKind::BadIndex, fileName, "too many entries for one diet file");
        // The limit above is below 65535, so the cast cannot cut the count.
        ar.WriteWord(static_cast<std::uint16_t>(meal.size()));
        for (const CFood& food : meal) {
            ar.WriteObjectHeader(kFoodClass);
            ar.WriteWord(food.foodId);
            ar.WriteWord(food.amount);
        }
    }
    return ar.TakeBytes();
}

CDay DeserializeDay(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    // Stands outside the try block because the handler still asks it for the offset.
    CArchiveReader ar(bytes, fileName);
    const CArchiveClass accepted[] = {kFoodClass};
    CDay day;
    bool sawEntry = false;
    try {
        for (int m = 0; m < MEAL_COUNT; ++m) {
            std::uint16_t count = ar.ReadWord();
            CMeal& meal = day.Meal(m);
            // No reserve(count): the entries are added as they are actually read.
            for (std::uint16_t i = 0; i < count; ++i) {
                ar.ReadObjectHeader(accepted);
                // Set once a first entry header has been accepted. A failure before that suggests
                // some other kind of file, a later one a damaged diet file.
                sawEntry = true;
                CFood food;
                food.foodId = ar.ReadWord();
                food.amount = ar.ReadWord();
                meal.push_back(food);
            }
        }
    } catch (const FileError& e) {
        // Plain words first (what a user can act on), then the archive's own detail.
        std::string plain;
        if (e.Kind() == FileErrorKind::EndOfFile)
            plain = "cut short";
        else if (!sawEntry)
            plain = "not a diet file";
        else
            plain = "damaged at byte " + std::to_string(ar.Offset());
        // Keeps the kind of the first error, so callers can still tell the cases apart.
        throw FileError(e.Kind(), fileName, plain + " (" + e.Detail() + ")");
    }
    return day;
}

void SaveDietFile(const std::filesystem::path& path, const CDay& day) {
    // The bytes are complete before the file is touched; a day that cannot be serialized leaves
    // the old file alone.
    WriteFileAtomic(path, SerializeDay(day, path.string()));
}

CDay LoadDietFile(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes = ReadFileBytes(path, MAX_DIET_FILE_BYTES);
    return DeserializeDay(bytes, path.string());
}

CNutrientVector ReadDayNutrients(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadFileBytes(path, MAX_DIET_FILE_BYTES);
    } catch (const FileError& e) {
        // Only a file that cannot be opened counts as a day of zeros; other read errors, such as a
        // file over the size limit, go on to the caller.
        if (e.Kind() == FileErrorKind::CannotOpen)
            return CNutrientVector();
        throw;
    }
    return GetDayNutrients(DeserializeDay(bytes, path.string()));
}

} // namespace zel
