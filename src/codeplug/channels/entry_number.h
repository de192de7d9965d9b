#pragma once

#include <cstddef>
#include <cstdint>

namespace mv38::codeplug {

// The rule channels and the alert block use for a reference into a table whose entries carry an
// Empty flag (0 = in use): keep the number while its entry is in use, else fall back to the lowest
// entry in use, else to 0.
template <typename Entries>
std::int16_t ValidEntryNumber(const Entries& entries, std::int16_t entry) {
    if (entry >= 0 && static_cast<std::size_t>(entry) < entries.size() &&
        entries[static_cast<std::size_t>(entry)].Empty == 0)
        return entry;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Empty == 0) return static_cast<std::int16_t>(i);
    return 0;
}

}  // namespace mv38::codeplug
