/*
 * Adds calendar seconds and steady-clock milliseconds in 64 bits and keeps the low 16, so starts
 * within the same second usually get different seeds.
 */
#include "core/common/Random.h"

#include <chrono>
#include <ctime>

namespace zel {

std::uint16_t StartupSeed() {
    auto seconds = static_cast<std::uint64_t>(std::time(nullptr));
    auto uptimeMs = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                   std::chrono::steady_clock::now().time_since_epoch())
                                                   .count());
    return static_cast<std::uint16_t>(seconds + uptimeMs);
}

} // namespace zel
