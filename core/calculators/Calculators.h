#pragma once
// What the calculators share with the rest of the program: the table of 130 activities, the
// caloric-equivalence line of the status bar, and the Calories that keep a weight.
#include <array>
#include <cstdint>
#include <string>

namespace zel {

class CSettingsStore;

inline constexpr int ACTIVITY_COUNT = 130;
// The Calories rate of each activity, in the order of the names (string-table texts 500 to 629,
// alphabetical); the Calories of a workout are pounds x rate x minutes / 1100.
extern const std::array<std::int16_t, ACTIVITY_COUNT> ActivityTable;
// Name and rate of activity i, 0 to 129. Outside 0 to 129 the name is empty and the rate 0.
std::string ActivityName(int activity);
std::int16_t ActivityRate(int activity);

// "Current Weight" of "CalExp" as stored (not limited), -1 when absent.
int ReadCurrentWeight(const CSettingsStore& settings);
// "Favorite Activity" of "CalExp"; -1 when absent or outside 0 to 129.
int ReadFavoriteActivity(const CSettingsStore& settings);

// Minutes of the activity that burn the calories: (calories x 1100) / (weight x rate) in 32-bit
// integers, truncated, with the stored current weight; -1 when no weight is stored, and -1 when
// the stored weight is 0 or negative (a hand-edited file), which would divide by nothing.
std::int32_t MinutesToBurn(const CSettingsStore& settings, std::int32_t calories, int activity);
// The same for a weight given as ReadCurrentWeight gives it.
std::int32_t MinutesToBurnAtWeight(int weight, std::int32_t calories, int activity);

// The status-bar text for a calorie amount (-1: none): empty without an amount or a stored
// weight, a request to choose a favourite without one, else "Caloric equivalence: N minutes of
// <favourite>".
std::string CaloricEquivalenceText(const CSettingsStore& settings, std::int32_t calories);
// The same for a weight given as ReadCurrentWeight gives it (-1: none) and a favourite (none
// outside 0 to 129).
std::string CaloricEquivalenceText(std::int32_t calories, int weight, int favorite);

// Calories a day that keep a weight: trunc(12 x k x weight / 10) with k = (activity - 1) x 6 / 9 + 9
// in single precision.
std::int16_t MaintenanceCalories(std::uint16_t activity, std::uint16_t weight);

} // namespace zel
