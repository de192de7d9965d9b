#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "codeplug/image/address_map.h"

namespace mv38::codeplug {

// The radio's configuration memory as one flat buffer. Every access is bounds checked: an address
// outside the image throws std::out_of_range, which the encode pass reports as a failed step.
// The accessors are inline because every slot of every read and write goes through them.
class CodeplugImage {
public:
    using Bytes = std::array<std::uint8_t, address::kImageSize>;

    std::uint8_t Byte(std::size_t address) const {
        CheckRange(address, 1);
        return bytes_[address];
    }
    void SetByte(std::size_t address, std::uint8_t value) {
        CheckRange(address, 1);
        bytes_[address] = value;
    }

    bool Bit(std::size_t address, unsigned bit) const { return ((Byte(address) >> (bit & 7U)) & 1U) != 0; }
    // ORs the bit in.
    void SetBit(std::size_t address, unsigned bit) {
        SetByte(address, static_cast<std::uint8_t>(Byte(address) | (1U << (bit & 7U))));
    }

    // 16-bit value stored low byte first.
    std::uint16_t Word(std::size_t address) const {
        CheckRange(address, 2);
        return static_cast<std::uint16_t>(bytes_[address] | (bytes_[address + 1] << 8));
    }
    void SetWord(std::size_t address, std::uint16_t value) {
        CheckRange(address, 2);
        bytes_[address] = static_cast<std::uint8_t>(value & 0xFF);
        bytes_[address + 1] = static_cast<std::uint8_t>(value >> 8);
    }

    std::span<const std::uint8_t> Range(std::size_t address, std::size_t length) const {
        CheckRange(address, length);
        return {bytes_.data() + address, length};
    }
    std::span<std::uint8_t> Range(std::size_t address, std::size_t length) {
        CheckRange(address, length);
        return {bytes_.data() + address, length};
    }

    void Fill(std::uint8_t value) { bytes_.fill(value); }
    const Bytes& All() const { return bytes_; }
    Bytes& All() { return bytes_; }

    bool operator==(const CodeplugImage&) const = default;

private:
    static void CheckRange(std::size_t address, std::size_t length) {
        if (address > address::kImageSize || length > address::kImageSize - address) OutOfImage(address, length);
    }
    [[noreturn]] static void OutOfImage(std::size_t address, std::size_t length);

    Bytes bytes_{};
};

}  // namespace mv38::codeplug
