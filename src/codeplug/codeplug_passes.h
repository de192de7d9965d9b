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

// Runs the region encoders in order; the first that fails shows its message (OK button only) and
// stops the pass. Returns EncodeOk.
bool EncodeAll(CodecContext& context);

// Runs the region decoders in order; decoding never fails.
void DecodeAll(CodecContext& context);

}  // namespace mv38::codeplug
