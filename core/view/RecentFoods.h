#pragma once
// The foods the user ate last (by Quick Add, "I Eat", Enter or a double click), most recent first
// with the amount eaten, kept across runs in a small text file of our own: a first line
// "velmora recent foods 1", then one "<food id> <grams>" line per food. Any other content reads as far as it
// makes sense and never fails.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

struct CRecentFood {
    std::uint16_t foodId = 0;
    std::uint16_t grams = 0;
    bool operator==(const CRecentFood&) const = default;
};

class CRecentFoods {
public:
    static constexpr std::size_t kMaxFoods = 50;

    const std::vector<CRecentFood>& Foods() const { return m_foods; }
    // Puts the food first with this amount, dropping its older place and the oldest beyond 50.
    void Add(std::uint16_t foodId, std::uint16_t grams);

    std::string Serialize() const;
    // Keeps the well-formed lines of a file with the right first line, in order, each food once;
    // anything else reads as no foods.
    static CRecentFoods Parse(std::string_view bytes);

    // A missing or unreadable file is no foods.
    static CRecentFoods Load(const std::filesystem::path& path);
    // Creates the folder and replaces the file atomically; throws FileError on failure.
    void Save(const std::filesystem::path& path) const;

private:
    std::vector<CRecentFood> m_foods;
};

// $XDG_STATE_HOME/velmora/recent-foods (a relative or unset XDG_STATE_HOME: ~/.local/state).
std::filesystem::path DefaultRecentFoodsPath();

} // namespace zel
