/*
 * Does the shared arithmetic in extended precision and writes numbers as the short texts the
 * program shows. Products are formed in long double and narrowed once, at the end, by
 * TruncateToInteger or a cast to float. The one-decimal formats go through RoundedTenths and
 * TenthsText, while FormatReal takes its digits from FourDigits and then places the point or an
 * exponent itself. Negative, infinite and NaN input is sorted out in the public formatters,
 * because the helpers expect finite values that are not negative.
 */
#include "core/common/Numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zel {

namespace {

constexpr const char* kNotAvailable = "NA ";

// x x 10 rounded to a whole number of tenths, halves up. A double times 10 needs at most 57
// mantissa bits, so the product and its fraction are exact in the extended format.
long double RoundedTenths(double x) {
    long double tenths = static_cast<long double>(x) * 10;
    long double whole = std::floor(tenths);
    if (tenths - whole >= 0.5L)
        whole += 1;
    return whole;
}

// Truncating first keeps "%.0f" from rounding up, so 12.7 gives "12" and not "13". The largest
// double has 309 digits before the point, which the buffer holds.
std::string WholePart(double x) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", std::trunc(x));
    return buf;
}

std::string TenthsText(double x, const char* belowOneTenth) {
    long double tenths = RoundedTenths(x);
    // The rounded tenths choose the form, but from 100 tenths on the text comes from x itself.
    // 9.94 has 99 tenths and gives "9.9"; 12.7 has 127 and gives "12".
    if (tenths < 1)
        return belowOneTenth;
    if (tenths < 100) {
        auto n = static_cast<int>(tenths);
        return std::to_string(n / 10) + "." + std::to_string(n % 10);
    }
    return WholePart(x);
}

// Four significant digits of a positive finite value, halves up, as the digit string and the
// decimal exponent of its first digit.
void FourDigits(double v, std::string& digits, int& exponent) {
    // Forty digits after the first settle whether the fifth digit is at least 5 for any double.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.40e", v);
    std::string all;
    all += buf[0];
    // The text has the form d.ddd...e+XX, so the digits go on after the point at index 2, and the
    // loop stops at the "e" with the exponent's sign right behind it.
    const char* p = buf + 2;
    while (*p >= '0' && *p <= '9')
        all += *p++;
    exponent = std::atoi(p + 1);
    digits = all.substr(0, 4);
    if (all[4] < '5')
        return;
    // The carry runs leftward through the nines. For 9.9996 all four digits are nines, i ends at
    // -1, and the result is "1000" with the exponent raised from 0 to 1, which stands for 10.
    int i = 3;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
        digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
        ++digits[static_cast<std::size_t>(i)];
    } else {
        digits = "1000";
        ++exponent;
    }
}

std::string TrimZeros(std::string fraction) {
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return fraction;
}

} // namespace

long double ExtendedProduct(std::int64_t value, double constant) {
    return static_cast<long double>(value) * static_cast<long double>(constant);
}

std::int64_t TruncateToInteger(long double value) {
    if (std::isnan(value))
        return 0;
    // Both range checks must come before the cast, since converting a floating value that does not
    // fit the integer type is undefined. The limit, 2^63 - 1, is exact in a 64-bit mantissa.
    constexpr long double kLimit = 9223372036854775807.0L;
    if (value >= kLimit)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::int64_t TruncatedProduct(std::int64_t value, double constant) {
    return TruncateToInteger(ExtendedProduct(value, constant));
}

float PoundsToKilograms(std::uint16_t pounds) {
    return static_cast<float>(ExtendedProduct(pounds, 453.592) / 1000);
}

float InchesToMeters(std::uint16_t inches) {
    return static_cast<float>(ExtendedProduct(inches, 2.54) / 100);
}

std::string FormatUnsigned(std::uint16_t value) {
    return std::to_string(value);
}

std::string FormatSigned(std::int16_t value) {
    return value < 0 ? kNotAvailable : FormatUnsigned(static_cast<std::uint16_t>(value));
}

std::string FormatLong(std::int32_t value) {
    return value < 0 ? kNotAvailable : std::to_string(value);
}

std::string FormatTenths(double x) {
    if (std::isinf(x) && x > 0)
        return kNotAvailable;
    // NaN fails the comparison and so counts as 0, just as negative values do.
    return TenthsText(x >= 0 ? x : 0.0, ".0");
}

std::string FormatServingCount(double count) {
    if (!std::isfinite(count))
        return kNotAvailable;
    return TenthsText(count >= 0 ? count : 0.0, "0.0");
}

std::string FormatReal(double x, int decimals, int maxIntDigits) {
    double v = x;
    // The negated test also catches NaN, which a plain v < 0.05 would let through to FourDigits.
    if (!(v >= 0.05))
        v = 0;
    else if (v < 0.1)
        v = static_cast<double>(0.1f);
    if (std::isinf(v))
        return kNotAvailable;

    std::string mantissa;
    std::string exponentText;
    if (v == 0) {
        mantissa = "0";
    } else {
        std::string digits;
        int exponent = 0;
        FourDigits(v, digits, exponent);
        std::string whole;
        std::string fraction;
        // Four digits cannot show a whole part of five, so larger values take the exponent form:
        // 12345 becomes "1235" with exponent 4 and is written "1.235e+04". With exponent 2, 123.45
        // splits into "123" and "5".
        if (exponent < -4 || exponent >= 4) {
            whole = digits.substr(0, 1);
            fraction = digits.substr(1);
            char buf[16];
            std::snprintf(buf, sizeof buf, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
            exponentText = buf;
        } else if (exponent >= 0) {
            whole = digits.substr(0, static_cast<std::size_t>(exponent) + 1);
            fraction = digits.substr(static_cast<std::size_t>(exponent) + 1);
        } else {
            whole = "0";
            fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
        fraction = TrimZeros(fraction);
        mantissa = fraction.empty() ? whole : whole + "." + fraction;
    }

    // Digits are cut here, not rounded: 2.567 with one decimal gives "2.5". The position of the
    // point equals the number of digits before it, so "123.5" with maxIntDigits 3 becomes "123".
    // The exponent is appended after the cuts and therefore survives them.
    std::size_t point = mantissa.find('.');
    if (point != std::string::npos) {
        if (decimals > 0)
            mantissa = mantissa.substr(0, point + 1 + static_cast<std::size_t>(decimals));
        if (maxIntDigits > 0 && point >= static_cast<std::size_t>(maxIntDigits))
            mantissa = mantissa.substr(0, point);
    }
    return mantissa + exponentText;
}

std::string FormatFeetInches(std::uint16_t inches) {
    unsigned feet = inches / 12u;
    unsigned rest = inches - 12u * feet;
    return std::to_string(feet) + "'" + std::to_string(rest) + "\"";
}

} // namespace zel
