/*
 * Checks the number helpers: truncating products, unit conversions and the formats for whole
 * numbers, tenths and reals. Many inputs sit right at a rounding edge, so a change of precision or
 * of the order of operations shows up as a result one off.
 */
#include "core/common/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace zel {
namespace {

// The product must keep more precision than a double: 180 x 0.95 falls just short of 171 and gives
// 170, while a product rounded to double would be exactly 171. The double for 0.65 lies just above
// it, so 180 x 0.65 does reach 117.
TEST(Numbers, ExtendedProductsTruncateFromTheDoubleConstant) {
    // The double nearest 0.95 (0.85, 4.1) lies just below it, so these products fall short.
    EXPECT_EQ(TruncatedProduct(180, 0.95), 170);
    EXPECT_EQ(TruncatedProduct(180, 0.85), 152);
    EXPECT_EQ(TruncatedProduct(100, 4.1), 409);
    EXPECT_EQ(TruncatedProduct(141, 1.05), 148);
    EXPECT_EQ(TruncatedProduct(180, 0.65), 117);
    EXPECT_EQ(TruncatedProduct(-7, 1.5), -10); // toward zero
    // Converting NaN or a value out of range to an integer is undefined in C++, so these get fixed
    // results: 0 and the largest integer.
    EXPECT_EQ(TruncateToInteger(std::numeric_limits<long double>::quiet_NaN()), 0);
    EXPECT_EQ(TruncateToInteger(1e30L), std::numeric_limits<std::int64_t>::max());
}

TEST(Numbers, SinglePrecisionConversions) {
    EXPECT_FLOAT_EQ(PoundsToKilograms(180), 81.64656f);
    EXPECT_EQ(static_cast<int>(PoundsToKilograms(225)), 102);
    // 1.27 m rounds to the float just below it, so 50 inches are 126 whole centimetres.
    EXPECT_EQ(InchesToMeters(50), 1.27f);
    // The value is widened before it is multiplied by 100; a float product would round up to 127.
    EXPECT_EQ(TruncateToInteger(100 * static_cast<long double>(InchesToMeters(50))), 126);
}

TEST(Numbers, WholeNumberFormats) {
    EXPECT_EQ(FormatUnsigned(0), "0");
    EXPECT_EQ(FormatUnsigned(65535), "65535");
    EXPECT_EQ(FormatSigned(152), "152");
    // Negative numbers print as "NA " and the blank at the end is part of the text.
    EXPECT_EQ(FormatSigned(-1), "NA ");
    EXPECT_EQ(FormatLong(2649), "2649");
    EXPECT_EQ(FormatLong(-1), "NA ");
    // 68 inches are 5 x 12 + 8.
    EXPECT_EQ(FormatFeetInches(68), "5'8\"");
    EXPECT_EQ(FormatFeetInches(57), "4'9\"");
    EXPECT_EQ(FormatFeetInches(85), "7'1\"");
}

TEST(Numbers, Tenths) {
    struct Case {
        double x;
        const char* tenths;
        const char* servings;
    };
    // A value that would round to 10.0 or more is cut to its whole part instead, so 9.96 gives "9"
    // and 12.97 gives "12", while 9.94 still gives "9.9". The two formats differ only in how they
    // write zero.
    const Case cases[] = {
        {3200.0 / 548, "5.8", "5.8"},  {3200.0 / 7, "457", "457"}, {3200.0 / 321, "9", "9"},
        {3200.0 / 6185, "0.5", "0.5"}, {9.96, "9", "9"},           {9.94, "9.9", "9.9"},
        {0.04, ".0", "0.0"},           {0.05, "0.1", "0.1"},       {0.0, ".0", "0.0"},
        {6.25, "6.3", "6.3"},          {1.5, "1.5", "1.5"},        {12.97, "12", "12"},
        {-3.0, ".0", "0.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatTenths(c.x), c.tenths) << c.x;
        EXPECT_EQ(FormatServingCount(c.x), c.servings) << c.x;
    }
    EXPECT_EQ(FormatServingCount(std::numeric_limits<double>::infinity()), "NA ");
    EXPECT_EQ(FormatServingCount(std::numeric_limits<double>::quiet_NaN()), "NA ");
}

TEST(Numbers, RealsWithFourSignificantDigits) {
    struct Case {
        double x;
        int decimals;
        int maxIntDigits;
        const char* text;
    };
    // 24.125 and 12345 are exact halves at the fourth digit and round up. 9999.6 rounds to five
    // whole digits and so takes the exponent form. Below a tenth the value is rounded to one
    // decimal: 0.07 gives 0.1 and 0.049 gives 0. With maxIntDigits 3, 123.4 loses its fraction
    // because it already has three whole digits, and 12.34 keeps it.
    const Case cases[] = {
        {36.3155f, 0, 0, "36.32"},
        {4.86634f, 0, 0, "4.866"},
        {122.0876f, 0, 0, "122.1"},
        {24.0f, 0, 0, "24"},
        {0.07, 0, 0, "0.1"},
        {0.049, 0, 0, "0"},
        {-2.0, 0, 0, "0"},
        {0.125, 0, 0, "0.125"},
        {9999.6, 0, 0, "1e+04"},
        {12345.0, 0, 0, "1.235e+04"},
        {1.23456, 2, 0, "1.23"},
        {2.5, 2, 0, "2.5"},
        {123.4, 0, 3, "123"},
        {12.34, 0, 3, "12.34"},
        {24.125f, 0, 0, "24.13"},
        {1.0 / 3, 2, 0, "0.33"},
        // Cutting the decimals keeps the exponent: 10,597 servings must not read as 1.06.
        {10596.8164f, 2, 0, "1.06e+04"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatReal(c.x, c.decimals, c.maxIntDigits), c.text) << c.x;
}

} // namespace
} // namespace zel
