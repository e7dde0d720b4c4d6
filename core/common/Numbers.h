#pragma once
// The number conversions and text formats the calculators, the analysis and the printouts share.
//
// Products of whole numbers and decimal constants are formed the way the calculators always have:
// in the 80-bit extended format (64-bit mantissa, round to nearest) from the constant's double
// value, then truncated toward zero. 0.95 as a double lies just below 0.95, so 180 x 0.95 gives
// 170, not 171. Callers write the constant as a double literal (0.95, never 0.95L).
#include <cfloat>
#include <cstdint>
#include <string>

namespace zel {

static_assert(LDBL_MANT_DIG == 64, "the calculators' arithmetic needs the 80-bit extended format");

// value x constant in extended precision.
long double ExtendedProduct(std::int64_t value, double constant);
// trunc(value x constant) in extended precision. The result is exact for every product below 2^63.
std::int64_t TruncatedProduct(std::int64_t value, double constant);
// Truncation toward zero of an extended value; NaN gives 0, values beyond the range saturate.
std::int64_t TruncateToInteger(long double value);

// pounds x 453.592 / 1000, rounded to single precision.
float PoundsToKilograms(std::uint16_t pounds);
// inches x 2.54 / 100, rounded to single precision.
float InchesToMeters(std::uint16_t inches);

// A 16-bit value as an unsigned decimal, no leading zeros or blanks.
std::string FormatUnsigned(std::uint16_t value);
// A negative 16-bit value is written "NA " (with the trailing blank), others as FormatUnsigned.
std::string FormatSigned(std::int16_t value);
// A negative 32-bit value is written "NA ", others as an unsigned decimal.
std::string FormatLong(std::int32_t value);

// x rounded to one decimal (halves up): below 0.1 ".0", below 1 "0.d", below 10 "u.d", otherwise
// the whole part of the unrounded x (9.96 rounds to 10.0 and is written 9). Negative x counts as 0.
std::string FormatTenths(double x);
// The serving count of an entry: as FormatTenths, but a count below 0.05 reads "0.0".
// A count that is no finite number (an entry of a food that weighs nothing) reads "NA ".
std::string FormatServingCount(double count);

// Four significant digits in the shortest general form, halves rounded up, trailing zeros and a
// trailing point removed; values below 0.05 become 0 and those below 0.1 become 0.1 (single
// precision). decimals > 0 cuts the text that many digits behind the point; maxIntDigits > 0
// cuts it at the point when the point stands at that position or later.
std::string FormatReal(double x, int decimals, int maxIntDigits);

// Feet, apostrophe, inches, double-quote mark: 68 gives 5'8".
std::string FormatFeetInches(std::uint16_t inches);

} // namespace zel
