#pragma once
// The program's own linear congruential generator (the classic run-time library rand()),
// so a menu is reproducible from a seed on every platform.
#include <cstdint>

namespace zel {

class CRandom {
public:
    explicit CRandom(std::uint16_t seed = 1) : m_state(seed) {}
    void Seed(std::uint16_t seed) { m_state = seed; }
    // 0 to 32767.
    int Next() {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t m_state;
};

// The start-up seed: calendar seconds plus milliseconds since system start, cut to 16 bits.
std::uint16_t StartupSeed();

} // namespace zel
