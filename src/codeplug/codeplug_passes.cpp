/*
 * Drives the encode and decode passes over the five codeplug regions through one table of step
 * descriptors, so both passes visit the regions in the same order. EncodeAll works on a normalised
 * copy of the configuration. It turns the first exception from an encoder into a failed
 * EncodeResult. DecodeAll calls the decoders directly on the caller's context, with no exception
 * handling.
 */
#include "codeplug/codeplug_passes.h"

#include <exception>

#include "base/prompts.h"
#include "codeplug/channels/channel_codec.h"
#include "codeplug/channels/tone_texts.h"
#include "codeplug/configuration.h"
#include "codeplug/dtmf/comm_book_codec.h"
#include "codeplug/dtmf/dtmf_codec.h"
#include "codeplug/encode_observer.h"
#include "codeplug/five_tone/five_tone_codec.h"
#include "codeplug/image/codeplug_image.h"
#include "codeplug/options/option_codec.h"

namespace mv38::codeplug {

void ClearImage(CodeplugImage& image, EncodeObserver* observer) {
    image.Fill(0);
    if (observer != nullptr) observer->ImageCleared();
}

EncodeObserver* CodecContext::ObserverFor(EncodeGroup group) const {
    // Gives the observer only when it is set and observes this group, so callers need to test the
    // result only for null.
    return Observer != nullptr && Observer->Observes(group) ? Observer : nullptr;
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

void PrepareForEncode(Configuration& config) {
    NormalizeToneCodes(config.Channels);
    NormalizeIdCode(config.Settings.Dtmf);
}

EncodeResult EncodeAll(CodecContext& context) {
    Configuration prepared = context.Config;
    PrepareForEncode(prepared);
    // A second context pairs the prepared copy with the caller's image, observer and app, so the
    // encoders read the normalised values while context.Config stays as given.
    CodecContext encoding{context.Image, prepared, context.Observer, context.App};
    for (const RegionStep& step : RegionSteps()) {
        try {
            step.Encode(encoding);
        } catch (const std::exception& fault) {
            // Only exceptions derived from std::exception are caught. The step's message and the
            // fault's what() become the result. Later steps do not run, so the image keeps
            // whatever the earlier steps wrote.
            return {false, std::string(step.FailureMessage), fault.what()};
        }
    }
    // All five steps ran, and the default result has Ok true and empty texts.
    return {};
}

void ShowEncodeFailure(const EncodeResult& result, base::Prompts& prompts) {
    // Detail is not shown; only StepMessage reaches the box.
    prompts.ShowMessage(result.StepMessage, base::kProgramTitle, base::MessageIcon::None, base::MessageButtons::Ok);
}

void DecodeAll(CodecContext& context) {
    // There is no try block here: an exception from a decoder leaves the pass, and the steps after
    // it do not run.
    for (const RegionStep& step : RegionSteps()) step.Decode(context);
}

}  // namespace mv38::codeplug
