/*
 * Looks up list texts and indexes, falling back instead of failing when an index or text is not in
 * the list, and parses numbers with a default.
 */
#include "codeplug/conversions/list_helpers.h"

#include <algorithm>

#include "base/number_format.h"

namespace mv38::codeplug {
namespace {

bool Holds(const std::vector<std::string>& list, int index) {
    // Negative indexes are rejected here, before any cast to size_t could turn them into huge
    // positions.
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

std::string SelectByIndex(const std::vector<std::string>& list, int index, int fallbackIndex) {
    if (Holds(list, index)) return list[static_cast<std::size_t>(index)];
    if (Holds(list, fallbackIndex)) return list[static_cast<std::size_t>(fallbackIndex)];
    return list.empty() ? std::string() : list.front();
}

std::string SelectByText(const std::vector<std::string>& list, std::string_view text,
                         std::string_view defaultText) {
    if (list.empty()) return {};
    const auto found = std::find(list.begin(), list.end(), text);
    if (found != list.end()) return *found;
    // The default text is returned even when it is not itself an entry of the list.
    if (!defaultText.empty()) return std::string(defaultText);
    return list.front();
}

int IndexOfText(const std::vector<std::string>& list, std::string_view text, int defaultIndex) {
    if (list.empty() || text.empty()) return defaultIndex;
    const auto found = std::find(list.begin(), list.end(), text);
    // A missing text gives 0, not defaultIndex: for {"A","B"}, "C" gives 0 while "" gives
    // defaultIndex.
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

void AddIfMissing(std::vector<std::string>& list, std::string_view text) {
    // A linear search, so duplicates are never added and the first insertion order is kept.
    if (std::find(list.begin(), list.end(), text) == list.end()) list.emplace_back(text);
}

double NumberOrDefault(std::string_view text, double defaultValue) {
    return base::ParseNumber(text).value_or(defaultValue);
}

}  // namespace mv38::codeplug
