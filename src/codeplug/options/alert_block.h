#pragma once

#include <cstddef>
#include <cstdint>

#include "codeplug/packed_io.h"

namespace mv38::codeplug {

struct FiveToneRecord;

// Emergency alarm and lone-worker settings, kept in the configuration and the data file only.
// Times are in seconds. The members start at the values of a new configuration; the three alarm
// times start below their ranges and are kept that way.
struct AlertBlock {
    std::uint8_t AlarmMode = 0;           // 0: only AlarmTime applies; 1..3: code and tx/rx times
    std::uint8_t AlarmIdType = 0;         // 0 none, 1 DTMF, 2 5-Tone
    std::uint8_t AlarmIdCode = 0;         // DTMF code index 0..15, or call-list entry number 0..99
    std::uint8_t AlarmTime = 0;           // 1..255
    std::uint8_t AlarmTxTime = 0;         // 1..255
    std::uint8_t AlarmRxTime = 0;         // 1..255
    std::uint8_t AlarmChannelSelect = 0;  // 0: AlarmChannel is used, 1: it is not
    std::uint8_t AlarmChannel = 0;        // memory channel number itself, 0 for none
    std::uint8_t AlarmCycle = 0;
    std::uint8_t LoneWorkAutoDetect = 0;  // 0/1
    std::uint8_t LoneWorkPreAlert = 1;    // 1..254
    std::uint8_t LoneWorkTime = 5;        // 5..255

    bool operator==(const AlertBlock&) const = default;
};

// After the call list changed: a 5-Tone alarm code that names an entry no longer in use moves to
// the lowest entry in use (or 0). DTMF codes are left alone.
void RecheckAlertCode(AlertBlock& block, const FiveToneRecord& fiveTone);

inline constexpr std::size_t kAlertBlockPackedSize = 12;
void WritePacked(PackedWriter& writer, const AlertBlock& block);
void ReadPacked(PackedReader& reader, AlertBlock& block);

}  // namespace mv38::codeplug
