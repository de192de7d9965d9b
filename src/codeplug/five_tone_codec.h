/*
 * Declares the encode and decode entry points for the 5-Tone image region.
 */
#pragma once

#include "codeplug/codec_context.h"

namespace mv38::codeplug {

void EncodeFiveToneRegion(CodecContext& context);
void DecodeFiveToneRegion(CodecContext& context);

}  // namespace mv38::codeplug
