#pragma once

#include <cstdint>
#include <string>

#include "codeplug/codec_context.h"

namespace mv38::codeplug {

// A record value about to be written as one image byte. The radio takes the byte as it is, so a
// value outside 0..255 is never masked: it fails the encode step.
inline std::uint8_t ByteValue(long value) {
    if (value < 0 || value > 255) throw EncodeFault("value " + std::to_string(value) + " does not fit a byte");
    return static_cast<std::uint8_t>(value);
}

}  // namespace mv38::codeplug
