#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mv38::codeplug {

// True when the text is not empty and holds decimal digits only: no sign, point or blank. This is
// what "numeric" means for identities and call numbers.
bool IsDecimalDigits(std::string_view text);

// The value 0..15 of one hexadecimal digit character (either case); none for any other character.
std::optional<std::uint8_t> HexDigitValue(char digit);

// The upper-case hexadecimal character of a value 0..15.
char HexDigitChar(std::uint8_t value);

}  // namespace mv38::codeplug
