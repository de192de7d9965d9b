/*
 * Builds a fresh configuration. It first resets the program state to built-in defaults and places
 * five start channels, then loads an Init-folder template over them when one exists.
 * NewConfiguration calls ResetToBuiltInDefaults, which ends by calling DefaultStartChannels, so
 * the start frequencies come from the band limits in the app state at that moment. The band
 * template is tried before the fallback, and the snapshot is taken here only when neither file
 * exists.
 */
#include "codeplug/new_configuration.h"

#include <cmath>
#include <string>

#include "app/number_format.h"
#include "app/program_state.h"
#include "codeplug/channel_list_operations.h"
#include "codeplug/comm_book_defaults.h"
#include "codeplug/fm_channel_list.h"
#include "codeplug/frequency_conversions.h"
#include "files/data_file.h"

namespace mv38::codeplug {
namespace {

// Near the middle of band b's receive range: the whole part of low + high + 1, halved, as the
// "000.0000" text (445.5 for 400 - 490 MHz).
std::string StartFrequency(const app::AppState& app, int band) {
    // The band is used as an array index without a range check. Example for 136 - 174 MHz:
    // trunc(174 + 136 + 1) = 311, halved to 155.5, giving "155.5000". The truncation happens
    // before halving, so the result always ends in .0 or .5.
    const auto index = static_cast<std::size_t>(band);
    const double sum = std::trunc(app.Bands.RxHigh[index] + app.Bands.RxLow[index] + 1);
    return app::FormatNumber(sum / 2, "000.0000");
}

// A new configuration resets the function settings but leaves the voice-operation settings and
// the reserved tail as they were.
void ResetOptions(OptionRecord& options) {
    // Starts from a default-constructed OptionRecord and copies across only the five kept fields.
    // Any field added to OptionRecord is therefore reset unless it is also copied here.
    OptionRecord reset;
    reset.Vox = options.Vox;
    reset.VoxLevel = options.VoxLevel;
    reset.VoxDelay = options.VoxDelay;
    reset.MicLevel = options.MicLevel;
    reset.ReservedTail = options.ReservedTail;
    options = reset;
}

}  // namespace

// With ModelId X and ModelType 2 the path is <ProgramFolder>/Init/X_2.dat.
std::filesystem::path BandTemplatePath(const app::ProgramState& state) {
    return state.App.ProgramFolder / "Init" /
           (state.App.ModelId + "_" + std::to_string(state.App.ModelType) + ".dat");
}

std::filesystem::path FallbackTemplatePath(const app::ProgramState& state) {
    return state.App.ProgramFolder / "Init" / "MV38_0.dat";
}

void StartChannel(app::ProgramState& state, int number, std::string_view frequency, std::int16_t shift,
                  double offsetMHz) {
    ChannelRecord record = NewChannel(number, frequency);
    // The shift and the offset are applied only when both are non-zero. Otherwise the record keeps
    // what NewChannel gave it.
    if (offsetMHz != 0 && shift != 0) {
        record.Shift = shift;
        // The offset is formatted as text with the "#0.00000" pattern before FrequencyToRecord
        // turns it into record form.
        record.TxValue = FrequencyToRecord(app::FormatNumber(offsetMHz, "#0.00000"));
    }
    ChannelList& list = state.Config.Channels;
    // Replacing the record in place keeps the list order and prevents a duplicate number. An
    // unknown number is appended at the end.
    if (ChannelRecord* existing = FindChannel(list, number)) {
        *existing = record;
    } else {
        AppendChannel(list, record);
    }
}

// Both band frequencies are computed once, before any channel is placed. Channels missing from the
// list are appended in call order: VFO1, VFO2, TRF, 1, 2.
void DefaultStartChannels(app::ProgramState& state) {
    const std::string band0 = StartFrequency(state.App, 0);
    const std::string band1 = StartFrequency(state.App, 1);
    StartChannel(state, address::kVfo1Number, band0, 0, 0);
    StartChannel(state, address::kVfo2Number, band1, 0, 0);
    StartChannel(state, address::kTrfNumber, band0, 1, 1);
    StartChannel(state, 1, band0, 0, 0);
    StartChannel(state, 2, band1, 0, 0);
}

void ResetToBuiltInDefaults(app::ProgramState& state) {
    state.Clipboard = {};
    state.File.Untitled = true;
    state.File.DataFileName = state.App.DefaultDataFileName;
    state.File.BookFileName = state.App.DefaultCommBookFileName;

    Configuration& config = state.Config;
    config.Settings.Dtmf = DtmfRecord{};
    // TwoTone and FiveTone go through their reset functions, which leave entry names as they were,
    // while Dtmf, Scan and Alert are replaced with default-constructed blocks.
    ResetTwoTone(config.Settings.TwoTone);
    ResetFiveTone(config.Settings.FiveTone);
    ResetOptions(config.Settings.Options);
    config.Settings.Scan = ScanBlock{};
    config.Settings.Alert = AlertBlock{};
    config.CommBook = DefaultCommBookList();
    // The count is cleared before DefaultStartChannels runs, so that call must stay after this
    // line.
    config.Channels.ChannelCount = 0;
    config.FmChannels = DefaultFmChannelList();
    DefaultStartChannels(state);
    DefaultToneTips(config.ToneTips);
}

void NewConfiguration(app::ProgramState& state, app::Prompts&) {
    ResetToBuiltInDefaults(state);
    // The error_code overload of exists does not throw on a filesystem error and returns false
    // instead, so the next template or the snapshot is used.
    std::error_code error;
    const std::filesystem::path bandTemplate = BandTemplatePath(state);
    if (std::filesystem::exists(bandTemplate, error)) {
        // The band template is loaded as stored and the fallback for the current model. Each
        // branch returns, which skips the TakeSnapshot at the end.
        files::LoadDefaultsFile(state, bandTemplate, files::TemplateUse::AsStored);
        return;
    }
    const std::filesystem::path fallback = FallbackTemplatePath(state);
    if (std::filesystem::exists(fallback, error)) {
        files::LoadDefaultsFile(state, fallback, files::TemplateUse::ForCurrentModel);
        return;
    }
    // Without a template the defaults are what the snapshot holds, so a new configuration starts
    // unmodified.
    files::TakeSnapshot(state);
}

}  // namespace mv38::codeplug
