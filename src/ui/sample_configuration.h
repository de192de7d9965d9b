#pragma once

#include "program/program_state.h"
#include "ui/frm_emg.h"

namespace mv38::ui {

// A configuration of a dozen channels, for the documentation pictures and the benchmarks.
void FillSampleConfiguration(program::ProgramState& state);

// Device information as a serviced radio reports it.
DeviceInfo SampleDeviceInfo();

}  // namespace mv38::ui
