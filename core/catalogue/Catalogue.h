#pragma once
// The USDA SR24 catalogue: every one of its foods with the values per 100 g and the household
// measures, read from usda-catalogue.tsv (installed with the program) the first time something
// asks for it, never at start-up. A food taken from it becomes an ordinary personal food line.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// Energy (kcal), protein, carbohydrate and fat (g), then the further SR24 nutrients in the order
// of data/food-nutrients.csv's columns.
inline constexpr int CATALOGUE_MAIN_COUNT = 4;
inline constexpr int CATALOGUE_VALUE_COUNT = 44;
// No SR24 release holds more; a larger file is not ours and is refused, not loaded.
inline constexpr std::size_t CATALOGUE_FILE_MAX_BYTES = 16u << 20;
inline constexpr std::size_t CATALOGUE_MAX_MEASURES = 64;

struct CCatalogueMeasure {
    std::string label; // as SR24 gives it: "1.0 cup", "0.5 fillet"
    double grams = 0;  // above 0
};

struct CCatalogueFood {
    std::uint32_t ndb = 0; // 0..99999, shown as five digits
    int srGroup = 0;       // the SR food group code, the ndb's first two digits as SR24 files it
    std::string name;      // the SR24 description
    std::string lowerName; // what a search looks at
    // Per 100 g; unknown where SR24 has no value.
    std::array<std::optional<double>, CATALOGUE_VALUE_COUNT> values{};
    // The four main values in millionths, exactly as printed (for the stored line's arithmetic).
    std::array<std::optional<std::int64_t>, CATALOGUE_MAIN_COUNT> mainMicro{};
    std::vector<CCatalogueMeasure> measures;
};

// The column names of the values, "energy_kcal", "protein_g", ... "water_g".
const std::array<std::string_view, CATALOGUE_VALUE_COUNT>& CatalogueValueKeys();
std::string NdbText(std::uint32_t ndb); // "01001"

class CCatalogue {
public:
    CCatalogue() = default;
    // Reads the text of usda-catalogue.tsv. A header that is not ours reads no food; a row that
    // breaks the format (bad ndb, a value that is not a plain decimal, a measure without grams, a
    // repeated ndb) is left out and counted. Never throws.
    static CCatalogue Parse(std::string_view text);
    // Reads the file; a missing, unreadable or oversized file gives an empty catalogue whose
    // Problem() names the file.
    static CCatalogue Load(const std::filesystem::path& path);

    const std::vector<CCatalogueFood>& Foods() const { return m_foods; }
    std::size_t Size() const { return m_foods.size(); }
    const CCatalogueFood* Find(std::uint32_t ndb) const;
    int SkippedRows() const { return m_skipped; }
    const std::string& Problem() const { return m_problem; }

    // The foods whose names hold every typed word, best first (word starts before substrings, then
    // shorter names, then ndb order); at most limit of them.
    std::vector<const CCatalogueFood*> Search(std::string_view text, std::size_t limit) const;

private:
    std::vector<CCatalogueFood> m_foods; // in ndb order
    std::vector<std::string> m_lowerNames;
    int m_skipped = 0;
    std::string m_problem;
};

// Where the program's catalogue is: beside the installed program (share/velmora), else the copy
// in the source tree the program was built from.
std::filesystem::path DefaultCataloguePath();

// The run's catalogue, loaded from DefaultCataloguePath() (or the path a ScopedCataloguePath
// installed) on the first call.
const CCatalogue& GetCatalogue();

// Points GetCatalogue at another file for the guard's lifetime (tests, benchmarks); the catalogue
// is read again on the next call, and again after the guard ends.
class ScopedCataloguePath {
public:
    explicit ScopedCataloguePath(std::filesystem::path path);
    ~ScopedCataloguePath();
    ScopedCataloguePath(const ScopedCataloguePath&) = delete;
    ScopedCataloguePath& operator=(const ScopedCataloguePath&) = delete;

private:
    std::optional<std::filesystem::path> m_previous;
};

} // namespace zel
