// Arbitrary bytes as a radio image, through the function settings, DTMF and communication book
// steps alone (the 5-Tone step before them in the whole pass refuses many decoded images): whatever
// they decode must encode without a fault, and a second round gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "app/program_state.h"
#include "codeplug/codeplug_passes.h"
#include "codeplug/comm_book_codec.h"
#include "codeplug/dtmf_codec.h"
#include "codeplug/option_codec.h"
#include "support/scripted_prompts.h"

namespace {

using namespace mv38;

void DecodeEncode(codeplug::CodecContext& context) {
    codeplug::DecodeOptions(context);
    codeplug::DecodeDtmf(context);
    codeplug::DecodeCommBook(context);
    codeplug::ClearImage(context.Image, context.Recorder);
    try {
        codeplug::EncodeOptions(context);
        codeplug::EncodeDtmf(context);
        codeplug::EncodeCommBook(context);
    } catch (...) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Built once: the recorder's line table makes a fresh state costly.
    static const auto state = std::make_unique<app::ProgramState>();
    state->Config = codeplug::Configuration{};
    testing::ScriptedPrompts prompts;
    auto& image = state->Image.All();
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = data[i % size];
    codeplug::CodecContext context = state->CodecContextWith(prompts);

    DecodeEncode(context);
    const codeplug::CodeplugImage first = state->Image;
    DecodeEncode(context);
    if (!(state->Image == first)) std::abort();
    return 0;
}
