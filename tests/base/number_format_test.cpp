/*
 * Tests FormatNumber with '0' and '#' digit patterns and half-away-from-zero rounding. It also
 * tests ParseNumber and IsNumeric on plain decimal texts only, RoundHalfEven for integers, and
 * IsDigits.
 */
#include "base/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace mv38::base {
namespace {

TEST(NumberFormat, PatternsRoundHalfAwayFromZero) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // 2.675 is held in a double slightly below the half, yet it must give 2.68. -0.000001 rounds
    // to zero and shows no minus sign. 9.999995 carries into a new integer digit. An integer part
    // wider than the pattern is written in full.
    const Case cases[] = {
        {136.125, "#0.00000", "136.12500"},
        {0.6, "#0.00000", "0.60000"},
        {435.0, "000.00000", "435.00000"},
        {5.5, "000.00000", "005.50000"},
        {251.1, "#0.0", "251.1"},
        {0.25, "#0.0", "0.3"},
        {-0.25, "#0.0", "-0.3"},
        {0.125, "#0.00", "0.13"},
        {2.675, "#0.00", "2.68"},
        {87.6, "#0.00", "87.60"},
        {87.65, "#0.0000", "87.6500"},
        {136.0, "0000", "0136"},
        {13612500.0, "000000000", "013612500"},
        {136.125 * 100000.0, "000000000", "013612500"},
        {400.1 * 100000.0, "000000000", "040010000"},
        {876000.0, "00000000", "00876000"},
        {9.999995, "#0.00000", "10.00000"},
        {-0.000001, "#0.00000", "0.00000"},
        {0.0, "#0.00000", "0.00000"},
        {12345678901.0, "000000000", "12345678901"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(NumberFormat, NonFiniteValuesGiveNoText) {
    // Infinity and NaN give empty text instead of digits.
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "#0.00000"), "");
    EXPECT_EQ(FormatNumber(std::nan(""), "0000"), "");
}

TEST(NumberFormat, ParsingAcceptsOnlyPlainDecimalTexts) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const std::string tooLong(400, '9');
    // Signs, padding and a missing digit on either side of the point are accepted. Exponents,
    // commas, hex forms, inner blanks, doubled signs, inf, nan and a 400-digit text are rejected.
    const Case cases[] = {
        {"136.125", 136.125}, {" 400 ", 400.0},  {"+5", 5.0},        {"-2.5", -2.5},
        {".5", 0.5},          {"5.", 5.0},       {"013612500", 13612500.0},
        {"", std::nullopt},   {".", std::nullopt}, {"1.2.3", std::nullopt}, {"136,125", std::nullopt},
        {"1e5", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"FFFFFFFFF", std::nullopt},
        {"12 3", std::nullopt}, {"--1", std::nullopt}, {"&H10", std::nullopt},
        {tooLong.c_str(), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
        // IsNumeric must agree with whether ParseNumber gives a value.
        EXPECT_EQ(IsNumeric(c.text), c.value.has_value()) << c.text;
    }
}

TEST(NumberFormat, HalfToEvenIntegerRounding) {
    struct Case {
        double value;
        double rounded;
    };
    // Exact halves go to the even neighbour, negatives included. Values off the half, like
    // 80.50001, round normally.
    const Case cases[] = {{80.5, 80.0}, {81.5, 82.0}, {80.50001, 81.0}, {8762.5, 8762.0},
                          {8763.5, 8764.0}, {-2.5, -2.0}, {-3.5, -4.0}, {79.4, 79.0}};
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(NumberFormat, DigitsOnly) {
    EXPECT_TRUE(IsDigits("013612500"));
    // An empty text is not digits, and neither is one with a sign or hex letters.
    EXPECT_FALSE(IsDigits(""));
    EXPECT_FALSE(IsDigits("0136125FF"));
    EXPECT_FALSE(IsDigits("+1"));
}

}  // namespace
}  // namespace mv38::base
