#pragma once

#include <string>
#include <vector>

#include "codeplug/channels/channel_record.h"
#include "codeplug/options/option_record.h"

namespace mv38::codeplug {

// A working-channel index (channel number - 1) that names a memory channel of the list: the index
// itself when that channel exists, otherwise the index of the last memory channel in list order,
// or 0 when the list has none.
int ValidChannelIndex(int index, const ChannelList& channels);

// Points both working channels at existing memory channels; run after the channel list changed.
void RecheckOptionChannels(OptionRecord& options, const ChannelList& channels);

// The numbers of the memory channels in the list, ascending, as texts; {"1"} when there is none.
std::vector<std::string> MemoryChannelNumbers(const ChannelList& channels);

}  // namespace mv38::codeplug
