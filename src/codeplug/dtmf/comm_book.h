#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "codeplug/conversions/fixed_text.h"
#include "codeplug/packed_io.h"

namespace mv38::codeplug {

// One contact of the communication book; an empty CallId makes an empty entry.
struct CommBookEntry {
    std::int16_t Spare = 0;  // carried in the data file, never used by the radio
    FixedText<5> CallId;     // decimal digits
    FixedText<7> CallName;

    bool operator==(const CommBookEntry&) const = default;
};

inline constexpr std::size_t kCommBookEntryCount = 128;

struct CommBookList {
    std::array<CommBookEntry, kCommBookEntryCount> Entries{};

    bool operator==(const CommBookList&) const = default;
};

inline constexpr std::size_t kCommBookEntryPackedSize = 14;
inline constexpr std::size_t kCommBookListPackedSize = kCommBookEntryCount * kCommBookEntryPackedSize;  // 1792
void WritePacked(PackedWriter& writer, const CommBookEntry& entry);
void ReadPacked(PackedReader& reader, CommBookEntry& entry);
void WritePacked(PackedWriter& writer, const CommBookList& list);
void ReadPacked(PackedReader& reader, CommBookList& list);

}  // namespace mv38::codeplug
