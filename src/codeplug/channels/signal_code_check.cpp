/*
 * Repairs the 2-Tone and 5-Tone codes of the listed channels after those tables change, visiting
 * only the positions below the clamped ChannelCount and leaving every other field as it is.
 */
#include "codeplug/channels/signal_code_check.h"

#include <algorithm>

#include "codeplug/channels/channel_record.h"
#include "codeplug/five_tone/five_tone_record.h"
#include "codeplug/five_tone/two_tone_record.h"

namespace mv38::codeplug {

namespace {
constexpr std::int16_t kTwoToneSignal = 2;
constexpr std::int16_t kFiveToneSignal = 3;
}  // namespace

void RecheckSignalCodes(ChannelList& channels, const TwoToneRecord& twoTone, const FiveToneRecord& fiveTone) {
    // A count read from a damaged file must not walk off the list.
    const std::size_t inUse = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, int{channels.ChannelCount})),
                                                    channels.Records.size());
    for (std::size_t position = 0; position < inUse; ++position) {
        ChannelRecord& channel = channels.Records[position];
        // Only the code that matches the channel's OptSignal is checked; a 5-Tone code kept on a
        // 2-Tone channel stays untouched, and channels with other signalling are skipped entirely.
        if (channel.OptSignal == kTwoToneSignal) channel.TwoToneCode = ValidTwoToneCode(twoTone, channel.TwoToneCode);
        if (channel.OptSignal == kFiveToneSignal) channel.FiveToneCode = ValidFiveToneCode(fiveTone, channel.FiveToneCode);
    }
}

}  // namespace mv38::codeplug
