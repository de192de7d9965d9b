#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "codeplug/address_map.h"

namespace mv38::codeplug {

// The radio's configuration memory as one flat buffer. Every access is bounds checked: an address
// outside the image throws std::out_of_range, which the encode pass reports as a failed step.
class CodeplugImage {
public:
    using Bytes = std::array<std::uint8_t, address::kImageSize>;

    std::uint8_t Byte(std::size_t address) const;
    void SetByte(std::size_t address, std::uint8_t value);

    bool Bit(std::size_t address, unsigned bit) const;
    void SetBit(std::size_t address, unsigned bit);  // ORs the bit in

    // 16-bit value stored low byte first.
    std::uint16_t Word(std::size_t address) const;
    void SetWord(std::size_t address, std::uint16_t value);

    std::span<const std::uint8_t> Range(std::size_t address, std::size_t length) const;
    std::span<std::uint8_t> Range(std::size_t address, std::size_t length);

    void Fill(std::uint8_t value) { bytes_.fill(value); }
    const Bytes& All() const { return bytes_; }
    Bytes& All() { return bytes_; }

    bool operator==(const CodeplugImage&) const = default;

private:
    Bytes bytes_{};
};

}  // namespace mv38::codeplug
