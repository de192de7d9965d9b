/*
 * Reads a value out of fixed-width text. Trailing blanks are removed first, then the text is cut
 * at the first NUL, so blanks before that NUL stay: "AB \0  " gives "AB ".
 */
#include "codeplug/conversions/fixed_text.h"

namespace mv38::codeplug {

std::string CleanFixedText(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    text = text.substr(0, end);
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    return std::string(text);
}

}  // namespace mv38::codeplug
