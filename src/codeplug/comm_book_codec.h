/*
 * Declares the comm book region's encode and decode entry points.
 */
#pragma once

#include "codeplug/codec_context.h"

namespace mv38::codeplug {

void EncodeCommBookRegion(CodecContext& context);
void DecodeCommBookRegion(CodecContext& context);

}  // namespace mv38::codeplug
