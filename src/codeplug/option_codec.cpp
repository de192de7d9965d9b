#include "codeplug/option_codec.h"

namespace mv38::codeplug {

// Placeholder until the region's codec lands.
void EncodeOptionRegion(CodecContext&) {}
void DecodeOptionRegion(CodecContext&) {}

}  // namespace mv38::codeplug
