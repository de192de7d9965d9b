/*
 * Declares the DTMF region's encode and decode steps over a codec context.
 */
#pragma once

#include "codeplug/codec_context.h"

namespace mv38::codeplug {

void EncodeDtmfRegion(CodecContext& context);
void DecodeDtmfRegion(CodecContext& context);

}  // namespace mv38::codeplug
