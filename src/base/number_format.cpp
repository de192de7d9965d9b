/*
 * Formats and parses decimal numbers with "." whatever the locale, through to_chars and
 * from_chars. FormatNumber reduces the pattern to three counts and turns the magnitude into 15
 * significant digits. It then lays those digits out at fixed places from the highest power down to
 * the last decimal, rounds on the digit after them, and splits and pads the result. ParseNumber
 * checks every character itself before from_chars reads the text. The two rounding helpers stand
 * alone.
 */
#include "base/number_format.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace mv38::base {
namespace {

struct Pattern {
    int minimumIntegerDigits = 0;
    int decimals = 0;
    bool hasPoint = false;
};

// Only '.' and '0' count, and '#' or any other character is skipped. For example, "#0.00" gives
// one integer digit, two decimals and a point, and a second '.' changes nothing.
Pattern ReadPattern(std::string_view pattern) {
    Pattern result;
    bool afterPoint = false;
    for (const char c : pattern) {
        if (c == '.') {
            afterPoint = true;
            result.hasPoint = true;
        } else if (c == '0') {
            if (afterPoint) {
                ++result.decimals;
            } else {
                ++result.minimumIntegerDigits;
            }
        }
    }
    return result;
}

// The value as 15 significant decimal digits and the power of ten of the first one.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal ToDecimal(double magnitude) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal decimal;
    const std::size_t e = text.find('e');
    for (const char c : text.substr(0, e)) {
        if (c != '.') decimal.digits.push_back(c);
    }
    // The integer from_chars accepts a leading '-' but not '+', so a '+' after the 'e' is skipped.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    decimal.exponent);
    return decimal;
}

}  // namespace

std::string FormatNumber(double value, std::string_view patternText) {
    if (!std::isfinite(value)) return {};
    const Pattern pattern = ReadPattern(patternText);
    // signbit makes -0.0 count as negative, but the sign is dropped further down when every kept
    // digit is zero.
    const bool negative = std::signbit(value);
    const Decimal decimal = ToDecimal(std::fabs(value));

    // Digits of the value at the positions 10^(exponent) down to 10^(-decimals), then rounded
    // half away from zero at the last one.
    const int firstPower = std::max(decimal.exponent, 0);
    // For 136.125 with "#0.00", the powers run from 2 down to -2, which takes digit indexes 0..4
    // and gives "13612".
    const int lastPower = -pattern.decimals;
    std::string fixed;
    for (int power = firstPower; power >= lastPower; --power) {
        const int index = decimal.exponent - power;
        const bool inDigits = index >= 0 && index < static_cast<int>(decimal.digits.size());
        fixed.push_back(inDigits ? decimal.digits[static_cast<std::size_t>(index)] : '0');
    }
    // This is the digit just past the last kept place. For 136.125 it is index 5, a '5', so
    // "13612" becomes "13613" and the output reads "136.13". An index outside the 15 digits means
    // no rounding.
    const int nextIndex = decimal.exponent - (lastPower - 1);
    const bool roundUp = nextIndex >= 0 && nextIndex < static_cast<int>(decimal.digits.size()) &&
                         decimal.digits[static_cast<std::size_t>(nextIndex)] >= '5';
    if (roundUp) {
        int position = static_cast<int>(fixed.size()) - 1;
        // The carry turns trailing nines into zeros. If every digit was 9, a leading '1' is added:
        // 9.96 with "0.0" gives "99", then "00", then "100", so the output is "10.0".
        while (position >= 0 && fixed[static_cast<std::size_t>(position)] == '9') {
            fixed[static_cast<std::size_t>(position)] = '0';
            --position;
        }
        if (position >= 0) {
            ++fixed[static_cast<std::size_t>(position)];
        } else {
            fixed.insert(fixed.begin(), '1');
        }
    }

    // The decimals are counted from the right, so a '1' added by the carry lengthens only the
    // integer part.
    std::string integerPart = fixed.substr(0, fixed.size() - static_cast<std::size_t>(pattern.decimals));
    const std::string fraction = fixed.substr(integerPart.size());
    while (integerPart.size() > 1 && integerPart.front() == '0') integerPart.erase(integerPart.begin());
    // With no '0' before the point, a zero integer part vanishes; for example, 0.5 with "#.00"
    // gives ".50".
    if (integerPart == "0" && pattern.minimumIntegerDigits == 0) integerPart.clear();
    // Pads up to the least integer digit count; for example, 5 with "0000" gives "0005".
    while (static_cast<int>(integerPart.size()) < pattern.minimumIntegerDigits) {
        integerPart.insert(integerPart.begin(), '0');
    }

    // A value that rounds to nothing loses its sign: -0.004 with "0.00" keeps "000", its next
    // digit is 4, and the output is "0.00", not "-0.00".
    const bool isZero = fixed.find_first_not_of('0') == std::string::npos;
    std::string text = negative && !isZero ? "-" : "";
    text += integerPart;
    // A pattern with a point but no zeros after it, such as "0.", leaves a bare trailing "."
    // because the fraction is empty.
    if (pattern.hasPoint) text += "." + fraction;
    return text;
}

// Trims blanks and one sign, counts digits and points, and rejects any other character before
// from_chars sees the text.
std::optional<double> ParseNumber(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int digits = 0;
    int points = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            return std::nullopt;
        }
    }
    // This rejects "", "-", "." and "1.2.3".
    if (digits == 0 || points > 1) return std::nullopt;

    // from_chars wants a digit or the point first and never reads a sign we have already taken.
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value,
                                        std::chars_format::fixed);
    // A text that from_chars cannot read in full, or that gives no finite value, is refused.
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    // "-0" gives -0.0.
    return negative ? -value : value;
}

bool IsNumeric(std::string_view text) { return ParseNumber(text).has_value(); }

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// This is the floor plus a tie test. For 2.5, the floor 2 is even, so the result is 2; 3.5 gives
// 4; for -2.5, the floor -3 is odd, so the result is -2.
double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double lower = std::floor(value);
    const double difference = value - lower;
    if (difference > 0.5) return lower + 1.0;
    if (difference < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

// The value is printed with 15 significant digits and read back. For example, 400.1 + 0.6 is
// 400.70000000000005, which prints as "4.00700000000000e+02" and reads back as 400.7.
double RoundSignificant15(double value) {
    if (!std::isfinite(value) || value == 0.0) return value;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, 14);
    double rounded = value;
    std::from_chars(buffer, result.ptr, rounded);
    return rounded;
}

}  // namespace mv38::base
