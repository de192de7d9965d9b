#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "codeplug/conversions/fixed_text.h"
#include "codeplug/packed_io.h"

namespace mv38::codeplug {

// The decode settings of 2-Tone signalling. The pair tones and dividers are stored high byte first,
// tones A to D low byte first: the data file keeps both orders.
struct TwoToneSettings {
    std::uint16_t PairFirstTone = 0;      // 0.1 Hz
    std::uint16_t PairSecondTone = 0;     // 0.1 Hz, 0 for a long single tone
    std::uint8_t DecodePair = 0;          // 0..14: A-B ... D-C, then Long A, Long B, Long C
    std::uint16_t PairFirstDivider = 0;   // about 9600000 / (2 x tone in Hz)
    std::uint16_t PairSecondDivider = 0;  // 0 when there is no second tone
    std::uint8_t TimeC = 0;               // tenths, 0..250
    std::uint8_t DecodeResponse = 0;      // 0..2
    std::uint8_t SideTone = 0;            // 0/1
    std::uint16_t ToneA = 0;              // 0.1 Hz
    std::uint16_t ToneB = 0;
    std::uint16_t ToneC = 0;
    std::uint16_t ToneD = 0;
    std::uint8_t Time1 = 0;  // tenths, 5..100
    std::uint8_t Time2 = 0;
    std::uint8_t Time3 = 0;
    std::uint8_t Time4 = 0;  // hundreds, 0..20

    bool operator==(const TwoToneSettings&) const = default;
};

// One entry of the 2-Tone table; channels refer to it by its 0-based number.
struct TwoToneEntry {
    std::int16_t Empty = 0;  // 0 = in use, 1 = empty
    std::uint16_t FirstDivider = 0;
    std::uint16_t SecondDivider = 0;
    std::uint16_t FirstTone = 0;   // 0.1 Hz
    std::uint16_t SecondTone = 0;  // 0.1 Hz
    FixedText<7> Name;

    bool operator==(const TwoToneEntry&) const = default;
};

inline constexpr std::size_t kTwoToneEntryCount = 32;

// Kept in the configuration and the data file only: the radio image has no room for it.
struct TwoToneRecord {
    TwoToneSettings Settings;
    std::array<TwoToneEntry, kTwoToneEntryCount> TwoToneList{};

    bool operator==(const TwoToneRecord&) const = default;
};

// Built-in defaults: entry 0 holds 321.7 Hz / 928.1 Hz, every other entry is empty; entry names
// keep their values.
void ResetTwoTone(TwoToneRecord& record);

// The entry number itself when that entry is in use, else the lowest entry in use, else 0.
std::int16_t ValidTwoToneCode(const TwoToneRecord& record, std::int16_t entry);

inline constexpr std::size_t kTwoToneRecordPackedSize = 568;
void WritePacked(PackedWriter& writer, const TwoToneRecord& record);
void ReadPacked(PackedReader& reader, TwoToneRecord& record);

}  // namespace mv38::codeplug
