#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "codeplug/channels/channel_record.h"
#include "codeplug/configuration.h"
#include "codeplug/packed_io.h"

namespace mv38::files {

// The data file: the packed ConfigRecord (everything but the channel records), then all 203
// channel positions, used or not.
//
//   offset  length  content
//        0       8  model text "MV38-P", blank padded
//        8       2  model type
//       10       4  version text "V100"
//       14     531  DTMF record
//      545     568  2-Tone table
//     1113    5607  5-Tone record
//     6720     216  function settings
//     6936      18  scan block
//     6954      12  alert block
//     6966       2  ChannelCount
//     6968       2  spare
//     6970    1400  FM list
//     8370    1792  communication book
//    10162     480  tone tips
//    10642  203x174 channel positions 0..202
inline constexpr std::size_t kConfigRecordPackedSize = 10642;
inline constexpr std::size_t kDataFileSize =
    kConfigRecordPackedSize + codeplug::address::kChannelPositions * codeplug::kChannelRecordPackedSize;

void WriteConfigRecord(codeplug::PackedWriter& writer, const codeplug::Configuration& config);
void ReadConfigRecord(codeplug::PackedReader& reader, codeplug::Configuration& config);

// The 45964 bytes of a data file holding the configuration, all 203 positions included.
std::vector<std::uint8_t> PackDataFile(const codeplug::Configuration& config);

// Reads a data file's bytes into the configuration as they stand, without any check.
// Throws std::out_of_range when the bytes end early.
void UnpackDataFile(std::span<const std::uint8_t> bytes, codeplug::Configuration& config);

}  // namespace mv38::files
