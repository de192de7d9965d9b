/*
 * Implements the bounds-checked accessors of the flat image buffer. Every byte, word and span
 * access first passes CheckRange, which throws std::out_of_range naming the address and length.
 * Bit access goes through Byte and SetByte, so it gets the same check.
 */
#include "codeplug/codeplug_image.h"

#include <stdexcept>
#include <string>

namespace mv38::codeplug {

namespace {

void CheckRange(std::size_t address, std::size_t length) {
    // The test is written as a subtraction so that address plus length cannot wrap around. For
    // example, address 10 with length SIZE_MAX fails the second test instead of wrapping. A zero
    // length at exactly kImageSize passes and gives an empty range.
    if (address > address::kImageSize || length > address::kImageSize - address) {
        throw std::out_of_range("image address " + std::to_string(address) + " length " +
                                std::to_string(length));
    }
}

}  // namespace

std::uint8_t CodeplugImage::Byte(std::size_t address) const {
    CheckRange(address, 1);
    return bytes_[address];
}

void CodeplugImage::SetByte(std::size_t address, std::uint8_t value) {
    CheckRange(address, 1);
    bytes_[address] = value;
}

bool CodeplugImage::Bit(std::size_t address, unsigned bit) const {
    // Only the low three bits of bit are used, so bit 9 reads bit 1.
    return ((Byte(address) >> (bit & 7U)) & 1U) != 0;
}

void CodeplugImage::SetBit(std::size_t address, unsigned bit) {
    SetByte(address, static_cast<std::uint8_t>(Byte(address) | (1U << (bit & 7U))));
}

std::uint16_t CodeplugImage::Word(std::size_t address) const {
    CheckRange(address, 2);
    // The low byte comes first: the bytes 0x34 then 0x12 give 0x1234.
    return static_cast<std::uint16_t>(bytes_[address] | (bytes_[address + 1] << 8));
}

void CodeplugImage::SetWord(std::size_t address, std::uint16_t value) {
    CheckRange(address, 2);
    bytes_[address] = static_cast<std::uint8_t>(value & 0xFF);
    bytes_[address + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::span<const std::uint8_t> CodeplugImage::Range(std::size_t address, std::size_t length) const {
    CheckRange(address, length);
    return {bytes_.data() + address, length};
}

std::span<std::uint8_t> CodeplugImage::Range(std::size_t address, std::size_t length) {
    CheckRange(address, length);
    return {bytes_.data() + address, length};
}

}  // namespace mv38::codeplug
