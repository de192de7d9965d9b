/*
 * Declares the encode and decode entry points for the option image region.
 */
#pragma once

#include "codeplug/codec_context.h"

namespace mv38::codeplug {

void EncodeOptionRegion(CodecContext& context);
void DecodeOptionRegion(CodecContext& context);

}  // namespace mv38::codeplug
