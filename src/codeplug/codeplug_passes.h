#pragma once

#include <array>
#include <string>
#include <string_view>

#include "codeplug/codec_context.h"

namespace mv38::base {
class Prompts;
}

namespace mv38::codeplug {

class CodeplugImage;
class EncodeObserver;

// Zeroes the image and tells the observer, if there is one.
void ClearImage(CodeplugImage& image, EncodeObserver* observer);

struct RegionStep {
    std::string_view FailureMessage;
    void (*Encode)(CodecContext&);
    void (*Decode)(CodecContext&);
};

// The five region steps in the fixed order of both passes.
const std::array<RegionStep, 5>& RegionSteps();

// What the radio is given differs from the records by two corrections: tone codes out of their
// range become 0 (NormalizeToneCodes) and the DTMF identity becomes three digits
// (NormalizeIdCode).
void PrepareForEncode(Configuration& config);

// How an encode pass ended. A failed step gives its message, the text a window shows
// ("SetCommDataByFrequencyError"), and the fault's detail: which record, field and value
// ("channel 17: receive frequency \"04A500000\" is not decimal").
struct EncodeResult {
    bool Ok = true;
    std::string StepMessage;
    std::string Detail;
};

// Runs the region encoders in order over a copy of the configuration made ready by
// PrepareForEncode, so an encode never changes the configuration it is given; the first encoder
// that fails stops the pass. Tells nothing: the caller shows or prints the result.
EncodeResult EncodeAll(CodecContext& context);

// A failed pass as a window tells it: the step's message alone, OK button only.
void ShowEncodeFailure(const EncodeResult& result, base::Prompts& prompts);

// Runs the region decoders in order; decoding never fails.
void DecodeAll(CodecContext& context);

}  // namespace mv38::codeplug
