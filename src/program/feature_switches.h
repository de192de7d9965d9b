#pragma once

#include "base/app_state.h"

namespace mv38::program {

// Setting.ini in the program folder: despite its name eight bytes, the four feature switches as
// little-endian 16-bit values. The switches are read at start-up and then all set to 0; nothing
// depends on them.

// Reads the switches (a missing or short file is ignored, as is a failure to create it), then
// zeroes them.
void ReadFeatureSwitches(base::AppState& app);

// Exit step: writes the switches over the first eight bytes of the file; errors are ignored.
void WriteFeatureSwitches(const base::AppState& app);

}  // namespace mv38::program
