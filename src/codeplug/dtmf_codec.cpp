#include "codeplug/dtmf_codec.h"

namespace mv38::codeplug {

// Placeholder until the region's codec lands.
void EncodeDtmfRegion(CodecContext&) {}
void DecodeDtmfRegion(CodecContext&) {}

}  // namespace mv38::codeplug
