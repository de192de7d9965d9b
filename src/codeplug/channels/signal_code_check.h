#pragma once

namespace mv38::codeplug {

struct ChannelList;
struct FiveToneRecord;
struct TwoToneRecord;

// After the 2-Tone or 5-Tone tables changed: a channel signalling with 2-Tone or 5-Tone whose code
// names an entry no longer in use moves to the lowest entry in use (or 0). The caller refreshes
// whatever shows the channels.
void RecheckSignalCodes(ChannelList& channels, const TwoToneRecord& twoTone, const FiveToneRecord& fiveTone);

}  // namespace mv38::codeplug
