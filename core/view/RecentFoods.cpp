/*
 * Keeps the recent foods as a short list without duplicates, newest first, and turns it to and
 * from text. Add holds the order and the limit in memory, and Parse applies the same limits to
 * what a file contains, so a loaded list obeys the same rules. Load and Save wrap Parse and
 * Serialize with file access: a FileError while reading gives an empty list, while a failed write
 * reaches the caller.
 */
#include "core/view/RecentFoods.h"

#include "core/common/AtomicFile.h"
#include "core/common/DataFolder.h"
#include "core/common/FileError.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <system_error>

namespace zel {

namespace {

// Must match the first line exactly; changing it makes existing files read as no foods.
constexpr std::string_view kHeader = "velmora recent foods 1";
// Fifty lines of two numbers fit many times over; a larger file is not ours.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
// The same ceiling AmountGrams keeps, so an amount Quick Add offers is still accepted when the
// file is read back.
constexpr unsigned kMaxGrams = 10000;

// Takes the number off the front of line, so "12 200" leaves " 200" for the next step. A sign, a
// leading blank or a value too large for unsigned fails and leaves line as it was.
bool ReadNumber(std::string_view& line, unsigned& value) {
    auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || end == line.data())
        return false;
    line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    return true;
}

} // namespace

void CRecentFoods::Add(std::uint16_t foodId, std::uint16_t grams) {
    // Removing the old entry first makes a repeated food move to the front with its new amount.
    // Only a new food can bring the list to 51, and then the last one drops off.
    std::erase_if(m_foods, [foodId](const CRecentFood& f) { return f.foodId == foodId; });
    m_foods.insert(m_foods.begin(), {foodId, grams});
    if (m_foods.size() > kMaxFoods)
        m_foods.resize(kMaxFoods);
}

std::string CRecentFoods::Serialize() const {
    std::string out(kHeader);
    out += '\n';
    for (const CRecentFood& f : m_foods)
        out += std::to_string(f.foodId) + ' ' + std::to_string(f.grams) + '\n';
    return out;
}

CRecentFoods CRecentFoods::Parse(std::string_view bytes) {
    CRecentFoods recent;
    std::size_t lineEnd = bytes.find('\n');
    std::string_view first = bytes.substr(0, lineEnd);
    if (!first.empty() && first.back() == '\r')
        first.remove_suffix(1);
    // The first line must also end in a newline; without one there is nothing after it to read.
    if (first != kHeader || lineEnd == std::string_view::npos)
        return recent;
    bytes.remove_prefix(lineEnd + 1);
    while (!bytes.empty() && recent.m_foods.size() < kMaxFoods) {
        lineEnd = bytes.find('\n');
        std::string_view line = bytes.substr(0, lineEnd);
        // Moves past the line before it is checked, so each continue below goes on to the next
        // line. A last line without a newline is still read.
        bytes.remove_prefix(lineEnd == std::string_view::npos ? bytes.size() : lineEnd + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        unsigned id = 0;
        unsigned grams = 0;
        if (!ReadNumber(line, id) || line.empty() || line.front() != ' ')
            continue;
        line.remove_prefix(1);
        if (!ReadNumber(line, grams) || !line.empty())
            continue;
        // Checked before the casts to 16 bits, where an id of 65537 would otherwise turn into food
        // 1.
        if (id > 65535 || grams < 1 || grams > kMaxGrams)
            continue;
        const auto foodId = static_cast<std::uint16_t>(id);
        // The first line for a food wins, as it is the more recent one.
        if (std::any_of(recent.m_foods.begin(), recent.m_foods.end(),
                        [foodId](const CRecentFood& f) { return f.foodId == foodId; }))
            continue;
        recent.m_foods.push_back({foodId, static_cast<std::uint16_t>(grams)});
    }
    return recent;
}

CRecentFoods CRecentFoods::Load(const std::filesystem::path& path) {
    try {
        // Parse only views these bytes but keeps plain numbers, so the list does not depend on the
        // buffer afterwards.
        const std::vector<std::uint8_t> bytes = ReadFileBytes(path, kMaxFileBytes);
        return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const FileError&) {
        return {};
    }
}

void CRecentFoods::Save(const std::filesystem::path& path) const {
    // An error in creating the folder is dropped here because the write that follows fails in turn
    // and reports it.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    WriteFileAtomic(path, Serialize());
}

std::filesystem::path DefaultRecentFoodsPath() {
    return ResolveStateFolder() / "recent-foods";
}

} // namespace zel
