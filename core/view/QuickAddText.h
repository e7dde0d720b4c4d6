#pragma once
// Reading the Quick Add field: a food's name, then perhaps an amount. A last word that is a number
// with a unit ("200g", "200 g", "3 oz", "2x") is always an amount; a bare last number ("milk 200")
// is one only when the whole text names no food, so "milk 2" still finds a 2% milk.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

enum class AmountUnit { kGrams, kOunces, kServings };

struct CTypedAmount {
    double value = 0;
    AmountUnit unit = AmountUnit::kGrams;
    bool operator==(const CTypedAmount&) const = default;
};

struct CQuickAddText {
    // The text without an amount that has a unit, trimmed.
    std::string name;
    std::optional<CTypedAmount> amount;
    // When name ends in a bare number: name without it, and the number as grams.
    std::optional<std::string> nameBeforeNumber;
    std::optional<CTypedAmount> bareNumber;
};

CQuickAddText ParseQuickAddText(std::string_view text);

// The grams an amount stands for on a food whose serving weighs servingGrams; nullopt outside
// 1..10000 g, the amounts a meal entry takes.
std::optional<std::uint16_t> AmountGrams(const CTypedAmount& amount, std::uint16_t servingGrams);

} // namespace zel
