/*
 * Works out how many minutes of an activity burn a number of calories, and how many calories a
 * body weight calls for. One activity number picks both the name in the string table and the rate
 * in ActivityTable, with IsActivity guarding the two lookups. The overloads that take settings
 * read the weight and the favourite, then call those that take plain values. A value of -1 means
 * "not set" or "no answer" along the way.
 */
#include "core/calculators/Calculators.h"

#include "core/common/Numbers.h"
#include "core/common/Settings.h"
#include "core/common/StringTable.h"

namespace zel {

namespace {

constexpr unsigned IDS_ACTIVITY_BASE = 500;
constexpr unsigned IDS_CHOOSE_FAVORITE = 20068;
constexpr const char* kSection = "CalExp";
constexpr const char* kCurrentWeight = "Current Weight";
constexpr const char* kFavoriteActivity = "Favorite Activity";

bool IsActivity(int activity) {
    return activity >= 0 && activity < ACTIVITY_COUNT;
}

// Keeps the low 32 bits: 2147483648 becomes -2147483648.
std::int32_t Wrap32(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

} // namespace

// Entry n belongs to string IDS_ACTIVITY_BASE + n, and the settings store n as the favourite, so
// reordering would change the meaning of saved choices.
const std::array<std::int16_t, ACTIVITY_COUNT> ActivityTable{
    67, 51, 32, 148, 48, 36, 69, 21,  19, 40, 111, 69, 30, 22,  12,  26,  93, 20, 29, 64, 70, 73,
    60, 19, 24, 41,  45, 29, 50, 32,  84, 25, 63,  72, 18, 12,  18,  11,  66, 30, 67, 31, 17, 31,
    66, 69, 21, 42,  33, 45, 14, 68,  55, 20, 38,  18, 97, 81,  82,  88,  98, 11, 56, 8,  71, 27,
    11, 31, 26, 20,  54, 39, 33, 89,  27, 35, 30,  72, 84, 126, 114, 104, 96, 67, 61, 37, 31, 54,
    16, 22, 18, 54,  42, 10, 59, 137, 71, 49, 138, 83, 35, 106, 44,  13,  84, 81, 78, 64, 61, 34,
    54, 85, 31, 15,  13, 15, 12, 22,  25, 40, 41,  40, 24, 48,  36,  46,  26, 29, 16, 14,
};

std::string ActivityName(int activity) {
    return IsActivity(activity) ? LoadString(IDS_ACTIVITY_BASE + static_cast<unsigned>(activity))
                                : std::string();
}

// The 0 for an unknown activity makes the divisor in MinutesToBurnAtWeight 0, which yields -1
// there.
std::int16_t ActivityRate(int activity) {
    return IsActivity(activity) ? ActivityTable[static_cast<std::size_t>(activity)] : std::int16_t{0};
}

int ReadCurrentWeight(const CSettingsStore& settings) {
    return settings.GetSettingInt(kSection, kCurrentWeight, -1);
}

int ReadFavoriteActivity(const CSettingsStore& settings) {
    int favorite = settings.GetSettingInt(kSection, kFavoriteActivity, -1);
    // A stored number outside the table counts as no favourite.
    return IsActivity(favorite) ? favorite : -1;
}

// Weight 150 and activity 0 (rate 67) give a divisor of 10050; 300 calories make 330000 / 10050 =
// 32 minutes, the fraction dropped. The products are formed in 64 bits and then cut to 32, which
// avoids signed overflow.
std::int32_t MinutesToBurnAtWeight(int weight, std::int32_t calories, int activity) {
    std::int32_t divisor = Wrap32(static_cast<std::int64_t>(weight) * ActivityRate(activity));
    if (weight <= 0 || divisor == 0)
        return -1;
    return Wrap32(static_cast<std::int64_t>(calories) * 1100) / divisor;
}

std::int32_t MinutesToBurn(const CSettingsStore& settings, std::int32_t calories, int activity) {
    return MinutesToBurnAtWeight(ReadCurrentWeight(settings), calories, activity);
}

std::string CaloricEquivalenceText(std::int32_t calories, int weight, int favorite) {
    // Tested before the favourite, so without calories or a weight there is no text at all, not
    // even the request to choose an activity.
    if (calories == -1 || weight == -1)
        return {};
    if (!IsActivity(favorite))
        return LoadString(IDS_CHOOSE_FAVORITE);
    return "Caloric equivalence: " + FormatLong(MinutesToBurnAtWeight(weight, calories, favorite)) +
           " minutes of " + ActivityName(favorite);
}

std::string CaloricEquivalenceText(const CSettingsStore& settings, std::int32_t calories) {
    return CaloricEquivalenceText(calories, ReadCurrentWeight(settings), ReadFavoriteActivity(settings));
}

std::int16_t MaintenanceCalories(std::uint16_t activity, std::uint16_t weight) {
    // Activity 1 gives 9 and each further level adds two thirds. Activity 4 gives 11, and at
    // weight 150 the result is 12 x 11 x 150 / 10 = 1980. The factor is rounded to float before
    // the product, so keeping it in long double could shift a truncated result by one.
    auto perPound = static_cast<float>(static_cast<long double>(static_cast<int>(activity) - 1) * 6 / 9 + 9);
    long double calories = static_cast<long double>(12) * perPound * weight / 10;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(TruncateToInteger(calories)));
}

} // namespace zel
