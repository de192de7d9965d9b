#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace mv38::app {
struct ProgramState;
class Prompts;
}  // namespace mv38::app

namespace mv38::codeplug {

// Replaces the configuration with a new one for the current model and band version: the built-in
// defaults and five start channels, then a template of the Init folder over them when there is
// one. The result is untitled ("new.dat") and is the snapshot.
void NewConfiguration(app::ProgramState& state, app::Prompts& prompts);

// The built-in part of a new configuration, without templates; leaves the snapshot alone.
void ResetToBuiltInDefaults(app::ProgramState& state);

// The band template, Init/<model>_<band version>.dat, and the one template for every model.
std::filesystem::path BandTemplatePath(const app::ProgramState& state);
std::filesystem::path FallbackTemplatePath(const app::ProgramState& state);

// VFO1, VFO2, TRF, channel 1 and channel 2 in the middle of their bands: VFO1, TRF and channel 1
// in band 0, the others in band 1; TRF with a plus shift of 1 MHz. A number the list already
// holds is replaced in its place, so no two records share a number.
void DefaultStartChannels(app::ProgramState& state);

// The record for number on the frequency (MHz text), with the shift and the offset in MHz when
// both are non-zero, at the end of the list or in place of the record with that number.
void StartChannel(app::ProgramState& state, int number, std::string_view frequency, std::int16_t shift,
                  double offsetMHz);

}  // namespace mv38::codeplug
