#pragma once

#include <cstddef>
#include <cstdint>

#include "codeplug/packed_io.h"

namespace mv38::codeplug {

// Priority scan settings, kept in the configuration and the data file only. Times are in tenths
// of a second; priority channels hold a memory channel number minus one. The members start at the
// values of a new configuration.
struct ScanBlock {
    std::uint8_t ScanBlockMode = 0;   // 0 leaves the other fields out of force
    std::uint8_t PriorityMode = 0;    // 0 none, 1 channel 1, 2 channel 2, 3 both
    std::uint8_t RevertChannel = 0;   // 0..7; 2 and 6 need priority channel 1, 3 and 7 channel 2
    std::uint8_t LookBackTimeA = 20;  // 5..50
    std::uint8_t LookBackTimeB = 30;  // 5..50
    std::uint8_t RxResumeDelay = 31;  // 1..50
    std::uint8_t TxResumeDelay = 31;  // 1..50
    std::uint8_t Reserved7 = 0;
    std::uint8_t ScanEntryTone = 0;   // 0/1
    std::uint8_t Reserved9 = 0;
    std::uint8_t Reserved10 = 0;
    std::uint8_t Priority1Group1 = 0;  // 0..199
    std::uint8_t Reserved12 = 0;
    std::uint8_t Priority2Group1 = 1;
    std::uint8_t Priority1Group2 = 0;
    std::uint8_t Priority2Group2 = 1;
    std::uint8_t Priority1Group3 = 0;
    std::uint8_t Priority2Group3 = 1;

    bool operator==(const ScanBlock&) const = default;
};

inline constexpr std::size_t kScanBlockPackedSize = 18;
void WritePacked(PackedWriter& writer, const ScanBlock& block);
void ReadPacked(PackedReader& reader, ScanBlock& block);

}  // namespace mv38::codeplug
