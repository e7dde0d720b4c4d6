#pragma once
// Taking a catalogue food as a personal food: one line appended to userfood.txt (the same line the
// Add Recipe or Food dialog writes) and its source recorded beside it.
#include "core/catalogue/CatalogueServing.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zel {

class CPersonalFoodFile;
struct CFoodSource;

inline constexpr std::size_t CATALOGUE_NAME_MAX = 80;
inline constexpr std::size_t CATALOGUE_UNIT_MAX = 20;

// What the line will hold for a food and amount: the serving, the name and unit as stored (the
// SR24 name, the measure's plain text) and the group that fits the SR group.
struct CCatalogueLine {
    CCatalogueServing serving;
    std::string name;
    std::string unit;
    int group = 0;
};
std::optional<CCatalogueLine> MakeCatalogueLine(const CCatalogueFood& food, const CCatalogueAmount& amount);

struct CCatalogueAddResult {
    std::string message;                 // why nothing was added; empty when a food was added
    std::optional<std::uint16_t> foodId; // the new food
    std::string warning;                 // the food was added but its source could not be recorded
};

// The message that refuses an add to a file at the attribute limit, or empty.
std::string PersonalFoodLimitMessage(const CPersonalFoodFile& file);

// Appends text as the file's next personal food: its new id, or nothing with message saying why
// the file could not take it.
std::optional<std::uint16_t> AppendPersonalFood(CPersonalFoodFile& file, const std::string& text,
                                                std::string& message);
// Records where the file's newest food came from, naming it by its name and unit. Empty, or why the
// record could not be written (the food stays).
std::string RecordNewestFoodSource(const CPersonalFoodFile& file, CFoodSource& source);

// Appends line's food (name, unit and group as given: they are stored through StoredFoodText and
// the limits) and records its source. Refuses, with nothing written: a file at
// MAX_PERSONAL_FOODS_WITH_ATTRIBUTES foods, a group outside 0..6, the "(deleted)" mark.
CCatalogueAddResult AddCatalogueFood(CPersonalFoodFile& file, const CCatalogueFood& food,
                                     const CCatalogueLine& line);

// A live personal food taken from this catalogue food at this serving weight, if there is one.
std::optional<std::uint16_t> FindTakenCatalogueFood(const CPersonalFoodFile& file, std::uint32_t ndb,
                                                    std::int32_t grams);

} // namespace zel
