/*
 * Builds the broadcast-receiver memory list for a new configuration, and writes and reads all of
 * its entries. Each entry is stored as EntryNumber, EntryFlag, the frequency text and LastValue,
 * in that order on both sides.
 */
#include "codeplug/options/fm_channel_list.h"

namespace mv38::codeplug {

FmChannelList DefaultFmChannelList() {
    FmChannelList list;
    for (std::size_t index = 0; index < kFmChannelCount; ++index) {
        FmChannelEntry& entry = list.Entries[index];
        entry.EntryNumber = static_cast<std::int16_t>(index);
        entry.EntryFlag = 0;
        entry.Frequency = "00000000";
        entry.LastValue = 1;
    }
    // The last entry is overwritten after the loop. It gets number 100 instead of its index, flag
    // 1 and 100.0 MHz, while the earlier entries keep number = index.
    FmChannelEntry& last = list.Entries.back();
    last.EntryNumber = 100;
    last.EntryFlag = 1;
    last.Frequency = "01000000";
    return list;
}

// This field order must match ReadPacked exactly, or every entry after the first misreads.
void WritePacked(PackedWriter& writer, const FmChannelList& list) {
    for (const FmChannelEntry& entry : list.Entries) {
        writer.I16(entry.EntryNumber);
        writer.I16(entry.EntryFlag);
        writer.Text(entry.Frequency);
        writer.I16(entry.LastValue);
    }
}

void ReadPacked(PackedReader& reader, FmChannelList& list) {
    for (FmChannelEntry& entry : list.Entries) {
        entry.EntryNumber = reader.I16();
        entry.EntryFlag = reader.I16();
        reader.Text(entry.Frequency);
        entry.LastValue = reader.I16();
    }
}

}  // namespace mv38::codeplug
