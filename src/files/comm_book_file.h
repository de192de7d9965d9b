#pragma once

#include <string>

#include "codeplug/dtmf/comm_book.h"

namespace mv38::base {
struct AppState;
class Prompts;
}  // namespace mv38::base

namespace mv38::files {

// A communication book file holds the 128 entries packed as the data file holds them: 1792 bytes.
inline constexpr std::size_t kCommBookFileSize = codeplug::kCommBookListPackedSize;

// Reads the book from the file. A shorter file leaves the entries it does not fully hold empty;
// a longer one gives its first 1792 bytes. A file that cannot be read shows "file error." and
// leaves the book unchanged. Returns true when the book was read.
bool FreLoadBookFile(const std::string& bookFileName, codeplug::CommBookList& book, const base::AppState& app,
                     base::Prompts& prompts);

// Writes the book to the file, replacing a previous file only once the new one is complete. A
// fault shows "file error."; returns true when the file was written.
bool FreSaveBookFile(const std::string& bookFileName, const codeplug::CommBookList& book,
                     const base::AppState& app, base::Prompts& prompts);

}  // namespace mv38::files
