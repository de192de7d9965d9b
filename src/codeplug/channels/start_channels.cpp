/*
 * Fills a channel list with the five starting channels of a new configuration, each on a frequency
 * near the middle of its band. Every channel goes through StartChannel, which builds the record
 * with NewChannel, adds the shift and offset when both are non-zero, and either replaces the
 * record with that number or appends a new one.
 */
#include "codeplug/channels/start_channels.h"

#include <cmath>
#include <string>

#include "base/app_state.h"
#include "base/number_format.h"
#include "codeplug/channels/channel_list_operations.h"
#include "codeplug/conversions/frequency_conversions.h"

namespace mv38::codeplug {
namespace {

// Near the middle of band b's receive range: the whole part of low + high + 1, halved, as the
// "000.0000" text (445.5 for 400 - 490 MHz).
std::string StartFrequency(const base::AppState& app, int band) {
    const auto index = static_cast<std::size_t>(band);
    // For a 400 to 490 MHz band: 490 + 400 + 1 = 891, which halves to 445.5 and formats as
    // "445.5000".
    const double sum = std::trunc(app.Bands.RxHigh[index] + app.Bands.RxLow[index] + 1);
    return base::FormatNumber(sum / 2, "000.0000");
}

}  // namespace

void StartChannel(ChannelList& list, int number, std::string_view frequency, std::int16_t shift, double offsetMHz) {
    ChannelRecord record = NewChannel(number, frequency);
    if (offsetMHz != 0 && shift != 0) {
        record.Shift = shift;
        // The offset becomes MHz text with five decimals before conversion: 1 gives "1.00000".
        record.TxValue = FrequencyToRecord(base::FormatNumber(offsetMHz, "#0.00000"));
    }
    if (ChannelRecord* existing = FindChannel(list, number)) {
        *existing = record;
    } else {
        // On a full list AppendChannel changes nothing, so the channel is then not added.
        AppendChannel(list, record);
    }
}

void DefaultStartChannels(ChannelList& list, const base::AppState& app) {
    const std::string band0 = StartFrequency(app, 0);
    const std::string band1 = StartFrequency(app, 1);
    StartChannel(list, address::kVfo1Number, band0, 0, 0);
    StartChannel(list, address::kVfo2Number, band1, 0, 0);
    // TRF is the only starting channel with a shift: plus (1), with an offset of 1 MHz.
    StartChannel(list, address::kTrfNumber, band0, 1, 1);
    StartChannel(list, 1, band0, 0, 0);
    StartChannel(list, 2, band1, 0, 0);
}

}  // namespace mv38::codeplug
