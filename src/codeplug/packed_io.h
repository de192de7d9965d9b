#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "codeplug/conversions/fixed_text.h"

namespace mv38::codeplug {

// Writes records field by field as the data file stores them: no padding, 16- and 32-bit values
// least significant byte first unless a field says otherwise, texts as their N bytes.
class PackedWriter {
public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void I16(std::int16_t value) { U16(static_cast<std::uint16_t>(value)); }
    void U16(std::uint16_t value) {
        U8(static_cast<std::uint8_t>(value & 0xFF));
        U8(static_cast<std::uint8_t>(value >> 8));
    }
    void U16BigEndian(std::uint16_t value) {
        U8(static_cast<std::uint8_t>(value >> 8));
        U8(static_cast<std::uint8_t>(value & 0xFF));
    }
    void I32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        U16(static_cast<std::uint16_t>(bits & 0xFFFF));
        U16(static_cast<std::uint16_t>(bits >> 16));
    }
    template <std::size_t N>
    void Text(const FixedText<N>& text) {
        for (char c : text.bytes) U8(static_cast<std::uint8_t>(c));
    }
    void Bytes(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    std::size_t Size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& Data() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Reads what PackedWriter wrote. Reading past the end throws std::out_of_range; callers check the
// length of what they read first.
class PackedReader {
public:
    explicit PackedReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t U8();
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::uint16_t U16();
    std::uint16_t U16BigEndian();
    std::int32_t I32();
    template <std::size_t N>
    void Text(FixedText<N>& text) {
        for (char& c : text.bytes) c = static_cast<char>(U8());
    }
    void Bytes(std::span<std::uint8_t> out);

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace mv38::codeplug
