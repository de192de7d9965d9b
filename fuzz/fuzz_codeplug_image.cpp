// Arbitrary bytes as a radio image: decoding must take anything, whatever it decodes must encode
// again, and after one such round the channels no longer change. (The first round may change
// them: a TRF slot without a transmit frequency comes back with one of 0 MHz.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "app/program_state.h"
#include "codeplug/codeplug_passes.h"
#include "support/scripted_prompts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv38;
    if (size == 0) return 0;
    // Built once: the recorder's line table makes a fresh state costly. Each input starts from a
    // new configuration, so no run depends on the one before.
    static const auto state = std::make_unique<app::ProgramState>();
    state->Config = codeplug::Configuration{};
    testing::ScriptedPrompts prompts;
    // A short input repeats until the image is full, so that it reaches the bitmaps and the later
    // regions as well.
    auto& image = state->Image.All();
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = data[i % size];
    codeplug::CodecContext context = state->CodecContextWith(prompts);

    const auto encodeThenDecode = [&] {
        codeplug::ClearImage(state->Image, state->Recorder);
        codeplug::EncodeAll(context);
        for (const auto& message : prompts.messages) {
            if (message.text == "SetCommDataByFrequencyError") std::abort();
        }
        codeplug::DecodeAll(context);
    };

    codeplug::DecodeAll(context);
    encodeThenDecode();
    const codeplug::ChannelList settled = state->Config.Channels;
    encodeThenDecode();
    if (!(state->Config.Channels == settled)) std::abort();
    return 0;
}
