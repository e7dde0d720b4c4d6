/*
 * Reads a tab-separated food table into memory and answers lookups by number and by name. Load
 * fetches the bytes, Parse checks the header and ParseRow converts each line; a bad row is counted
 * and skipped, while an unreadable file or wrong header gives an empty catalogue with m_problem
 * set. Foods stay in strictly ascending number order for Find, and m_lowerNames runs parallel to
 * them for Search. GetCatalogue loads one shared catalogue on first use, and ScopedCataloguePath
 * swaps its path for a while.
 */
#include "core/catalogue/Catalogue.h"

#include "core/catalogue/Fields.h"
#include "core/common/AtomicFile.h"
#include "core/common/FileError.h"
#include "core/search/NameRanking.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace zel {

namespace {

// The order is the file's column order: HeaderLine builds the expected header from it, and
// ParseRow stores column 3 + k as value k. Changing a key or its place makes files with the former
// header unacceptable.
constexpr std::array<std::string_view, CATALOGUE_VALUE_COUNT> kKeys = {
    "energy_kcal",
    "protein_g",
    "carbohydrate_g",
    "fat_g",
    "fiber_g",
    "sugars_g",
    "starch_g",
    "saturated_g",
    "monounsaturated_g",
    "polyunsaturated_g",
    "trans_g",
    "omega3_g",
    "omega6_g",
    "cholesterol_mg",
    "sodium_mg",
    "potassium_mg",
    "calcium_mg",
    "iron_mg",
    "magnesium_mg",
    "phosphorus_mg",
    "zinc_mg",
    "copper_mg",
    "manganese_mg",
    "selenium_ug",
    "vitamin_a_iu",
    "retinol_ug",
    "beta_carotene_ug",
    "alpha_carotene_ug",
    "beta_cryptoxanthin_ug",
    "vitamin_c_mg",
    "vitamin_d_iu",
    "vitamin_e_mg",
    "vitamin_k_ug",
    "thiamin_mg",
    "riboflavin_mg",
    "niacin_mg",
    "pantothenic_acid_mg",
    "vitamin_b6_mg",
    "folate_ug",
    "vitamin_b12_ug",
    "choline_mg",
    "caffeine_mg",
    "alcohol_g",
    "water_g",
};

// A value SR24 prints is a plain decimal; nothing in it reaches a million per 100 g.
constexpr double kMaxValue = 1e6;

bool IsDigit(char c) {
    // Compared directly, so neither the locale nor a negative char from a non-ASCII byte matters.
    return c >= '0' && c <= '9';
}

// "12", "0.85": digits, optionally a point and more digits.
bool IsPlainDecimal(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i;
    // At most seven digits before the point, which also keeps ParseMicro's result far inside 64
    // bits.
    if (i == 0 || i > 7)
        return false;
    if (i == s.size())
        return true;
    // Refuses "5." and limits the point and decimals together to 20 characters.
    if (s[i] != '.' || i + 1 == s.size() || s.size() - i > 20)
        return false;
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(i) + 1, s.end(), IsDigit);
}

std::optional<double> ParseDecimal(std::string_view s) {
    // from_chars alone would also accept "-1", "1e5" and "inf", so the form is checked first.
    if (!IsPlainDecimal(s))
        return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || value > kMaxValue)
        return std::nullopt;
    return value;
}

// The same text in millionths, rounded half up at the seventh decimal.
std::int64_t ParseMicro(std::string_view s) {
    // Expects text that passed IsPlainDecimal. Working on the digits avoids binary fractions:
    // "0.85" is read as 85 after two decimals, and four more tens make it 850000.
    std::int64_t value = 0;
    std::size_t i = 0;
    for (; i < s.size() && s[i] != '.'; ++i)
        value = value * 10 + (s[i] - '0');
    int decimals = 0;
    if (i < s.size())
        ++i;
    for (; i < s.size() && decimals < 6; ++i, ++decimals)
        value = value * 10 + (s[i] - '0');
    for (; decimals < 6; ++decimals)
        value *= 10;
    // Only the seventh decimal decides the rounding: "0.0000005" becomes 1 and "0.0000004" becomes
    // 0.
    if (i < s.size() && s[i] >= '5')
        ++value;
    return value;
}

bool ParseNdb(std::string_view s, std::uint32_t& ndb) {
    // Exactly five digits, so stoul below can neither fail nor overflow. Leading zeros are
    // dropped: "01001" becomes 1001.
    if (s.size() != 5 || !std::all_of(s.begin(), s.end(), IsDigit))
        return false;
    ndb = static_cast<std::uint32_t>(std::stoul(std::string(s)));
    return true;
}

// "LABEL=GRAMS", split at the last '='.
bool ParseMeasure(std::string_view s, CCatalogueMeasure& measure) {
    // The last '=' is taken because a label may contain one: "cup (=8 oz)=240" has the label "cup
    // (=8 oz)" and 240 grams.
    const std::size_t eq = s.rfind('=');
    if (eq == std::string_view::npos || eq == 0)
        return false;
    std::optional<double> grams = ParseDecimal(s.substr(eq + 1));
    if (!grams || *grams <= 0)
        return false;
    measure.label = std::string(s.substr(0, eq));
    measure.grams = *grams;
    return true;
}

// Fills food as it goes, so after a false return it may be half filled and has to be thrown away,
// as Parse does.
bool ParseRow(std::string_view line, CCatalogueFood& food) {
    const std::vector<std::string_view> cells = SplitFields(line, '\t');
    constexpr std::size_t kFixed = 3 + CATALOGUE_VALUE_COUNT;
    // Three leading cells and one per value must be there; what follows is read as measures, from
    // none up to the maximum.
    if (cells.size() < kFixed || cells.size() > kFixed + CATALOGUE_MAX_MEASURES)
        return false;
    std::uint32_t group = 0;
    if (!ParseNdb(cells[0], food.ndb) || cells[1].size() != 2 || !IsDigit(cells[1][0]) ||
        !IsDigit(cells[1][1]))
        return false;
    group = static_cast<std::uint32_t>((cells[1][0] - '0') * 10 + (cells[1][1] - '0'));
    food.srGroup = static_cast<int>(group);
    if (cells[2].empty())
        return false;
    food.name = std::string(cells[2]);
    for (char& c : food.name)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    food.lowerName = LowerAscii(food.name);
    for (int k = 0; k < CATALOGUE_VALUE_COUNT; ++k) {
        std::string_view cell = cells[3 + static_cast<std::size_t>(k)];
        // An empty cell means the value is unknown; it stays unset instead of becoming zero.
        if (cell.empty())
            continue;
        std::optional<double> value = ParseDecimal(cell);
        if (!value)
            return false;
        food.values[static_cast<std::size_t>(k)] = value;
        // The leading columns are also kept as exact millionths, taken from the text and not from
        // the rounded double.
        if (k < CATALOGUE_MAIN_COUNT)
            food.mainMicro[static_cast<std::size_t>(k)] = ParseMicro(cell);
    }
    for (std::size_t i = kFixed; i < cells.size(); ++i) {
        CCatalogueMeasure measure;
        if (!ParseMeasure(cells[i], measure))
            return false;
        food.measures.push_back(std::move(measure));
    }
    return true;
}

std::string HeaderLine() {
    std::string header = "ndb\tsr_group\tname";
    for (std::string_view key : kKeys) {
        header += '\t';
        header += key;
    }
    // One "measures" heading stands for however many measure cells a row has.
    return header + "\tmeasures";
}

std::optional<std::filesystem::path>& OverridePath() {
    static std::optional<std::filesystem::path> path;
    return path;
}

std::optional<CCatalogue>& LoadedCatalogue() {
    static std::optional<CCatalogue> catalogue;
    return catalogue;
}

} // namespace

const std::array<std::string_view, CATALOGUE_VALUE_COUNT>& CatalogueValueKeys() {
    return kKeys;
}

std::string NdbText(std::uint32_t ndb) {
    // The remainder has at most five digits, so the subtraction below cannot wrap: 1001 gives
    // "01001".
    std::string text = std::to_string(ndb % 100000);
    return std::string(5 - text.size(), '0') + text;
}

CCatalogue CCatalogue::Parse(std::string_view text) {
    CCatalogue catalogue;
    std::size_t start = 0;
    bool header = true;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Moved on before the line is examined, so the "continue" paths below cannot repeat a
        // line.
        start = end == std::string_view::npos ? text.size() : end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (header) {
            header = false;
            if (line != HeaderLine()) {
                catalogue.m_problem = "the catalogue's first line is not its header";
                return catalogue;
            }
            continue;
        }
        if (line.empty())
            continue;
        CCatalogueFood food;
        // A number not above the last accepted one is skipped, duplicates included: after 1001 and
        // 1003, a row 1002 is dropped. Find's binary search depends on this order.
        if (!ParseRow(line, food) ||
            (!catalogue.m_foods.empty() && food.ndb <= catalogue.m_foods.back().ndb)) {
            ++catalogue.m_skipped;
            continue;
        }
        catalogue.m_foods.push_back(std::move(food));
    }
    catalogue.m_lowerNames.reserve(catalogue.m_foods.size());
    // Name i must belong to food i, since Search uses the ranked indices on m_foods.
    for (const CCatalogueFood& food : catalogue.m_foods)
        catalogue.m_lowerNames.push_back(food.lowerName);
    return catalogue;
}

CCatalogue CCatalogue::Load(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    // A read failure is turned into a problem text, so callers get an empty catalogue instead of a
    // FileError.
    try {
        bytes = ReadFileBytes(path, CATALOGUE_FILE_MAX_BYTES);
    } catch (const FileError& error) {
        CCatalogue empty;
        empty.m_problem = error.what();
        return empty;
    }
    CCatalogue catalogue = Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!catalogue.m_problem.empty())
        catalogue.m_problem = path.string() + ": " + catalogue.m_problem;
    return catalogue;
}

const CCatalogueFood* CCatalogue::Find(std::uint32_t ndb) const {
    auto it = std::lower_bound(m_foods.begin(), m_foods.end(), ndb,
                               [](const CCatalogueFood& food, std::uint32_t n) { return food.ndb < n; });
    // The result points into m_foods and is valid only as long as this catalogue keeps its foods.
    return it != m_foods.end() && it->ndb == ndb ? &*it : nullptr;
}

std::vector<const CCatalogueFood*> CCatalogue::Search(std::string_view text, std::size_t limit) const {
    std::vector<const CCatalogueFood*> found;
    for (std::size_t i : RankNames(MakeNameQuery(text), m_lowerNames, limit))
        found.push_back(&m_foods[i]);
    return found;
}

std::filesystem::path DefaultCataloguePath() {
    std::error_code error;
    // On Linux this link names the running program, so the installed file is found from the
    // program's place, whatever the working directory is.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        std::filesystem::path installed = exe.parent_path() / ZEL_INSTALLED_CATALOGUE;
        if (std::filesystem::is_regular_file(installed, error))
            return installed.lexically_normal();
    }
    return ZEL_SOURCE_CATALOGUE;
}

const CCatalogue& GetCatalogue() {
    std::optional<CCatalogue>& catalogue = LoadedCatalogue();
    // A failed load is kept too, so it is not tried again until a ScopedCataloguePath resets it.
    if (!catalogue)
        catalogue = CCatalogue::Load(OverridePath() ? *OverridePath() : DefaultCataloguePath());
    return *catalogue;
}

// The former path is saved before it is replaced, which lets scopes nest. The reset makes the next
// GetCatalogue load from the new path and ends the life of references and food pointers obtained
// earlier.
ScopedCataloguePath::ScopedCataloguePath(std::filesystem::path path) : m_previous(OverridePath()) {
    OverridePath() = std::move(path);
    LoadedCatalogue().reset();
}

ScopedCataloguePath::~ScopedCataloguePath() {
    OverridePath() = m_previous;
    LoadedCatalogue().reset();
}

} // namespace zel
