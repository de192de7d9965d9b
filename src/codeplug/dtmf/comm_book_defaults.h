#pragma once

#include <cstddef>

#include "codeplug/dtmf/comm_book.h"

namespace mv38::codeplug {

// Entry index of a new configuration: numbered index, identity and name a single NUL each.
CommBookEntry EmptyCommBookEntry(std::size_t index);

// The book of a new configuration: 128 empty entries.
CommBookList DefaultCommBookList();

}  // namespace mv38::codeplug
