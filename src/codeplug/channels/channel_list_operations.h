#pragma once

#include "codeplug/channels/channel_record.h"

namespace mv38::codeplug {

// The channel clipboard of the channel list: one record, absent when its InUse is not 1.
// Filled says whether anything was copied or cut since the configuration was built: paste does
// nothing before that, so a first paste never deletes a channel.
struct ChannelClipboard {
    ChannelRecord Record;
    bool Filled = false;
};

// The list position holding the record with that number, or nullptr.
ChannelRecord* FindChannel(ChannelList& list, int number);
const ChannelRecord* FindChannel(const ChannelList& list, int number);
bool ChannelExists(const ChannelList& list, int number);

// Stores the record at position ChannelCount. Returns false, changing nothing, when every
// position is taken.
bool AppendChannel(ChannelList& list, const ChannelRecord& record);

// Removes the first record with that number; the positions after it move down by one.
void DeleteChannel(ChannelList& list, int number);

// Copy, cut and paste do nothing while busy (the list window is editing a cell); a copy or cut
// that is not busy fills the clipboard.

// Takes the record with that number when it exists and is in use; otherwise the clipboard
// becomes absent.
void CopyChannel(const ChannelList& list, ChannelClipboard& clipboard, int number, bool busy);
// Copies, then deletes the record when it was copied.
void CutChannel(ChannelList& list, ChannelClipboard& clipboard, int number, bool busy);
// Before the first copy or cut nothing happens. An absent clipboard deletes the number;
// otherwise the clipboard, renumbered, overwrites the record with that number or is appended at
// the end of the list.
void PasteChannel(ChannelList& list, const ChannelClipboard& clipboard, int number, bool busy);

}  // namespace mv38::codeplug
