#pragma once

#include <array>
#include <string>

#include "codeplug/conversions/diagnostic.h"

namespace mv38::base {
struct AppState;
}  // namespace mv38::base

namespace mv38::codeplug {

struct ChannelRecord;

// The channel list has a label column (0) and ten record columns: receive, transmit, name, step
// (kept hidden), bandwidth, scan, power, receive tone, transmit tone, optional signalling.
inline constexpr int kChannelRecordColumns = 10;
inline constexpr int kChannelStepColumn = 4;

// The label column of row n: "1".."200", then "VFO1", "VFO2" and "TRF" (where the channel
// editor's title says "MV").
std::string ChannelRowLabel(int row);

// The headings of columns 0..10 in the current language; the two tone headings take two lines
// (CR LF between them).
std::array<std::string, kChannelRecordColumns + 1> ChannelColumnHeadings(const base::AppState& app);

// The texts of columns 1..10 for a record, in UTF-8, with what the frequency cells have to tell.
Checked<std::array<std::string, kChannelRecordColumns>> ChannelColumnTexts(const ChannelRecord& record,
                                                                           const base::AppState& app);

}  // namespace mv38::codeplug
