/*
 * Converts the program's texts and numbers into forms that JSON and CSV readers accept. The number
 * helpers go through decimal text to shed binary noise, then Number() writes whole results as
 * integers.
 */
#include "core/exports/Json.h"

#include "core/common/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zel {

// The JSON library throws when it writes a string that is not valid UTF-8, so texts from files
// must pass through here first.
Json JsonText(std::string_view bytes) {
    return TextAsUtf8(bytes);
}

Json ShownNumber(std::string_view text) {
    std::size_t end = text.starts_with('-') ? 1 : 0;
    std::size_t digits = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end == digits)
        return nullptr;
    // A dot counts only with a digit behind it, so "5." is the whole number 5 while "5.8 times."
    // gives 5.8.
    bool fraction = end + 1 < text.size() && text[end] == '.' && text[end + 1] >= '0' && text[end + 1] <= '9';
    if (!fraction) {
        long long whole = 0;
        // A whole number too large for 64 bits gives null, not a clipped value.
        if (std::from_chars(text.data(), text.data() + end, whole).ec != std::errc())
            return nullptr;
        return whole;
    }
    for (++end; end < text.size() && text[end] >= '0' && text[end] <= '9';)
        ++end;
    double real = 0;
    std::from_chars(text.data(), text.data() + end, real);
    return real;
}

void PutShown(Json& object, const std::string& key, std::string_view text) {
    object[key] = ShownNumber(text);
    object[key + "_text"] = JsonText(text);
}

namespace {
// Whole values are written as integers ("servings": 2, not 2.0).
Json Number(double value) {
    // Below 9.0e15 a double holds whole numbers exactly, so the cast loses nothing; larger values
    // stay doubles.
    if (std::trunc(value) == value && std::fabs(value) < 9.0e15)
        return static_cast<long long>(value);
    return value;
}
} // namespace

Json FloatNumber(float value) {
    if (!std::isfinite(value))
        return nullptr;
    char buf[32];
    // to_chars writes no terminating zero, so the end pointer must be handed on.
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    double shortest = 0;
    std::from_chars(buf, end, shortest);
    return Number(shortest);
}

Json RatioNumber(double value) {
    if (!std::isfinite(value))
        return nullptr;
    char buf[32];
    // Rounding can make a value whole: 1.9999999999 prints as "2" and comes out as the integer 2.
    std::snprintf(buf, sizeof buf, "%.9g", value);
    double rounded = 0;
    std::from_chars(buf, buf + std::char_traits<char>::length(buf), rounded);
    return Number(rounded);
}

std::string CsvField(std::string_view s) {
    if (s.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(s);
    std::string out = "\"";
    // A field a"b,c becomes "a""b,c" with the outer quotes.
    for (char c : s) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

} // namespace zel
