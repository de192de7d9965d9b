#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "codeplug/conversions/fixed_text.h"
#include "codeplug/image/address_map.h"
#include "codeplug/packed_io.h"

namespace mv38::codeplug {

// One memory channel (1..200), VFO (201, 202) or the TRF channel (203), in the order the data
// file stores its fields.
struct ChannelRecord {
    std::int16_t ChannelNumber = 0;
    std::int16_t InUse = 0;
    std::int16_t ScanAdd = 0;
    FixedText<9> RxFrequency;  // 10 Hz units, "013612500"; empty or "FFFFFFFFF" for none
    FixedText<9> TxValue;      // offset (Shift 0..2) or transmit frequency (Shift 3)
    std::int16_t Shift = 0;    // 0 off, 1 plus, 2 minus, 3 separate transmit frequency
    std::int16_t Step = 0;     // tuning step index; kept in the data file only
    std::int16_t Power = 0;
    std::int16_t Reverse = 0;
    std::int16_t TxForbid = 0;
    std::int16_t Talkaround = 0;
    std::int16_t Bandwidth = 0;
    std::int16_t TxToneType = 0;  // 0 off, 1 CTCSS, 2 DCS
    std::int16_t RxToneType = 0;
    std::int16_t DtmfCode = 0;    // 0..15, shown as M1..M16
    std::int16_t TxCtcss = 0;     // 0..51, 51 = user tone
    std::int16_t RxCtcss = 0;
    std::int16_t TxDcs = 0;       // low 9 bits code, bit 9 inverted
    std::int16_t RxDcs = 0;
    std::int16_t BusyLock = 0;
    std::int16_t DtmfPttId = 0;
    std::int16_t FiveTonePttId = 0;
    std::int16_t SquelchMode = 0;
    std::int16_t OptSignal = 0;   // 0 off, 1 DTMF, 2 2-Tone, 3 5-Tone
    std::int16_t TwoToneCode = 0;
    std::int16_t FiveToneCode = 0;
    FixedText<6> Name;
    std::int16_t UserCtcss = 0;   // 0.1 Hz
    std::int16_t Scramble = 0;
    std::array<std::uint8_t, 98> ReservedTail{};

    bool operator==(const ChannelRecord&) const = default;
};

// The 203 positions of the channel list; positions 0..ChannelCount-1 are in use, in any order.
struct ChannelList {
    std::array<ChannelRecord, address::kChannelPositions> Records{};
    std::int16_t ChannelCount = 0;

    bool operator==(const ChannelList&) const = default;
};

// A record as the data file stores it: 174 bytes.
inline constexpr std::size_t kChannelRecordPackedSize = 174;
void WritePacked(PackedWriter& writer, const ChannelRecord& record);
void ReadPacked(PackedReader& reader, ChannelRecord& record);

// The record a number gets before anything is entered for it: absent, scanned, no receive
// frequency, DCS 023N on both sides and a user tone of 251.1 Hz.
ChannelRecord DefaultChannel(int number);

// A channel just entered on a frequency (the entry text of the list or the editor): in use, no
// shift, receive frequency converted with FrequencyToRecord.
ChannelRecord NewChannel(int number, std::string_view frequency);

// True for a memory channel number (1..200), a VFO (201, 202) or the TRF channel (203).
bool IsChannelNumber(int number);
bool IsMemoryChannelNumber(int number);

}  // namespace mv38::codeplug
