#include "codeplug/five_tone_codec.h"

namespace mv38::codeplug {

// Placeholder until the region's codec lands.
void EncodeFiveToneRegion(CodecContext&) {}
void DecodeFiveToneRegion(CodecContext&) {}

}  // namespace mv38::codeplug
