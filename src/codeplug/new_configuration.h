#pragma once

namespace mv38::app {
struct ProgramState;
class Prompts;
}  // namespace mv38::app

namespace mv38::codeplug {

// Replaces the configuration with the default one of the current band version and names the
// default data and communication book files.
void NewConfiguration(app::ProgramState& state, app::Prompts& prompts);

}  // namespace mv38::codeplug
