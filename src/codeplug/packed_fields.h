#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "codeplug/fixed_text.h"
#include "codeplug/packed_io.h"

namespace mv38::codeplug {

// Field-by-field packing for records that list their fields once in a visitor and use it for both
// directions, so the data-file order is written down in one place.

inline void PackField(PackedWriter& writer, std::int16_t value) { writer.I16(value); }
inline void UnpackField(PackedReader& reader, std::int16_t& value) { value = reader.I16(); }

template <std::size_t N>
void PackField(PackedWriter& writer, const FixedText<N>& text) {
    writer.Text(text);
}
template <std::size_t N>
void UnpackField(PackedReader& reader, FixedText<N>& text) {
    reader.Text(text);
}

template <std::size_t N>
void PackField(PackedWriter& writer, const std::array<std::uint8_t, N>& bytes) {
    writer.Bytes(bytes);
}
template <std::size_t N>
void UnpackField(PackedReader& reader, std::array<std::uint8_t, N>& bytes) {
    reader.Bytes(bytes);
}

template <std::size_t N>
void PackField(PackedWriter& writer, const std::array<std::int16_t, N>& values) {
    for (std::int16_t value : values) writer.I16(value);
}
template <std::size_t N>
void UnpackField(PackedReader& reader, std::array<std::int16_t, N>& values) {
    for (std::int16_t& value : values) value = reader.I16();
}

}  // namespace mv38::codeplug
