/*
 * Element-wise arithmetic for the nutrient and serving vectors. The sums take in only positive
 * elements of the other operand, so a negative entry leaves the running total alone.
 */
#include "core/common/NutrientVector.h"

#include <limits>

namespace zel {

namespace {
// Totals never wrap: a sum past the 32-bit range stays at the largest value.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    // Two 32-bit values cannot overflow a 64-bit sum, so the range can be tested afterwards.
    std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}
} // namespace

CNutrientVector& CNutrientVector::operator+=(const CNutrientVector& other) {
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        if (other[i] > 0)
            (*this)[i] = SaturatingAdd((*this)[i], other[i]);
    return *this;
}

CNutrientVector& CNutrientVector::operator-=(const CNutrientVector& other) {
    // Only positive elements are negated, which cannot overflow. The total itself may fall below
    // zero.
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        if (other[i] > 0)
            (*this)[i] = SaturatingAdd((*this)[i], -other[i]);
    return *this;
}

CNutrientVector CNutrientVector::Divide(std::uint16_t n) const {
    CNutrientVector result = *this;
    if (n == 0)
        return result;
    // n is promoted to int, so the division is signed: -7 divided by 2 gives -3.
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        result[i] = (*this)[i] / n;
    return result;
}

CServingVector& CServingVector::operator+=(const CServingVector& other) {
    for (int i = 0; i < PYRAMID_GROUP_COUNT; ++i)
        if (other[i] > 0.0f)
            (*this)[i] += other[i];
    return *this;
}

} // namespace zel
