/*
 * Splits a typed text into a food name and an amount, looking only at the last one or two words.
 * ParseQuickAddText finds the words as offsets, tests the end for a number with a unit, and keeps
 * a bare last number apart for the caller to decide on. It does not check the amount's size;
 * AmountGrams does that later, once the food and so its serving weight are known.
 */
#include "core/view/QuickAddText.h"

#include "core/search/NameRanking.h"
#include "core/view/QuickAmount.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace zel {

namespace {

constexpr double kMaxGrams = 10000;

// A half-open byte range in the typed text, valid only for the text it was split from.
struct Word {
    std::size_t begin;
    std::size_t end;
};

std::vector<Word> SplitWords(std::string_view text) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        std::size_t begin = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t')
            ++i;
        // Trailing blanks end the outer loop with nothing read, and this keeps them from adding an
        // empty word.
        if (i > begin)
            words.push_back({begin, i});
    }
    return words;
}

// The length of a leading plain decimal number ("12", "1.5", ".5"), 0 when there is none.
std::size_t NumberLength(std::string_view s) {
    std::size_t i = 0;
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i;
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        // The point counts only with a digit after it. "1.5g" gives 3, but "5." gives 1, so the
        // point is left over and the word is not read as a number.
        std::size_t j = i + 1;
        bool fraction = false;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            ++j;
            fraction = true;
        }
        if (fraction) {
            i = j;
            digits = true;
        }
    }
    return digits ? i : 0;
}

std::optional<double> Number(std::string_view s) {
    // std::from_chars would also take "-5", "1e3" or "inf"; requiring the plain form to cover the
    // whole word keeps these in the name.
    if (s.empty() || NumberLength(s) != s.size())
        return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::optional<AmountUnit> Unit(std::string_view s) {
    const std::string unit = LowerAscii(s);
    if (unit == "g" || unit == "gram" || unit == "grams")
        return AmountUnit::kGrams;
    if (unit == "oz")
        return AmountUnit::kOunces;
    if (unit == "x")
        return AmountUnit::kServings;
    return std::nullopt;
}

// Cuts from the first word to the end of word number count, so blanks between words stay as typed
// while those around them go.
std::string Trimmed(std::string_view text, const std::vector<Word>& words, std::size_t count) {
    if (count == 0)
        return {};
    return std::string(text.substr(words[0].begin, words[count - 1].end - words[0].begin));
}

} // namespace

CQuickAddText ParseQuickAddText(std::string_view text) {
    CQuickAddText read;
    const std::vector<Word> words = SplitWords(text);
    std::size_t nameWords = words.size();
    auto word = [&](std::size_t i) { return text.substr(words[i].begin, words[i].end - words[i].begin); };
    if (nameWords > 0) {
        std::string_view last = word(nameWords - 1);
        const std::size_t digits = NumberLength(last);
        // A number with something attached. If the rest is no unit, as in "2%", the word stays in
        // the name.
        if (digits > 0 && digits < last.size()) {
            // "200g", "2x"
            auto value = Number(last.substr(0, digits));
            auto unit = Unit(last.substr(digits));
            if (value && unit) {
                read.amount = CTypedAmount{*value, *unit};
                --nameWords;
            }
        } else if (digits == 0 && nameWords > 1) {
            // "200 g", "3 oz"
            auto unit = Unit(last);
            // Reads the word before the unit, which is why this branch needs at least two words.
            // In "milk 3 oz" both words leave the name; in "milk oz" neither does.
            auto value = Number(word(nameWords - 2));
            if (value && unit) {
                read.amount = CTypedAmount{*value, *unit};
                nameWords -= 2;
            }
        }
    }
    read.name = Trimmed(text, words, nameWords);
    // At most one of amount and bareNumber is set: "milk 100 200g" gives 200 g and the name "milk
    // 100". nameBeforeNumber is set together with bareNumber, so a caller that has checked one may
    // read the other.
    if (!read.amount && nameWords > 0)
        if (auto value = Number(word(nameWords - 1))) {
            read.bareNumber = CTypedAmount{*value, AmountUnit::kGrams};
            read.nameBeforeNumber = Trimmed(text, words, nameWords - 1);
        }
    return read;
}

std::optional<std::uint16_t> AmountGrams(const CTypedAmount& amount, std::uint16_t servingGrams) {
    double grams = amount.value;
    if (amount.unit == AmountUnit::kOunces)
        grams *= GRAMS_PER_OUNCE;
    else if (amount.unit == AmountUnit::kServings)
        grams *= servingGrams;
    // Rounding comes before the range check, so 0.5 g counts as 1 g and 0.4 g is refused; 3 oz is
    // 85.05 and gives 85.
    grams = std::round(grams);
    // Written as a negated range so that NaN is refused as well. What passes fits the 16-bit
    // result.
    if (!(grams >= 1 && grams <= kMaxGrams))
        return std::nullopt;
    return static_cast<std::uint16_t>(grams);
}

} // namespace zel
