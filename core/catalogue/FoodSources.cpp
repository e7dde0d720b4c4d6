/*
 * Keeps a tab-separated table, beside the personal food file, of where personal foods came from.
 * Reading turns its lines into records sorted by food id and skips those that break the format;
 * adding puts one line at the end and replaces the file as a whole. A later line for an id
 * overrides an earlier one. A record counts only while its food is still in the personal file
 * under the same name and unit, so lookups check one against the other.
 */
#include "core/catalogue/FoodSources.h"

#include "core/catalogue/Fields.h"
#include "core/common/AtomicFile.h"
#include "core/common/FileError.h"
#include "core/common/Text.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"

#include <algorithm>
#include <sys/stat.h>

namespace zel {

namespace {

// The leading # makes Parse skip this line.
constexpr std::string_view kHeader = "# food\tkind\tndb or portions\tgrams or ingredients\tname [unit]\n";

// Plain decimal digits, 1 to 9 of them, within [low, high].
std::optional<std::int64_t> Number(std::string_view s, std::int64_t low, std::int64_t high) {
    // Nine digits keep the value below 10^9, so neither the sum nor a later cast to 32 bits can
    // overflow. Leading zeros pass: "01001" reads as 1001.
    if (s.empty() || s.size() > 9 ||
        !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t v = 0;
    for (char c : s)
        v = v * 10 + (c - '0');
    if (v < low || v > high)
        return std::nullopt;
    return v;
}

std::optional<CFoodSource> ParseRecord(std::string_view line) {
    const std::vector<std::string_view> cells = SplitFields(line, '\t');
    // A tab inside the name would make a sixth cell and lose the record, which is why Clean blanks
    // tabs on writing.
    if (cells.size() != 5)
        return std::nullopt;
    CFoodSource source;
    // The lower bound keeps built-in foods out, so FindLiveFoodSource can subtract
    // BUILTIN_FOOD_COUNT without going below 0; the upper one fits the 16-bit id.
    std::optional<std::int64_t> id = Number(cells[0], BUILTIN_FOOD_COUNT, 65535);
    if (!id)
        return std::nullopt;
    source.foodId = static_cast<std::uint16_t>(*id);
    source.nameWithUnit = std::string(cells[4]);
    // Such a record is kept, not skipped: it replaces an earlier one for the same id, and Find
    // then reports no source.
    if (cells[1] == "none")
        return source;
    if (cells[1] == "usda") {
        std::optional<std::int64_t> grams = Number(cells[3], 1, 65535);
        // The ndb needs all five digits, as NdbText writes it: "01001" passes, "1001" does not.
        if (cells[2].size() != 5 || !Number(cells[2], 0, 99999) || !grams)
            return std::nullopt;
        source.kind = FoodSourceKind::kCatalogue;
        source.ndb = static_cast<std::uint32_t>(*Number(cells[2], 0, 99999));
        source.grams = static_cast<std::int32_t>(*grams);
        return source;
    }
    if (cells[1] == "recipe") {
        std::optional<std::int64_t> portions = Number(cells[2], 1, 65535);
        if (!portions)
            return std::nullopt;
        source.kind = FoodSourceKind::kRecipe;
        source.portions = static_cast<std::int32_t>(*portions);
        const std::vector<std::string_view> items = SplitFields(cells[3], ',');
        if (items.size() > FOOD_SOURCE_MAX_INGREDIENTS)
            return std::nullopt;
        for (std::string_view item : items) {
            // One bad item refuses the whole record. An empty cell arrives as one empty item,
            // which has no colon and is refused too.
            const std::vector<std::string_view> pair = SplitFields(item, ':');
            if (pair.size() != 2)
                return std::nullopt;
            std::optional<std::int64_t> food = Number(pair[0], 0, 65535);
            std::optional<std::int64_t> grams = Number(pair[1], 1, 65535);
            if (!food || !grams)
                return std::nullopt;
            source.ingredients.push_back(
                {static_cast<std::uint16_t>(*food), static_cast<std::int32_t>(*grams)});
        }
        return source;
    }
    return std::nullopt;
}

std::string Clean(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return out;
}

} // namespace

std::string FormatFoodSourceLine(const CFoodSource& source) {
    std::string kind = "none", first, second;
    if (source.kind == FoodSourceKind::kCatalogue) {
        kind = "usda";
        first = NdbText(source.ndb);
        second = std::to_string(source.grams);
    } else if (source.kind == FoodSourceKind::kRecipe) {
        kind = "recipe";
        first = std::to_string(source.portions);
        // Two ingredients, food 12 at 150 g and food 340 at 20 g, give "12:150,340:20", the form
        // ParseRecord splits again.
        for (const CFoodIngredient& item : source.ingredients) {
            if (!second.empty())
                second += ',';
            second += Concat({std::to_string(item.foodId), ":", std::to_string(item.grams)});
        }
    }
    return Concat({std::to_string(source.foodId), "\t", kind, "\t", first, "\t", second, "\t",
                   Clean(source.nameWithUnit), "\n"});
}

CFoodSources CFoodSources::Parse(std::string_view text) {
    CFoodSources sources;
    for (std::string_view line : SplitFields(text, '\n')) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        std::optional<CFoodSource> record = ParseRecord(line);
        if (!record)
            continue;
        // The insertion point keeps the records sorted, with one for an id, as the binary search
        // in Find requires.
        auto it = std::lower_bound(sources.m_records.begin(), sources.m_records.end(), record->foodId,
                                   [](const CFoodSource& s, std::uint16_t id) { return s.foodId < id; });
        if (it != sources.m_records.end() && it->foodId == record->foodId)
            *it = std::move(*record);
        else
            sources.m_records.insert(it, std::move(*record));
    }
    return sources;
}

CFoodSources CFoodSources::Load(const std::filesystem::path& path) {
    try {
        std::vector<std::uint8_t> bytes = ReadFileBytes(path, FOOD_SOURCES_MAX_BYTES);
        return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const FileError&) {
        // No table, or one that can't be read, counts as no known sources, not as an error.
        return {};
    }
}

const CFoodSource* CFoodSources::Find(std::uint16_t foodId) const {
    auto it = std::lower_bound(m_records.begin(), m_records.end(), foodId,
                               [](const CFoodSource& s, std::uint16_t id) { return s.foodId < id; });
    if (it == m_records.end() || it->foodId != foodId || it->kind == FoodSourceKind::kNone)
        return nullptr;
    return &*it;
}

std::filesystem::path FoodSourcesPath(const std::filesystem::path& personalFile) {
    return personalFile.parent_path() / FOOD_SOURCES_FILE_NAME;
}

void AppendFoodSource(const std::filesystem::path& personalFile, const CFoodSource& source) {
    const std::filesystem::path path = FoodSourcesPath(personalFile);
    std::string text;
    try {
        std::vector<std::uint8_t> bytes = ReadFileBytes(path, FOOD_SOURCES_MAX_BYTES);
        text.assign(bytes.begin(), bytes.end());
    } catch (const FileError&) {
        text.clear();
    }
    if (text.empty())
        text = kHeader;
    else if (text.back() != '\n')
        text += '\n';
    text += FormatFoodSourceLine(source);
    // A write error is not caught here; RecordNewestFoodSource turns it into a message.
    WriteFileAtomic(path, text);
}

std::optional<CFoodSource> FindLiveFoodSource(const CPersonalFoodFile& file, const CFoodSources& sources,
                                              std::uint16_t foodId) {
    const CFoodSource* source = sources.Find(foodId);
    if (!source)
        return std::nullopt;
    const CPersonalFood* food = file.Food(foodId - BUILTIN_FOOD_COUNT);
    // Comparing the text as well as the id stops a record from being credited to a food that has
    // since been renamed or has taken over that id.
    if (!food || food->deleted || food->nameWithUnit != source->nameWithUnit)
        return std::nullopt;
    return *source;
}

std::optional<CFoodSource> GetFoodSource(std::uint16_t foodId) {
    const CPersonalFoodFile* file = GetPersonalFoodFile();
    if (!file || foodId < BUILTIN_FOOD_COUNT)
        return std::nullopt;
    // One read per change of the table: its path, size and modification time.
    static std::filesystem::path cachedPath;
    static std::int64_t cachedSize = -1, cachedMtime = -1;
    static CFoodSources cached;
    const std::filesystem::path path = FoodSourcesPath(file->Path());
    struct stat st {};
    // A size of -1 stands for a table that can't be found, which the code below treats as empty
    // without trying to load it.
    std::int64_t size = -1, mtime = -1;
    if (::stat(path.c_str(), &st) == 0) {
        size = st.st_size;
        // Seconds and nanoseconds are joined into one number, so two writes within the same second
        // can still differ: 2 s and 5 ns give 2000000005.
        mtime = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    // The path is compared too, since another personal file may be in use by now. The stamp was
    // taken before the load, so a table replaced in between shows a different stamp on the next
    // call and is read again.
    if (path != cachedPath || size != cachedSize || mtime != cachedMtime) {
        cached = size < 0 ? CFoodSources() : CFoodSources::Load(path);
        cachedPath = path;
        cachedSize = size;
        cachedMtime = mtime;
    }
    // This check is made on every call and not cached, because a rename or delete changes the
    // personal file and leaves the table's stamp as it was.
    return FindLiveFoodSource(*file, cached, foodId);
}

} // namespace zel
