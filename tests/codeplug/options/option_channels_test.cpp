/*
 * Tests how the option record's two working-channel indexes are checked against a channel list,
 * and how memory channel numbers are listed for choosing. In these cases an index i means channel
 * i + 1, and channels numbered above 200 never count as memory channels.
 */
#include "codeplug/options/option_channels.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace mv38::codeplug {
namespace {

// Sets only the channel numbers, in the order given, with ChannelCount counting them.
ChannelList ListOf(std::initializer_list<int> numbers) {
    ChannelList list;
    for (int number : numbers) {
        list.Records[static_cast<std::size_t>(list.ChannelCount)].ChannelNumber = static_cast<std::int16_t>(number);
        ++list.ChannelCount;
    }
    return list;
}

TEST(OptionChannels, ValidChannelIndexFallsBackToTheLastMemoryChannelInListOrder) {
    struct Case {
        ChannelList list;
        int index, valid;
    };
    // With {3, 9, 5}, index 8 means channel 9, which exists, so it stays 8. Index 6 means channel
    // 7, which is missing, so it falls to channel 5, the last memory channel in list order, which
    // is index 4. With {3, 201, 202, 203}, the 2xx channels are skipped and it falls to channel 3,
    // index 2. With no memory channel at all it falls to 0.
    const Case cases[] = {
        {ListOf({3, 9, 5}), 8, 8},
        {ListOf({3, 9, 5}), 6, 4},
        {ListOf({3, 9, 5}), 2, 2},
        {ListOf({3, 9, 5}), 0, 4},
        {ListOf({3, 9, 5}), 200, 4},
        {ListOf({3, 9, 5}), -1, 4},
        {ListOf({3, 201, 202, 203}), 5, 2},
        {ListOf({1, 201}), 7, 0},
        {ListOf({201, 202, 203}), 7, 0},
        {ListOf({}), 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ValidChannelIndex(c.index, c.list), c.valid) << c.index;
}

TEST(OptionChannels, RecheckMovesBothWorkingChannelsOntoExistingChannels) {
    OptionRecord options;
    options.MemoryChannelA = 8;
    options.MemoryChannelB = 6;
    RecheckOptionChannels(options, ListOf({3, 9, 5}));
    EXPECT_EQ(options.MemoryChannelA, 8);
    EXPECT_EQ(options.MemoryChannelB, 4);
}

TEST(OptionChannels, MemoryChannelNumbersAreSortedByValue) {
    EXPECT_EQ(MemoryChannelNumbers(ListOf({9, 201, 100, 3, 203, 5})),
              (std::vector<std::string>{"3", "5", "9", "100"}));
    // With no memory channel the list still offers "1".
    EXPECT_EQ(MemoryChannelNumbers(ListOf({201, 202})), std::vector<std::string>{"1"});
    EXPECT_EQ(MemoryChannelNumbers(ListOf({})), std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace mv38::codeplug
