/*
 * Reads the packed data file with bounds checks. Every wider read is built from U8, so input that
 * ends mid-value throws std::out_of_range after the bytes already taken. Bytes 0x12 0x34 read as
 * 0x3412 by U16 and as 0x1234 by U16BigEndian.
 */
#include "codeplug/packed_io.h"

#include <stdexcept>

namespace mv38::codeplug {

std::uint8_t PackedReader::U8() {
    if (position_ >= bytes_.size()) throw std::out_of_range("packed record ends early");
    return bytes_[position_++];
}

std::uint16_t PackedReader::U16() {
    const std::uint8_t low = U8();
    const std::uint8_t high = U8();
    return static_cast<std::uint16_t>(low | (high << 8));
}

std::uint16_t PackedReader::U16BigEndian() {
    const std::uint8_t high = U8();
    const std::uint8_t low = U8();
    return static_cast<std::uint16_t>(low | (high << 8));
}

std::int32_t PackedReader::I32() {
    const std::uint32_t low = U16();
    const std::uint32_t high = U16();
    return static_cast<std::int32_t>(low | (high << 16));
}

void PackedReader::Bytes(std::span<std::uint8_t> out) {
    for (std::uint8_t& byte : out) byte = U8();
}

}  // namespace mv38::codeplug
