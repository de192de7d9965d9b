#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mv38::codeplug {

// Small helpers the editors use to move between list texts, indexes and numbers.

// The text at index; outside the list the text at fallbackIndex, or at 0 when that is outside
// too; an empty list gives the empty text.
std::string SelectByIndex(const std::vector<std::string>& list, int index, int fallbackIndex = 0);

// The first entry equal to text; when none is, defaultText if it is not empty, else the first
// entry; an empty list gives the empty text.
std::string SelectByText(const std::vector<std::string>& list, std::string_view text,
                         std::string_view defaultText = {});

// The index of the first entry equal to text, 0 when none is; defaultIndex when the list or the
// text is empty.
int IndexOfText(const std::vector<std::string>& list, std::string_view text, int defaultIndex = 0);

// Appends text when no entry equals it.
void AddIfMissing(std::vector<std::string>& list, std::string_view text);

// The value of a numeric text, or defaultValue when the text is empty or not a number.
double NumberOrDefault(std::string_view text, double defaultValue);

}  // namespace mv38::codeplug
