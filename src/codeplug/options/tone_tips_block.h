#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "codeplug/packed_io.h"

namespace mv38::codeplug {

struct Tone {
    std::int16_t Frequency = 0;  // 10 Hz; 0 is silence, otherwise 40..255
    std::int16_t Length = 0;     // 10 ms; 0 skips the tone

    bool operator==(const Tone&) const = default;
};

inline constexpr std::size_t kTonesPerSet = 14;
inline constexpr std::size_t kToneSetCount = 8;

struct ToneSet {
    std::array<Tone, kTonesPerSet> Tones{};  // in playing order
    std::int16_t RecycleTimes = 0;           // passes in a row, 0..10; 0 is off
    std::int16_t InterTime = 0;              // gap after each pass, 10 ms

    bool operator==(const ToneSet&) const = default;
};

// The eight roger-beep tone sets, kept in the configuration and the data file only.
struct ToneTipsBlock {
    std::array<ToneSet, kToneSetCount> Sets{};

    bool operator==(const ToneTipsBlock&) const = default;
};

// Fills sets 1 to 5 with the built-in beeps. Tones past each built-in run and sets 6 to 8 keep
// their values.
void DefaultToneTips(ToneTipsBlock& block);

inline constexpr std::size_t kToneTipsBlockPackedSize = 480;
void WritePacked(PackedWriter& writer, const ToneTipsBlock& block);
void ReadPacked(PackedReader& reader, ToneTipsBlock& block);

}  // namespace mv38::codeplug
