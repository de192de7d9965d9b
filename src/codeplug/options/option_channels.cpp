/*
 * Keeps the two working channels of the function settings on memory channels that exist in the
 * channel list, and lists those channels' numbers for selection. Every function here walks the
 * list through ForEachMemoryChannel, which visits records in list order and passes on only numbers
 * from 1 to kMemoryChannelCount.
 */
#include "codeplug/options/option_channels.h"

#include <algorithm>

namespace mv38::codeplug {

namespace {

bool IsMemoryChannel(int number) { return number >= 1 && number <= static_cast<int>(address::kMemoryChannelCount); }

template <typename Visit>
void ForEachMemoryChannel(const ChannelList& channels, Visit visit) {
    // ChannelCount is clamped to 0..Records.size(), so a negative count visits nothing and a count
    // of 250 over 200 records visits 200.
    const int count = std::clamp<int>(channels.ChannelCount, 0, static_cast<int>(channels.Records.size()));
    for (int position = 0; position < count; ++position) {
        const int number = channels.Records[static_cast<std::size_t>(position)].ChannelNumber;
        if (IsMemoryChannel(number)) visit(number);
    }
}

}  // namespace

int ValidChannelIndex(int index, const ChannelList& channels) {
    bool found = false;
    int last = 0;
    // With numbers 3, 7, 5 in the list, index 6 finds channel 7 and is kept, while index 9 finds
    // no channel 10 and becomes 5 - 1 = 4.
    ForEachMemoryChannel(channels, [&](int number) {
        if (number == index + 1) found = true;
        last = number;
    });
    if (found) return index;
    return std::max(last - 1, 0);
}

void RecheckOptionChannels(OptionRecord& options, const ChannelList& channels) {
    options.MemoryChannelA = static_cast<std::int16_t>(ValidChannelIndex(options.MemoryChannelA, channels));
    options.MemoryChannelB = static_cast<std::int16_t>(ValidChannelIndex(options.MemoryChannelB, channels));
}

std::vector<std::string> MemoryChannelNumbers(const ChannelList& channels) {
    std::vector<int> numbers;
    ForEachMemoryChannel(channels, [&](int number) { numbers.push_back(number); });
    if (numbers.empty()) return {"1"};
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::string> texts;
    texts.reserve(numbers.size());
    for (int number : numbers) texts.push_back(std::to_string(number));
    return texts;
}

}  // namespace mv38::codeplug
