#pragma once

#include <cstdint>
#include <string_view>

namespace mv38::base {
struct AppState;
}

namespace mv38::codeplug {

struct ChannelList;

// VFO1, VFO2, TRF, channel 1 and channel 2 in the middle of their bands: VFO1, TRF and channel 1
// in band 0, the others in band 1; TRF with a plus shift of 1 MHz. A number the list already
// holds is replaced in its place, so no two records share a number.
void DefaultStartChannels(ChannelList& list, const base::AppState& app);

// The record for number on the frequency (MHz text), with the shift and the offset in MHz when
// both are non-zero, at the end of the list or in place of the record with that number.
void StartChannel(ChannelList& list, int number, std::string_view frequency, std::int16_t shift, double offsetMHz);

}  // namespace mv38::codeplug
