/*
 * Writes and reads the communication book in packed form. An entry is Spare, CallId and CallName
 * in that order, and reading must follow the same order. A list is every entry in index order,
 * with no count or header.
 */
#include "codeplug/dtmf/comm_book.h"

namespace mv38::codeplug {

void WritePacked(PackedWriter& writer, const CommBookEntry& entry) {
    writer.I16(entry.Spare);
    writer.Text(entry.CallId);
    writer.Text(entry.CallName);
}

void ReadPacked(PackedReader& reader, CommBookEntry& entry) {
    entry.Spare = reader.I16();
    reader.Text(entry.CallId);
    reader.Text(entry.CallName);
}

void WritePacked(PackedWriter& writer, const CommBookList& list) {
    for (const CommBookEntry& entry : list.Entries) WritePacked(writer, entry);
}

void ReadPacked(PackedReader& reader, CommBookList& list) {
    // Exactly 128 entries are read, overwriting each entry of the list.
    for (CommBookEntry& entry : list.Entries) ReadPacked(reader, entry);
}

}  // namespace mv38::codeplug
