#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "codeplug/codec_context.h"

namespace mv38::codeplug {

// A record field about to be written as one image byte. The radio takes the byte as it is, so a
// value outside 0..255 is never masked: it fails the encode step, naming the field.
inline std::uint8_t ByteValue(long value, std::string_view field) {
    if (value < 0 || value > 255)
        throw EncodeFault(std::string(field) + " " + std::to_string(value) + " does not fit a byte");
    return static_cast<std::uint8_t>(value);
}

}  // namespace mv38::codeplug
