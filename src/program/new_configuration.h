#pragma once

#include <filesystem>

namespace mv38::base {
struct AppState;
}

namespace mv38::program {

struct ProgramState;

// Replaces the configuration with a new one for the current model and band version: the built-in
// defaults and five start channels, then a template of the Init folder over them when there is
// one. The result is untitled ("new.dat") and is the snapshot.
void NewConfiguration(ProgramState& state);

// The built-in part of a new configuration, without templates; leaves the snapshot alone.
void ResetToBuiltInDefaults(ProgramState& state);

// The band template, Init/<model>_<band version>.dat, and the one template for every model.
std::filesystem::path BandTemplatePath(const base::AppState& app);
std::filesystem::path FallbackTemplatePath(const base::AppState& app);

}  // namespace mv38::program
