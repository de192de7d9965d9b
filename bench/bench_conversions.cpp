// The conversions one refresh of the channel list needs: 203 channels through RecordToFrequency,
// TxDisplay and ToneItemText for both tone sides. Tones that are off read text 1206 from the
// language file, so they are measured apart.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "codeplug/channels/channel_record.h"
#include "codeplug/channels/tone_texts.h"
#include "codeplug/conversions/frequency_conversions.h"

namespace {

using namespace mv38;

// The receive side gets toneType and the transmit side 3 - toneType, so 1 gives receive 1 and
// transmit 2, while 0 turns both sides off.
std::vector<codeplug::ChannelRecord> Channels(std::int16_t toneType) {
    std::vector<codeplug::ChannelRecord> channels;
    for (int number = 1; number <= 203; ++number) {
        codeplug::ChannelRecord record;
        record.ChannelNumber = static_cast<std::int16_t>(number);
        record.InUse = 1;
        // Worked: number 1 gives 10001250, dropping the first digit leaves "0001250", so the text
        // is "040001250".
        record.RxFrequency = "04" + std::to_string(10000000 + number * 1250).substr(1);
        record.TxValue = "000500000";
        // Shift cycles through 0 to 3, so every one of those values reaches TxDisplay.
        record.Shift = static_cast<std::int16_t>(number % 4);
        record.RxToneType = toneType;
        record.TxToneType = toneType == 0 ? 0 : static_cast<std::int16_t>(3 - toneType);
        // CTCSS indexes run 0 to 51; the DCS values are number times 5 (up to 1015) and number
        // times 3 (up to 609).
        record.RxCtcss = static_cast<std::int16_t>(number % 52);
        record.TxCtcss = static_cast<std::int16_t>(number % 52);
        record.RxDcs = static_cast<std::int16_t>(number * 5);
        record.TxDcs = static_cast<std::int16_t>(number * 3);
        record.UserCtcss = 2511;
        channels.push_back(record);
    }
    return channels;
}

base::AppState ProgramAppState() {
    base::AppState state;
    // The build puts the language files beside the executables.
    state.ProgramFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return state;
}

void RunConversions(benchmark::State& run, std::int16_t toneType) {
    const base::AppState app = ProgramAppState();
    std::vector<codeplug::ChannelRecord> channels = Channels(toneType);
    for (auto _ : run) {
        for (codeplug::ChannelRecord& record : channels) {
            // Raw() hands over the stored frequency text exactly as it is held.
            benchmark::DoNotOptimize(codeplug::RecordToFrequency(record.RxFrequency.Raw()));
            benchmark::DoNotOptimize(codeplug::TxDisplay(record));
            benchmark::DoNotOptimize(codeplug::ToneItemText(codeplug::ToneItemKind::Decode, record, app));
            benchmark::DoNotOptimize(codeplug::ToneItemText(codeplug::ToneItemKind::Encode, record, app));
        }
    }
    // One item per channel, so the reported rate is per channel: iterations times 203.
    run.SetItemsProcessed(run.iterations() * static_cast<std::int64_t>(channels.size()));
}

// 1 gives receive tone type 1 and transmit tone type 2.
void ChannelListConversionsWithTones(benchmark::State& run) { RunConversions(run, 1); }
BENCHMARK(ChannelListConversionsWithTones);

// 0 turns every tone off, so both tone cells go through the off text.
void ChannelListConversionsTonesOff(benchmark::State& run) { RunConversions(run, 0); }
BENCHMARK(ChannelListConversionsTonesOff);

}  // namespace
