#include "codeplug/new_configuration.h"

#include "app/program_state.h"

namespace mv38::codeplug {

// Placeholder until the defaults land: only the default file names.
void NewConfiguration(app::ProgramState& state, app::Prompts&) {
    state.App.DefaultDataFileName = "new.dat";
    state.App.DefaultCommBookFileName = "new.cb";
    state.File.DataFileName = state.App.DefaultDataFileName;
    state.File.Untitled = true;
}

}  // namespace mv38::codeplug
