#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mv38::base {

// Every number the program shows, parses, reads or writes goes through here, with "." as the
// decimal separator whatever the user's locale.

// Formats a value with a display pattern such as "#0.00000", "000.00000", "#0.0", "0000" or
// "000000000": the zeros before the point give the least number of integer digits, the zeros
// after it the exact number of decimals. The last digit is rounded half away from zero, taking
// the value at 15 significant digits so that 136.125 and 0.125 round as they read. A value that
// is not finite gives the empty text.
std::string FormatNumber(double value, std::string_view pattern);

// Reads a decimal text: optional blanks around it, an optional sign, digits with at most one
// ".", at least one digit. No exponent, no group separators, nothing that overflows a double.
std::optional<double> ParseNumber(std::string_view text);

// True when ParseNumber accepts the text.
bool IsNumeric(std::string_view text);

// True when the text is non-empty and holds decimal digits only.
bool IsDigits(std::string_view text);

// Rounds to an integer, ties to the even neighbour (the integer conversions of the radio's
// rules).
double RoundHalfEven(double value);

// Rounds to 15 significant digits, which removes the noise of a binary sum such as 400.1 + 0.6.
double RoundSignificant15(double value);

}  // namespace mv38::base
