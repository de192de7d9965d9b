#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "codeplug/conversions/fixed_text.h"
#include "codeplug/packed_io.h"

namespace mv38::codeplug {

// One memory of the broadcast receiver. The radio link never carries the list: it lives in the
// data file only, and no window shows it.
struct FmChannelEntry {
    std::int16_t EntryNumber = 0;
    std::int16_t EntryFlag = 0;
    FixedText<8> Frequency;  // record form, "01000000" is 100.0 MHz
    std::int16_t LastValue = 0;

    bool operator==(const FmChannelEntry&) const = default;
};

inline constexpr std::size_t kFmChannelCount = 100;

struct FmChannelList {
    std::array<FmChannelEntry, kFmChannelCount> Entries{};

    bool operator==(const FmChannelList&) const = default;
};

// The list of a new configuration: entries 0..98 empty, the last one on 100.0 MHz.
FmChannelList DefaultFmChannelList();

inline constexpr std::size_t kFmChannelEntryPackedSize = 14;
inline constexpr std::size_t kFmChannelListPackedSize = kFmChannelCount * kFmChannelEntryPackedSize;
void WritePacked(PackedWriter& writer, const FmChannelList& list);
void ReadPacked(PackedReader& reader, FmChannelList& list);

}  // namespace mv38::codeplug
