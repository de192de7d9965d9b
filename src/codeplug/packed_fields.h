#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "codeplug/conversions/fixed_text.h"
#include "codeplug/packed_io.h"

namespace mv38::codeplug {

// Field-by-field packing for records that list their fields once in a visitor and use it for both
// directions, so the data-file order is written down in one place.

inline void PackField(PackedWriter& writer, std::uint8_t value) { writer.U8(value); }
inline void UnpackField(PackedReader& reader, std::uint8_t& value) { value = reader.U8(); }
inline void PackField(PackedWriter& writer, std::int16_t value) { writer.I16(value); }
inline void UnpackField(PackedReader& reader, std::int16_t& value) { value = reader.I16(); }
inline void PackField(PackedWriter& writer, std::uint16_t value) { writer.U16(value); }
inline void UnpackField(PackedReader& reader, std::uint16_t& value) { value = reader.U16(); }

// A 16-bit field the data file stores high byte first; a visitor passes AsBigEndian(field).
template <typename Word>
struct BigEndianField {
    Word& value;
};
template <typename Word>
BigEndianField<Word> AsBigEndian(Word& value) {
    return {value};
}
inline void PackField(PackedWriter& writer, BigEndianField<const std::uint16_t> field) {
    writer.U16BigEndian(field.value);
}
inline void UnpackField(PackedReader& reader, BigEndianField<std::uint16_t> field) {
    field.value = reader.U16BigEndian();
}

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

// Any other array, element by element; a record element is packed by its own WritePacked and
// ReadPacked, found next to the record.
template <typename Element, std::size_t N>
void PackField(PackedWriter& writer, const std::array<Element, N>& elements) {
    for (const Element& element : elements) PackField(writer, element);
}
template <typename Element, std::size_t N>
void UnpackField(PackedReader& reader, std::array<Element, N>& elements) {
    for (Element& element : elements) UnpackField(reader, element);
}
template <typename Record>
    requires requires(PackedWriter& writer, const Record& record) { WritePacked(writer, record); }
void PackField(PackedWriter& writer, const Record& record) {
    WritePacked(writer, record);
}
template <typename Record>
    requires requires(PackedReader& reader, Record& record) { ReadPacked(reader, record); }
void UnpackField(PackedReader& reader, Record& record) {
    ReadPacked(reader, record);
}

}  // namespace mv38::codeplug
