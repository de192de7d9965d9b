/*
 * Builds configurations and encoded images for tests. ChannelOn makes one in-use channel record on
 * a frequency given in tens of hertz. ConfigurationWithChannels appends such records for the
 * listed memory channels, then records 201 to 203. EncodedImage runs the program's encoding passes
 * over a cleared image.
 */
#include "support/sample_configuration.h"

#include <algorithm>
#include <cstdio>

#include "codeplug/channels/channel_list_operations.h"
#include "codeplug/codeplug_passes.h"
#include "program/program_state.h"

namespace mv38::testing {

namespace {

codeplug::ChannelRecord ChannelOn(int number, long tenHertz) {
    codeplug::ChannelRecord record = codeplug::DefaultChannel(number);
    record.InUse = 1;
    char digits[16];
    // Always nine zero-padded digits: 14400000 becomes "014400000", which at ten hertz per unit is
    // 144 MHz.
    std::snprintf(digits, sizeof digits, "%09ld", tenHertz);
    record.RxFrequency = digits;
    return record;
}

}  // namespace

codeplug::Configuration ConfigurationWithChannels(const std::vector<int>& memoryChannels) {
    codeplug::Configuration config;
    for (const int number : memoryChannels) {
        // Channel n sits 1250 units (12.5 kHz) above 144 MHz per number, so channel 3 gets
        // 14403750 and no two listed channels share a frequency.
        codeplug::AppendChannel(config.Channels, ChannelOn(number, 14400000 + number * 1250L));
    }
    // These three are appended whatever the list holds, all on the same 43000000.
    for (const int number : {201, 202, 203}) codeplug::AppendChannel(config.Channels, ChannelOn(number, 43000000));
    return config;
}

std::vector<int> AllChannelsExcept(const std::vector<int>& absent) {
    std::vector<int> numbers;
    for (int number = 1; number <= 200; ++number) {
        // A number listed twice in absent is still left out only once, so duplicates do no harm.
        if (std::find(absent.begin(), absent.end(), number) == absent.end()) numbers.push_back(number);
    }
    return numbers;
}

codeplug::CodeplugImage EncodedImage(const codeplug::Configuration& config) {
    program::ProgramState state;
    state.Config = config;
    // Clearing first makes the returned bytes depend only on config.
    codeplug::ClearImage(state.Image, &state.Recorder);
    codeplug::CodecContext context = state.Codecs();
    codeplug::EncodeAll(context);
    // EncodeAll writes through the context taken from state, so state.Image now holds the encoded
    // result.
    return state.Image;
}

}  // namespace mv38::testing
