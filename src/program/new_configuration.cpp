/*
 * Builds a new configuration in the program state: ResetToBuiltInDefaults clears the clipboard,
 * makes the file untitled with the default names and resets each record set, then NewConfiguration
 * loads the first template found over those defaults. The band template is tried first, then the
 * fallback; without either the defaults themselves become the snapshot.
 */
#include "program/new_configuration.h"

#include <string>

#include "codeplug/channels/start_channels.h"
#include "codeplug/dtmf/comm_book_defaults.h"
#include "codeplug/options/fm_channel_list.h"
#include "files/data_file.h"
#include "program/program_state.h"

namespace mv38::program {
namespace {

// A new configuration resets the function settings but leaves the voice-operation settings and
// the reserved tail as they were.
void ResetOptions(codeplug::OptionRecord& options) {
    // A default-constructed record takes the kept fields, so every other option returns to its
    // default.
    codeplug::OptionRecord reset;
    reset.Vox = options.Vox;
    reset.VoxLevel = options.VoxLevel;
    reset.VoxDelay = options.VoxDelay;
    reset.MicLevel = options.MicLevel;
    reset.ReservedTail = options.ReservedTail;
    options = reset;
}

}  // namespace

std::filesystem::path BandTemplatePath(const base::AppState& app) {
    // A model id "X" with model type 2 gives Init/X_2.dat.
    return app.ProgramFolder / "Init" / (app.ModelId + "_" + std::to_string(app.ModelType) + ".dat");
}

std::filesystem::path FallbackTemplatePath(const base::AppState& app) {
    return app.ProgramFolder / "Init" / "MV38_0.dat";
}

void ResetToBuiltInDefaults(ProgramState& state) {
    state.Clipboard = {};
    state.File.Untitled = true;
    state.File.DataFileName = state.App.DefaultDataFileName;
    state.File.BookFileName = state.App.DefaultCommBookFileName;

    codeplug::Configuration& config = state.Config;
    config.Settings.Dtmf = codeplug::DtmfRecord{};
    codeplug::ResetTwoTone(config.Settings.TwoTone);
    codeplug::ResetFiveTone(config.Settings.FiveTone);
    ResetOptions(config.Settings.Options);
    config.Settings.Scan = codeplug::ScanBlock{};
    config.Settings.Alert = codeplug::AlertBlock{};
    config.CommBook = codeplug::DefaultCommBookList();
    // The list is emptied before DefaultStartChannels puts the start channels in.
    config.Channels.ChannelCount = 0;
    config.FmChannels = codeplug::DefaultFmChannelList();
    codeplug::DefaultStartChannels(config.Channels, state.App);
    codeplug::DefaultToneTips(config.ToneTips);
}

void NewConfiguration(ProgramState& state) {
    ResetToBuiltInDefaults(state);
    std::error_code error;
    const std::filesystem::path bandTemplate = BandTemplatePath(state.App);
    // With the error_code overload a failing check returns false instead of throwing, and the next
    // template is tried.
    if (std::filesystem::exists(bandTemplate, error)) {
        // The band template was made for this model and band, so it loads as stored.
        files::LoadDefaultsFile(bandTemplate, files::TemplateUse::AsStored, state.DataFile());
        return;
    }
    const std::filesystem::path fallback = FallbackTemplatePath(state.App);
    if (std::filesystem::exists(fallback, error)) {
        // The fallback serves every model, so it is loaded for the current one.
        files::LoadDefaultsFile(fallback, files::TemplateUse::ForCurrentModel, state.DataFile());
        return;
    }
    // Without a template the defaults are what the snapshot holds, so a new configuration starts
    // unmodified.
    files::TakeSnapshot(state.DataFile());
}

}  // namespace mv38::program
