#include "codeplug/codeplug_passes.h"

#include <exception>

#include "app/prompts.h"
#include "codeplug/channel_codec.h"
#include "codeplug/codeplug_image.h"
#include "codeplug/comm_book_codec.h"
#include "codeplug/dtmf_codec.h"
#include "codeplug/five_tone_codec.h"
#include "codeplug/option_codec.h"
#include "factory/test_recorder.h"

namespace mv38::codeplug {

void ClearImage(CodeplugImage& image, factory::TestRecorder& recorder) {
    image.Fill(0);
    if (recorder.AutoTestActive) recorder.ResetRecorder();
}

const std::array<RegionStep, 5>& RegionSteps() {
    static const std::array<RegionStep, 5> steps{{
        {"SetCommDataByFrequencyError", EncodeChannelRegion, DecodeChannelRegion},
        {"SetCommDataByOptionError", EncodeOptions, DecodeOptions},
        {"SetCommDataBy5ToneError", EncodeFiveTone, DecodeFiveTone},
        {"SetCommDataByDTMFError", EncodeDtmf, DecodeDtmf},
        {"SetCommDataByDTMFCommuBookError", EncodeCommBook, DecodeCommBook},
    }};
    return steps;
}

bool EncodeAll(CodecContext& context) {
    for (const RegionStep& step : RegionSteps()) {
        try {
            step.Encode(context);
        } catch (const std::exception&) {
            context.Prompts.ShowMessage(std::string(step.FailureMessage), app::kProgramTitle,
                                        app::MessageIcon::None, app::MessageButtons::Ok);
            return false;
        }
    }
    return true;
}

void DecodeAll(CodecContext& context) {
    for (const RegionStep& step : RegionSteps()) step.Decode(context);
}

}  // namespace mv38::codeplug
