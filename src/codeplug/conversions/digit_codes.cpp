/*
 * Converts DTMF and 5-Tone codes between stored and displayed symbols and applies the repeat-tone
 * rule. MarkRepeats walks the code once and compares each character with the last one already
 * written to the result. A predicate marks 1-based positions that are copied unchanged.
 * IsSelfIdCode decides which predicate RepeatMarkFor uses.
 */
#include "codeplug/conversions/digit_codes.h"

namespace mv38::codeplug {
namespace {

constexpr char kRepeatTone = 'E';

// Positions are counted from 1 as the radio's code rules count them.
template <typename KeepAsIs>
std::string MarkRepeats(std::string_view code, KeepAsIs keepAsIs) {
    std::string result;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const std::size_t position = i + 1;
        // Position 1 is tested first, so result[i - 1] is never read at i = 0. Comparing with the
        // result instead of the input makes runs alternate: "111" gives "1E1", because the third 1
        // follows an E.
        if (position == 1 || keepAsIs(position) || code[i] != result[i - 1]) {
            result.push_back(code[i]);
        } else {
            result.push_back(kRepeatTone);
        }
    }
    return result;
}

}  // namespace

std::string DigitsToDisplay(std::string_view digits) {
    std::string display(digits);
    for (char& c : display) {
        if (c == 'E') c = '*';
        else if (c == 'F') c = '#';
    }
    return display;
}

std::string DisplayToDigits(std::string_view display) {
    std::string digits(display);
    for (char& c : digits) {
        if (c == '*') c = 'E';
        else if (c == '#') c = 'F';
    }
    return digits;
}

std::string RepeatMark(std::string_view code) {
    const bool startsWithE1 = code.substr(0, 2) == "E1";
    return MarkRepeats(code, [startsWithE1](std::size_t position) { return startsWithE1 && position >= 9; });
}

std::string RepeatMarkSelfId(std::string_view code) {
    return MarkRepeats(code, [](std::size_t position) { return position == 6 || position == 7; });
}

bool IsSelfIdCode(std::string_view code, std::string_view pattern) {
    // Only the exact pattern "SelfID" or a pattern of five characters can match.
    if (pattern != "SelfID" && pattern.size() != 5) return false;
    // The characters from index 6 on are compared. A 12-character code is tested against the
    // literal "SelfID", and an 11-character code against the five-character pattern.
    if (code.size() == 12 && code.substr(6) == "SelfID") return true;
    if (code.size() != 11) return false;
    const std::string_view tail = code.substr(6);
    return tail == pattern || tail == RepeatMark(pattern);
}

std::string RepeatMarkFor(std::string_view code, std::string_view pattern) {
    return IsSelfIdCode(code, pattern) ? RepeatMarkSelfId(code) : RepeatMark(code);
}

}  // namespace mv38::codeplug
