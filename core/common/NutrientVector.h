#pragma once
// The two value types every analysis is built from.
#include <array>
#include <cstdint>

namespace zel {

inline constexpr int NUTRIENT_COUNT = 5;
// Index of each analysed nutrient inside a CNutrientVector.
enum NutrientIndex : int { kWeight = 0, kEnergy = 1, kProtein = 2, kCarbohydrate = 3, kFat = 4 };

// Weight (g), energy (kcal), protein, carbohydrate and total fat (g), whole units.
// Adding and subtracting skip negative elements of the other vector.
class CNutrientVector {
public:
    constexpr CNutrientVector() = default;
    constexpr CNutrientVector(std::int32_t w, std::int32_t e, std::int32_t p, std::int32_t c, std::int32_t f)
        : m_v{w, e, p, c, f} {}

    void SetAll(std::int32_t value) { m_v.fill(value); }
    CNutrientVector& operator+=(const CNutrientVector& other);
    CNutrientVector& operator-=(const CNutrientVector& other);
    // Element-wise integer division truncating toward zero; dividing by 0 leaves the vector unchanged.
    [[nodiscard]] CNutrientVector Divide(std::uint16_t n) const;

    std::int32_t& operator[](int i) { return m_v[static_cast<std::size_t>(i)]; }
    std::int32_t operator[](int i) const { return m_v[static_cast<std::size_t>(i)]; }
    bool operator==(const CNutrientVector&) const = default;

private:
    std::array<std::int32_t, NUTRIENT_COUNT> m_v{};
};

inline constexpr int PYRAMID_GROUP_COUNT = 6;
// Pyramid groups in table order.
enum PyramidGroup : int {
    kFatsSweets = 0,
    kMilkGroup = 1,
    kMeatGroup = 2,
    kVegetableGroup = 3,
    kFruitGroup = 4,
    kBreadGroup = 5
};

// Servings in the six pyramid groups, single precision. Adding counts negative elements as 0.
class CServingVector {
public:
    constexpr CServingVector() = default;
    void SetAll(int value) { m_v.fill(static_cast<float>(value)); }
    CServingVector& operator+=(const CServingVector& other);

    float& operator[](int i) { return m_v[static_cast<std::size_t>(i)]; }
    float operator[](int i) const { return m_v[static_cast<std::size_t>(i)]; }
    bool operator==(const CServingVector&) const = default;

private:
    std::array<float, PYRAMID_GROUP_COUNT> m_v{};
};

} // namespace zel
