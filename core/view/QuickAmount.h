#pragma once
// Quick amount input: a mouse button pressed on the diet view opens a popup of serving fractions,
// ounces or gram amounts, and a choice re-weighs the selected meal entry.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zel {

class CSettingsStore;

enum MouseButton : int { kLeftButton = 0, kRightButton = 1 };
// What a mouse button offers; also the item index of the option dialog's lists.
enum MouseOptionKind : int { kMouseOff = 0, kMouseServing = 1, kMouseOunce = 2, kMouseGram = 3 };

inline constexpr int SERVING_FACTOR_COUNT = 12;
inline constexpr int OUNCE_ITEM_COUNT = 8;
inline constexpr int GRAM_AMOUNT_COUNT = 10;
inline constexpr unsigned ID_SERVING_FIRST = 32795; // + factor index 0..11
inline constexpr unsigned ID_OUNCE_BASE = 32814;    // + ounces 1..8
inline constexpr unsigned ID_GRAM_FIRST = 32825;    // + gram amount index 0..9
inline constexpr double GRAMS_PER_OUNCE = 28.35;

extern const std::array<float, SERVING_FACTOR_COUNT> ServingFactors;
extern const std::array<const char*, SERVING_FACTOR_COUNT> ServingFactorTexts;
extern const std::array<std::uint16_t, GRAM_AMOUNT_COUNT> GramAmounts;

// The program-wide choice of both buttons. Both start Off and are read from the settings when a
// diet view is initialised; the option dialog replaces them for every window at once.
class CMouseOptions {
public:
    int Kind(int button) const { return m_kind[button == kRightButton ? 1 : 0]; }
    void SetKind(int button, int kind);
    // Section "Mouse Option", keys "Left" (default 1) and "Right" (default 2).
    void Load(const CSettingsStore& settings);

private:
    std::array<int, 2> m_kind{kMouseOff, kMouseOff};
};

// A stored kind outside 0..3 reads as Off, so a hand-edited file never offers a broken menu.
int ReadMouseOption(const CSettingsStore& settings, int button);

struct CAmountMenuItem {
    std::string text;
    unsigned id; // 0: an item that does nothing
};
// The popup for a kind; empty for Off (and any unknown kind).
std::vector<CAmountMenuItem> AmountMenuItems(int kind);

bool IsQuickAmountCommand(unsigned id);
// Grams that a popup command stands for on the given food; nullopt for an id that is no amount.
// A serving fraction that truncates to 0 gives 1 g.
std::optional<std::uint16_t> QuickAmountGrams(unsigned id, std::uint16_t foodId);

// The "Set Mouse Button Option" dialog: opens on the stored kinds, OK stores them and makes them
// the program-wide options.
class CMouseOptionDialogModel {
public:
    explicit CMouseOptionDialogModel(CSettingsStore& settings);
    static std::array<const char*, 4> KindTexts() { return {"Off", "Serving portion", "Ounce", "Gram"}; }
    int Kind(int button) const { return m_kind[button == kRightButton ? 1 : 0]; }
    void SetKind(int button, int kind);
    // Writes both keys and updates options; false when the settings file could not be written
    // (options are updated all the same).
    bool Ok(CMouseOptions& options);

private:
    CSettingsStore& m_settings;
    std::array<int, 2> m_kind{};
};

} // namespace zel
