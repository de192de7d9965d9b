/*
 * Builds the communication book of a new configuration, each empty entry numbered by its index in
 * Spare.
 */
#include "codeplug/dtmf/comm_book_defaults.h"

#include <string_view>

namespace mv38::codeplug {

CommBookEntry EmptyCommBookEntry(std::size_t index) {
    // The explicit length keeps the NUL in the view; a plain "\0" literal would give an empty
    // view.
    constexpr std::string_view kNul("\0", 1);
    CommBookEntry entry;
    entry.Spare = static_cast<std::int16_t>(index);
    entry.CallId = kNul;
    entry.CallName = kNul;
    return entry;
}

CommBookList DefaultCommBookList() {
    CommBookList list;
    for (std::size_t index = 0; index < kCommBookEntryCount; ++index) list.Entries[index] = EmptyCommBookEntry(index);
    return list;
}

}  // namespace mv38::codeplug
