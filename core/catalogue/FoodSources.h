#pragma once
// Where personal foods came from: userfood-sources.tsv beside userfood.txt records, per personal
// food id, the catalogue food and grams it was made from, or the ingredients of a recipe, so the
// further nutrients can follow the food. The table is ours alone: userfood.txt is complete without
// it, so a missing or damaged table only loses links, never a food. Format in data/README.md.
#include "core/catalogue/Catalogue.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class CPersonalFoodFile;

inline constexpr std::string_view FOOD_SOURCES_FILE_NAME = "userfood-sources.tsv";
inline constexpr std::size_t FOOD_SOURCES_MAX_BYTES = 8u << 20;
inline constexpr std::size_t FOOD_SOURCE_MAX_INGREDIENTS = 500;

struct CFoodIngredient {
    std::uint16_t foodId = 0;
    std::int32_t grams = 0; // above 0
    bool operator==(const CFoodIngredient&) const = default;
};

enum class FoodSourceKind { kNone, kCatalogue, kRecipe };

struct CFoodSource {
    std::uint16_t foodId = 0;
    FoodSourceKind kind = FoodSourceKind::kNone;
    std::uint32_t ndb = 0;                    // kCatalogue: the SR24 food
    std::int32_t grams = 0;                   // kCatalogue: the serving weight the line was made for
    std::int32_t portions = 0;                // kRecipe: the ingredients make this many servings
    std::vector<CFoodIngredient> ingredients; // kRecipe
    // The food's "Name [unit]" when the record was written: a line that no longer reads so is not
    // the food the record speaks of (the file was replaced or the food edited), and the link is void.
    std::string nameWithUnit;
    bool operator==(const CFoodSource&) const = default;
};

// One record as a line of the table, with its line feed.
std::string FormatFoodSourceLine(const CFoodSource& source);

class CFoodSources {
public:
    // Lines that do not read as a record are ignored; of several records for one food the last
    // counts (a kNone record drops a link). Never throws.
    static CFoodSources Parse(std::string_view text);
    // A missing, unreadable or oversized table has no records.
    static CFoodSources Load(const std::filesystem::path& path);

    // The food's record, or nullptr (also for a kNone record).
    const CFoodSource* Find(std::uint16_t foodId) const;
    const std::vector<CFoodSource>& Records() const { return m_records; }

private:
    std::vector<CFoodSource> m_records; // the last per food, in food order
};

// userfood-sources.tsv in the folder of the personal food file.
std::filesystem::path FoodSourcesPath(const std::filesystem::path& personalFile);

// Appends a record to the table beside the personal food file, atomically, keeping every line that
// is there (a table that cannot be read is started again). Throws FileError.
void AppendFoodSource(const std::filesystem::path& personalFile, const CFoodSource& source);

// The record of a personal food that still is the food it was written for (its line there, not
// deleted, its name and unit unchanged); nullopt otherwise.
std::optional<CFoodSource> FindLiveFoodSource(const CPersonalFoodFile& file, const CFoodSources& sources,
                                              std::uint16_t foodId);

// The source of a personal food of the lookups' personal food file (core/fooddb/FoodLookup.h), read
// from the table beside it and read again whenever the table or the food file changed.
std::optional<CFoodSource> GetFoodSource(std::uint16_t foodId);

} // namespace zel
