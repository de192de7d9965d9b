/*
 * Declares the encoder and decoder of the channel region of a codec context.
 */
#pragma once

#include "codeplug/codec_context.h"

namespace mv38::codeplug {

void EncodeChannelRegion(CodecContext& context);
void DecodeChannelRegion(CodecContext& context);

}  // namespace mv38::codeplug
