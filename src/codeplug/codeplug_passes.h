#pragma once

#include <array>
#include <string_view>

#include "codeplug/codec_context.h"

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

// Runs the region encoders in order over a copy of the configuration made ready by
// PrepareForEncode, so an encode never changes the configuration it is given; the first encoder
// that fails shows its message (OK button only) and stops the pass. Returns EncodeOk.
bool EncodeAll(CodecContext& context);

// Runs the region decoders in order; decoding never fails.
void DecodeAll(CodecContext& context);

}  // namespace mv38::codeplug
