/*
 * Loads and saves a communication book file as packed entries. Loading reads at most
 * kCommBookFileSize bytes, unpacks each entry the file holds completely and resets every later
 * entry to its default. Saving packs the whole list and replaces the file. Both show the localized
 * file-fault text and return false on failure.
 */
#include "files/comm_book_file.h"

#include <algorithm>

#include "base/file_io.h"
#include "base/language_texts.h"
#include "base/prompts.h"
#include "codeplug/dtmf/comm_book_defaults.h"
#include "codeplug/packed_io.h"

namespace mv38::files {
namespace {

void ShowFileFault(const base::AppState& app, base::Prompts& prompts) {
    prompts.ShowMessage(std::string(base::BuiltIn(base::BuiltInText::FileFault, app)), base::kProgramTitle,
                        base::MessageIcon::None, base::MessageButtons::Ok);
}

}  // namespace

bool FreLoadBookFile(const std::string& bookFileName, codeplug::CommBookList& book, const base::AppState& app,
                     base::Prompts& prompts) {
    const auto bytes = base::ReadFileBytes(bookFileName, kCommBookFileSize);
    if (!bytes) {
        ShowFileFault(app, prompts);
        return false;
    }
    // Integer division drops a trailing partial entry, so a truncated last entry is reset rather
    // than half-read. The min guards against a read longer than the limit.
    const std::size_t whole = std::min(bytes->size(), kCommBookFileSize) / codeplug::kCommBookEntryPackedSize;
    codeplug::PackedReader reader(*bytes);
    for (std::size_t index = 0; index < codeplug::kCommBookEntryCount; ++index) {
        if (index < whole) {
            codeplug::ReadPacked(reader, book.Entries[index]);
        } else {
            // Later entries get EmptyCommBookEntry(index), so none keeps data from the book that
            // was loaded before.
            book.Entries[index] = codeplug::EmptyCommBookEntry(index);
        }
    }
    return true;
}

bool FreSaveBookFile(const std::string& bookFileName, const codeplug::CommBookList& book,
                     const base::AppState& app, base::Prompts& prompts) {
    codeplug::PackedWriter writer;
    // The whole list is packed, so the saved file always has the full packed list size, whatever
    // the entries hold.
    codeplug::WritePacked(writer, book);
    if (!base::WriteFileReplacing(bookFileName, writer.Data())) {
        ShowFileFault(app, prompts);
        return false;
    }
    return true;
}

}  // namespace mv38::files
