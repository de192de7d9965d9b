// The channel step of the encode and decode passes on a full list: 200 memory channels, both
// VFOs and the TRF channel.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "codeplug/channels/channel_codec.h"
#include "program/program_state.h"
#include "support/scripted_prompts.h"

namespace {

using namespace mv38;

// Builds a state with every slot from 1 through kTrfNumber in use, so each benchmark works on the
// largest list the channel region holds.
std::unique_ptr<program::ProgramState> FullList() {
    auto state = std::make_unique<program::ProgramState>();
    codeplug::ChannelList& list = state->Config.Channels;
    for (int number = 1; number <= codeplug::address::kTrfNumber; ++number) {
        codeplug::ChannelRecord record = codeplug::DefaultChannel(number);
        record.InUse = 1;
        // Only numbers up to 200 get a scan flag, on for odd and off for even; every slot past 200
        // keeps 0.
        record.ScanAdd = number <= 200 ? number % 2 : 0;
        // Worked: number 3 gives 10003750, dropping its first digit leaves "0003750", so the text
        // is "040003750"; neighbouring channels differ by 1250 in that text.
        record.RxFrequency = "04" + std::to_string(10000000 + number * 1250).substr(1);
        record.TxValue = "000500000";
        record.Shift = static_cast<std::int16_t>(number % 3);
        record.TxToneType = 1;
        record.TxCtcss = static_cast<std::int16_t>(number % 51);
        record.RxToneType = 2;
        record.RxDcs = 19;
        record.Name = "CH-" + std::to_string(number);
        list.Records[static_cast<std::size_t>(number - 1)] = record;
    }
    // The count is set to the last filled number so the list reads as full.
    list.ChannelCount = codeplug::address::kTrfNumber;
    return state;
}

void EncodeFullChannelList(benchmark::State& run) {
    auto state = FullList();
    testing::ScriptedPrompts prompts;
    codeplug::CodecContext context = state->Codecs();
    for (auto _ : run) {
        // The image is zeroed each round so every encode starts from the same blank image, not
        // from the bytes of the round before.
        state->Image.Fill(0);
        codeplug::EncodeChannelRegion(context);
        benchmark::DoNotOptimize(state->Image.All().data());
    }
}
BENCHMARK(EncodeFullChannelList);

void DecodeFullChannelList(benchmark::State& run) {
    auto state = FullList();
    testing::ScriptedPrompts prompts;
    codeplug::CodecContext context = state->Codecs();
    // Encoded once before timing, so every decode round reads the same full region; decoding
    // writes into state->Config, whose count DoNotOptimize keeps.
    codeplug::EncodeChannelRegion(context);
    for (auto _ : run) {
        codeplug::DecodeChannelRegion(context);
        benchmark::DoNotOptimize(state->Config.Channels.ChannelCount);
    }
}
BENCHMARK(DecodeFullChannelList);

}  // namespace
