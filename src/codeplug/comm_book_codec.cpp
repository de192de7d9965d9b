#include "codeplug/comm_book_codec.h"

namespace mv38::codeplug {

// Placeholder until the region's codec lands.
void EncodeCommBookRegion(CodecContext&) {}
void DecodeCommBookRegion(CodecContext&) {}

}  // namespace mv38::codeplug
