#include "codeplug/channel_codec.h"

namespace mv38::codeplug {

// Placeholder until the region's codec lands.
void EncodeChannelRegion(CodecContext&) {}
void DecodeChannelRegion(CodecContext&) {}

}  // namespace mv38::codeplug
