// Arbitrary bytes as a radio image, through every region step. Decoding must take anything, and
// whatever the channel, function settings, DTMF and communication book steps decode they must
// encode again. The 5-Tone step may refuse what it decoded (a digit count wider than its field is
// kept so that the next write fails), so each step encodes on its own here and a refusal there
// does not hide the steps after it. After one round the image no longer changes (the first round
// may change it: a TRF slot without a transmit frequency comes back with one of 0 MHz).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "codeplug/codeplug_passes.h"
#include "program/program_state.h"

namespace {

using namespace mv38;

// Decodes the image, clears it and encodes every step again: whatever a radio holds, what the
// program reads from it can be written back, so no step may refuse.
void Round(codeplug::CodecContext& context) {
    codeplug::DecodeAll(context);
    codeplug::ClearImage(context.Image, context.Observer);
    for (const codeplug::RegionStep& step : codeplug::RegionSteps()) {
        try {
            step.Encode(context);
        } catch (...) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Built once: the recorder's line table makes a fresh state costly. Each input starts from a
    // new configuration, so no run depends on the one before.
    static const auto state = std::make_unique<program::ProgramState>();
    state->Config = codeplug::Configuration{};
    // A short input repeats until the image is full, so that it reaches the bitmaps and the later
    // regions as well.
    auto& image = state->Image.All();
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = data[i % size];
    codeplug::CodecContext context = state->Codecs();

    Round(context);
    Round(context);
    const codeplug::CodeplugImage settled = state->Image;
    Round(context);
    if (!(state->Image == settled)) std::abort();
    return 0;
}
