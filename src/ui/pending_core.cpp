#include "ui/pending_core.h"

namespace mv38::ui::pending {

bool IsModified(const app::ProgramState&) { return false; }

void NewDataFile(app::ProgramState& state, app::Prompts&) {
    state.Config = codeplug::Configuration{};
    state.Config.ModelType = state.App.ModelType;
    state.File.DataFileName = "new.dat";
    state.File.Untitled = true;
}

bool LoadDataFile(app::ProgramState& state, app::Prompts&) {
    state.File.Untitled = false;
    return true;
}

bool SaveDataFile(app::ProgramState& state, app::Prompts&) {
    state.File.Untitled = false;
    return true;
}

}  // namespace mv38::ui::pending
