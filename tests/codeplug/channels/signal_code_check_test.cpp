/*
 * Tests that RecheckSignalCodes moves a channel's 2-Tone or 5-Tone code to an entry that is not
 * empty. Only the code that matches the channel's OptSignal type changes, and only for positions
 * inside ChannelCount. The 2-Tone table has one filled entry, 4, and the 5-Tone call list has two,
 * 3 and 9. Each case fixes both codes and states what each should be afterwards.
 */
#include "codeplug/channels/signal_code_check.h"

#include <gtest/gtest.h>

#include "codeplug/channels/channel_record.h"
#include "codeplug/five_tone/five_tone_record.h"
#include "codeplug/five_tone/two_tone_record.h"

namespace mv38::codeplug {
namespace {

TEST(RecheckSignalCodes, MovesOnlyTheCodeOfTheChannelsSignallingType) {
    TwoToneRecord twoTone;
    // With only entry 4 filled, a 2-Tone code of 7 must move to 4, while a code already at 4
    // stays.
    for (TwoToneEntry& entry : twoTone.TwoToneList) entry.Empty = 1;
    twoTone.TwoToneList[4].Empty = 0;
    FiveToneRecord fiveTone;
    // With entries 3 and 9 filled, a 5-Tone code of 7 moves to 3 rather than 9, and a code of 9
    // stays.
    for (CallCodeRecord& entry : fiveTone.CallList) entry.Empty = 1;
    fiveTone.CallList[3].Empty = 0;
    fiveTone.CallList[9].Empty = 0;

    struct Case {
        std::int16_t optSignal;
        std::int16_t twoToneCode;
        std::int16_t fiveToneCode;
        std::int16_t expectedTwoTone;
        std::int16_t expectedFiveTone;
    };
    const Case cases[] = {
        {2, 7, 7, 4, 7},  // 2-Tone: only the 2-Tone code moves
        {2, 4, 7, 4, 7},
        {3, 7, 7, 7, 3},  // 5-Tone: only the 5-Tone code moves
        {3, 7, 9, 7, 9},
        {1, 7, 7, 7, 7},  // DTMF
        {0, 7, 7, 7, 7},
    };
    ChannelList channels;
    for (const Case& c : cases) {
        // Records take positions in case order, so the count ends at 6 and position i matches
        // cases[i].
        ChannelRecord& channel = channels.Records[static_cast<std::size_t>(channels.ChannelCount++)];
        channel.OptSignal = c.optSignal;
        channel.TwoToneCode = c.twoToneCode;
        channel.FiveToneCode = c.fiveToneCode;
    }
    // Position 6 lies past the count, and its 5-Tone code 7 must stay even though entry 7 is
    // empty.
    ChannelRecord& unused = channels.Records[static_cast<std::size_t>(channels.ChannelCount)];
    unused.OptSignal = 3;
    unused.FiveToneCode = 7;

    RecheckSignalCodes(channels, twoTone, fiveTone);

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(channels.Records[i].TwoToneCode, cases[i].expectedTwoTone) << "position " << i;
        EXPECT_EQ(channels.Records[i].FiveToneCode, cases[i].expectedFiveTone) << "position " << i;
    }
    EXPECT_EQ(unused.FiveToneCode, 7);
}

}  // namespace
}  // namespace mv38::codeplug
