/*
 * Times the complete encode and decode passes over a configuration filled as far as every list
 * allows. FullConfiguration builds that configuration, and Passes bundles it with an image, a
 * recorder and an app state behind one CodecContext that both benchmarks hand to EncodeAll or
 * DecodeAll. The encode benchmark clears the image before each round; the decode benchmark encodes
 * once up front and then decodes that same image in every round. A failed encode ends the run with
 * the result's detail as the error.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "base/app_state.h"
#include "codeplug/channels/channel_record.h"
#include "codeplug/codeplug_passes.h"
#include "codeplug/configuration.h"
#include "codeplug/five_tone/five_tone_record.h"
#include "codeplug/five_tone/two_tone_record.h"
#include "codeplug/image/codeplug_image.h"
#include "factory/test_recorder.h"

namespace {

using namespace mv38;
using namespace mv38::codeplug;

// Every memory channel, both VFOs and the TRF channel, a full 5-Tone call list, a full
// communication book and all sixteen DTMF codes: the most a write ever encodes.
Configuration FullConfiguration() {
    Configuration config;
    // Both tone records are reset first, so the fields set below start from reset values rather
    // than a default-constructed record.
    ResetTwoTone(config.Settings.TwoTone);
    ResetFiveTone(config.Settings.FiveTone);
    FiveToneRecord& fiveTone = config.Settings.FiveTone;
    fiveTone.SelfIdLength = 5;
    fiveTone.SelfId = "12345";

    ChannelList& channels = config.Channels;
    for (int number = 1; number <= 203; ++number) {
        ChannelRecord record = DefaultChannel(number);
        record.InUse = 1;
        // Even numbers land near 440 MHz and odd ones near 150 MHz. Worked: number 2 gives 440050,
        // so the text is "0" + "440050" + "00" = "044005000".
        const int kiloHertz = (number % 2 == 0 ? 440000 : 150000) + number * 25;
        record.RxFrequency = "0" + std::to_string(kiloHertz) + "00";
        record.TxValue = "000500000";
        record.Shift = static_cast<std::int16_t>(number % 3);
        record.TxToneType = static_cast<std::int16_t>(number % 3);
        record.TxCtcss = static_cast<std::int16_t>(number % 51);
        record.OptSignal = static_cast<std::int16_t>(number % 4);
        record.FiveToneCode = static_cast<std::int16_t>(number % 100);
        record.Name = "CH" + std::to_string(number);
        // ChannelCount is the next free index and is incremented after each store, so after the
        // loop it is 203, matching the filled slots.
        channels.Records[static_cast<std::size_t>(channels.ChannelCount++)] = record;
    }

    for (std::size_t j = 0; j < fiveTone.CallList.size(); ++j) {
        CallCodeRecord& entry = fiveTone.CallList[j];
        entry.Empty = 0;
        // Standard cycles through 0 to 13 across the call list.
        entry.Standard = static_cast<std::uint8_t>(j % 14);
        entry.TonePeriod = 70;
        entry.Digits = "1234567890AB" + std::to_string(j);
        // The count comes from the cleaned digits, not from the raw text, so it matches whatever
        // Clean keeps; for j = 10 the raw text is the 14 characters "1234567890AB10".
        entry.DigitCount = static_cast<std::uint8_t>(entry.Digits.Clean().size());
        entry.Name = "CALL" + std::to_string(j);
    }

    for (std::size_t i = 0; i < config.CommBook.Entries.size(); ++i) {
        // Call ids run 10000, 10007, 10014 and so on, one per entry.
        config.CommBook.Entries[i].CallId = std::to_string(10000 + i * 7);
        config.CommBook.Entries[i].CallName = "NAME" + std::to_string(i);
    }

    for (DtmfCode24& code : config.Settings.Dtmf.DtmfCodes) {
        code.Digits = "1234567890ABCDEF";
        code.Count = 16;
    }
    return config;
}

// Declaration order matters: context is initialised last, from image, config, recorder and app,
// which are constructed before it.
struct Passes {
    CodeplugImage image;
    Configuration config = FullConfiguration();
    factory::TestRecorder recorder;
    base::AppState app;
    codeplug::CodecContext context{image, config, &recorder, app};
};

void EncodeAllFullConfiguration(benchmark::State& state) {
    Passes passes;
    for (auto _ : state) {
        // Clearing before each encode keeps every round starting from a blank image.
        ClearImage(passes.image, &passes.recorder);
        const EncodeResult result = EncodeAll(passes.context);
        benchmark::DoNotOptimize(result);
        if (!result.Ok) state.SkipWithError(result.Detail.c_str());
    }
}
BENCHMARK(EncodeAllFullConfiguration);

void DecodeAllFullConfiguration(benchmark::State& state) {
    Passes passes;
    ClearImage(passes.image, &passes.recorder);
    // Encoded once before timing, so the decode rounds read what a full write produces; a failed
    // encode marks the benchmark as errored.
    if (const EncodeResult result = EncodeAll(passes.context); !result.Ok) state.SkipWithError(result.Detail.c_str());
    for (auto _ : state) {
        DecodeAll(passes.context);
        // Keeps the decoded configuration live so the decode work is not dropped.
        benchmark::DoNotOptimize(passes.config);
    }
}
BENCHMARK(DecodeAllFullConfiguration);

}  // namespace
