#pragma once

#include <string>
#include <string_view>

namespace mv38::codeplug {

// DTMF and 5-Tone codes are kept with "E" and "F" where the user sees "*" and "#".
std::string DigitsToDisplay(std::string_view digits);
std::string DisplayToDigits(std::string_view display);

// A 5-Tone sequence cannot send the same tone twice in a row: a tone equal to the one just before
// it in the result is replaced by the repeat tone "E" (11223 -> 1E2E3). A code that begins with
// "E1" keeps positions 9 onwards as they are.
std::string RepeatMark(std::string_view code);

// As RepeatMark for a self-identification code, without the "E1" rule; positions 6 and 7 are
// always kept as they are.
std::string RepeatMarkSelfId(std::string_view code);

// Whether a code carries a self identification: pattern must be "SelfID" or five characters; then
// a 12-character code ending in "SelfID", or an 11-character code whose last five characters are
// the pattern or its repeat-marked form.
bool IsSelfIdCode(std::string_view code, std::string_view pattern);

// RepeatMarkSelfId for a self-identification code, RepeatMark otherwise.
std::string RepeatMarkFor(std::string_view code, std::string_view pattern);

}  // namespace mv38::codeplug
