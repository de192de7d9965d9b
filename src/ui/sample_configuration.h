#pragma once

#include "app/program_state.h"
#include "ui/frm_emg.h"

namespace mv38::ui {

// A configuration of a dozen channels, for the documentation pictures and the benchmarks.
void FillSampleConfiguration(app::ProgramState& state);

// Device information as a serviced radio reports it.
DeviceInfo SampleDeviceInfo();

}  // namespace mv38::ui
