#pragma once

#include <string>
#include <string_view>

#include "codeplug/conversions/diagnostic.h"

namespace mv38::base {
struct AppState;
}  // namespace mv38::base

namespace mv38::codeplug {

// Broadcast receiver frequencies: the record text is eight digits in 100 Hz units (00876000 is
// 87.6 MHz), "FFFFFFFF" for none.

// Entry in MHz to record text; empty or non-numeric gives the empty text.
std::string FmToRecord(std::string_view entry);

// The entry limited to the receiver's range (76.0 to 108.0 MHz, reported OutOfBand when outside or
// not a number) and put on the 50 kHz raster. Shown with "#0.0000".
Checked<double> CheckFmFrequency(std::string_view entry, const base::AppState& app);

// Record text to display text ("00876000" -> "87.60"); a text that is not a number gives
// "76.0000", reported NotNumeric.
Checked<std::string> FmRecordToDisplay(std::string_view record);

}  // namespace mv38::codeplug
