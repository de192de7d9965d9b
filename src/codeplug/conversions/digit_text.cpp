/*
 * Small character tests and conversions for decimal and hexadecimal digit text.
 */
#include "codeplug/conversions/digit_text.h"

#include <algorithm>

namespace mv38::codeplug {

bool IsDecimalDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::uint8_t> HexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9') return static_cast<std::uint8_t>(digit - '0');
    if (digit >= 'A' && digit <= 'F') return static_cast<std::uint8_t>(digit - 'A' + 10);
    if (digit >= 'a' && digit <= 'f') return static_cast<std::uint8_t>(digit - 'a' + 10);
    return std::nullopt;
}

// Only the low four bits are used, so 0x1A gives 'A' and the table is never indexed past its end.
char HexDigitChar(std::uint8_t value) { return "0123456789ABCDEF"[value & 0x0F]; }

}  // namespace mv38::codeplug
